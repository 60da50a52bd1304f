#pragma once
// The dungeon room scene as registered ("FbSceneMediator"): the frame is
// FbBaseSceneMediator's; walking and the walk reports are here
// (FbSceneWalk.cpp).
//
// A tap on the room floor (roleMoveHandler) is refused while moveLock, the
// line-up, a fight or a role out of action (state 99) stands; a tap on a
// door view belongs to the door; a tap on any role only passes through a
// visible door under the point, or just ends a drag of the line-up. An
// accepted tap stops task tracing and the automatic walk and becomes a
// walk order (myRoleMove); moveLock then holds for 330 ms whether the
// order started or not.
//
// Each started order sends the walk request of the room type's row
// (sendToServer; RoomRules.tsv): corps rooms "COPY_WALK_S", the event
// modes their own, other team rooms "WALK_SCENE5_S", solo rooms none. The
// body is [target, facing, start] in server units (room pixels / 0.74, not
// cut).
//
// What a room type decides is its row (rule()) and, beyond the columns,
// its RoomMode (mode(), chosen when the room's record is set).
//
// Actors (FbSceneActors.cpp): the own role, the follower heroes (only
// where the room's rType is neither 1 nor 2), the other players sorted
// into enemies and team-mates by the room type and the rosters, and the
// nine line-up halos: seats numbered 1, 2, 3 … in seat order where a
// general sits, offered to the formation drag ("FORMATION_INIT") while the
// party stands on walkable seats.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "GameMvc/Mediator/newScene/fb/FbBaseSceneMediator.h"
#include "GameMvc/Mediator/newScene/fb/RoomMode.h"
#include "VO/newSence/RoomRule.h"
#include "rt/core/Limits.h"
#include "rt/tween/Tween.h"
#include "view/newScene/Role.h"

class DoorComponent;
class FbRightUpComponent;
class FlagComponent;
class GoArrowScript;
class HaloCell;
class NpcRole;
class TreasureComponent;

class FbSceneMediator : public FbBaseSceneMediator {
public:
    static constexpr const char* NAME = "FbSceneMediator";

    explicit FbSceneMediator(const std::string& name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr)
        : FbBaseSceneMediator(name, std::move(view)) {}
    // Ends the contact lock, the result clip's hide, the line-up's and the
    // request's bounds and the pan, which call back into the scene.
    ~FbSceneMediator() override;

    // ---- the room type's rules
    // The row of the room's type (row 0 outside a room).
    const RoomRule& rule() const;
    // The mode of the room's type: made when the room's record is set, and
    // again when the record's type is no longer the one it was made for.
    RoomMode& mode() const;
    // The room's mode when it is of that class, else null (and null outside
    // a room, so that a room's teardown keeps its mode for the next room of
    // the type). The scene's operations named after a mode are one-line
    // forwards to the mode's hooks of the same names (RoomMode), which do
    // nothing outside a room.
    template <class Mode>
    Mode* modeAs() const {
        return roomVo ? dynamic_cast<Mode*>(&mode()) : nullptr;
    }

    // The mount shadow over the room's figures (SceneRoles::blackenAround);
    // when the own figure is among them, "MOUNT_BLACK_ADD_BUFF_S" tells the
    // server with the moving player's room key (index2).
    void setRoleBlack(const Role& moving);

    // ---- walking
    static constexpr int MOVE_LOCK_MS = 330;
    static constexpr double BLOCK_SCREEN_X = 321;  // taps right of it stop here while the block stands
    static constexpr int CORRECTION_STEP = 20;     // px a correction moves off the mask
    static constexpr int CORRECTION_MOVES = 31;    // at most this many moved points are tried
    static constexpr int CORRECTION_TURN_Y = 500;  // below it a correction moves down, else up
    static constexpr int OUT_OF_ACTION = 99;
    static constexpr int TEXT_PROGRESS_BROKEN = 362;
    static constexpr int TEXT_GATHER_BROKEN = 8119;  // room type 13
    static constexpr int TEXT_FLAG_BROKEN = 833;

    // The last accepted order: its target and the own role's position
    // then (room pixels), and its arrival action. A new order overwrites
    // them; a room change keeps them.
    int32_t tx = 0, ty = 0, cx = 0, cy = 0;
    Role::ArriveFunction arriveFunction;
    bool moveLock() const { return moveLock_; }
    // The world-boss block stands (taps are held left of screen x 321).
    bool blockStands() const;  // FbSceneMonsters.cpp
    // A treasure opening or gathering of this scene shows the progress bar.
    bool progressRunning = false;
    // The room flag is being opened (a hold under way).
    bool flagOpening = false;

    void roleMoveHandler(rt::MouseEvent& e) override;
    // A tap on a monster or an enemy player: walk onto its position.
    void moveToTargetHandler(const Role& target);
    // A tap on a resource point of the army battle: ArmyFightRoomMode's
    // (nothing in other rooms).
    void reCompClickHandler(rt::Event& e, const rt::DisplayObject& point, int32_t type, int32_t index) {
        if (roomVo) mode().pointTapped(*this, e, point, type, index);
    }
    // The walk order to screen (sx, sy); true when the walk started.
    bool myRoleMove(double sx, double sy, Role::ArriveFunction arrive = {});
    // The walk request of the current order, chosen by the room type.
    void sendToServer();
    // The server puts the own role at room (x, y), moved onto the walk mask
    // in 20 px steps (at most 31), and it walks on to the last target.
    void synchornizeToServer(int32_t x, int32_t y);
    // Another player's figure walks to room (x, y).
    void roleMove(const std::string& index2, int32_t x, int32_t y);
    void standMyRole();
    void moveOverHandler();
    // Whether room (x, y) is walkable in the current walk mask.
    bool walkable(double x, double y) const;

    // ---- actors
    static constexpr int TEXT_ENEMY = 821;
    static constexpr int TEXT_RESOURCE = 852;
    static constexpr const char* ENEMY_COLOUR = "#df0000";
    static constexpr uint32_t OTHER_CORPS_COLOUR = 16711680;  // the corps line of another corps
    static constexpr int AI_FOLLOW = 1;
    static constexpr int AI_ON_SEAT = 4;
    static constexpr int AI_TO_FIGHT_SEAT = 5;

    // A walking actor ("LF_" + skin id) on the actor layer, in roles and
    // players; an AiRole with hasAI.
    std::shared_ptr<Role> createRole(const GeneralVOPtr& general, bool hasAI = false);
    void createMyRole(const RoomVOPtr& room) override;
    void createMyHero() override;
    void addMyHero(const GeneralVOPtr& general);
    void removeMyHero(int32_t generalId);
    void createPlayer() override;
    void addOtherRole(const GeneralVOPtr& general);
    void removeOtherRole(const std::string& index2);
    // Shows or hides the team-mates (the top bar's toggle).
    void teamerShowState(bool show);
    bool isHideOther = true;  // the toggle: team-mates show while it is on
    // The role's description line: its roster entry's carried resource.
    void setRoleResource(Role& role);

    // ---- NPCs and guild statues
    // An NPC ("NPC_" + skin id) at its table position (design units x 0.74)
    // on the actor layer and in roles, not in players.
    std::shared_ptr<NpcRole> createNpc(const GeneralVOPtr& general) override;
    // The NPCs on the actor layer, in layer order.
    std::vector<std::shared_ptr<NpcRole>> npcs() const;
    std::shared_ptr<NpcRole> getNpcById(int32_t generalId) const;
    // A guild statue of the corps base: CorpsBaseRoomMode's (nothing in
    // other rooms).
    void createCorpsRoleCarve(const std::shared_ptr<rt::DisplayObject>& statue) {
        if (roomVo) mode().addStatue(*this, statue);
    }
    void removeCorpsRoleCarve(const std::shared_ptr<rt::DisplayObject>& statue) {
        if (roomVo) mode().removeStatue(*this, statue);
    }

    // ---- monsters (FbSceneMonsters.cpp)
    static constexpr int TALK_HIDE_MS = 15000;
    void createMonster() override;
    // One group of the same order (0, 1 or 2): its visible members at the
    // group point + their seat offsets, the seat marks with the list's
    // first member. A group of another order is left out (one line).
    void addMonster(const std::vector<GeneralVOPtr>& group);
    void removeMonsterByGroupIndex(int32_t groupIndex);
    void removeMonsterByIndex2(const std::string& index2);
    void removeAllMonster();
    int monsterNum() const { return int(monsterRoles.size()); }
    void showMonsters();
    std::vector<std::shared_ptr<Role>> getMonsterByGroupIndex(int32_t groupIndex) const;
    // A group's seat 0 in the room, by room type and group order.
    static rt::Point groupPoint(int32_t roomType, int32_t order);

    // ---- the world-boss block: WorldBossRoomMode's (nothing in other rooms)
    void createBlock() override {
        if (roomVo) mode().createBlock(*this);
    }
    void removeBlock() {
        if (roomVo) mode().removeBlock();
    }
    std::shared_ptr<rt::DisplayObject> block() const { return roomVo ? mode().block() : nullptr; }

    // ---- line-up halos
    void initHalo(const std::vector<FormationRow>& rows) override;
    // The formation reply's line-up (the scenes' interface) and the same for
    // a line-up held elsewhere: the room keeps its own copy sorted by seat.
    void updataHalo(std::vector<FormationRow>& rows) override { updataHalo(std::as_const(rows)); }
    void updataHalo(const std::vector<FormationRow>& rows);
    void showHalo();
    bool haloVisible() const override;
    void setHaloVisible(bool show) override;
    void updataFormation() override;
    const std::vector<std::shared_ptr<HaloCell>>& haloCells() const { return haloCells_; }
    const std::vector<FormationRow>& formation() const { return formation_; }

    // ---- doors, portals, treasures and leaving (FbSceneDoors.cpp)
    static constexpr int DOOR_TARGET_DY = 20;    // the approach point stands this far below the door
    static constexpr int DOOR_SEARCH_STEP = 20;  // px of each move of a blocked approach point
    static constexpr int DOOR_SEARCH_TRIES = 7;  // tries toward the own role on one row
    static constexpr int DOOR_SEARCH_ROWS = 24;  // rows tried below the door at most (480 px)
    static constexpr uint32_t OPEN_MS = 3000;    // an ordinary treasure's opening
    static constexpr int TREASURE_FROM_RIGHT = 100;
    static constexpr double PASS_SLOW_FPS = 5, PASS_FAST_FPS = 30;
    static constexpr double PASS_EFFECT_WAIT_MS = 2000;  // a sheet still loading may start this late
    static constexpr uint32_t TEXT_JUNK_CARD = 8120, TEXT_JUNK_NONE = 8117, TEXT_JUNK_FULL = 8118;
    static constexpr uint32_t TEXT_QUIT_MONSTERS = 862, TEXT_QUIT_TEAM = 865, TEXT_QUIT_BATTLE = 874;
    static constexpr uint32_t TEXT_QUIT_RESOURCE = 8238, TEXT_QUIT_GATHER = 8125, TEXT_QUIT_ARMY = 10009;

    // Kind of the portal last passed (5 or 6; the kind of any door passed),
    // 0 once the next room has played its arrival effect.
    int32_t doorPassType = 0;
    // The treasure the own role is opening: its index, and its id (the
    // id-keyed rooms match it by id).
    int32_t selfOpenIndex = 0;
    int32_t selfOpenId = 0;
    // A door view on a new "FbDoorSkin": portals (kinds 5 and 6) on the
    // actor layer and in the depth sort, the others on the door layer; all
    // in `doors`.
    void createDoor(const DoorVOPtr& door) override;
    // Walks the own role to the door (x, y + 20) and passes it there; a
    // blocked approach point moves 20 px toward the own role up to 6 times,
    // then 20 px down with x back at the door's, at most 24 rows (or to the
    // bottom of the walk mask): a door that cannot be reached is not passed.
    void portDoorClick(const std::shared_ptr<rt::DisplayObject>& door) override;
    // The request of the room type for that door ("TRANSPORT_EFFECT_S"
    // first for a portal).
    void passDoor(const DoorComponent& door);
    // COPY_OPEN_PORT_R: the door view of the same slot takes the record
    // (portals too: an opened portal shows).
    void updataDoor(const DoorVOPtr& door) override;
    // The first door view on the door layer, or null.
    std::shared_ptr<DoorComponent> oneDoor() const;
    // The portal effect of that kind at its door (the last of that kind).
    void doorPassEffect(int32_t dType, bool out);
    void createPassEffect() override;
    // Rebuilds the treasure views from the pending list of SceneTreasureProxy
    // (a new list replaces every view; at most FieldMediator::treasureLimit).
    void createTreasure() override;
    void treasureTapped(const std::shared_ptr<TreasureComponent>& box, rt::Event& e);
    // The server reports an opening: a treasure id in the id-keyed rooms, an
    // index in the index-keyed ones (the row's boxKey).
    void openTreasure(int32_t id);
    void removeTreasureByIndex(int32_t index);
    // The server-timed gathering's progress bar.
    void severProgress(int32_t seconds);
    // Ends the own progress and a flag hold under way.
    void stopProgress();
    // The first treasure view inside 500 < x < 750, 400 < y < 550, else the
    // first, else null.
    std::shared_ptr<TreasureComponent> nearTreasure() const;
    static bool indexKeyed(int32_t roomType);
    // "QUIT_FB_OUT_EVENT": the room type's leave question (its row's text,
    // asked by its leaveWhen), then the mode's steps around leaveRoom.
    void outFb() override;
    // The exit request of the room type, the roster's reset and the top
    // bar's others in team rooms, task tracing on.
    void leaveRoom();

    // Back at the start point after a defeat, the heroes on the own role.
    void rebirthHero() override;

    // ---- contacts and fights (FbSceneFights.cpp)
    static constexpr int SEND_LOCK_MS = 1000;          // the contact lock
    static constexpr int RESULT_HIDE_MS = 2000;        // the result clip's hide
    static constexpr double PAN_SPEED = 150;           // px per second of the line-up pan
    static constexpr int LINE_UP_LIMIT_MS = 6000;      // then the party is put on its seats
    static constexpr int FIGHT_WAIT_LIMIT_MS = 15000;  // a solo request left unanswered is given up
    static constexpr int AI_ON_FIGHT_SEAT = 7;
    static constexpr int AI_MONSTER_STILL = -1;
    static constexpr int AI_MONSTER_ACTIVE = 1;
    // Contact test of the rooms whose row has contact requests (players
    // first, then monsters ahead of the facing); one request at most per
    // pass.
    void fightTest() override;
    // Solo line test: walking right past the line of a monster group.
    void alongFightTest() override;
    // The line-up for readyFightRole's group: followers to their seats, the
    // camera pan at 150 px/s.
    void readyFight();
    // "FIGHT_POINT" and the solo fight request; a group gone meanwhile
    // drops the line-up instead.
    void startFight() override;
    // The room hides while a fight plays and comes back after it.
    void setSceneInFight(bool v) override;
    void setMonsterAiState(int ai);
    void setFightResult(int32_t num, bool isRemove) override;
    void removeFightResultMC() override;
    virtual void stopAutoFight();
    bool contactLocked() const { return sendLock.running(); }
    bool tweenComplete() const { return tweenComplete_; }
    std::shared_ptr<Role> readyFightRole;
    rt::TimerScope sendLock;
    rt::TimerScope resultHide;

    // ---- the room's panels (FbScenePanels.cpp)
    // The top bar (built with its start / ready control on the first room)
    // and the team list panel, added again for every room and shown by the
    // room type and the fight flag.
    std::shared_ptr<FbRightUpComponent> rightUpComponent;
    std::shared_ptr<rt::DisplayObject> teamMemberListView;
    void addRoomPanels();
    // A fight starts (false) or ends (true): the bar and the team list follow.
    void panelsVisible(bool visible);
    // The team list shows in this room outside fights.
    bool teamListShown() const;
    void setTopBarHideOther(bool hide) override;
    void refreshStartBtn() override;
    // The server's start countdown of a team room (seconds above 0); the
    // room's mode timers draw it.
    void startGameNote(int32_t seconds);
    // "TARGET_TEXT_SHOW" with the goal of the room type (targetText).
    void setTargetText();
    // The matching note with its dots, while the server matches a team.
    void matchTeam();

    // The corps gathering's opening stops with the broken-off opening
    // (boxes of the gathering), and a team room's flag hold is given up
    // when the own role walks away.
    void stopGathering();
    void releaseFlagHold();

protected:
    bool fightMoveOver() const override { return tweenComplete_; }
    void roomCleared() override;
    void roomSet() override;
    void roomClearing() override;

private:
    mutable std::unique_ptr<RoomMode> mode_;
    mutable int32_t modeType_ = -1;
    bool outOfAction() const;
    bool walkRefused() const;
    void endProgress();
    void endFlagHold();
    bool leaveAsked() const;
    void requestTreasure(TreasureComponent& box);
    void openBox(const std::shared_ptr<TreasureComponent>& box);
    void removeTreasure(const std::shared_ptr<TreasureComponent>& box);
    void treasureArrived(const std::shared_ptr<TreasureComponent>& box);
    rt::LimitNotice treasureNotice_;

    bool moveLock_ = false;
    rt::TimerScope moveLockTimer_;

    bool waitingRoom() const;
    template <class Pick>
    void removeMonsters(Pick pick);
    std::shared_ptr<AiRole> newHero(const GeneralVOPtr& general);
    uint32_t ownSeat() const;
    rt::Point haloOrigin() const;
    // Drops that role from an actor list.
    template <class List>
    static void forget(List& list, const rt::DisplayObject* entry) {
        std::erase_if(list, [&](const auto& r) { return r.get() == entry; });
    }

    // contacts and fights
    void takeSendLock();
    void lineUpOverdue();
    void fightNotAnswered();
    void panCamera();
    void placeParty();
    rt::Point alongGroupPoint(int32_t order) const;
    bool tweenComplete_ = false;
    rt::TweenHandle pan_;
    rt::TimerScope lineUpTimer_, fightWaitTimer_;
    std::vector<FormationRow> formation_;
    std::vector<std::shared_ptr<HaloCell>> haloCells_;

public:
    // ---- flags, goal texts and mode notes (FbSceneFlags.cpp)
    // The room flag: the tap walks to (x, y + 20) and there asks for the
    // hold with the request of the room type ("RES_FLAG_HOLD_S" in 14 and
    // 15, "CORPS_GATHER_REQUEST_HOLD_FLAG_S" in 16, "FLAG_HOLD_S" elsewhere);
    // the server's hold reply starts the bar (beginOpenFlag) and its flag
    // state ends it (updataFlag). Type 11 takes no taps.
    static constexpr int FLAG_TARGET_DY = 20;
    static constexpr int NO_TAP_FLAG = 11;
    static constexpr int MATCH_NOTE_MS = 500, CALL_LOCK_S = 10;
    static constexpr double START_NOTE_Y = 190, MATCH_NOTE_Y = 200, ESCAPE_Y = 150;
    static constexpr double CALL_X = 80, CALL_Y = 20;
    static constexpr uint32_t TEXT_MATCH = 820, TEXT_CALL_LOCK = 855;
    std::shared_ptr<FlagComponent> flag;
    int flagEffectPlays = 0;  // hold effects started (the sheet plays when loaded)
    std::shared_ptr<rt::DisplayObject> escapeTextSp;
    std::shared_ptr<rt::DisplayObject> callHelpMc;
    void createFlag(const RoomVOPtr& room) override;
    // The army battle's resource points: ArmyFightRoomMode's.
    void addResourceComp(const RoomVOPtr& room) override {
        if (roomVo) mode().addResourcePoints(*this, room);
    }
    std::vector<std::shared_ptr<FlagComponent>> resourcePoints() const {
        return roomVo ? mode().resourcePoints() : std::vector<std::shared_ptr<FlagComponent>>{};
    }
    void flagTapped(rt::Event& e);
    void sendFlagHold(bool take);
    void beginOpenFlag();
    void updataFlag(const RoomVOPtr& room);
    void flagHoldEffect();
    std::string targetText() const;
    void clearNote();
    void startEscape();
    void clearEscape() override;
    void callHelpVisible(bool show);
    bool callHelpShown() const;
    void lockCall();
    // The inFight setter's part of the mode panels.
    void modeTimersInFight(bool inFight);
    // The room clear's part: the flag goes, a hold is given up.
    void clearFlag();

private:
    void matchNoteStep();
    int matchDots_ = 0;
    int32_t flagRoomType_ = 0;  // the room type of the flag's room (the clear has no room left)
    rt::ListenerScope flagListeners_;

public:
    // ---- mode countdowns and info panels (FbSceneTimers.cpp)
    // The running countdown of the room type and the start countdown redraw
    // the mode's panels once a second from TeamMemberProxy (the modes make
    // them with their room's record, and a room's teardown takes them and
    // the resource info panel off the view); the intervals run on until
    // their end readers, the city or a field stop them, drawing nothing in
    // rooms of other types.
    static constexpr int COUNTDOWN_MS = 1000;
    static constexpr double TIME_PANEL_Y = 85, END_PANEL_Y = 65;
    // An interval that ends at the latest with the scene; a start replaces
    // the one that runs.
    class Interval {
    public:
        void start(int ms, std::function<void()> tick);
        void stop() { timers_.stop(); }
        bool running() const { return timers_.running(); }

    private:
        rt::TimerScope timers_;
    };
    Interval resouceTimeId, waitStartTimeId;
    // The running countdown's redraw: the mode's (RoomMode::countdownRedraw).
    void resourceUpdata() override;
    // Puts a mode panel on the view when it is not there, centred across the
    // stage at y; takes a panel off its parent.
    void showCentred(const std::shared_ptr<rt::DisplayObject>& panel, double y);
    static void takeOff(const std::shared_ptr<rt::DisplayObject>& panel);
    void updataResouceFlagNum() override;
    void startLastTime();
    void endLastTime() override;
    // The start countdown; its redraw and end are the mode's
    // (startWaitRedraw, startWaitEnded).
    void setWaitStartTime();
    void endWaitStratTime() override;
    void waitStartDisplayUpdata();
    // The right arrow's cycle: frames 2 to 31 three times, a 2 s rest on 32.
    static constexpr int GO_LOOP_FRAME = 31, GO_REST_FRAME = 32;
    std::shared_ptr<GoArrowScript> goScript;

    // ---- cross-fire buffs: CrossFireRoomMode's (nothing in other rooms)
    void attacked(const std::string& index2, int32_t magicID, int32_t lastTime) {
        if (roomVo) mode().attacked(*this, index2, magicID, lastTime);
    }
    void removeRolebuff(const std::string& index2) {
        if (roomVo) mode().removeRoleBuff(*this, index2);
    }
    void clearCrossFire() {
        if (roomVo) mode().clearBuffs();
    }
    // The mode's trap item: placed by the room builder, tested each frame.
    void createMagic() override { mode().createMagic(*this); }
    void crossFireTest() override { mode().trapTest(*this); }

protected:
    // The frame's binding, the right arrow's script, then the mode panels.
    void initChildUI() override;

private:
    void bindModePanels();
    void removeModePanels();
};
