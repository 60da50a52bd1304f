#pragma once
// A facade with a SocketProxy and a recorder of every notification the
// network layer sends, on the manual clock.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "ClientFixture.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/PacketConst.h"
#include "GameLogic/Network/PacketDispatch.h"
#include "GameLogic/Network/SendPacket.h"
#include "GameMvc/Command/Args/Net/R_ArgsInitCmd.h"
#include "GameMvc/Command/LoginCommand/Net/S_LoginCmd.h"
#include "GameMvc/GameFacade.h"
#include "GameMvc/Proxy/SocketProxy.h"
#include "GameMvc/Proxy/login/LoginProxy.h"
#include "NetTestUtil.h"
#include "NoteRecorder.h"
#include "rt/core/Runtime.h"
#include "rt/mvc/Facade.h"
#include "rt/net/Socket.h"
#include "sdk/ServerInfoUtils.h"

namespace nettest {

// Every notification the dispatch table names, and the screens and alerts
// the socket proxy asks for.
inline std::vector<std::string> recordedNames() {
    std::set<std::string> names = {
        EventConst::SHOW_UI,  EventConst::HIDE_UI,      EventConst::SHOW_ALERT,          EventConst::GAME_RESTART,
        PacketConst::LOGIN_S, PacketConst::CARD_INFO_R, PacketConst::PREVENT_PLUG_LOCK_R};
    for (const auto& e : PacketConst::dispatchTable())
        if (e.notification[0]) names.insert(e.notification);
    return {names.begin(), names.end()};
}

class ProxyFixture : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::resetClient();
        ServerInfoUtils::serverType = 1;
        ServerInfoUtils::urlParam = "auth=ZmNtPTE=&sign=0123456789abcdef";
        recorder = std::make_shared<testsupport::NoteRecorder>(recordedNames(), "NetTestRecorder");
        rt::Facade::getInstance().registerMediator(recorder);
        rt::Facade::getInstance().registerCommand<R_ArgsInitCmd>(PacketConst::ARGS_INIT_R);
        rt::Facade::getInstance().registerCommand<S_LoginCmd>(PacketConst::LOGIN_S);
        rt::Facade::getInstance().registerProxy(std::make_shared<LoginProxy>(LoginProxy::NAME));
    }
    void TearDown() override {
        if (proxy) proxy->unInit();
        testsupport::resetClient();
    }

    void makeProxy(std::shared_ptr<rt::Socket> socket = nullptr) {
        proxy = std::make_shared<SocketProxy>(SocketProxy::NAME, std::any{}, std::move(socket));
        rt::Facade::getInstance().registerProxy(proxy);
    }

    // A frame with an int body, as a feature would send it.
    void sendInt(uint32_t op, int32_t value) {
        SendPacket p;
        p.writeInt(value);
        proxy->send(p.toByteArray(op));
    }

    std::shared_ptr<testsupport::NoteRecorder> recorder;
    std::shared_ptr<SocketProxy> proxy;
    PacketStateGuard guard_;
};

}  // namespace nettest
