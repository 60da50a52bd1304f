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
// Each started order sends one walk request chosen by the room type
// (sendToServer): types 18 and 20 their own; solo rooms none; corps team
// rooms "COPY_WALK_S"; team rooms of types 10, 12, 14/15 and 16 their own;
// other team rooms "WALK_SCENE5_S". The body is [target, facing, start] in
// server units (room pixels / 0.74, not cut).
#include <cstdint>
#include <string>

#include "GameMvc/Mediator/newScene/fb/FbBaseSceneMediator.h"
#include "view/newScene/Role.h"

class FbSceneMediator : public FbBaseSceneMediator {
public:
    static constexpr const char* NAME = "FbSceneMediator";

    explicit FbSceneMediator(const std::string& name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr)
        : FbBaseSceneMediator(name, std::move(view)) {}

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
    static constexpr int RESOURCE_OFFSET_Y = 5;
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
    bool blockStands = false;
    // A treasure opening or gathering of this scene shows the progress bar.
    bool progressRunning = false;
    // The room flag is being opened (a hold under way).
    bool flagOpening = false;

    void roleMoveHandler(rt::MouseEvent& e) override;
    // A tap on a monster or an enemy player: walk onto its position.
    void moveToTargetHandler(const Role& target);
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

protected:
    // What other modes' state says about a tap; the modes fill these.
    virtual bool killActionAwardPending() const { return false; }  // room type 12
    virtual double worldBossPunishTime() const { return 0; }       // room type 10
    virtual bool myRoleConfused() const { return false; }          // room type 20
    virtual void stopAutoFight() {}
    // The gathering of room type 16 stops with the broken-off opening, and
    // a team room's flag hold is given up when the own role walks away;
    // their requests belong to those modes.
    virtual void stopGathering() {}
    virtual void releaseFlagHold() {}

private:
    bool outOfAction() const;
    bool walkRefused() const;
    void endProgress();
    void endFlagHold();

    bool moveLock_ = false;
};
