/*
 * Builds the island list and derives each island's state from the current id. initIsland must run
 * before addIsland, since it does nothing once the list holds an island.
 */
#include "GameMvc/Proxy/lifeIsland/LifeIslandMapProxy.h"

#include "GameMvc/ClassFactories.h"
#include "xmlUtils/LifeIslandMapXmlUtild.h"

void LifeIslandMapProxy::initIsland() {
    if (!islands.empty()) return;
    for (auto& island : LifeIslandMapXmlUtild::createAllIsland())
        if (island) islands.push_back(std::move(island));
}

IslandVoPtr LifeIslandMapProxy::getIslandById(int32_t id) const {
    for (const auto& island : islands)
        if (island->id == id) return island;
    return nullptr;
}

void LifeIslandMapProxy::updataIslandState(int32_t id) {
    // With id 5, island 4 becomes 2, island 5 becomes 1 and island 6 becomes 0.
    for (const auto& island : islands) island->state = island->id < id ? PASSED : island->id == id ? CURRENT : LOCKED;
}

void LifeIslandMapProxy::addIsland(const IslandVoPtr& island) {
    if (island) islands.push_back(island);
}

GAME_PROXY(LifeIslandMapProxy)
