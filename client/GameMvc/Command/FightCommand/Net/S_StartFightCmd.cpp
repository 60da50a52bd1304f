#include "GameMvc/Command/FightCommand/Net/S_StartFightCmd.h"

#include "GameMvc/ClassFactories.h"
#include "GameMvc/Proxy/fight/FightProxy.h"
#include "rt/core/Trace.h"

void S_StartFightCmd::run(const int32_t& groupIndex) {
    if (auto proxy = rt::find<FightProxy>()) proxy->startFight(groupIndex);
    else rt::trace("S_StartFightCmd: no FightProxy; the fight request is not sent");
}

GAME_COMMAND(S_StartFightCmd)
