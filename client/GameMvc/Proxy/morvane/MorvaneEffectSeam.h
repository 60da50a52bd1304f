#pragma once
// The reward display that follows a successful choice of the dialogue event.
// The proxy runs the talk; the display lies with the screens
// (GameMvc/Mediator/morvane/MorvaneEffectTool.cpp defines this as
// MorvaneEffectTool::showEffect): effect 1 to 3 shows its counters, then
// `then` runs; any other effect runs `then` at once.
#include <cstdint>
#include <functional>

namespace MorvaneEffect {

void show(int32_t effect, std::function<void()> then);

}  // namespace MorvaneEffect
