#include "GameMvc/Proxy/login/LoginProxy.h"

#include "GameLogic/GameConst/PacketConst.h"
#include "GameLogic/Network/SendPacket.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Proxy/SocketProxy.h"
#include "rt/core/Trace.h"
#include "sdk/ServerInfoUtils.h"

LoginProxy::LoginProxy(std::string name, std::any data) : rt::Proxy(std::move(name), std::move(data)) {}

void LoginProxy::login(const std::string& urlParam) {
    SendPacket packet;
    packet.writeByte(ServerInfoUtils::serverType);
    packet.writeStr(urlParam);
    sendFrame(PacketConst::LOGIN, packet);
}

void LoginProxy::enterGame(const std::string& index) {
    isEnterGame_ = true;
    SendPacket packet;
    packet.writeStr(index);
    sendFrame(PacketConst::ENTER, packet);
}

void LoginProxy::sendFrame(uint32_t op, SendPacket& packet) {
    auto socket = facade().retrieve<SocketProxy>(SocketProxy::NAME);
    if (!socket) {
        rt::trace("LoginProxy: no SocketProxy registered; request", op, "not sent");
        return;
    }
    socket->send(packet.toByteArray(op));
}

GAME_CLASS_FACTORIES(LoginProxy) { factories.proxy<LoginProxy>("LoginProxy"); }
