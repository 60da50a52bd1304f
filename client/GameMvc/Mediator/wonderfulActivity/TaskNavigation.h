#pragma once
// Where a task of the activity-degree tab leads: one row of leads() for
// each task type from 1 to 37, fixed in the client (the tasks themselves
// come from the task table and the server). A row may first leave cross
// fire (crossfire_check: the question 22308 while the cross-fire panel
// shows), then makes its test at the moment it runs (the world boss open,
// the free-for-all open, the player in a corps, exchanges left) and on a
// failed test floats its refusal (none for the exchanges); then it does
// one thing: shows a board (with its follow-up, placement and autoRemove),
// sends one request without a body, or floats a notice. Types 24 and 34
// lead nowhere; a type outside 1 to 37 does nothing.
//
// Type 23's test is the stamina purchase of the HUD's player panel itself
// (SelfInfoComponent::buyPhysicalPower answers whether its confirmation
// showed): when it cannot start, the refusal 7436 floats.
#include <cstdint>
#include <span>

#include "GameLogic/Event/DisplayBodies.h"
#include "rt/mvc/Note.h"

namespace task_navigation {

inline constexpr int32_t FIRST_TYPE = 1, LAST_TYPE = 37;
// Client texts: the world boss closed, the free-for-all closed, no corps,
// the stamina purchases used up, and the notices of types 7, 16 and 25.
inline constexpr uint32_t TEXT_BOSS_CLOSED = 7434, TEXT_FREE_FOR_ALL_CLOSED = 7440, TEXT_NO_CORPS = 7427,
                          TEXT_NO_STAMINA = 7436, TEXT_TYPE7 = 7435, TEXT_TYPE16 = 7437, TEXT_TYPE25 = 7438;

enum class Test { None, WorldBossOpen, FreeForAllOpen, InCorps, ExchangesLeft, StaminaPurchase };

struct Lead {
    int32_t type = 0;
    bool leavesCrossFire = false;
    Test test = Test::None;
    uint32_t refusal = 0;  // floated when the test fails; 0: nothing
    // The action: the board of `show` (none when its uiConst is null),
    // centred for `centreHeight` when that is above 0; else `request`; else
    // the notice `notice`; else nothing.
    UIConstWrapper show;
    int32_t centreHeight = 0;
    const rt::Note<void>* request = nullptr;
    uint32_t notice = 0;
};

// The 37 rows, type 1 first.
std::span<const Lead> leads();
// The row of that type, null outside 1 to 37.
const Lead* lead(int32_t type);
// Runs the row of that type (nothing outside 1 to 37).
void go(int32_t type);

}  // namespace task_navigation
