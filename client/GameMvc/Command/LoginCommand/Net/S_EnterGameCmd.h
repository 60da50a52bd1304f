#pragma once
// "ENTER_S" (no body): asks to enter the game with the role index of the
// player record (LoginProxy::enterGame). The main HUD sends it once, at the
// end of its first build.
#include "GameLogic/GameConst/packet_ops/Session.h"
#include "GameMvc/Command/ProxyCommand.h"
#include "GameMvc/Proxy/General/GeneralInfosProxy.h"
#include "GameMvc/Proxy/login/LoginProxy.h"

class S_EnterGameCmd : public ProxyCommand<PacketConst::ENTER_S, LoginProxy, GeneralInfosProxy> {
protected:
    void delegate(LoginProxy& login, GeneralInfosProxy& generals) override;
};
