// The requests of the login proxy and the do-not-remind switch, byte for
// byte after unscrambling: LOGIN (server type, parameter), CREATE_ROLE
// (name, platform, template, sound word), RANDOM_NAME (the name kind),
// ENTER (index) and TODAY_NOTICE_SWITCH_ADD (the key as an int).
#include <gtest/gtest.h>

#include "ClientFixture.h"
#include "GameLogic/Event/AlertOptions.h"
#include "GameLogic/GameConst/packet_ops/Session.h"
#include "GameLogic/Network/SendPacket.h"
#include "GameMvc/Command/LoginCommand/Net/S_CreateRoleCmd.h"
#include "GameMvc/Command/LoginCommand/Net/S_LoginCmd.h"
#include "GameMvc/Command/LoginCommand/Net/S_RandomNameCmd.h"
#include "GameMvc/Command/LoginCommand/Net/S_TodayNoticeSwitchAddCmd.h"
#include "GameMvc/GameFacade.h"
#include "GameMvc/Proxy/SocketProxy.h"
#include "GameMvc/Proxy/login/LoginProxy.h"
#include "rt/core/Runtime.h"
#include "rt/net/MemorySocket.h"
#include "sdk/ServerInfoUtils.h"
#include "tool/SoundTool.h"

namespace {

// Each test pushes a request through the real facade, or calls the login proxy directly, and reads
// back the bytes the socket proxy wrote to an in-memory socket. SetUp wires the proxies and
// commands to that socket and completes the connection. After that, each request is followed by
// one take(), which empties the socket, undoes the scrambling and splits off the op and body. The
// expected bodies are built by hand with text() and appendInt(), so they don't depend on the
// client's own writers.
class LoginRequests : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::resetClient();
        auto& f = rt::Facade::getInstance();
        socket = std::make_shared<rt::MemorySocket>();
        f.registerProxy(std::make_shared<SocketProxy>(SocketProxy::NAME, std::any{}, socket));
        login = std::make_shared<LoginProxy>();
        f.registerProxy(login);
        f.registerCommand<S_LoginCmd>(PacketConst::LOGIN_S);
        f.registerCommand<S_TodayNoticeSwitchAddCmd>(PacketConst::TODAY_NOTICE_SWITCH_ADD_S);
        f.registerCommand<S_CreateRoleCmd>(PacketConst::CREATE_ROLE_S);
        f.registerCommand<S_RandomNameCmd>(PacketConst::RANDOM_NAME_S);
        rt::find<SocketProxy>()->conToServer("127.0.0.1", 1);
        socket->acceptConnect();
        // Drops anything written while connecting, so the first take() sees only the test's own
        // request.
        socket->clearWritten();
    }
    void TearDown() override { testsupport::resetClient(); }

    struct Frame {
        uint32_t op = 0;
        std::vector<uint8_t> body;
    };
    // The one frame written since the last call: length, then (unscrambled)
    // CRC, op, sequence id and body.
    Frame take() {
        std::vector<uint8_t> w = socket->written();
        socket->clearWritten();
        Frame f;
        // 14 bytes is the smallest frame: 4 of length, 4 of CRC, 2 of op and 4 of sequence id,
        // with an empty body. The failure is recorded without aborting, and the caller gets op 0
        // and no body.
        if (w.size() < 14) {
            ADD_FAILURE() << "no frame written";
            return f;
        }
        rt::ByteArray rest(w.data() + 4, w.size() - 4);
        SendPacket().decodeData(rest, rest.length());
        const uint8_t* p = rest.data();
        // The offsets count from after the length field, which was skipped above; the op is
        // little-endian.
        f.op = p[4] | (p[5] << 8);
        f.body.assign(p + 10, p + rest.length());
        return f;
    }
    // A string on the wire: a 16-bit little-endian length in bytes, not characters, then the
    // bytes. "3" becomes 01 00 33.
    static std::vector<uint8_t> text(const std::string& s) {
        std::vector<uint8_t> out = {uint8_t(s.size()), uint8_t(s.size() >> 8)};
        out.insert(out.end(), s.begin(), s.end());
        return out;
    }
    // Low byte first: 10401 is 0x28A1 and becomes A1 28 00 00.
    static void appendInt(std::vector<uint8_t>& out, uint32_t v) {
        for (int i = 0; i < 4; ++i) out.push_back(uint8_t(v >> (8 * i)));
    }

    std::shared_ptr<rt::MemorySocket> socket;
    std::shared_ptr<LoginProxy> login;
};

TEST_F(LoginRequests, LoginCarriesTheServerTypeAndTheParameter) {
    ServerInfoUtils::serverType = 5;
    rt::Facade::getInstance().send(PacketConst::LOGIN_S, std::string("auth=abc&sign=0f"));
    Frame f = take();
    EXPECT_EQ(f.op, PacketConst::LOGIN);
    std::vector<uint8_t> want = {5};
    auto t = text("auth=abc&sign=0f");
    want.insert(want.end(), t.begin(), t.end());
    EXPECT_EQ(f.body, want);

    // The type goes out as one byte, so -5 wraps to 256 - 5 = 251, which is 0xFB.
    ServerInfoUtils::serverType = -5;
    rt::Facade::getInstance().send(PacketConst::LOGIN_S, std::string());
    f = take();
    EXPECT_EQ(f.body, std::vector<uint8_t>{0xFB}) << "an empty parameter writes nothing after the type";
}

// The sound word: bit value 1 while music plays, 2 while effects do not.
TEST_F(LoginRequests, CreateRoleCarriesTheNameThePlatformTheTemplateAndTheSoundWord) {
    struct Case {
        bool music, effects;
        std::string generalID;
        uint32_t sentId, word;
    };
    const int platform = ServerInfoUtils::PlatformId;
    ServerInfoUtils::PlatformId = 7;
    // The four cases cover each music and effects combination; music on with effects off gives 1 +
    // 2 = 3. The ids also check that the full unsigned 32-bit range survives and that text that
    // isn't a number is sent as 0.
    for (const Case& c : {Case{true, true, "10401", 10401, 1}, Case{true, false, "10402", 10402, 3},
                          Case{false, true, "4294967295", 4294967295u, 0}, Case{false, false, "x1", 0, 2}}) {
        SoundTool::setPlayMusic(c.music);
        SoundTool::setPlaySoundEffect(c.effects);
        rt::Facade::getInstance().send(PacketConst::CREATE_ROLE_S, CreateRoleRequest{"铁锤", c.generalID});
        Frame f = take();
        EXPECT_EQ(f.op, PacketConst::CREATE_ROLE);
        std::vector<uint8_t> want = text("铁锤");
        appendInt(want, 7);
        appendInt(want, c.sentId);
        appendInt(want, c.word);
        EXPECT_EQ(f.body, want) << c.music << c.effects;
    }
    // Restored before the direct call below, which expects the original platform id in its body.
    ServerInfoUtils::PlatformId = platform;

    // An empty name writes nothing before the platform id.
    login->createRole("", 10101, 1);
    Frame f = take();
    std::vector<uint8_t> want;
    appendInt(want, uint32_t(platform));
    appendInt(want, 10101);
    appendInt(want, 1);
    EXPECT_EQ(f.body, want);
}

TEST_F(LoginRequests, RandomNameSendsTheKindAsOneByte) {
    for (int32_t kind : {2, 1}) {
        rt::Facade::getInstance().send(PacketConst::RANDOM_NAME_S, kind);
        Frame f = take();
        EXPECT_EQ(f.op, PacketConst::RANDOM_NAME);
        EXPECT_EQ(f.body, std::vector<uint8_t>{uint8_t(kind)});
    }
}

TEST_F(LoginRequests, EnterMarksTheGameEnteredAndSendsTheIndex) {
    EXPECT_FALSE(login->isEnterGame());
    login->enterGame("3");
    EXPECT_TRUE(login->isEnterGame());
    Frame f = take();
    EXPECT_EQ(f.op, PacketConst::ENTER);
    EXPECT_EQ(f.body, text("3"));
    login->enterGame("");
    // A missing frame would give an empty body too, but take() reports that as a failure itself.
    EXPECT_TRUE(take().body.empty()) << "an empty index: an empty body";
}

TEST_F(LoginRequests, DoNotRemindSendsTheKeyAsAnInt) {
    struct Case {
        AlertOptions::TodayKey key;
        int32_t sent;
    };
    // The key may be an int or a string: "7" is parsed to 7, a word without digits becomes 0, and
    // -2 goes out in two's complement as FE FF FF FF.
    for (const Case& c :
         {Case{int32_t(12), 12}, Case{std::string("7"), 7}, Case{std::string("mall"), 0}, Case{int32_t(-2), -2}}) {
        rt::Facade::getInstance().send(PacketConst::TODAY_NOTICE_SWITCH_ADD_S, c.key);
        Frame f = take();
        EXPECT_EQ(f.op, 264u);
        uint32_t u = uint32_t(c.sent);
        EXPECT_EQ(f.body, (std::vector<uint8_t>{uint8_t(u), uint8_t(u >> 8), uint8_t(u >> 16), uint8_t(u >> 24)}));
    }
}

}  // namespace
