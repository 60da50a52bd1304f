#pragma once
// The team board's intelligence tab, registered as
// "HometownIntelligenceMediator" (a plain mediator; the team board hands it
// the tab's page "tabSelect2" when the board is first built). It shows the
// books of the general set by "STUDY_INTELLIGENCE" in six cells "item1" to
// "item6", the bag's count of intelligence books, the batch-study box (shown
// from the VIP levels of the game settings) and the general's innate
// talents against its books learned (bookNum).
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "VO/GeneralVOPtr.h"
#include "rt/core/EventDispatcher.h"
#include "rt/display/Sprite.h"
#include "rt/mvc/Facade.h"

class IntelligenceVO;
using IntelligenceVOPtr = std::shared_ptr<IntelligenceVO>;

class CheckBox;
class ImageComponent;
class IntelligenceCell;
namespace rt {
class TextField;
}

class HometownIntelligenceMediator : public rt::Mediator {
public:
    static constexpr const char* NAME = "HometownIntelligenceMediator";
    static constexpr size_t CELLS = 6;
    static constexpr uint32_t TEXT_NEED = 89, TEXT_NEED_TIP = 98, TEXT_BOX = 51, TEXT_COUNT = 90;
    static constexpr uint32_t TEXT_NEXT = 188, TEXT_ALL = 186, TEXT_GIFT = 187, TEXT_GIFT_NEED = 189;
    static constexpr double ICON_LEFT = 5, ICON_RIGHT = 67, ICON_ALONE = 39, IMAGE_AT = 6;

    explicit HometownIntelligenceMediator(const std::string& name = NAME,
                                          std::shared_ptr<rt::DisplayObject> view = nullptr);
    ~HometownIntelligenceMediator() override;

    // Binds the intelligence page; once, from the team board.
    virtual void init(std::shared_ptr<rt::Sprite> page);
    bool hasComponent() const { return hasComponent_; }
    const GeneralVOPtr& general() const { return general_; }
    // Shows the general's books and talents (once bound).
    virtual void setGeneral(GeneralVOPtr general);

    // The batch-study box's VIP rule; nothing before init.
    void updataCheckBox();
    bool isCheckBoxSelected() const;
    // Redraws the cell showing that very book, plays its study flash and
    // redraws the talent panel.
    void updataOneIntelligence(const IntelligenceVOPtr& book);
    void updataLastIntelligenceBookNum();

    const std::array<std::shared_ptr<IntelligenceCell>, CELLS>& cells() const { return cells_; }
    const std::shared_ptr<CheckBox>& checkBox() const { return checkBox_; }
    const std::shared_ptr<rt::Sprite>& page() const { return page_; }
    std::shared_ptr<rt::TextField> pageText(const char* name) const;
    std::shared_ptr<rt::DisplayObjectContainer> giftView() const { return giftView_; }
    std::shared_ptr<rt::DisplayObjectContainer> giftIcon(size_t i) const { return icons_[i]; }

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const rt::Notification& note) override;

private:
    void drawGifts();

    std::shared_ptr<rt::Sprite> page_;
    bool hasComponent_ = false;
    GeneralVOPtr general_;
    std::array<std::shared_ptr<IntelligenceCell>, CELLS> cells_;
    std::shared_ptr<CheckBox> checkBox_;
    std::shared_ptr<rt::DisplayObjectContainer> giftView_;
    std::array<std::shared_ptr<rt::DisplayObjectContainer>, 2> icons_;
    std::array<std::shared_ptr<ImageComponent>, 2> images_;
};
