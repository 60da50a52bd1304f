#include "GameMvc/Command/FightCommand/S_InittePVPCmd.h"

#include "GameLogic/GameConst/EventConst/Hud.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/mopup/MopupBoardMediator.h"
#include "xmlUtils/InfoXmlUtild.h"

void S_InittePVPCmd::run(const std::string& name) {
    auto sweep = rt::find<MopupBoardMediator>();
    if (sweep && sweep->isRun()) {
        send(EventConst::SYSTEM_MESSAGE_ADD, InfoXmlUtild::getClientInfo(6021));
        return;
    }
    request([&](SendPacket& p) { p.writeStr(name); });
}

GAME_COMMAND(S_InittePVPCmd)
