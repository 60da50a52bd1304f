#pragma once
// What the rank rows and their slots read of the game's state: the
// player's rank and whether the talent feature is open. Defined with the
// military rank state (GameMvc/Proxy/General/MilitaryRankProxy.cpp).
#include <cstdint>

namespace militaryrank {

// MilitaryRankProxy::currentID (0 without the proxy).
uint32_t currentRank();
// Row 21 of the unlock table (the talent feature) is open.
bool talentFeatureOpen();

}  // namespace militaryrank
