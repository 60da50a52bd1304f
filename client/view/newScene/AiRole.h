#pragma once
// A follower hero: one of the player's other generals walking after a
// leader (the own role) in the city, on fields and in dungeon rooms, and
// taking its formation seat or fight seat around where the leader goes.
//
// AiState:
//   -1 off (after removal)
//    0 following: walking to a point near the leader; on arrival it walks
//      on while the leader walks (a new point 0 to 75 px beside the
//      leader's line), else 1
//    1 choosing a following point within 100 px behind or beside the
//      leader (nothing while the follower is more than 100 px ahead)
//    2 going to the formation seat; 3 walking there; 4 standing on it
//    5 going to the fight seat (set by the scene); 6 walking there; 7 on it
// A leader that walks turns every state but 0, 5, 6 and 7 into 1; a
// leader that stands turns 0 and 1 into 2. The seats are the left fight
// side's offsets (PointTool::L_Points) of the follower's seat, taken from
// the leader's seat at the leader's walk target (or position).
//
// The follower step runs on each tick before the actor's own, so it
// reacts to the leader's state of the same tick. Random numbers come from
// the runtime's random source.
#include <memory>

#include "view/newScene/Role.h"

class AiRole : public Role {
public:
    static constexpr int HERO_RANGE_X = 100;
    static constexpr int HERO_RANGE_Y = 75;
    static constexpr int SEAT_TRIES = 51;  // formation seat targets tried per tick

    explicit AiRole(std::string skinUrl, GeneralVOPtr roleVo = nullptr, bool listen = true,
                    std::string baseUrl = "commBase1")
        : Role(std::move(skinUrl), std::move(roleVo), listen, std::move(baseUrl)) {}

    std::weak_ptr<Role> reference;  // the leader
    int AiState = 0;

    bool onFrame() override;
    void stand() override;
    void removeSelf() override;
    // The point moved 25 px toward the follower (beyond it when closer).
    rt::Point getNearPoint(rt::Point point) const;
    // Where the seat of this follower lies around the leader's walk target.
    rt::Point seatTarget(const Role& leader) const;

private:
    void followStep();
    double followingX(const Role& leader);
    void chooseFollowPoint(const Role& leader);
    bool goOnRun(const Role& leader);
    void goToFormationSeat(const Role& leader);
    void goToFightSeat(const Role& leader);
};
