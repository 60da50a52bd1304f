#pragma once
// What the item tip and its buttons read of the player's generals and of
// the features beside the bag. The views cannot include the proxies, so
// the features define these (GameMvc/Mediator/Item/ItemTipContextSeam.cpp);
// each answers "none" while the proxy it reads is not registered.
#include <cstddef>
#include <cstdint>

#include "VO/GeneralVOPtr.h"

namespace itemtip {

// The general the item actions address: GeneralInfosProxy's current
// general (owner kind 1), or none.
GeneralVOPtr currentGeneral();
// The general chosen in the equipment workshop, for its cells
// (container 22); none without a workshop choice.
GeneralVOPtr workshopGeneral();
// The player's own character, or none.
GeneralVOPtr selfGeneral();
// GeneralInfosProxy.ctype: the owner kind the equip and take-off
// requests name (1 in every case the client sets).
int32_t ownerKind();
// The player's free-for-all battle points (MessFightSearchProxy).
int32_t messFightPoints();
// Whether a row of GameConst::OPEN_LV_ARR is open for the player.
bool rowOpen(std::size_t row);

}  // namespace itemtip
