/*
 * Hands the fight count from the packet to the boss gate's result board, and drops it when no
 * board is registered.
 */
#include "GameMvc/Command/FbSceneCommand/net/R_BossCopyTimeUpdataCmd.h"

#include "GameLogic/Network/RecvPacket.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/fight/BossGateResultBoardMediator.h"

void R_BossCopyTimeUpdataCmd::read(RecvPacket& packet) {
    const int32_t fightCount = packet.readShort();
    if (auto board = rt::find<BossGateResultBoardMediator>()) board->fightCount = fightCount;
}

GAME_COMMAND(R_BossCopyTimeUpdataCmd)
