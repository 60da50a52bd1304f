#include "GameMvc/Proxy/login/LoginProxy.h"

#include "GameLogic/GameConst/packet_ops/Session.h"
#include "GameLogic/Network/SendPacket.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Proxy/Requests.h"
#include "sdk/ServerInfoUtils.h"

LoginProxy::LoginProxy(std::string name, std::any data) : rt::Proxy(std::move(name), std::move(data)) {}

void LoginProxy::login(const std::string& paras) {
    sendRequest(
        PacketConst::LOGIN,
        [&](SendPacket& p) {
            p.writeByte(ServerInfoUtils::serverType);
            p.writeStr(paras);
        },
        NAME);
}

void LoginProxy::createRole(const std::string& name, uint32_t generalID, uint32_t settingPara) {
    sendRequest(
        PacketConst::CREATE_ROLE,
        [&](SendPacket& p) {
            p.writeStr(name);
            p.writeInt(ServerInfoUtils::PlatformId);
            p.writeUint(generalID);
            p.writeUint(settingPara);
        },
        NAME);
}

void LoginProxy::enterGame(const std::string& index) {
    isEnterGame_ = true;
    sendRequest(
        PacketConst::ENTER, [&](SendPacket& p) { p.writeStr(index); }, NAME);
}

GAME_PROXY(LoginProxy)
