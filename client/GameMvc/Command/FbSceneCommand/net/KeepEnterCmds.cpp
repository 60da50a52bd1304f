/*
 * Puts the server's keep-entering question to the player and sends the answer back, and holds back
 * team invitations while the own team is busy.
 */
#include "GameMvc/Command/FbSceneCommand/net/KeepEnterCmds.h"

#include "GameLogic/Event/AlertOptions.h"
#include "GameLogic/GameConst/EventConst/Hud.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/Network/RecvPacket.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Proxy/GameInstance/TeamMemberProxy.h"
#include "tool/ClientTextSeam.h"

void R_KeepEnterInOrNotCmd::read(RecvPacket& p) {
    AlertOptions alert;
    alert.desc = p.readStr();
    alert.isMask = true;
    alert.hasNoBtn = true;
    // Neither answer function captures anything, so both can run long after this command and its
    // packet are gone.
    alert.yesFun = [] { rt::Facade::getInstance().send(PacketConst::KEEP_ENTER_IN_OR_NOT_S, true); };
    alert.noFun = [] { rt::Facade::getInstance().send(PacketConst::KEEP_ENTER_IN_OR_NOT_S, false); };
    send(EventConst::SHOW_ALERT, alert);
}

void S_TeamInviteConfirmCnd::run(const std::string& name) {
    auto roster = rt::find<TeamMemberProxy>();
    // Either flag alone blocks the invitation; without a roster it goes out.
    if (roster && (roster->gameStart || roster->isMatch)) {
        rt::Facade::getInstance().send(EventConst::SYSTEM_MESSAGE_ADD, ClientText::get(TEXT_IN_BATTLE));
        return;
    }
    // The base class does the sending; this override only adds the test in front.
    RequestCommand::run(name);
}

GAME_COMMAND(R_KeepEnterInOrNotCmd)
GAME_COMMAND(S_KeepEnterInOrNotCmd)
GAME_COMMAND(S_TeamInviteConfirmCnd)
