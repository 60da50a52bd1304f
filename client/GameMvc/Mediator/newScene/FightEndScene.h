#pragma once
// What the end of a fight asks of the scene it started from, beyond the
// result clip and the fight flag of SceneFight: the field removes a beaten
// monster group, the field and the dungeon room revive the commander, the
// field's formation guide may hold a lost fight, the commander's state
// (99 dead) and the field's top-right buttons.
//
// The scenes that take a fight's end hand it out as CurrentScene::fightEnd;
// the fight-end commands ask the active scene for it. A scene that takes
// none still gets its result clip, its fight flag and every notification of
// the end; only these calls are left out (one diagnostic line each).
#include <cstdint>

class FightEndScene {
public:
    static constexpr int32_t DEAD = 99;  // the commander's state when dead

    virtual ~FightEndScene() = default;

    // Field: removes the monster group with that id; the next becomes
    // current.
    virtual void removeMonster(int32_t groupId) = 0;
    // Field: the commander steps 50 px back, followers and halos with it.
    // Room: the commander returns to the room's start point.
    virtual void rebirthHero() = 0;
    // Field: on the formation guide's gates, when no auto-fight runs and
    // the commander is not on the guide seat, shows the start and back
    // buttons with an arrow at that seat and answers true.
    virtual bool failAgainFightCheck() { return false; }
    // The commander's state; DEAD after die().
    virtual int32_t myRoleState() const = 0;
    virtual void setMyRoleState(int32_t state) = 0;
    // Room: the commander dies (state 99 and its death animation).
    virtual void myRoleDie() { setMyRoleState(DEAD); }
    // Field: 0 no top-right buttons, 1 back to the city, 2 back to the city
    // and the fight report.
    virtual void setRightBackState(int32_t state) { (void)state; }
    // Field: whether taps and arrow keys walk the commander.
    virtual void setAllowMove(bool allow) { (void)allow; }
};
