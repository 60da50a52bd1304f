#include "GameMvc/Command/FightCommand/S_InittePVPCmd.h"

#include "GameLogic/GameConst/EventConst/Hud.h"
#include "GameLogic/Network/SendPacket.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/LayerKeys.h"
#include "tool/ClientTextSeam.h"

void S_InittePVPCmd::run(const std::string& name) {
    if (auto sweep = rt::find<SweepState>("MopupBoardMediator"); sweep && sweep->isRun()) {
        send(EventConst::SYSTEM_MESSAGE_ADD, ClientText::get(TEXT_SWEEPING));
        return;
    }
    request([&](SendPacket& p) { p.writeStr(name); });
}

GAME_COMMAND(S_InittePVPCmd)
