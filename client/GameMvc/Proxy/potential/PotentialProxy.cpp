#include "GameMvc/Proxy/potential/PotentialProxy.h"

#include "GameMvc/ClassFactories.h"
#include "VO/PlayerVO.h"

void PotentialProxy::checkMoney(const PlayerVO& player) {
    for (const auto& node : potentialList)
        if (node) node->moneyIsEnough = player.armyVotes >= node->cost;
}

GAME_PROXY(PotentialProxy)
