/*
 * Passes the group index on to FightProxy::startFight without checking it.
 */
#include "GameMvc/Command/FightCommand/Net/S_StartFightCmd.h"

#include "GameMvc/ClassFactories.h"

void S_StartFightCmd::delegate(FightProxy& proxy, const int32_t& groupIndex) { proxy.startFight(groupIndex); }

GAME_COMMAND(S_StartFightCmd)
