#pragma once
// A field: one gate of the world map as a side-scrolling scene. The own
// role and the follower heroes walk from the left edge to the right toward
// up to three monster groups and leave for the city. Skin "FieldSkin" of
// "citySwf" (children "goMC", "fightResultMC", "startFightBtn",
// "backCityBtn", "arrow"), with the top-right panel "RightBackComponentSkin"
// (quit button "cf_quit_btn", fight report button "guide_btn",
// "hideTeam_btn", the name label "name_mc.nameLabel").
//
// The field set-up command calls, in order: setBG, fieldVo, createTreasure,
// rightBackState, initHalo, (the key switch), initMonster, sortRole,
// quickOverAutoFight, sceneName and createNpc. A brand-new player
// (MapGateProxy.maxNote 1) starts with the own role, the go arrow and the
// monster seat markers hidden and cannot walk until the tutorial calls
// myRoleVisible.
//
// The fields are never reported to the server. Every actor of a field,
// the own role included, wears the field look ("LF_" + skin id).
//
// Leaving (the quit button, "OUT_FIELD", the formation guide's Back
// button) asks first when monster groups remain on a gate of kind 1, 2, 3
// or 5 (client text 494, or 495 while task tracing runs), then asks the
// server for the town ("CHECK_GOTO_TOWN_ABLE_S") and shows the city screen;
// the field stays active until the city reply clears it.
//
// Fights (FieldFights.cpp): the own role walking right meets the monster
// groups one after the other. When the front column of the own formation
// comes within PointTool::monsterRange of the current group's anchor (the
// walk-in trigger, tested after every camera step), the field lines up:
// the own role walks straight up or down to its row's line, the followers
// walk to their fight seats and the camera glides at 150 px/s to frame
// both sides. When all stand in place (or LINE_UP_LIMIT_MS after the
// line-up began, with the followers put on their seats) it sends the nine
// screen seat points of each side ("FIGHT_POINT") and the fight request
// ("FIGHT_S" with the group index). The fight's end shows the result clip,
// removes a beaten group, or steps the own role back after a defeat. On
// the two formation guide gates the player first moves the own general
// to a given seat (Start and Back buttons, the top bar, a guide arrow).
//
// Halos (FieldHalos.cpp): a HaloCell under each seat of the line-up shows
// the attack order number of its general, or a ring on an empty seat.
// Whenever the own role stands, it settles on its row's line (y 303, 340
// or 377), the followers form up behind it and the halos appear with the
// formation drag armed ("FORMATION_INIT"); they hide while it walks.
//
// Treasures (FieldTreasures.cpp): a tap on a box walks the own role to it,
// a 3000 ms progress bar runs, the open request goes out and the server's
// answer plays the box's opening; a tap on the ground meanwhile cancels.
// A treasure has one box: an announcement of a treasure whose box stands
// untouched adds none. At most treasureLimit boxes stand; further
// announcements are left out (one diagnostic line) until one goes.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "GameMvc/Mediator/newScene/BaseSceneMediator.h"
#include "GameMvc/Mediator/newScene/CurrentScene.h"
#include "GameMvc/Mediator/newScene/FightEndScene.h"
#include "GameMvc/Proxy/fight/FightProxy.h"
#include "VO/FieldVO.h"
#include "VO/TreasureVO.h"
#include "rt/core/Limits.h"
#include "rt/tween/Tween.h"

namespace rt {
class TextField;
}
class HaloCell;
class TopBarComponent;
class TreasureComponent;

class FieldMediator : public BaseSceneMediator, public CurrentScene, public FightEndScene {
public:
    static constexpr const char* NAME = "FieldMediator";
    static constexpr const char* PANEL_CLASS = "RightBackComponentSkin";
    static constexpr const char* MARKER_CLASS = "MonsterStandSkin";
    static constexpr int DOOR_WALK_STEP = 20;
    static constexpr int DOOR_WALK_TRIES = 32;
    static constexpr int TREASURE_CANCEL_TEXT = 362;
    static constexpr int LEAVE_TEXT = 494;
    static constexpr int LEAVE_TRACING_TEXT = 495;
    static constexpr int DOOR_FRAME = 3;
    static constexpr uint32_t FIELD_3_CITY = 101011101;
    static constexpr int MAX_GROUPS = 3;
    static constexpr int TALK_HIDE_MS = 15000;
    // Fights.
    static constexpr double GLIDE_SPEED = 150;        // camera px per second while lining up
    static constexpr double LINE_UP_LIMIT_MS = 6000;  // then the fight starts with everybody put in place
    static constexpr int STEP_BACK = 50;              // a defeat steps the own role back this far
    static constexpr int FIGHT_LINE_Y = 303;          // y of the own side's first row
    static constexpr int GUIDE_BUTTON_FROM_BOTTOM = 140;
    static constexpr int GUIDE_BUTTON_GAP = 20;
    static constexpr int GUIDE_ARROW_RISE = 20;
    static constexpr int TOP_BAR_Y = 20;
    static constexpr uint32_t GUIDE_GATE_SEAT_3 = 101011208, GUIDE_GATE_SEAT_5 = 101021201;
    // Halos: the idle line-up settles within this of the row's line.
    static constexpr int ROW_TOLERANCE = 10;
    static constexpr int ROW_SPREAD = 20;
    // Treasures.
    static constexpr uint32_t TREASURE_MS = 3000;
    static constexpr int TREASURE_FROM_RIGHT = 100;
    static inline rt::Limit treasureLimit{"scene.maxTreasures", 8};

    explicit FieldMediator(const std::string& name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr);

    void setBG(std::shared_ptr<rt::Sprite> clip) override;
    void clear() override;

    // ---- CurrentScene
    Kind sceneKind() const override { return Kind::Field; }
    bool sceneActive() const override { return inScene(); }
    const std::string& sceneName() const override { return getMediatorName(); }
    void setAllowMove(bool allow) override { allowMove = allow; }

    const FieldVOPtr& fieldVo() const { return fieldVo_; }
    void setFieldVo(FieldVOPtr field) { fieldVo_ = std::move(field); }
    // The name label (rich text); the panel moves to x 1.
    void setSceneName(const std::string& text);
    // 0 no top-right buttons, 1 quit, 2 quit and fight report.
    void setRightBackState(int32_t state) override;
    int rightBackState() const { return rightBackState_; }

    std::shared_ptr<Role> createRole(GeneralVOPtr record, bool hasAI = false) override;
    void addMyHero(const GeneralVOPtr& general);
    void removeMyHero(int32_t generalId);
    // Refused while the own role is lined up for a fight.
    bool myRoleMove(double stageX, double stageY, Role::ArriveFunction arrive = {}) override;
    // Still while the field lines up or fights; after each camera step the
    // walk-in trigger is tested.
    void rollScreen(bool check = true) override;
    // The idle line-up or the fight start test, then the base tick.
    void onFrameHandler() override;
    void setGoMcVisible(bool show) override;
    void myRoleVisible();
    // The tutorial's door at (x, y).
    void createDoor(double x, double y);
    std::shared_ptr<rt::BitmapData> getBgBitmap() override;

    // ---- the set-up's calls of the fights, treasures and halos
    // The monster groups: one figure per visible member at its group's
    // anchor plus its seat, facing left; the next group is 0.
    void initMonster(const std::vector<std::vector<GeneralVOPtr>>& groups);
    // Removes every monster figure and seat marker.
    void clearCell();
    const std::vector<std::shared_ptr<Role>>& monsters() const { return gateCellArr_; }
    // The groups handed to initMonster, in wire order (one record per
    // member, with its seat, group id, group index and force value).
    const std::vector<std::vector<GeneralVOPtr>>& monsterGroups() const { return monsterArr_; }
    int curGroupId() const { return curGroupId_; }
    // Below MAX_GROUPS the trigger point moves to that group's anchor;
    // larger values keep it (no group has such an index).
    void setCurGroupId(int id);
    // The trigger point of the current group: (anchor x - monsterRange,
    // anchor y); none before the first placement.
    const std::optional<rt::Point>& curFightPoint() const { return curFightPoint_; }

    // ---- states
    bool ready = false;                  // lining up for a fight
    bool quickOverAutoFight = false;     // no fight starts while set
    bool treasureOpening = false;        // a treasure box is being opened (its bar runs)
    std::shared_ptr<Role> firstMonster;  // never assigned: always empty

    // ---- fights (a fight is requested or shown: sceneInFight, "inFight")
    // true: the line-up ends and the in-fight look stays (keys off, go
    // arrow and top-right panel hidden). false: the lined-up marks go, the
    // followers follow again, actors, markers, go arrow and panel show and
    // the formation display is tried (with its readiness check).
    void setSceneInFight(bool v) override;
    // Plays "win" (n > 0), "tie" (0) or "lose" (n < 0); with autoHide for
    // 2000 ms, otherwise until removeFightResultMC.
    void setFightResult(int32_t n, bool autoHide) override;
    void removeFightResultMC() override;
    // After a win: the group's figures and the current marker set go, the
    // next group becomes current; no figure left hides the go arrow.
    void removeMonster(int32_t groupId) override;
    // After a defeat: the own role steps 50 px back and stands, the halo
    // layer is anchored at it, the followers are put on it and follow, the
    // camera is re-centred.
    void rebirthHero() override;
    // After a defeat on a formation guide gate (own general off the guide
    // seat, no auto-fight): Start and Back, the top bar, the arrow over the
    // seat and its highlighted halo; true when shown.
    bool failAgainFightCheck() override;
    // The own role's state (99 dead); -1 without an own role.
    int32_t myRoleState() const override { return myRole ? myRole->state : -1; }
    void setMyRoleState(int32_t state) override {
        if (myRole) myRole->state = state;
    }
    // The fight screen's set-up: actors and monster markers hide.
    void roleContainerUnVisible();
    void unVisibleArrow();
    void setButtonVisible(const std::shared_ptr<rt::DisplayObject>& button, bool show);
    // The first member of the group that triggered.
    const GeneralVOPtr& fightGate() const { return fightGate_; }
    bool tweenComplete() const { return tweenComplete_; }

    // ---- halos
    // Builds one hidden cell per line-up entry, numbered in seat order
    // (sorts the given list itself).
    void initHalo(std::vector<FormationRow>& rows);
    // A new line-up (the formation reply; sorts the given list by seat
    // itself): cells follow the seats, numbers the new order; then the
    // formation display with its check.
    void updataHalo(std::vector<FormationRow>& rows) override;
    // Anchors the layer at the own role's seat and shows it unless in a
    // fight.
    void showHalo();
    bool haloVisible() const;
    // Hiding also disarms the formation drag; the own role's and the
    // followers' vocation icons show exactly while the halos do.
    void setHaloVisible(bool show);
    // The own role stands, every seat around it is walkable and every
    // follower stands in its formation place.
    bool haloReady() const;
    const std::vector<std::shared_ptr<HaloCell>>& haloCells() const { return haloCells_; }

    // ---- treasures
    // Places the pending treasures of SceneTreasureProxy (see the .cpp).
    void createTreasure();
    // The open answer: the first box with that id plays its opening.
    void openTreasure(uint32_t id);
    const std::vector<std::shared_ptr<TreasureComponent>>& treasures() const { return treasureComponentArr_; }
    std::shared_ptr<TreasureComponent> treasureDisplay;

    // ---- leaving
    // The quit button, "OUT_FIELD", the formation guide's Back button.
    void leaveField();

    // ---- tutorial setters
    void rightTopVisible(bool show);
    void resultMcVisible(int v);
    void monsterVisible(bool show);
    void myHeroVisible(bool show);
    void otherPlayerVisible(bool show) { (void)show; }

    // ---- parts
    const std::shared_ptr<rt::Sprite>& rightBackSp() const { return rightBackSp_; }
    const std::shared_ptr<rt::Sprite>& haloContainer() const { return haloContainer_; }
    const std::shared_ptr<rt::Sprite>& mHaloContainer() const { return mHaloContainer_; }
    const std::shared_ptr<rt::MovieClip>& tutorialDoor() const { return tutorialDoor_; }
    const std::shared_ptr<rt::DisplayObject>& startFightBtn() const { return startFightBtn_; }
    const std::shared_ptr<rt::DisplayObject>& backCityBtn() const { return backCityBtn_; }
    const std::shared_ptr<rt::DisplayObject>& arrow() const { return arrow_; }
    const std::shared_ptr<TopBarComponent>& topBarComponent() const { return topBar_; }
    const std::vector<FormationRow>& formation() const { return formation_; }

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const rt::Notification& note) override;

protected:
    void initChildUI() override;
    void roleMoveHandler(rt::MouseEvent& e) override;
    void doorHandle() override;

private:
    void buildPanel();
    void layoutButtons();
    void leaveNow();
    bool monstersLeft() const { return !gateCellArr_.empty(); }
    void tutorialDoorArrived();
    void resultClipGone() override { SceneFight::removeFightResultMC(); }
    // fights
    uint32_t ownSeat() const;
    void fightTrigger();
    void lineUp();
    void glideCamera();
    void fightStartTest();
    void placeEverybody();
    void startFight(const GeneralVOPtr& gate);
    void requestFight(const GeneralVOPtr& gate);
    // The guide seat of this gate when the formation guide holds it, else -1.
    int guideSeat(uint32_t gate) const;
    void formationGuide(int seat, bool afterDefeat);
    void guideArrowAt(int seat);
    void startButtonHandle();
    void inFightLook();
    // halos
    void formationDisplay(bool check);
    void idleLineUp();
    rt::Point formationOrigin() const;
    void numberHalos();
    // treasures
    void treasureTapped(const std::shared_ptr<TreasureComponent>& box, rt::Event& e);
    void treasureArrived(const std::shared_ptr<TreasureComponent>& box);
    void removeTreasure(const std::shared_ptr<TreasureComponent>& box);
    void clearTreasures();

    FieldVOPtr fieldVo_;
    int rightBackState_ = 0;
    int curGroupId_ = 0;
    int savedGroupId_ = 0;
    std::shared_ptr<rt::Sprite> rightBackSp_;
    // The two button sets: [quit], [quit, fight report].
    std::array<std::vector<std::shared_ptr<rt::DisplayObject>>, 2> rightBackBtnArr_;
    std::shared_ptr<rt::TextField> fieldName_;
    std::shared_ptr<rt::DisplayObject> startFightBtn_, backCityBtn_, arrow_;
    std::shared_ptr<rt::Sprite> haloContainer_;
    std::shared_ptr<rt::Sprite> mHaloContainer_;
    std::array<std::vector<std::shared_ptr<rt::DisplayObject>>, MAX_GROUPS> mHalos_;
    std::vector<std::shared_ptr<Role>> gateCellArr_;
    std::vector<std::vector<GeneralVOPtr>> monsterArr_;
    std::vector<FormationRow> formation_;
    std::vector<std::shared_ptr<HaloCell>> haloCells_;
    std::optional<rt::Point> curFightPoint_;
    GeneralVOPtr fightGate_;
    bool tweenComplete_ = true;
    rt::TweenHandle glide_;
    double lineUpStartMs_ = 0;
    std::shared_ptr<TopBarComponent> topBar_;
    std::vector<std::shared_ptr<TreasureComponent>> treasureComponentArr_;
    rt::LimitNotice treasureNotice_;
    rt::ListenerScope guideListeners_;
    std::shared_ptr<rt::MovieClip> tutorialDoor_;
    rt::ListenerScope panelListeners_;
    rt::ListenerScope doorListeners_;
};
