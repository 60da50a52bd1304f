#pragma once
// The activity hall, registered as "TopMediator": a full-screen board of 17
// activity buttons on two tabs, opened from the HUD's all-activities button
// (TOPMEDIATOR_FIRE_CONST). The HUD owns it: it binds its skin child "top"
// to it when it is built (bindView), so the board exists before its first
// showing, which then only runs the board's init, show and after-show
// steps, and it hands the hall what to do when it closes (setCloseHandler:
// the HUD re-checks its all-activities glow). The hall does not know the
// HUD.
//
// The hall decides nothing about which activity is available: the
// activities' own refresh commands write each button's visibility and flags
// and ask for a layout (layout(): one grid layout at the next frame however
// often it is asked). Each opening sends every refresh notification, in
// order, and from the end of the first opening on the HUD recomputes its
// all-activities dot (isUpdateIcon).
//
// The grid: a tab's visible buttons in tab order at (30 + (i mod 8) x 90,
// 70 + floor(i / 8) x 90). After each layout the selected tab selects its
// first visible expected button, else its first visible one (a tab with no
// visible button keeps the selection). Selecting shows the frame at the
// button, the activity's opening times, description and award from the
// game settings (an activity without a configuration item leaves the texts
// as they were), enables the enter button (always for the resource battle
// and the corps battle, otherwise while the button is not grey) and
// refreshes the battlefield purchase and world-boss join buttons.
//
// The enter button acts by the selected button's name: it opens the
// activity's board or sends its request, behind a gate check (the furthest
// gate must lie beyond the activity's gate of the settings group
// "activityOpenTip") or a corps check (a corps of at least the level of
// "openNeedCropsLevel"); a refusal floats a message and changes nothing.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "GameMvc/Mediator/BaseBoardMediator.h"
#include "GameMvc/Mediator/GuideTargets.h"
#include "view/main/ActivityItem.h"
#include "xmlUtils/GameConfigUtild.h"

class TopMediator : public BaseBoardMediator, public ActivityHall {
public:
    static constexpr const char* NAME = "TopMediator";
    static constexpr double OFFSET_X = 30, OFFSET_Y = 70, DIS_WIDTH = 90, DIS_HEIGHT = 90;
    static constexpr int TILES_PER_ROW = 8;

    explicit TopMediator(const std::string& name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr);
    ~TopMediator() override;

    // Binds the HUD's "top" clip as the board's view, with its frame (once).
    void bindView(std::shared_ptr<rt::DisplayObject> view);
    // Called each time the hall closes.
    void setCloseHandler(std::function<void()> handler) { closed_ = std::move(handler); }

    // True from the end of the first opening on.
    bool isUpdateIcon = false;
    // The 17 buttons; position + 1 is each one's configuration id.
    std::vector<ActivityItemPtr> allBtnArr;
    ActivityItemPtr asstaskBtn, junkBtn, resourceFightBtn, challengeBtn, killActionBtn, pubBtn, copyBtn,
        exchangeExploitBtn, worldBossBtn, jackalBtn, resourceBattleBtn, lifeIslandBtn, messFightBtn, armyJunkBtn,
        armyFightBtn, barbecueBtn, miningBtn;
    // Each tab's buttons in grid order, and the tab's page.
    std::vector<ActivityItemPtr> tabBtn1, tabBtn2;
    std::shared_ptr<rt::Sprite> tabSkin1, tabSkin2;
    std::shared_ptr<rt::DisplayObject> enterBtn, battleBtn, joinBtn;
    std::shared_ptr<rt::DisplayObject> selectedMc;
    // The skin name of the selected button; empty before the first selection.
    std::string selectedName;
    // Called once, with nothing, at the end of the next grid layout (the tutorial).
    std::function<void()> layoutCompleteFun;
    // ActivityHall: the tab of menuTabBar selected now; layoutCompleteFun.
    bool isSelectedTab(const rt::DisplayObject* button) const override;
    void onNextLayout(std::function<void()> fn) override { layoutCompleteFun = std::move(fn); }

    // A grid layout at the next frame.
    virtual void layout();
    // Fades in a newly available button while the others of its tab slide
    // to their new places; nothing for a visible button or outside the city.
    virtual void showItem(const std::shared_ptr<rt::DisplayObject>& button);
    // The battlefield purchase and world-boss join buttons for the selection.
    void updataBuyBtn();
    // Selects a button as a tap does.
    void select(const ActivityItemPtr& button);
    // The texts of the selected activity.
    std::string openTimeText() const;
    std::string descText() const;
    std::string awardText() const;
    // The enter button's tap.
    void enter();

    void init() override;
    void initAfterShow() override;
    void tabBarSelectHandler(rt::Event& e) override;
    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const rt::Notification& note) override;

protected:
    void initBoardUI() override;
    void unInit() override;

private:
    void doLayout();
    void selectionCheck(int tab);
    void tabCheck();
    void showPage(int tab);
    const std::vector<ActivityItemPtr>& tabOf(const rt::DisplayObject* button) const;
    std::shared_ptr<rt::DisplayObject> part(const std::string& name, std::vector<std::string>& missing) const;
    void tap(const ActivityItemPtr& button);
    void buyTap();
    void joinTap();
    bool gateCheck(const char* key);
    bool corpsCheck(int32_t level, uint32_t message);
    int32_t configId(const ActivityItemPtr& button) const;
    void setText(const char* field, const std::string& text) const;
    void countdown(const ActivityItemPtr& button, int32_t seconds, bool show) const;
    static int32_t vipLevel();

    std::vector<GameConfigUtild::ActivityConfig> config_;
    std::shared_ptr<rt::DisplayObject> messFightJoinBtn_, messFightUnjoinBtn_;
    bool bound_ = false;
    // The button the player tapped since the hall last opened: a layout
    // while the hall shows (a refresh a server push asked for) keeps it
    // selected while it stays on show in the tab.
    std::string chosenName_;
    rt::ListenerScope taps_;
    std::function<void()> closed_;
};
