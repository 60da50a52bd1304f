#pragma once
// "LOGIN_S": the body is the login parameter text; LoginProxy sends it with
// the server type as op LOGIN.
#include "GameLogic/GameConst/packet_ops/Session.h"
#include "GameMvc/Command/ProxyCommand.h"
#include "GameMvc/Proxy/login/LoginProxy.h"

class S_LoginCmd : public ProxyCommand<PacketConst::LOGIN_S, LoginProxy> {
protected:
    void delegate(LoginProxy& login, const std::string& param) override;
};
