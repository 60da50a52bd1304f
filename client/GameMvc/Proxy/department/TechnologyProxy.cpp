#include "GameMvc/Proxy/department/TechnologyProxy.h"

#include "GameMvc/ClassFactories.h"
#include "VO/PlayerVO.h"

void TechnologyProxy::checkMoney(const PlayerVO& player) {
    for (const auto& tech : technologyList)
        if (tech) tech->moneyIsEnough = int64_t(player.armyVotes) >= int64_t(tech->cost);
}

GAME_PROXY(TechnologyProxy)
