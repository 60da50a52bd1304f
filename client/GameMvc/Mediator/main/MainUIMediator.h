#pragma once
// The main HUD: the layer over the walkable scenes with the player panel,
// the panel of a tapped player, the menu bar, the activity hall's entry and
// the row of activity buttons at the top right, the prompt row, the
// world-buff row, the pending-reward popup, the progress bar and the task
// tracker. Registered as "MainUIMediator"; "SHOW_UI" with MAINUI_CONST binds
// it to the skin "MainUISkin" of "mainUISwf" once, after the login.
//
// The skin is bound at once; the parts are built 100 ms later (the load bar
// shows meanwhile): each part's clip goes to the mediator or component that
// drives it, the parts start hidden, and the last step sends the enter
// request ("ENTER_S"; on a first login after the opening cut-scene's
// loaders are set up). Afterwards the HUD only shows and hides its parts on
// notifications: "SHOW_MAINUI" shows them for the current scene (most only
// in the city), "HIDE_MAINUI" hides them.
//
// The top row (`hbox`: all activities, wonderful activity, welfare, first
// recharge) grows leftwards from a fixed right edge: after every layout its
// x is stage width - 105 - 62 x the visible buttons.
//
// Other features reach the parts through the public fields and the member
// table (the property paths of the feature-open rows and the tutorial):
// selfInfoComponent, otherInfoComponent, the six activity buttons,
// warBibleBtn1, hbox, promptList, buffContainer, component, rightBottom,
// onlineGetAwardBtn, antiBtn, enterResBattleBtn and the hall's buttons
// armyFightBtn, messFightBtn, armyJunkBtn, worldBossBtn, lifeIslandBtn,
// challengeBtn. Before the build they name nothing.
#include <memory>
#include <string>
#include <vector>

#include "GameLogic/GameConst/EventConst/Hud.h"
#include "GameMvc/Mediator/BaseUIMediator.h"
#include "GameMvc/Mediator/UnlockTargets.h"
#include "VO/GeneralVOPtr.h"
#include "rt/core/Timers.h"
#include "rt/display/Geometry.h"
#include "rt/display/Sprite.h"
#include "view/main/ActivityItem.h"

class HBox;
class ItemVo;
class OtherInfoComponent;
class ProgressComponent;
class SelfInfoComponent;
using ItemVoPtr = std::shared_ptr<ItemVo>;

class MainUIMediator : public BaseUIMediator, public UnlockTargetOwner {
public:
    static constexpr const char* NAME = "MainUIMediator";
    static constexpr double BUILD_DELAY_MS = 100;
    static constexpr double BADGE_CHECK_MS = 5000;
    // Names in the HUD's interests that nothing sends.
    static constexpr rt::Note<void> SHOW_BTN{"showbtn"};
    static constexpr rt::Note<void> HIDE_BTN{"hidebtn"};
    // The loader group of the opening cut-scene and the prefix of the
    // commander's role library.
    static constexpr const char* CG_GROUP = "cg1All";
    static constexpr const char* ROLE_LIBRARY_PREFIX = "LF_";

    // The top row: x = stage width - TOP_ROW_RIGHT - TOP_ROW_STEP x buttons.
    static constexpr int TOP_ROW_RIGHT = 105;
    static constexpr int TOP_ROW_STEP = 62;
    static constexpr double TOP_ROW_Y = 4;

    explicit MainUIMediator(const std::string& name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr);
    ~MainUIMediator() override;

    // True once the parts exist (100 ms after the skin).
    bool built() const { return built_; }

    // ---- parts
    std::shared_ptr<SelfInfoComponent> selfInfoComponent;
    std::shared_ptr<OtherInfoComponent> otherInfoComponent;
    ActivityItemPtr activityAllBtn, wonderfulActivityBtn, openWelfareBtn, firstRechargeBtn, onlineAwardBtn, vipExpBtn;
    std::shared_ptr<rt::DisplayObject> warBibleBtn1;
    // The hero-gift icon "herogiftBtn" of the skin (hidden); the first-recharge
    // button takes it as its picture once the first-recharge award is taken.
    std::shared_ptr<rt::DisplayObject> herogiftBtn;
    std::shared_ptr<HBox> hbox;
    std::shared_ptr<rt::Sprite> promptList;
    std::shared_ptr<rt::Sprite> buffContainer;
    std::shared_ptr<ProgressComponent> progress;

    // The HUD view as a container (null before the skin).
    rt::DisplayObjectContainer* component() const { return viewContainer(); }
    // The skin's menu bar clip "rightBottom".
    const std::shared_ptr<rt::DisplayObject>& rightBottom() const { return rightBottom_; }
    const ActivityItemPtr& onlineGetAwardBtn() const { return onlineAwardBtn; }
    // Buttons of the activity hall (none while the hall is not built).
    ActivityItemPtr armyFightBtn() const;
    ActivityItemPtr messFightBtn() const;
    ActivityItemPtr armyJunkBtn() const;
    ActivityItemPtr worldBossBtn() const;
    ActivityItemPtr lifeIslandBtn() const;
    ActivityItemPtr challengeBtn() const;

    // ---- operations of other features
    // Puts the player into the panel and the menu bar's level display, and
    // renames the own role of the active scene.
    void setSelfInfo(const PlayerVOPtr& player);
    // The combat power on the player panel; nothing before the build.
    void setForceValue(int32_t value, int32_t level);
    // Centres of the menu bar's card and bag buttons and the bag button's
    // origin, in logical stage pixels; (0, 0) without the menu bar.
    rt::Point getCardBtnCenter() const;
    rt::Point getBadkpackCenter() const;
    rt::Point getBadkpackXY() const;
    rt::Point getSelfXY() const;
    // The panel's position for the panel's own general, else (0, 0).
    rt::Point getGeneralXY(uint32_t generalId) const;
    // Where a hidden control of the HUD appears: where it stands (its x, y).
    rt::Point getTargetOpenPosition(const std::shared_ptr<rt::DisplayObject>& target) override;
    // The all-activities badge: shown while a hall button is visible and
    // expected, once the hall has been shown; nothing before that.
    void checkActivityAllBtnGlow();
    // The world-buff row in its out-of-fight layout.
    void showAllBtn();
    void startExpTime(int32_t time, int32_t exp, int32_t count);
    void canGetExp() { showAllBtn(); }
    void canNoGetExp() { showAllBtn(); }
    // The online gift's hooks (op 488, 489); they change nothing.
    void startOnlineTime(int32_t time, const ItemVoPtr& item) { (void)time, (void)item; }
    void canGetOnlineGift(const ItemVoPtr& item = nullptr) { (void)item; }
    void canNoGetOnlineGift() {}
    void changeBlood(const GeneralVOPtr& player, bool flag) { (void)player, (void)flag; }
    void layoutTop() {}
    // The top row's placement (its layout callback).
    void placeTopRow();

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const rt::Notification& note) override;

protected:
    void initChildUI() override;
    void resizeHandle(rt::Event* e) override;

private:
    void build();
    ActivityItemPtr wrap(const std::string& name);
    void wireTaps();
    void handOver();
    void hideParts();
    void showParts();
    void showForScene();
    void becomeVipCheck();
    void vipExpTap();
    void enterGame();
    static bool inCity();
    std::shared_ptr<rt::DisplayObject> part(const std::string& name) const;

    bool built_ = false;
    std::shared_ptr<rt::DisplayObject> rightBottom_;
    rt::Timer buildTimer_{BUILD_DELAY_MS, 1};
    rt::Timer badgeTimer_{BADGE_CHECK_MS};
    rt::ListenerScope taps_;
};
