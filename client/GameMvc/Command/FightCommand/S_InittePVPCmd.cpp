/*
 * Sends a challenge by player name, unless a running sweep blocks it.
 */
#include "GameMvc/Command/FightCommand/S_InittePVPCmd.h"

#include "GameLogic/GameConst/EventConst/Hud.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/LayerKeys.h"
#include "tool/ClientTextSeam.h"

void S_InittePVPCmd::run(const std::string& name) {
    // When no sweep board is found, no sweep counts as running and the request goes out.
    if (auto sweep = rt::find<SweepState>("MopupBoardMediator"); sweep && sweep->isRun()) {
        send(EventConst::SYSTEM_MESSAGE_ADD, ClientText::get(TEXT_SWEEPING));
        return;
    }
    request(name);
}

GAME_COMMAND(S_InittePVPCmd)
