/*
 * Reads a single flag and updates the victory board when it is true; without a registered board
 * the reply has no effect.
 */
#include "GameMvc/Command/FightCommand/Net/R_ChooseRewardByJobCmd.h"

#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/fight/FightPassBoardMediator.h"

void R_ChooseRewardByJobCmd::read(RecvPacket& packet) {
    if (!packet.readBoolean()) return;
    if (auto board = rt::find<FightPassBoardMediator>()) {
        board->hideGetBtn();
        board->doubleAward();
    }
}

GAME_COMMAND(R_ChooseRewardByJobCmd)
