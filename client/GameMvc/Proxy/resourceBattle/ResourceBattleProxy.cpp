#include "GameMvc/Proxy/resourceBattle/ResourceBattleProxy.h"

#include <algorithm>

#include "GameMvc/ClassFactories.h"

void ResourceBattleProxy::setArmyGroupLevel(int32_t level) {
    armyGroupLevel_ = level;
    if (!copyInfoList) return;
    for (const auto& site : *copyInfoList)
        if (site) site->armyGroupLevel = level;
}

bool ResourceBattleProxy::checkCopyHasAward(int32_t copyId) const {
    if (!copyInfoList) return false;
    for (const auto& site : *copyInfoList) {
        if (!site || site->id != copyId) continue;
        if (!site->hostIsOwn) return false;
        return std::any_of(site->awards.begin(), site->awards.end(),
                           [](const CopyAwardVOPtr& award) { return award && !award->hasGain; });
    }
    return false;
}

GAME_PROXY(ResourceBattleProxy)
