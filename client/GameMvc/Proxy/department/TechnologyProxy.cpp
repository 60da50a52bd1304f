/*
 * Keeps the technology list, which holds the technologies and the final award together, and sends
 * the study and claim requests. Readers split the two by isFinalAward(), so the award may stand
 * anywhere in the list. Lookups and filters skip null entries. lvUp changes nothing in the list.
 */
#include "GameMvc/Proxy/department/TechnologyProxy.h"

#include <algorithm>

#include "GameLogic/Event/RequestBodies.h"
#include "GameLogic/GameConst/packet_ops/Development.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Proxy/Requests.h"
#include "VO/GeneralVOPtr.h"
#include "VO/PlayerValues.h"

void TechnologyProxy::checkMoney(const PlayerVO& player) {
    // Only this call sets moneyIsEnough here, so an entry added or replaced later keeps its own
    // flag until the next run.
    for (const auto& tech : technologyList)
        if (tech) tech->moneyIsEnough = int64_t(valuesOf(player).armyVotes) >= int64_t(tech->cost);
}

TechnologyVOPtr TechnologyProxy::getTechById(uint32_t id) const {
    for (const auto& tech : technologyList)
        if (tech && tech->id == id) return tech;
    return nullptr;
}

void TechnologyProxy::replaceVO(uint32_t id, TechnologyVOPtr entry) {
    for (auto& tech : technologyList)
        if (tech && tech->id == id) {
            // The entry takes over the old one's position, so the order that technologies() shows
            // stays the same.
            tech = std::move(entry);
            return;
        }
}

void TechnologyProxy::addTechnologyVO(TechnologyVOPtr entry) {
    if (entry) technologyList.push_back(std::move(entry));
}

void TechnologyProxy::lvUp(uint32_t id, Mode mode) {
    static_assert(TechLevelUp::CLAIM == CLAIM);
    sendRequest<PacketConst::TECH_LEVEL_UP>(TechLevelUp{mode, int32_t(id)}, NAME);
}

std::vector<TechnologyVOPtr> TechnologyProxy::technologies() const {
    std::vector<TechnologyVOPtr> shown;
    for (const auto& tech : technologyList) {
        // Counts the entries kept, not those visited, so an award among the first six does not
        // cost a technology its place.
        if (shown.size() == SHOWN) break;
        if (tech && !tech->isFinalAward()) shown.push_back(tech);
    }
    return shown;
}

TechnologyVOPtr TechnologyProxy::finalAward() const {
    auto it = std::find_if(technologyList.begin(), technologyList.end(),
                           [](const TechnologyVOPtr& t) { return t && t->isFinalAward(); });
    return it == technologyList.end() ? nullptr : *it;
}

GAME_PROXY(TechnologyProxy)
