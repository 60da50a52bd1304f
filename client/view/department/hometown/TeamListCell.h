#pragma once
// One row of the team board's roster list: the skin "TeamListCellSkin" of
// "hometownSwf", whose child `memberSp` holds `nameText`, `jobText`,
// `levelText`, `btn`, `iconSp` (the portrait at 6, 6), `hitTestSp` (hidden;
// the row's drop area), `selectSp` (hidden; the selection frame) and
// `memberStateMc` (hidden; the busy badge: frame 1 in the formation, 2 on
// a training seat; it takes no touches).
//
// The board gives every row the selected tab (setBtnState) and the badge
// (updataMemberState). The button shows only while the military rank
// feature is open: on the player's own row it reads client text 2146 on
// every tab and opens the rank board; on any other row it reads client
// text 21, shows on the formation tab only and asks to dismiss the general
// (client text 50, today-notice key 23) before "GENERALLIST_REMOVE_S".
//
// A press on the portrait raises PortraitPressEvent while the portrait is
// interactive: the badge hidden, the tab not the intelligence tab and the
// general not the player's own. Without data the row's content is hidden,
// its texts cleared and the portrait unloaded.
#include <any>
#include <memory>

#include "VO/GeneralVOPtr.h"
#include "rt/core/EventDispatcher.h"
#include "rt/display/Sprite.h"
#include "view/layout/IListCell.h"

class ImageComponent;

class TeamListCell : public rt::Sprite, public IListCell {
public:
    static constexpr const char* LIBRARY = "hometownSwf";
    static constexpr const char* SKIN_CLASS = "TeamListCellSkin";
    static constexpr int IN_FORMATION = 1;
    static constexpr int IN_TRAINING = 2;
    static constexpr int TAB_INTELLIGENCE = 2;
    static constexpr int DISMISS_NOTICE = 22;  // entry of GameConst::ALERT_NOT_POINT_INDEX

    TeamListCell();
    ~TeamListCell() override;

    void setData(const std::any& row) override;
    const std::any& data() const override { return row_; }
    void setSelected(bool selected) override;
    bool selected() const override { return selected_; }
    void recycle() override;

    // The row's general, or null.
    const GeneralVOPtr& general() const { return general_; }
    // The selected tab (0, 1 or 2) and whether the military rank feature
    // is open.
    void setBtnState(int tab, bool rankOpen);
    int btnState() const { return tab_; }
    // The busy badge: 0 hidden, IN_FORMATION or IN_TRAINING.
    void updataMemberState(int badge);
    int memberState() const { return badge_; }
    // A press on the portrait may start a drag.
    bool interactive() const;

    const std::shared_ptr<rt::Sprite>& skin() const { return skin_; }
    const std::shared_ptr<rt::DisplayObject>& hitTestSp() const { return hitTestSp_; }
    const std::shared_ptr<rt::Sprite>& iconSp() const { return iconSp_; }
    const std::shared_ptr<rt::DisplayObject>& btn() const { return btn_; }
    const std::shared_ptr<rt::DisplayObject>& memberStateMc() const { return memberStateMc_; }
    const std::shared_ptr<ImageComponent>& portrait() const { return portrait_; }

    // What the button does on this row.
    void btnClick();

private:
    void showButton();

    std::shared_ptr<rt::Sprite> skin_;
    std::shared_ptr<rt::Sprite> memberSp_;
    std::shared_ptr<rt::DisplayObject> nameText_, jobText_, levelText_, btn_, hitTestSp_, selectSp_, memberStateMc_;
    std::shared_ptr<rt::Sprite> iconSp_;
    std::shared_ptr<ImageComponent> portrait_;
    std::any row_;
    GeneralVOPtr general_;
    bool selected_ = false;
    int tab_ = 0;
    bool rankOpen_ = false;
    int badge_ = 0;
    rt::ListenerScope listeners_;
};
