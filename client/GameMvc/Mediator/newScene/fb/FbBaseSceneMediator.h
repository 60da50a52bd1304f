#pragma once
// The dungeon room scene: the one walkable scene of every dungeon room and
// of every event mode played inside a room (the room type selects the
// rules). This is its frame: the binding to "FbSceneSkin" of "fbSceneSwf",
// the display layers, the overlays, the 33 ms frame loop, the camera, the
// depth sort, a new room (setBG, then setRoomVo), the teardown (clear), the
// four notifications it listens to and the tutorial's operations. One
// instance, registered as "FbSceneMediator" at start-up, lives for the run;
// other features find it by that name and test inScene before touching it.
//
// The world container `component` (its scroll rectangle is the camera; it
// scrolls horizontally only) holds the room's background clip at index 0
// and the click marker. Inside the clip, bottom to top: "clogMC" (the walk
// mask), "center" (the picture, bgContainer), then the five layers made
// once with the mediator: mHaloContainer (monster seat marks), haloContainer
// (line-up halos), roleBgContainer (doors, the world-boss block),
// roleContainer (the depth-sorted actors) and nearContainer (foreground
// effects).
//
// View children, bottom to top, after binding: component, the scroll pad,
// the start button, the fight result board, the result clip, goMC, goMC1.
//
// The frame loop runs from setBG until clear, on a timer of its own: every
// actor of roleContainer steps once, in child order (one taken off the
// layer before its turn does not step, one added during the pass steps from
// the next frame); the
// own role's camera walk moves the camera; every 500 ms outside fights the
// contact test (team rooms, types 18 and 20) and the depth sort; the scroll
// pad shows only while it can pan; a manual pan steps. The display draws
// every frame of its own, so the loop asks for nothing more. At the end of
// every display frame (after the clips have stepped, before the drawing)
// the actors outside the camera are culled: they cost no drawing, and
// their walks, clips and timers go on; those far outside it are dormant
// too, so that their looping clips are not stepped (they show the frame
// they would have reached once they come near).
//
// The operations of the room's actors, doors, contacts, flags, panels and
// cross-fire effects are hooks here that do nothing yet; the room builder
// (CreateRoomSceneCmd) calls them in their order.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "GameMvc/Mediator/BaseUIMediator.h"
#include "GameMvc/Mediator/LayerKeys.h"
#include "GameMvc/Mediator/SceneGuideHooks.h"
#include "GameMvc/Mediator/newScene/CurrentScene.h"
#include "GameMvc/Mediator/newScene/FightEndScene.h"
#include "GameMvc/Mediator/newScene/SceneRoles.h"
#include "GameMvc/Proxy/fight/FightProxy.h"
#include "VO/GeneralVOPtr.h"
#include "VO/newSence/RoomVO.h"
#include "rt/core/EventDispatcher.h"
#include "rt/core/Runtime.h"
#include "rt/core/Timers.h"
#include "rt/display/Geometry.h"

namespace rt {
class BitmapData;
class MouseEvent;
class MovieClip;
class Sprite;
}  // namespace rt
class AiRole;
class MapTileModel;
class NpcRole;
class TreasureComponent;

class FbBaseSceneMediator : public BaseUIMediator,
                            public RoomMapState,
                            public SceneRoles,
                            public CurrentScene,
                            public FightEndScene,
                            public SceneGuideHooks {
public:
    static constexpr const char* SKIN_LIBRARY = "fbSceneSwf";
    static constexpr const char* CITY_LIBRARY = "citySwf";
    static constexpr const char* DOOR_SKIN = "FbDoorSkin";
    static constexpr int TIME_DELAY = 33;     // frame loop, ms
    static constexpr int SORT_DELAY = 500;    // depth sort and contact test, ms
    static constexpr int ROLL_SPEED = 10;     // manual pan, px per 33 ms
    static constexpr int STAGE_HEIGHT = 480;  // the logical stage height
    static constexpr int RESULT_WIDTH = 503;  // the result clip is centred by this width
    static constexpr int RESULT_Y = 150;
    static constexpr int GO_RIGHT_FROM_EDGE = 525;  // goMC at (W - 525, 165)
    static constexpr int GO_LEFT_X = 216;           // goMC1 at (216, 165)
    static constexpr int GO_Y = 165;
    static constexpr int PLAYER_ROLL_Y = 230;  // scroll pad, centred
    static constexpr int START_BTN_Y = 175;    // start button, centred
    static constexpr int SEAT_MARK_GROUPS = 3;
    static inline int OPEN_FLAG_TIME = 10000;      // ms of a flag hold; the hold replies set it
    static constexpr int PER_SCREEN_WIDTH = 1187;  // rooms up to this width use the room monster points
    static constexpr const char* ARROW_RIGHT = "right";
    static constexpr const char* ARROW_LEFT = "left";

    explicit FbBaseSceneMediator(std::string name, std::shared_ptr<rt::DisplayObject> view = nullptr);
    ~FbBaseSceneMediator() override;

    // ---- state other features read or set
    bool inScene() const override { return inScene_; }
    // Marks the room shown or not without building one (screens that only
    // ask whether the room is the active scene, and their tests).
    void setInScene(bool v) { inScene_ = v; }
    bool inFight() const override { return sceneInFight(); }
    void setInFight(bool v) { setSceneInFight(v); }
    // The mini-map view's visibility (the stored flag while it has none).
    bool navigationMapDisplayObjectVisible() const override;
    void setNavigationMapDisplayObjectVisible(bool v) override;

    // The current room, or null; the same record as FbSceneProxy::room.
    RoomVOPtr roomVo;
    // roomVo = room and the room set-up: arrows (room type 5 by rType),
    // the halo layers by the type's row (RoomRule::haloLayers), the
    // world-boss state kept for room type 10; then roomSet.
    void setRoomVo(RoomVOPtr room);
    bool isTeam = false;
    bool isCorps = false;
    bool isCreating = false;  // the room builder runs
    bool ready = false;       // the own role lines up for a fight
    bool allowMove = true;    // false refuses click walking
    int32_t timeIndex = 0;    // seconds of the start note; clear keeps the notes while above 0
    bool showOther = true;    // only stored, for the top bar
    bool allowPlayerRoll = true;
    std::shared_ptr<Role> myRole;

    // Actor lists, emptied by clear. `roles` is everything on the actor
    // layer that takes part in the depth sort: the roles, NPCs and monsters,
    // and the room objects that stand among them (guild statues, and the
    // treasures, portals, flag and resource points of the room's modes).
    std::vector<std::shared_ptr<rt::DisplayObject>> roles;
    std::vector<std::shared_ptr<Role>> players;
    std::vector<std::shared_ptr<AiRole>> heros;
    std::vector<std::shared_ptr<Role>> teamOtherRoles;
    std::vector<std::shared_ptr<Role>> enmiterRoles;
    std::vector<std::shared_ptr<Role>> monsterRoles;
    std::vector<std::shared_ptr<rt::DisplayObject>> doors;
    // The room's treasure boxes, drop boxes, junk piles and gathering points.
    std::vector<std::shared_ptr<TreasureComponent>> treasureComponentArr;

    // The start note and the match note of the mode timers, with the
    // match note's interval: clear removes them only while timeIndex is 0
    // or less, so they last across a door transit.
    std::shared_ptr<rt::DisplayObject> startNoteView;
    std::shared_ptr<rt::DisplayObject> matchNoteView;
    rt::TimerScope matchNoteTimer;

    // ---- CurrentScene
    Kind sceneKind() const override { return Kind::Room; }
    bool sceneActive() const override { return inScene(); }
    const std::string& sceneName() const override { return getMediatorName(); }
    const RoomVO* sceneRoom() const override { return roomVo.get(); }

    // ---- SceneRoles
    // The own role when its general has that id, else the first follower
    // hero with it, else null: the own party's generals only, so that a
    // monster or another player whose record carries the same number is
    // never taken for one of them.
    std::shared_ptr<Role> getRoleById(int32_t generalId) const override;
    // The first figure on the actor layer (own role, heroes, players, NPCs,
    // monsters) whose general's index2 is that key, else null.
    std::shared_ptr<Role> getRoleByIndex(const std::string& index2) const override;
    // The depth-sorted list itself (in depth order after each sort).
    const std::vector<std::shared_ptr<rt::DisplayObject>>& allRoles() const { return roles; }
    // A player's figure joins the room (the actor layer, roles, players).
    void addRole(std::shared_ptr<Role> role);

    // ---- FightEndScene
    void removeMonster(int32_t groupId) override { (void)groupId; }
    void rebirthHero() override {}
    int32_t myRoleState() const override;
    void setMyRoleState(int32_t state) override;

    // ---- a room
    // Builds the layers of a new room in `bg` (children "center" and
    // "clogMC") after clearing the previous one, and starts the loop.
    void setBG(std::shared_ptr<rt::Sprite> bg);
    // Tears the current room down (nothing before the view is bound):
    // the loop stops, the actors, layers, walk mask and lists go, the
    // camera returns to (0, 0, W, 480), inScene turns false.
    void clear();

    // ---- the camera
    // The scroll rectangle of component: x is the room x at the screen's
    // left edge; none before the first room.
    rt::Rect scrollRect() const;
    // Camera follow (CameraRule.h); first sets rollSpeed to 0.
    void rollScreen(bool check = true);
    // One manual pan step, scaled by the time since the previous one.
    void playerRollScreen();
    // Before each drawing: every actor wholly outside the camera is culled
    // (drawn as nothing, going on as before), every other one is not. An
    // actor whose origin lies more than a screen beyond either edge is out
    // without a look at its bounds; a nearer one is out when its bounds,
    // widened by CULL_MARGIN, miss the camera. The far ones are dormant as
    // well (DisplayObject::setDormant): nothing in them can show before
    // the next cull, which wakes them first.
    void cullActors();
    static constexpr double CULL_MARGIN = 64;
    double rollSpeed() const { return rollSpeed_; }
    // Setting 0 also resets the pan clock.
    void setRollSpeed(double v);
    void setPlayerSetCompVisible(bool visible);

    // ---- the frame
    void onFrameHandler();
    // The depth sort now: roles by y, ascending; the i-th at child index i.
    void sortRoleLevel();
    bool sortRole() const { return sortRole_; }
    void setSortRole(bool v) { sortRole_ = v; }
    // "right" shows and plays goMC, "left" goMC1, anything else hides and
    // stops both; then both are placed again.
    void setGoMcType(const std::string& type = "");

    // Panel rules (a panel shown unless in fight hides while inFight).
    bool navigationMapShown() const;
    bool messFightInfoShown() const;
    bool armyJunkInfoShown() const;
    void navigationMapVisible();
    void messFightInfoVisible();
    void armyJunkInfoVisible();

    // ---- the tutorial's scene steps
    // 0 hides the result clip; other values do nothing. The other steps keep
    // the hooks' defaults and change nothing in a room: they are written for
    // the city and the field. The three sceneRole… steps (a scene figure's
    // visibility, tap and talk) are accepted the same way, so such a step
    // reaching a room is passed over and the tutorial goes on.
    void resultMcVisible(int v) override;

    // ---- hooks of the room's later parts (they do nothing yet)
    virtual void createDoor(const DoorVOPtr&) {}
    virtual void createMyRole(const RoomVOPtr&) {}
    virtual void createMyHero() {}
    virtual std::shared_ptr<NpcRole> createNpc(const GeneralVOPtr&) { return nullptr; }
    virtual void createPlayer() {}
    virtual void createMonster() {}
    virtual void createFlag(const RoomVOPtr&) {}
    virtual void addResourceComp(const RoomVOPtr&) {}
    virtual void resourceUpdata() {}
    virtual void updataResouceFlagNum() {}
    virtual void createTreasure() {}
    virtual void createPassEffect() {}
    virtual void createMagic() {}
    virtual void createBlock() {}
    virtual void initHalo(const std::vector<FormationRow>&) {}
    virtual void endLastTime() {}
    virtual void endWaitStratTime() {}
    virtual void clearEscape() {}
    virtual void portDoorClick(const std::shared_ptr<rt::DisplayObject>&) {}
    // A door whose visibility the server changed (COPY_OPEN_PORT_R).
    virtual void updataDoor(const DoorVOPtr&) {}
    virtual void outFb() {}
    // The top bar's notes: "FB_SET_HIDE_OTHER_EVENT" resets its team-mates
    // toggle, "START_BTN_ENABLE_STATE_EVENT" applies the start control's
    // state again.
    virtual void setTopBarHideOther(bool) {}
    virtual void refreshStartBtn() {}

    // A new actor takes the walk mask, the room world as its camera and a
    // path finder of its own over the room's grid (500 tries).
    static constexpr int PATH_TRIES = 500;
    void equip(Role& actor) const;

    // ---- parts, for the builder and tests
    const std::shared_ptr<rt::Sprite>& component() const { return component_; }
    const std::shared_ptr<rt::Sprite>& roleContainer() const { return roleContainer_; }
    const std::shared_ptr<rt::Sprite>& haloContainer() const { return haloContainer_; }
    const std::shared_ptr<rt::Sprite>& mHaloContainer() const { return mHaloContainer_; }
    const std::shared_ptr<rt::Sprite>& roleBgContainer() const { return roleBgContainer_; }
    const std::shared_ptr<rt::Sprite>& nearContainer() const { return nearContainer_; }
    const std::shared_ptr<rt::Sprite>& bgMc() const { return bgMc_; }
    const std::shared_ptr<rt::DisplayObject>& bgContainer() const { return bgContainer_; }
    const std::shared_ptr<rt::DisplayObject>& mouseMc() const { return mouseMc_; }
    const std::shared_ptr<rt::DisplayObject>& playerSetComp() const { return playerSetComp_; }
    const std::shared_ptr<rt::DisplayObject>& startOrReadBtn() const { return startOrReadBtn_; }
    const std::shared_ptr<rt::DisplayObject>& fightResultComponent() const { return fightResultComponent_; }
    const std::shared_ptr<rt::MovieClip>& fightResultMC() const { return fightResultMC_; }
    const std::shared_ptr<rt::MovieClip>& goMC() const { return goMC_; }
    const std::shared_ptr<rt::MovieClip>& goMC1() const { return goMC1_; }
    const std::vector<std::shared_ptr<rt::Sprite>>& monsterStands() const { return monsterStands_; }
    const std::shared_ptr<const rt::BitmapData>& hotZone() const { return hotZone_; }
    double senceWidth() const { return senceWidth_; }
    double halfStageWidth() const { return halfStageWidth_; }
    bool loopRunning() const { return frameTimer_.running(); }
    // Room type 10: the player has begun the world-boss fight.
    bool worldBossHasFight() const { return worldBossHasFight_; }

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const rt::Notification& note) override;

    // SceneFight: the result clip is hidden with the value.
    void removeFightResultMC() override;

protected:
    void initChildUI() override;
    void resizeHandle(rt::Event* e) override;
    // Hooks of the loop, for the room's later parts.
    virtual void startFight() {}
    virtual void updataFormation() {}
    virtual void setHaloVisible(bool) {}
    virtual bool haloVisible() const { return false; }
    virtual void alongFightTest() {}
    virtual void fightTest() {}
    virtual void crossFireTest() {}
    virtual bool fightMoveOver() const { return true; }
    virtual void roleMoveHandler(rt::MouseEvent&) {}
    // The end of clear: what the room's parts hold for the room ends with it.
    virtual void roomCleared() {}
    // The room's record is set (setRoomVo), and clear begins with the record
    // still set: the room type's own rules start and end there.
    virtual void roomSet() {}
    virtual void roomClearing() {}
    // The room panels (FbScenePanels.cpp): made once the skin library has
    // loaded, put on the view for every room and taken off at its clear.
    void bindPanels();
    void addPanels();
    void removePanels();

private:
    void bindOverlays();
    void startLoop();
    void stopLoop();
    void sortTimerOut();
    void emptyLayer(rt::Sprite& layer);
    // Brings actors_ in step with roleContainer's children: one look at the
    // child list; a changed list (an actor in or out, a new order) is read
    // again, and only then is each child asked whether it is a figure.
    void syncActors();
    void releaseActors();
    double stageWidth() const;
    void scrollPadPressed(double speed, bool centre);

    bool inScene_ = false;
    bool mapVisible_ = true;
    bool sortRole_ = false;
    bool worldBossHasFight_ = false;
    double rollSpeed_ = 0;
    double lastRollTime_ = 0;
    double sortTime_ = 0;
    double halfStageWidth_ = 400;
    double senceWidth_ = 0;
    std::shared_ptr<rt::Sprite> component_;
    std::shared_ptr<rt::Sprite> mHaloContainer_, haloContainer_, roleBgContainer_, roleContainer_, nearContainer_;
    std::shared_ptr<rt::Sprite> bgMc_;
    std::shared_ptr<rt::DisplayObject> bgContainer_;
    std::shared_ptr<const rt::BitmapData> hotZone_;
    std::shared_ptr<MapTileModel> mapTileModel_;
    std::shared_ptr<rt::DisplayObject> mouseMc_;
    std::shared_ptr<rt::DisplayObject> playerSetComp_;
    std::shared_ptr<rt::DisplayObject> startOrReadBtn_;
    std::shared_ptr<rt::DisplayObject> fightResultComponent_;
    std::shared_ptr<rt::MovieClip> fightResultMC_, goMC_, goMC1_;
    std::vector<std::shared_ptr<rt::Sprite>> monsterStands_;
    rt::TimerScope frameTimer_;
    // roleContainer's children in their order, each with its figure (null
    // for a door, a statue or a box) and the subtree stamp it had when the
    // cull last decided on it: an actor whose stamp is the same, under the
    // same camera and layers, keeps the decision without a look at its
    // bounds. The entries hold their children, so that an actor taken off
    // during the loop stays whole until its turn is passed over.
    struct ActorEntry {
        std::shared_ptr<rt::DisplayObject> child;
        Role* role = nullptr;
        uint64_t culledAt = 0;
    };
    std::vector<ActorEntry> actors_;
    bool stepping_ = false;          // the loop walks actors_
    bool releaseAfterStep_ = false;  // clear came during the walk
    // What every cull decision depends on beside the actor itself.
    struct CullView {
        rt::Rect camera;
        const rt::DisplayObject* room = nullptr;
        uint64_t roomStamp = 0, layerStamp = 0;
        bool plain = false;
        bool operator==(const CullView&) const = default;
    };
    CullView culledFor_;
    rt::ListenerScope listeners_;
    rt::ListenerScope cullListener_;
};
