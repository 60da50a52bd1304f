#pragma once
// One seat of the team board's formation tab, wrapping the seat clip it is
// given ("seat0" to "seat8" of the formation page). Children of the clip:
// `nameText`, `stateMc` (frame 1 empty, 2 a dragged portrait is over the
// seat, 3 occupied), `iconSp` (the portrait at 6, 6) and `hitTestSp`
// (hidden; the seat's drop area).
//
// With a general the name shows (HTML) and a press on the portrait raises
// PortraitPressEvent; without one the name is cleared, the portrait hidden
// and unloaded, and a press does nothing.
#include <memory>
#include <string>

#include "VO/GeneralVOPtr.h"
#include "rt/core/EventDispatcher.h"
#include "rt/core/Exposable.h"
#include "rt/display/Sprite.h"

class ImageComponent;

class FormationSeatCell : public rt::Exposable {
public:
    static constexpr int EMPTY = 1;
    static constexpr int HIT = 2;
    static constexpr int TAKEN = 3;

    explicit FormationSeatCell(std::shared_ptr<rt::Sprite> skin);
    ~FormationSeatCell() override;

    const std::shared_ptr<rt::Sprite>& skin() const { return skin_; }
    const std::shared_ptr<rt::DisplayObject>& hitTestSp() const { return hitTestSp_; }
    const std::shared_ptr<rt::Sprite>& iconSp() const { return iconSp_; }
    const std::shared_ptr<ImageComponent>& portrait() const { return portrait_; }

    bool isHit() const { return isHit_; }
    void setIsHit(bool hit);
    const GeneralVOPtr& data() const { return data_; }
    void setData(GeneralVOPtr general);
    // The stateMc frame now shown.
    int stateFrame() const;

    // The seat clip's text tooltip; an empty text removes it.
    const std::string& tipText() const { return tip_; }
    void setTipText(std::string text);

private:
    void showState();

    std::shared_ptr<rt::Sprite> skin_;
    std::shared_ptr<rt::DisplayObject> nameText_;
    std::shared_ptr<rt::DisplayObject> stateMc_;
    std::shared_ptr<rt::Sprite> iconSp_;
    std::shared_ptr<rt::DisplayObject> hitTestSp_;
    std::shared_ptr<ImageComponent> portrait_;
    GeneralVOPtr data_;
    bool isHit_ = false;
    std::string tip_;
    rt::ListenerScope listeners_;
};
