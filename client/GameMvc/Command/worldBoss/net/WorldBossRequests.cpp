/*
 * Registers the world boss requests and passes the join request's body on to request() as it came.
 */
#include "GameMvc/Command/worldBoss/net/WorldBossRequests.h"

#include "GameMvc/ClassFactories.h"

void S_EnterForDataJoinCmd::run(const AutoJoinRequest& body) { request(body); }

GAME_COMMAND(S_WorldBossCopyGainBuffCmd)
GAME_COMMAND(S_WorldBossCopyBuyBuffCmd)
GAME_COMMAND(S_WorldBossCopyCancelPunishTimeCmd)
GAME_COMMAND(S_EnterWorldBossFbCmd)
GAME_COMMAND(S_EnterForDataJoinCmd)
