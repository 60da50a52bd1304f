#pragma once
// The common base of the two walkable scenes, the city (CityMediator) and
// the field (FieldMediator). Its view is the scene skin of the scene's
// board descriptor, shown in the scene layer; exactly one scene is active
// (inScene) at a time.
//
// The view, bottom to top: the skin's own children; the camera container
// (its scroll rectangle is the camera: x the camera offset into the
// picture, the stage's size); inside it the scene clip handed to setBG
// (the hidden walk mask "clogMC", the picture "center", then the actor
// layer) and the tap marker ("MoveMouseSkin" of "citySwf"); the go arrow
// (the skin's "goMC") on top.
//
// Every 33 ms while the scene is active one tick drives every actor of the
// actor layer, follows the own role with the camera and, every 500 ms when
// switched on, sorts the actors by depth. The tick is a timer of its own,
// independent of the display's frame rate; the display draws every frame.
//
// The camera scrolls only horizontally. A role walking right crosses the
// left half of the screen with the camera still and is then kept in the
// middle; walking left the same mirrored; a role outside the screen brings
// the camera to it at once. The camera stays inside the picture (a picture
// narrower than the stage gives the negative offset width - stage width).
// The own role is held to the same bounds: its body (a figure on a mount is
// wider than the 50 px box the walk mask holds) stays whole on the picture,
// so it never walks past the screen's edge where the camera stops. Its walks
// aim inside that range and every tick keeps it there (heldRange).
//
// Taps on the camera container walk the own role (not a tap on an actor or
// the door), with the tap marker at the target; the arrow keys walk it by
// keys. The city reports the own role's walk targets to the server
// ("WALK_SCENE_S") through a report window: one report at once, then none
// for 1000 ms, after which the latest target is reported if it changed;
// while an arrow key is held the position is reported every 1000 ms.
//
// Bounds the free-point search and the NPC approach keep (the walk mask of
// the scene pictures always has a walkable band, so they normally end at
// once): both step column by column toward the middle of the picture and
// give up when the column leaves the picture. The start point search then
// answers the clamped point it began with (the figure stands there and
// cannot walk); the NPC approach walks nowhere and never calls its arrival
// function. Each writes one diagnostic line.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "GameMvc/Mediator/BaseUIMediator.h"
#include "GameMvc/Mediator/SceneGuideHooks.h"
#include "GameMvc/Mediator/newScene/SceneRoles.h"
#include "rt/core/EventDispatcher.h"
#include "rt/core/Runtime.h"
#include "rt/core/Timers.h"
#include "rt/display/Geometry.h"
#include "rt/tween/Tween.h"
#include "view/newScene/Role.h"

namespace rt {
class BitmapData;
class KeyboardEvent;
class MouseEvent;
class MovieClip;
class Sprite;
}  // namespace rt
class AiRole;
class GoArrowScript;
class MapTileModel;
class NpcRole;

class BaseSceneMediator : public BaseUIMediator, public SceneRoles, public SceneGuideHooks {
public:
    static constexpr int TIME_DELAY = 33;      // tick period, ms
    static constexpr int TIME_DELAY_10 = 500;  // depth sort period, ms
    static constexpr int PLAYER_ROLL_Y = 230;
    static constexpr int PLAYER_ROLL_SPEED = 10;
    static constexpr int REPORT_WINDOW_MS = 1000;
    static constexpr int KEY_REPORT_MS = 1000;
    static constexpr int NARROW_PICTURE = 1187;  // pictures narrower start at (280, 303), others at (350, 343)
    static constexpr int START_STEP = 18;        // free-point search step
    static constexpr int NPC_OFFSET = 70;        // the NPC approach stands this far below the NPC
    static constexpr int NPC_STEP = 20;
    static constexpr int DOOR_FROM_RIGHT = 130;  // the city door stands at picture width - 130, y 280
    static constexpr int DOOR_Y = 280;
    static constexpr int PATH_TRIES = 500;    // path finder try limit of every actor
    static constexpr int RESULT_WIDTH = 503;  // the result clip's width, centred on the stage
    static constexpr int RESULT_Y = 150;
    static constexpr double RESULT_MS = 2000;
    static constexpr const char* SKIN_LIBRARY = "citySwf";
    static constexpr const char* TAP_MARKER = "MoveMouseSkin";
    static constexpr const char* DOOR_CLASS = "DoorSkin";
    static constexpr uint32_t KEY_LEFT = 37, KEY_UP = 38, KEY_RIGHT = 39, KEY_DOWN = 40;

    explicit BaseSceneMediator(std::string name, std::shared_ptr<rt::DisplayObject> view = nullptr);
    ~BaseSceneMediator() override;

    // ---- SceneRoles
    bool inScene() const override { return inScene_; }
    std::shared_ptr<Role> getRoleById(int32_t id) const override;

    // ---- lists beside the actor layer
    std::vector<std::shared_ptr<rt::DisplayObject>> roles;  // every actor and the door: sorted and paused
    std::vector<std::shared_ptr<Role>> players;             // made by createRole
    std::vector<std::shared_ptr<NpcRole>> npcs;             // made by createNpc
    std::vector<std::shared_ptr<AiRole>> heros;             // follower heroes (the follower commands)
    std::shared_ptr<Role> myRole;                           // null outside the scene

    // ---- switches
    bool allowMove = true;  // taps and arrow keys may move the own role
    bool allowKeyBoard() const { return allowKeyBoard_; }
    // Off with an own role: the key-walk position is reported and the key
    // walk stops at once.
    void setAllowKeyBoard(bool v);
    bool sortRole() const { return sortRole_; }
    void setSortRole(bool v) { sortRole_ = v; }
    // Dormant: no scene makes the scroll pad.
    bool allowPlayerRoll = false;
    void setPlayerSetCompVisible(bool visible) { (void)visible; }

    // ---- entering and leaving
    // Enters the scene on a scene clip ("center" over "clogMC").
    virtual void setBG(std::shared_ptr<rt::Sprite> clip);
    // Leaves the scene: timers, actors, door, mask, camera, inScene.
    virtual void clear();

    // ---- actors
    // The nearest free start point from (x, y) (see the header comment).
    rt::Point lookCreatePoint(int x, int y) const;
    // A player actor ("LC_" + skin id) or, with hasAI, a follower ("LF_" +
    // skin id), with the walk mask, the camera and a path finder; in the
    // actor layer, roles and players; not positioned.
    virtual std::shared_ptr<Role> createRole(GeneralVOPtr record, bool hasAI = false);
    // An NPC ("NPC_" + skin id) at the record's x and y times 0.74.
    std::shared_ptr<NpcRole> createNpc(GeneralVOPtr record);
    // The first actor of the actor layer, in child order, with that record
    // index; null when none.
    std::shared_ptr<Role> getRoleByIndex(const std::string& index) const override;
    std::shared_ptr<NpcRole> getNpcById(int32_t id) const;

    // ---- walking
    // Walks the own role to (stage x + camera x, stage y) in design units;
    // false without an own role or when no walk starts. The target is kept
    // as the last target even when refused.
    virtual bool myRoleMove(double stageX, double stageY, Role::ArriveFunction arrive = {});
    // While active: the first actor with that record index walks to (x, y)
    // without the camera.
    virtual void roleMove(const std::string& index, int x, int y);
    // Walks the own role next to the NPC, 70 px below it.
    void openNpc(const std::shared_ptr<NpcRole>& npc, Role::ArriveFunction arrive = {});
    // The own role stands and the tap marker hides.
    void standMyRole();

    // ---- the scene
    void sortRoleLevel();
    // The mount shadow: every other player with a lower mount inside the
    // box of the moving actor turns black (SceneRoles::blackenAround); when
    // the own role is among them, "MOUNT_BLACK_ADD_BUFF_S" tells the server
    // with the moving player's key.
    void setRoleBlack(const Role& moving);
    void pausedAll(bool paused);
    // A picture of the scene without actors, of the stage's size in device
    // pixels (needs an active scene and a renderer).
    virtual std::shared_ptr<rt::BitmapData> getBgBitmap();
    virtual void setGoMcVisible(bool visible);
    rt::Rect scrollRect() const;
    // The own role's name label becomes its record's coloured name (the
    // player panel's update asks the active scene).
    virtual void updateMyRoleName();
    // One scene tick (the timer calls it every 33 ms while active).
    virtual void onFrameHandler();
    // The camera update; with the check the dead zone keeps it still.
    virtual void rollScreen(bool check = true);
    // The scene x the own role's origin may take: its body's widest half
    // (seen so far, at least the walk box's 25 px) in from each end of the
    // picture. Empty (first > second) before a picture or a role.
    std::pair<double, double> heldRange();

    // ---- the tutorial's hooks (SceneGuide.cpp), alike in the city and the
    // field. A figure whose sheet has not loaded yet keeps the animation it
    // is asked for: it plays (and its label-end report is listened for) at
    // the first scene tick the sheet is there; asking again replaces it, and
    // a figure that goes drops it.
    void moveRoleByIndex(const std::string& index, int x, int y, bool autoOver = false) override;
    void moveScreen(int x) override;
    std::shared_ptr<Role> addRoleToScene(const GeneralVOPtr& record, const std::string& skin, int x, int y) override;
    void removeRoleFromScene(const std::string& index) override;
    void rolePlayFrame(const std::string& index, const std::string& label, int repeat, int frameRate,
                       bool listen) override;
    void blackMyRole() override;
    std::shared_ptr<Role> sceneRoleAddClick(const std::string& index, int delay, int offsetX, int offsetY) override;
    void sceneRoleVisible(const std::string& index, bool visible) override;
    void sceneRoleTalk(const std::string& index, const std::string& text) override;
    // The camera move under way (moveScreen), if any.
    const rt::TweenHandle& cameraTween() const { return cameraTween_; }
    // Animations waiting for their figure's sheet.
    size_t waitingPlays() const { return pendingPlays_.size(); }

    // ---- parts, for the scenes and tests
    const std::shared_ptr<rt::Sprite>& cameraContainer() const { return camera_; }
    const std::shared_ptr<rt::Sprite>& roleContainer() const { return roleContainer_; }
    const std::shared_ptr<rt::Sprite>& sceneClip() const { return clip_; }
    const std::shared_ptr<rt::DisplayObject>& tapMarker() const { return marker_; }
    const std::shared_ptr<rt::MovieClip>& goMC() const { return goMC_; }
    const std::shared_ptr<GoArrowScript>& goScript() const { return goScript_; }
    const std::shared_ptr<rt::MovieClip>& doorMC() const { return door_; }
    const std::shared_ptr<const rt::BitmapData>& hotZone() const { return hotZone_; }
    double senceWidth() const { return senceWidth_; }
    double stageWidth() const { return stageWidth_; }
    double stageHeight() const { return stageHeight_; }
    rt::Point lastTarget() const { return {tx_, ty_}; }
    // The report switch: reports go out (the city, outside a report window).
    bool tellServer() const { return tellServer_; }
    bool walkable(double x, double y) const;

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const rt::Notification& note) override;

protected:
    void initChildUI() override;
    void boardAddToStageHandle(rt::Event* e) override;
    // Marks the scene active or not without entering it: for screens that
    // only ask whether a scene is active (the HUD and fight screen tests).
    void setInScene(bool v) { inScene_ = v; }
    // The fight result clip (the skin's "fightResultMC", city and field):
    // hidden and stopped at y RESULT_Y, centred on the stage at each entry.
    void takeResultClip();
    // Shows "win" (n > 0), "tie" (0) or "lose" (n < 0) on top of the view;
    // with autoHide it hides RESULT_MS later.
    void showResultClip(int32_t n, bool autoHide);
    void hideResultClip();
    // The result clip hid by itself (autoHide).
    virtual void resultClipGone() {}
    const std::shared_ptr<rt::MovieClip>& resultClip() const { return result_; }
    // The start point the server gave (the city: CitySceneProxy.myX, myY),
    // used while the report switch is on.
    virtual rt::Point serverStartPoint() const { return {280, 303}; }
    // A tap on the camera container.
    virtual void roleMoveHandler(rt::MouseEvent& e);
    // A tap on the door; nothing in the base.
    virtual void doorHandle() {}
    // Makes the door (the city).
    void createAutoDoor();
    // The door of this entry (the city's own, or the field's tutorial
    // door): in the actor layer and roles; its tap runs doorHandle.
    void setDoor(std::shared_ptr<rt::MovieClip> door);
    // The tapped object is an actor or the door, or lies inside one.
    bool tappedActorOrDoor(const rt::Event& e) const;
    // The tapped object is the door or lies inside it.
    bool tappedDoor(const rt::Event& e) const;
    // Gives an actor the walk mask, the camera and a path finder.
    void equip(Role& actor) const;
    // The report window (only with the report switch on).
    void sendToServer();
    // Keeps the last target.
    void setLastTarget(double x, double y) { tx_ = x, ty_ = y; }
    // The key-walk position report.
    void keyWalkReport();
    // Walks the own role toward (x, y) in scene coordinates: tried at the
    // point, then `tries - 1` more points `step` px aside; arrives at once
    // within one step. False when no walk started.
    bool walkNear(double x, double y, double step, int tries, const Role::ArriveFunction& arrive);

    bool isAutoDoor = false;   // setBG makes the door (the city)
    bool tellServer_ = false;  // the report switch (the city turns it on)
    double rollSpeed = 0;

private:
    struct PendingPlay {
        std::weak_ptr<Role> actor;
        std::string label;
        int repeat = 1;
        int frameRate = 12;
        bool listen = false;
    };
    // The own role for "", else the first figure with that index.
    std::shared_ptr<Role> figure(const std::string& index) const;
    static void playOnSheet(Role& actor, const PendingPlay& play);
    void playWaiting();
    void firstOnStage();
    void keyDown(rt::KeyboardEvent& e);
    void keyUp(rt::KeyboardEvent& e);
    bool keysIgnored() const;
    void startTick();
    void stopTick();
    void stopKeyTimer();
    void closeReportWindow();
    void setupGoArrow();

    bool inScene_ = false;
    bool allowKeyBoard_ = true;
    bool sortRole_ = false;
    std::shared_ptr<rt::Sprite> camera_;
    std::shared_ptr<rt::Sprite> roleContainer_;
    std::shared_ptr<rt::Sprite> clip_;
    std::shared_ptr<rt::DisplayObject> marker_;
    std::shared_ptr<rt::MovieClip> goMC_;
    std::shared_ptr<rt::MovieClip> door_;
    std::shared_ptr<rt::MovieClip> result_;
    rt::TimerScope resultTimer_;
    std::shared_ptr<const rt::BitmapData> hotZone_;
    std::shared_ptr<MapTileModel> mapTileModel_;
    double stageWidth_ = 800, stageHeight_ = 480, halfStageWidth_ = 400, senceWidth_ = 0;
    double tx_ = 0, ty_ = 0, oldTx_ = 0, oldTy_ = 0;
    // The widest half of the own role's body seen, and the role it is of.
    double bodyHalf_ = 0;
    const void* bodyOf_ = nullptr;
    double lastSortTime_ = 0;
    rt::TimerScope tickTimer_;
    rt::TimerScope keyTimer_;
    rt::TimerScope reportTimer_;
    // The go arrow runs frames 2 to 26 three times, then rests on 27.
    static constexpr int GO_LOOP_FRAME = 26, GO_REST_FRAME = 27;
    std::shared_ptr<GoArrowScript> goScript_;
    rt::ListenerId moveOverListener_ = 0;
    rt::ListenerScope viewListeners_;
    rt::ListenerScope stageListeners_;
    rt::ListenerScope doorListeners_;
    rt::TweenHandle cameraTween_;
    std::vector<PendingPlay> pendingPlays_;
};
