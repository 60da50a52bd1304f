#pragma once
// The copy board ("CopyMediator", GameConst::COPY_CONST, skin "copySkin" of
// "copySwf", full-screen window, title client text 334): the elite copies
// (tab 0, help 340) and the multi copies (tab 1, help 341; shown only when
// open row 56 is open at the first showing), in rows by level band from
// MapGateProxy's eliteArr and multiArr.
//
// Rows ("copyLineCell": `nameLabel`, `timeLabel`) stand ROW_HEIGHT apart,
// two in view; a band without copies takes no row (the rows close up). The
// title is band × 25 followed by client text 332 (multi) or 333 (elite)
// below band 4, else 337 or 338. A multi row shows its first 4 copies
// ("multiCell"), an elite row its first 6 ("eliteCell"), each with its
// bold name and its picture (IMAGE_URL + "copy/" + id, or "0" + difficulty
// while closed; ".j" for multi, ".p" for elite). A cell is grey unless it
// is open with tries left, and only then does a tap enter it
// ("CITY_TO_FIELD_S"; client text 6021 while a sweep runs); its tooltip
// (the gate tip, or 336 naming the opener while closed) shows on a hold.
// Multi rows write the window's time left (343 open, 347 closed) on every
// "ELITE_CHANGE_TIME", also while hidden.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "GameMvc/Mediator/BaseBoardMediator.h"
#include "VO/FieldVO.h"
#include "rt/core/EventDispatcher.h"

namespace rt {
class TextField;
}

class DragScroll;

class CopyMediator : public BaseBoardMediator {
public:
    static constexpr const char* NAME = "CopyMediator";
    static constexpr const char* LIBRARY = "copySwf";
    static constexpr uint32_t TEXT_TITLE = 334, TEXT_TABS = 335, HELP_ELITE = 340, HELP_MULTI = 341,
                              TEXT_MULTI_BAND = 332, TEXT_ELITE_BAND = 333, TEXT_MULTI_HIGH = 337,
                              TEXT_ELITE_HIGH = 338, TEXT_CLOSED_TIP = 336, TEXT_OPEN_TIME = 343,
                              TEXT_CLOSED_TIME = 347, TEXT_SWEEPING = 6021;
    static constexpr size_t MULTI_TAB_ROW = 56;
    static constexpr double ROW_HEIGHT = 189;
    static constexpr int VISIBLE_ROWS = 2, MULTI_CELLS = 4, ELITE_CELLS = 6, BAND = 25, HIGH_BAND = 4;

    struct Row {
        std::shared_ptr<rt::DisplayObjectContainer> view;
        std::shared_ptr<rt::TextField> nameLabel, timeLabel;
        std::vector<std::shared_ptr<rt::DisplayObjectContainer>> cells;  // one per shown copy
        std::vector<FieldVOPtr> copies;
        std::vector<std::string> pictures;
    };

    explicit CopyMediator(std::string name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr);
    ~CopyMediator() override;

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const rt::Notification& note) override;
    void tabBarSelectHandler(rt::Event& e) override;

    // Both lists take their rows again from MapGateProxy.
    void update();
    void showTab(int tab);
    int tab() const { return tab_; }
    void setTimeLabel(bool open, const std::string& time);
    // A cell's tap.
    void enterCopy(const FieldVOPtr& copy);

    static std::string rowTitle(const FieldVO& first, bool multi);
    static std::string picturePath(const FieldVO& copy, bool multi);
    static bool playable(const FieldVO& copy) { return copy.isOPen && copy.fightTimes > 0; }

    const std::vector<Row>& multiRows() const { return multiRows_; }
    const std::vector<Row>& eliteRows() const { return eliteRows_; }
    std::shared_ptr<rt::DisplayObjectContainer> firstMultiCell() const;
    const std::shared_ptr<rt::DisplayObjectContainer>& multiList() const { return multiList_; }
    const std::shared_ptr<rt::DisplayObjectContainer>& eliteList() const { return eliteList_; }

protected:
    void initBoardUI() override;

private:
    void fill(std::vector<Row>& rows, const std::shared_ptr<rt::DisplayObjectContainer>& list,
              const std::vector<std::vector<FieldVOPtr>>& bands, bool multi);

    std::shared_ptr<rt::DisplayObjectContainer> multiList_, eliteList_;
    std::unique_ptr<DragScroll> eliteScroll_, multiScroll_;  // the lists scroll in their windows
    std::vector<Row> multiRows_, eliteRows_;
    int tab_ = 0;
    bool built_ = false;
    rt::ListenerScope cellListeners_;
};
