#pragma once
// The stamina purchase's confirmation, asked from the player panel's stamina
// button and from the secretary's link: client text 653 with the price for
// the purchases already made ({p0}) and the stamina one purchase gives
// ({p1}), masked, yes and no, and a "not again today" box of its own.
#include <cstdint>
#include <functional>

#include "GameLogic/Event/AlertOptions.h"

namespace StaminaAlert {

inline constexpr uint32_t TEXT = 653;
// The do-not-remind key (GameConst::ALERT_NOT_POINT_INDEX[8]).
inline constexpr int32_t TODAY_KEY = 9;

AlertOptions purchase(int32_t vipLevel, int32_t bought, std::function<void()> yes);

}  // namespace StaminaAlert
