#pragma once
// The question the activity center's links ask before leading elsewhere:
// while the cross-fire board ("CrossFireMediator") is on the stage, a
// masked alert with client text 22308 and Yes and No; Yes leaves cross fire
// through the board's closeHandler (a dungeon room is left with it) and
// then runs the action, No leaves everything as it is. Without the board on
// the stage the action runs at once.
#include <cstdint>
#include <functional>

namespace crossfire_check {

inline constexpr const char* BOARD = "CrossFireMediator";
inline constexpr uint32_t TEXT_LEAVE = 22308;

void thenRun(std::function<void()> action);

}  // namespace crossfire_check
