/*
 * Sends the requests that log in, create a role and enter the game, adding the server type or
 * platform id from ServerInfoUtils where needed. Those values are read at the moment of sending,
 * so they must be set beforehand.
 */
#include "GameMvc/Proxy/login/LoginProxy.h"

#include "GameLogic/Event/RequestBodies.h"
#include "GameLogic/GameConst/packet_ops/Session.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Proxy/Requests.h"
#include "sdk/ServerInfoUtils.h"

LoginProxy::LoginProxy(std::string name, std::any data) : rt::Proxy(std::move(name), std::move(data)) {}

void LoginProxy::login(const std::string& paras) {
    sendRequest<PacketConst::LOGIN>(LoginRequest{int8_t(ServerInfoUtils::serverType), paras}, NAME);
}

void LoginProxy::createRole(const std::string& name, uint32_t generalID, uint32_t settingPara) {
    sendRequest<PacketConst::CREATE_ROLE>(
        RoleCreation{name, int32_t(ServerInfoUtils::PlatformId), generalID, settingPara}, NAME);
}

void LoginProxy::enterGame(const std::string& index) {
    // Set on sending, without waiting for a reply.
    isEnterGame_ = true;
    sendRequest<PacketConst::ENTER>(index, NAME);
}

GAME_PROXY(LoginProxy)
