/*
 * Reads the player's values, item counts and military ranks from whichever proxies are registered
 * at the time of the call. Nothing is cached, so each call sees the current state. A missing proxy
 * gives 0, or nullopt for a rank, and callers cannot tell that 0 from a real one.
 */
#include "view/ToolTip/GeneralCardSeam.h"

#include "GameMvc/Proxy/General/GeneralInfosProxy.h"
#include "GameMvc/Proxy/General/MilitaryRankProxy.h"
#include "GameMvc/Proxy/Item/BackpackProxy.h"
#include "VO/PlayerValues.h"

namespace generalcard {

int32_t playerGold() {
    auto generals = rt::find<GeneralInfosProxy>();
    return generals && generals->selfGeneral() ? valuesOf(*generals->selfGeneral()).gold : 0;
}

int32_t playerArmyVotes() {
    auto generals = rt::find<GeneralInfosProxy>();
    return generals && generals->selfGeneral() ? valuesOf(*generals->selfGeneral()).armyVotes : 0;
}

int32_t ownedCount(int32_t itemId) {
    auto bag = rt::find<BackpackProxy>();
    return bag ? bag->getItemCountById(itemId) : 0;
}

uint32_t playerRank() {
    auto ranks = rt::find<MilitaryRankProxy>();
    return ranks ? ranks->currentID : 0;
}

std::optional<Rank> rank(uint32_t id) {
    auto ranks = rt::find<MilitaryRankProxy>();
    auto found = ranks ? ranks->getMilitaryById(id) : nullptr;
    // A missing proxy and an unknown id both end here.
    if (!found) return std::nullopt;
    return Rank{found->name, found->exploit};
}

}  // namespace generalcard
