#pragma once
// The bottom-right menu bar of the HUD, over the HUD skin's "rightBottom"
// clip, which the HUD binds once when it is built (setViewComponent).
//
// Binding finds the buttons by their skin names, wraps the grenade, talent
// and zippo buttons in ActivityItems (in their places, dots at (24, -3)),
// hands "chatPanel" to the mini chat, takes the five NPC function icons
// (mall, gift, corps, equipment, mail) off the skin for the city's NPCs
// (NpcIconSource), lines up the bar (`menus`, left to right: military, bag,
// grow-up, team, talent, task, world map) and the grow-up group
// (`growUpBtns`: grenade, technology, card, mount, zippo), puts the
// fold-out's row at x 10 and the fold-out, folded at y 0, on top of the
// skin's children, and places the level panel at the right edge with the
// settings button left of it.
//
// The feature-open pass shows the buttons and places them on the bar: from
// the last of `menus` to the first, each entry that takes a place (a
// visible one, or the one being placed) gets the next, the rightmost at
// startX (stage width - 56), each further one `gap` (60) to the left; the
// grow-up entry takes a place while a grow-up button is visible.
//
// Taps open the main boards ("SHOW_UI"). The grow-up entry folds the group
// out (0.5 s, back easing in, to 100 above the entry, centred over it; the
// prompt row hides) or, standing open, in again (0.5 s, back easing out;
// the prompt row shows). While it is open a tap anywhere on the stage folds
// it in, unless a grow-up button carries the tutorial mark (setStudyMark);
// a tap on a grow-up button clears its mark, opens its board and, reaching
// the stage, folds the group in.
#include <memory>
#include <set>
#include <vector>

#include "GameMvc/Mediator/GuideTargets.h"
#include "GameMvc/Mediator/UnlockTargets.h"
#include "VO/GeneralVOPtr.h"
#include "rt/core/EventDispatcher.h"
#include "rt/display/DisplayObject.h"
#include "rt/display/Geometry.h"
#include "rt/display/Sprite.h"
#include "rt/mvc/Facade.h"
#include "view/main/ActivityItem.h"
#include "view/newScene/NpcLinks.h"

class RightBottomMediator : public rt::Mediator, public NpcIconSource, public GrowUpGroup, public UnlockTargetOwner {
public:
    static constexpr const char* NAME = "RightBottomMediator";
    static constexpr int RIGHT_MARGIN = 56;
    static constexpr double EXP_BAR_END = 75;
    static constexpr double FOLD_SECONDS = 0.5;
    static constexpr double FOLD_RISE = 100;  // the open fold-out stands this far above the grow-up entry
    static constexpr double GROW_STEP = 55;   // between the grow-up buttons in the fold-out
    static constexpr double GROW_Y = 6;

    explicit RightBottomMediator(const std::string& name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr);
    ~RightBottomMediator() override;

    // Binds the skin (once; later calls change nothing).
    void setViewComponent(std::shared_ptr<rt::DisplayObject> view) override;
    bool hasComponent() const { return hasComponent_; }

    int startX = 0;  // x of the rightmost bar place: stage width - 56
    int gap = 60;    // between neighbouring places

    // The bar, left to right; position 2 is the grow-up button.
    std::vector<std::shared_ptr<rt::DisplayObject>> menus;
    // The fold-out group, in order: grenade, technology, card, mount, zippo.
    std::vector<std::shared_ptr<rt::DisplayObject>> growUpBtns;
    // NPC function icons 1 to 5: mall, gift, corps, equipment, mail.
    std::vector<std::shared_ptr<rt::DisplayObject>> npcBtns;

    std::shared_ptr<rt::DisplayObject> militaryBtn, backBtn, growUpBtn, teamBtn, taskBtn, worldMapBtn;
    ActivityItemPtr grenadeBtn, talentBtn, zippoBtn;
    std::shared_ptr<rt::DisplayObject> techBtn, cardBtn, mountBtn;
    std::shared_ptr<rt::DisplayObject> mallBtn, giftbtn, armyGroupBtn, equipmentBtn, emailBtn;
    std::shared_ptr<rt::DisplayObject> chatBtn, settingBtn;
    // The fold-out (with its background "bg") and the row of visible
    // grow-up buttons inside it.
    std::shared_ptr<rt::DisplayObjectContainer> growUpBtnsMc;
    std::shared_ptr<rt::Sprite> growUpBtnsView;
    // The level panel ("seflinfo": "levelText", "expLabel", "line").
    std::shared_ptr<rt::DisplayObjectContainer> selfinfoview;
    // The fold-out is open (from a grow-up tap to the next one or a stray tap).
    bool isShowGrow = false;

    // "LV" and the level; the experience as a percentage cut to two
    // decimals; the bar "line" slid right from x 75 - its width by the
    // share of the maximum into its track at x 75. A maximum of 0 shows
    // "0%" and an empty bar.
    virtual void setExp(const PlayerVO& player);
    // The percentage text of setExp ("33.33%", "50%").
    static std::string expText(uint32_t current, uint32_t maximum);

    // The button is one of the grow-up group.
    bool isInGrowUp(const rt::DisplayObject* button) const override;
    bool growUpOpen() const override { return isShowGrow; }
    // The bar place the button would take (a hidden one included), at the
    // button's y. Puts the visible grow-up buttons back into their row
    // first, so the grow-up entry counts only while one of them shows.
    rt::Point getTargetOpenPosition(const std::shared_ptr<rt::DisplayObject>& button) override;
    // Puts the visible grow-up buttons into the fold-out's row in order,
    // 55 apart at y 6, sizes its background (54 x buttons + 20) and shows
    // the grow-up entry while the row holds any. Answers the count.
    int layoutGrowUpRow();
    // Asks the server to start or stop resting: SELF_REST (op 360), no body.
    void onRestBtnClick();

    // The tutorial's mark on a grow-up button: while a button carries it,
    // stray taps leave the fold-out open; a tap on the button clears it.
    void setStudyMark(const std::shared_ptr<rt::DisplayObject>& button, bool marked) override;
    bool hasStudyMark(const rt::DisplayObject* button) const;

    // The grow-up entry's tap: folds the group out, or in when it stands open.
    void toggleGrowUp();

    // NpcIconSource.
    std::shared_ptr<rt::DisplayObject> npcBtn(size_t index) const override;

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const rt::Notification& note) override;

private:
    void bind(rt::DisplayObjectContainer& skin);
    std::shared_ptr<rt::DisplayObject> child(rt::DisplayObjectContainer& skin, const char* name) const;
    ActivityItemPtr wrap(rt::DisplayObjectContainer& skin, const char* name) const;
    void wireTaps();
    void onTap(const std::shared_ptr<rt::DisplayObject>& button);
    void foldIn();
    void listenToStage(bool on);

    bool hasComponent_ = false;
    double lineWidth_ = 0;
    std::vector<std::weak_ptr<rt::DisplayObject>> studyMarks_;
    rt::ListenerScope taps_;
    rt::ListenerScope stageTaps_;
};
