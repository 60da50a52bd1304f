/*
 * Answers a call for help: the caller's own client locks its help button, and the mini-map glows
 * the room whoever called.
 */
#include "GameMvc/Command/FbSceneCommand/net/R_BattleFieldHelpCmd.h"

#include <string>

#include "GameLogic/Network/RecvPacket.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/newScene/fb/FbSceneMediator.h"
#include "GameMvc/Mediator/newScene/fb/NavigationMapMediator.h"
#include "GameMvc/Proxy/General/GeneralInfosProxy.h"
#include "VO/GeneralCore.h"

void R_BattleFieldHelpCmd::read(RecvPacket& p) {
    const std::string caller = p.readStr();
    const int32_t roomId = p.readInt();
    auto generals = rt::find<GeneralInfosProxy>();
    const auto& self = generals ? generals->selfGeneral() : nullptr;
    // The own general may not be there yet, in which case nothing locks; the empty test keeps two
    // empty keys from passing as a match.
    if (self && !caller.empty() && caller == coreOf(*self).index2)
        if (auto scene = rt::find<FbSceneMediator>()) scene->lockCall();
    if (auto mini = rt::find<NavigationMapMediator>(); mini && mini->viewComponent()) mini->glowRoomCell(roomId);
}

GAME_COMMAND(R_BattleFieldHelpCmd)
