#include "GameMvc/Command/FbSceneCommand/net/KeepEnterCmds.h"

#include "GameLogic/Event/AlertOptions.h"
#include "GameLogic/GameConst/EventConst/Hud.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/Network/RecvPacket.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/ClassFactoryTable.h"
#include "GameMvc/Proxy/GameInstance/TeamMemberProxy.h"
#include "tool/ClientTextSeam.h"

void R_KeepEnterInOrNotCmd::read(RecvPacket& p) {
    AlertOptions alert;
    alert.desc = p.readStr();
    alert.isMask = true;
    alert.hasNoBtn = true;
    alert.yesFun = [] { rt::Facade::getInstance().send(PacketConst::KEEP_ENTER_IN_OR_NOT_S, true); };
    alert.noFun = [] { rt::Facade::getInstance().send(PacketConst::KEEP_ENTER_IN_OR_NOT_S, false); };
    send(EventConst::SHOW_ALERT, alert);
}

bool S_TeamInviteConfirmCnd::invite(const std::string& name) {
    auto& f = rt::Facade::getInstance();
    auto roster = rt::find<TeamMemberProxy>();
    if (roster && (roster->gameStart || roster->isMatch)) {
        f.send(EventConst::SYSTEM_MESSAGE_ADD, ClientText::get(TEXT_IN_BATTLE));
        return false;
    }
    f.send(PacketConst::TEAM_INVITE_CONFIRM_S, name);
    return true;
}

GAME_CLASS_FACTORIES(KeepEnterCmds) {
    factories.command<R_KeepEnterInOrNotCmd>("R_KeepEnterInOrNotCmd");
    factories.command<S_KeepEnterInOrNotCmd>("S_KeepEnterInOrNotCmd");
    factories.command<S_TeamInviteConfirmCnd>("S_TeamInviteConfirmCnd");
}
