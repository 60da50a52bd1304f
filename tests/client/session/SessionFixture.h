/*
 * Wires a fresh facade to an in-memory socket, so that a test can play the server and read what
 * the client answers. A frame given to receive() passes through SocketProxy to the command
 * registered for its op; the effects show in the shared proxies, in the notifications a Recorder
 * collects and in the trace. What the client writes gathers in the socket until requests() decodes
 * and drains it. The HUD stays without a view until buildHud() is called, and that is when the
 * enter request goes out. SetUp and TearDown also reset the global state that outlives a facade.
 */
#pragma once
// The login road on a facade of its own: the proxies the session fills, the
// HUD's small form and the road's commands, a memory socket behind
// SocketProxy that takes the requests and feeds the server's frames through
// the dispatch, a recorder of the notifications the road sends, captured
// diagnostic lines, the manual clock and the shipped resource root.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "GameLogic/GameConst/EventConst.h"
#include "GameLogic/GameConst/GameConst.boards/Hud.h"
#include "GameLogic/GameConst/GameConst.boards/Session.h"
#include "GameLogic/GameConst/GameConst.h"
#include "GameLogic/GameConst/PacketConst.h"
#include "GameLogic/Network/SendPacket.h"
#include "GameMvc/Command/LoginCommand/Net/R_EnterGameCmd.h"
#include "GameMvc/Command/LoginCommand/Net/R_LoginCmd.h"
#include "GameMvc/Command/LoginCommand/Net/S_EnterGameCmd.h"
#include "GameMvc/Command/R_UpdateSelfInfoCmd.h"
#include "GameMvc/GameFacade.h"
#include "GameMvc/Mediator/exchangeExploit/ExchangeExploitBoardMediator.h"
#include "GameMvc/Mediator/favorite/FavoriteMediator.h"
#include "GameMvc/Mediator/main/MainUIMediator.h"
#include "GameMvc/Proxy/ArmyGroup/CorpsBattleProxy.h"
#include "GameMvc/Proxy/BattleProxy.h"
#include "GameMvc/Proxy/Chat/ChatProxy.h"
#include "GameMvc/Proxy/FbScene/FBWorldBossProxy.h"
#include "GameMvc/Proxy/General/GeneralInfosProxy.h"
#include "GameMvc/Proxy/SocketProxy.h"
#include "GameMvc/Proxy/Vip/VipProxy.h"
#include "GameMvc/Proxy/copy/CopyProxy.h"
#include "GameMvc/Proxy/crossFire/CrossFireProxy.h"
#include "GameMvc/Proxy/department/FormationProxy.h"
#include "GameMvc/Proxy/department/TechnologyProxy.h"
#include "GameMvc/Proxy/forceValue/ForceValuePrxoy.h"
#include "GameMvc/Proxy/guide/TaskGuideProxy.h"
#include "GameMvc/Proxy/jackal/JackalProxy.h"
#include "GameMvc/Proxy/junk/JunkProxy.h"
#include "GameMvc/Proxy/login/LoginProxy.h"
#include "GameMvc/Proxy/newScene/ArmyJunkProxy.h"
#include "GameMvc/Proxy/newScene/MessFightSearchProxy.h"
#include "GameMvc/Proxy/potential/PotentialProxy.h"
#include "GameMvc/Proxy/pub/PubProxy.h"
#include "GameMvc/Proxy/resourceBattle/ResourceBattleProxy.h"
#include "GameMvc/Proxy/wonderfulActivity/SignInRegisterProxy.h"
#include "NoteRecorder.h"
#include "PacketBytes.h"
#include "TraceCapture.h"
#include "rt/core/Runtime.h"
#include "rt/display/Sprite.h"
#include "rt/net/MemorySocket.h"
#include "sdk/ServerInfoUtils.h"
#include "tool/ConfigCache.h"
#include "tool/XmlConvertTool.h"

namespace session {

// Every notification of the names it is given, with what a probe saw at
// that moment (the probe runs when the notification arrives).
class Recorder : public testsupport::NoteRecorder {
public:
    // The handler captures this, so a Recorder must stay at its address; record() creates it in a
    // shared_ptr.
    Recorder(std::vector<std::string> names, std::function<std::string()> probe)
        : NoteRecorder(std::move(names), "SessionRecorder") {
        onNote = [this, probe = std::move(probe)](const rt::Notification&) {
            // Without a probe an empty string is pushed, so that seen[i] still belongs to
            // notes[i].
            seen.push_back(probe ? probe() : std::string());
        };
    }
    std::vector<std::string> seen;
};

// A derived fixture that overrides SetUp must call this one first, because the facade it registers
// on is replaced here.
class SessionFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // The runtime, with its clock, is shared by the process, so time and pending work from an
        // earlier test must not reach this one.
        rt::Runtime::get().reset();
        rt::Facade::setInstance(nullptr);
        trace.restart();
        XmlConvertTool::setResourceRoot(std::string(GAME_SOURCE_DIR) + "/res/");
        // Cached tables are dropped after the resource root is set, so they are read again from
        // that root.
        ConfigCache::resetAll();
        // The value is kept for TearDown, so a test may change the server type freely.
        serverType_ = ServerInfoUtils::serverType;
        GameConst::skd = nullptr;

        auto& f = GameFacade::getInstance();
        socket = std::make_shared<rt::MemorySocket>();
        // SocketProxy is handed the memory socket, so the connection below opens nothing on the
        // network.
        f.registerProxy(std::make_shared<SocketProxy>(SocketProxy::NAME, std::any{}, socket));
        // These five are kept as members because tests read or set them directly; the rest of the
        // list is registered only for the commands and mediators to find.
        login = std::make_shared<LoginProxy>();
        generals = std::make_shared<GeneralInfosProxy>();
        vip = std::make_shared<VipProxy>();
        copy = std::make_shared<CopyProxy>();
        chat = std::make_shared<ChatProxy>();
        for (std::shared_ptr<rt::Proxy> p :
             std::initializer_list<std::shared_ptr<rt::Proxy>>{login,
                                                               generals,
                                                               vip,
                                                               copy,
                                                               chat,
                                                               std::make_shared<TaskGuideProxy>(),
                                                               std::make_shared<FormationProxy>(),
                                                               std::make_shared<CorpsBattleProxy>(),
                                                               std::make_shared<MessFightSearchProxy>(),
                                                               std::make_shared<FBWorldBossProxy>(),
                                                               std::make_shared<ResourceBattleProxy>(),
                                                               std::make_shared<ArmyJunkProxy>(),
                                                               std::make_shared<ForceValuePrxoy>(),
                                                               std::make_shared<PubProxy>(),
                                                               std::make_shared<JunkProxy>(),
                                                               std::make_shared<BattleProxy>(),
                                                               std::make_shared<JackalProxy>(),
                                                               std::make_shared<CrossFireProxy>(),
                                                               std::make_shared<SignInRegisterProxy>(),
                                                               std::make_shared<TechnologyProxy>(),
                                                               std::make_shared<PotentialProxy>()})
            f.registerProxy(p);
        // The mediators and commands come after the proxies, so whatever they look up when
        // registered is already there.
        hud = std::make_shared<MainUIMediator>();
        f.registerMediator(hud);
        f.registerMediator(std::make_shared<FavoriteMediator>());
        f.registerMediator(std::make_shared<ExchangeExploitBoardMediator>());
        f.registerCommand<R_LoginCmd>(PacketConst::LOGIN_R);
        f.registerCommand<R_EnterGameCmd>(PacketConst::ENTER_R);
        f.registerCommand<S_EnterGameCmd>(PacketConst::ENTER_S);
        f.registerCommand<R_UpdateSelfInfoCmd>(PacketConst::UPDATE_SELE_R);
        // conToServer() only starts the connection and acceptConnect() completes it, playing the
        // server's side. Anything written or traced on the way is then cleared, so that a test
        // sees only what it causes itself.
        rt::find<SocketProxy>()->conToServer("127.0.0.1", 1);
        socket->acceptConnect();
        socket->clearWritten();
        trace.clear();
    }
    void TearDown() override {
        // The facade goes first, which releases its hold on the proxies and mediators before the
        // globals are put back.
        rt::Facade::setInstance(nullptr);
        GameConst::skd = nullptr;
        // The login road writes these texts into global constants. Left in place, they would let a
        // later test pass on a text that its own run never set.
        GameConst::MAINUI_CONST.desc.reset();
        GameConst::CREATE_ROLE_CONST.desc.reset();
        ServerInfoUtils::serverType = serverType_;
        ConfigCache::resetAll();
    }

    // Listens for these names from now on.
    std::shared_ptr<Recorder> record(std::vector<std::string> names, std::function<std::string()> probe = {}) {
        // The recorder is registered at once and stays until the facade is dropped or the test
        // removes it. Notifications sent before this call are not in it.
        auto r = std::make_shared<Recorder>(std::move(names), std::move(probe));
        GameFacade::getInstance().registerMediator(r);
        return r;
    }
    // A frame of the server, through reassembly and dispatch.
    void receive(uint16_t op, const PacketBytes& body) { socket->feed(body.frame(op)); }
    // This takes a body that is already encoded, such as one from text(), and wraps it for the
    // overload above.
    void receive(uint16_t op, const std::vector<uint8_t>& body) { receive(op, PacketBytes().append(body)); }

    // The requests written since the last call: op and (unscrambled) body.
    struct Request {
        uint32_t op = 0;
        std::vector<uint8_t> body;
    };
    std::vector<Request> requests() {
        // The bytes are copied before the socket is cleared, so each call returns only what was
        // written since the last one.
        std::vector<uint8_t> w = socket->written();
        socket->clearWritten();
        std::vector<Request> out;
        size_t at = 0;
        // Fourteen bytes are the smallest request: four for the length and ten for the header. A
        // shorter rest ends the loop.
        while (at + 14 <= w.size()) {
            // The length is little-endian and does not count its own four bytes. The enter request
            // for "17" has a body of 4 bytes, so its length is 10 + 4 = 14 and the next request
            // starts 18 bytes on.
            const size_t length = w[at] | (w[at + 1] << 8) | (w[at + 2] << 16) | (size_t(w[at + 3]) << 24);
            rt::ByteArray rest(w.data() + at + 4, length);
            // The bytes behind the length are unscrambled in place; neither the op nor the body
            // can be read before this.
            SendPacket().decodeData(rest, rest.length());
            const uint8_t* p = rest.data();
            // In the decoded bytes the op is at offsets 4 and 5, low byte first, and the body
            // starts at 10.
            out.push_back({uint32_t(p[4] | (p[5] << 8)), std::vector<uint8_t>(p + 10, p + rest.length())});
            at += 4 + length;
        }
        return out;
    }
    // Gives the HUD a view, as its first showing does; it builds 100 ms
    // later and sends "ENTER_S".
    void buildHud() {
        auto view = rt::make<rt::Sprite>();
        hud->initUI(view);
        // Moving the manual clock by the full delay runs the build inside this call, so ENTER_S
        // and its request are already out when it returns.
        rt::Runtime::get().advance(100);
    }

    std::shared_ptr<rt::MemorySocket> socket;
    std::shared_ptr<LoginProxy> login;
    std::shared_ptr<GeneralInfosProxy> generals;
    std::shared_ptr<VipProxy> vip;
    std::shared_ptr<CopyProxy> copy;
    std::shared_ptr<ChatProxy> chat;
    std::shared_ptr<MainUIMediator> hud;
    testsupport::TraceCapture trace;

private:
    int serverType_ = 0;
};

// The length comes first in two bytes, low byte first, and counts bytes, not characters: in UTF-8
// "铁壁" has length 6. Two bytes limit a text to 65535 bytes.
inline std::vector<uint8_t> text(const std::string& s) {
    std::vector<uint8_t> out = {uint8_t(s.size()), uint8_t(s.size() >> 8)};
    out.insert(out.end(), s.begin(), s.end());
    return out;
}

}  // namespace session
