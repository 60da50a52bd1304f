// The requests of the login proxy and the do-not-remind switch, byte for
// byte after unscrambling: LOGIN (server type, parameter), CREATE_ROLE
// (name, platform id, template, settings bits), ENTER (index) and
// TODAY_NOTICE_SWITCH_ADD (the key as an int).
#include <gtest/gtest.h>

#include "GameLogic/GameConst/PacketConst.h"
#include "GameLogic/Network/SendPacket.h"
#include "GameMvc/Command/LoginCommand/Net/S_LoginCmd.h"
#include "GameMvc/Command/LoginCommand/Net/S_TodayNoticeSwitchAddCmd.h"
#include "GameMvc/Proxy/SocketProxy.h"
#include "GameMvc/Proxy/login/LoginProxy.h"
#include "rt/core/Runtime.h"
#include "rt/net/MemorySocket.h"
#include "sdk/ServerInfoUtils.h"
#include "view/AlertOptions.h"

namespace {

// Drives the real proxies and commands over a socket in memory, so a test reads the exact bytes a
// request would put on the wire.
class LoginRequests : public ::testing::Test {
protected:
    void SetUp() override {
        rt::Runtime::get().reset();
        // Dropping the instance makes the next getInstance build a new facade, without proxies or
        // commands from other tests.
        rt::Facade::setInstance(nullptr);
        auto& f = rt::Facade::getInstance();
        socket = std::make_shared<rt::MemorySocket>();
        f.registerProxy(std::make_shared<SocketProxy>(SocketProxy::NAME, std::any{}, socket));
        login = std::make_shared<LoginProxy>();
        f.registerProxy(login);
        f.registerCommand<S_LoginCmd>(PacketConst::LOGIN_S);
        f.registerCommand<S_TodayNoticeSwitchAddCmd>(PacketConst::TODAY_NOTICE_SWITCH_ADD_S);
        // The connection is opened and accepted before any test sends. The address is a
        // placeholder, as the memory socket reaches no network.
        f.retrieve<SocketProxy>(SocketProxy::NAME)->conToServer("127.0.0.1", 1);
        socket->acceptConnect();
        // Drops whatever connecting wrote, so the first take() sees only the test's own request.
        socket->clearWritten();
        // The server type is static and outlives the test, so it is saved here and put back in
        // TearDown.
        type = ServerInfoUtils::serverType;
    }
    void TearDown() override {
        ServerInfoUtils::serverType = type;
        rt::Facade::setInstance(nullptr);
    }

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
        // The smallest frame has 4 bytes of length, 4 of CRC, 2 of op and 4 of sequence id, 14 in
        // all, with an empty body.
        if (w.size() < 14) {
            // take() returns a value, so it cannot use ASSERT. It records the failure and returns
            // a frame with op 0, which the caller's op check then reports too.
            ADD_FAILURE() << "no frame written";
            return f;
        }
        // The length prefix is not scrambled and stays out of the decoding.
        rt::ByteArray rest(w.data() + 4, w.size() - 4);
        SendPacket().decodeData(rest, rest.length());
        const uint8_t* p = rest.data();
        // The op is little-endian after the 4 CRC bytes: 08 01 reads as 0x0108, which is 264.
        f.op = p[4] | (p[5] << 8);
        // The body starts at 10, after CRC, op and sequence id. CRC and sequence id are not
        // checked here.
        f.body.assign(p + 10, p + rest.length());
        return f;
    }
    // Text on the wire: the byte count in two little-endian bytes, then the bytes. "3" becomes 01
    // 00 33.
    static std::vector<uint8_t> text(const std::string& s) {
        std::vector<uint8_t> out = {uint8_t(s.size()), uint8_t(s.size() >> 8)};
        out.insert(out.end(), s.begin(), s.end());
        return out;
    }

    std::shared_ptr<rt::MemorySocket> socket;
    std::shared_ptr<LoginProxy> login;
    int type = 0;
};

TEST_F(LoginRequests, LoginCarriesTheServerTypeAndTheParameter) {
    ServerInfoUtils::serverType = 5;
    rt::Facade::getInstance().send(PacketConst::LOGIN_S, std::string("auth=abc&sign=0f"));
    Frame f = take();
    EXPECT_EQ(f.op, PacketConst::LOGIN);
    // The type takes one byte. The text follows with its count of 16, so the body starts 05 10 00.
    std::vector<uint8_t> want = {5};
    auto t = text("auth=abc&sign=0f");
    want.insert(want.end(), t.begin(), t.end());
    EXPECT_EQ(f.body, want);

    // A negative type goes out as its low byte: -5 is 256 - 5 = 251, or 0xFB.
    ServerInfoUtils::serverType = -5;
    rt::Facade::getInstance().send(PacketConst::LOGIN_S, std::string());
    f = take();
    EXPECT_EQ(f.body, std::vector<uint8_t>{0xFB}) << "an empty parameter writes nothing after the type";
}

TEST_F(LoginRequests, CreateRoleCarriesTheNameThePlatformTheTemplateAndTheSoundBits) {
    // PlatformId is static and TearDown does not restore it, so this test puts it back itself.
    const int platform = ServerInfoUtils::PlatformId;
    ServerInfoUtils::PlatformId = 5;
    login->createRole("铁壁", 10101, 1);
    Frame f = take();
    EXPECT_EQ(f.op, PacketConst::CREATE_ROLE);
    // The count is in bytes, not characters: the two characters take 6 bytes in UTF-8, so the text
    // starts 06 00.
    std::vector<uint8_t> want = text("铁壁");
    // Platform, template and settings bits follow as little-endian 32-bit values. 10101 is 0x2775
    // and goes out as 75 27 00 00.
    for (uint32_t v : {5u, 10101u, 1u})
        want.insert(want.end(), {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)});
    EXPECT_EQ(f.body, want);

    // The largest template value shows that all 32 bits get through. With the name gone the body
    // is 12 bytes, three integers.
    login->createRole("", 0xFFFFFFFFu, 3);
    f = take();
    EXPECT_EQ(f.body, (std::vector<uint8_t>{5, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 3, 0, 0, 0}))
        << "an empty name writes nothing";
    ServerInfoUtils::PlatformId = platform;
}

TEST_F(LoginRequests, EnterMarksTheGameEnteredAndSendsTheIndex) {
    // Checked before the call, so the flag is known to come from enterGame and not from the setup.
    EXPECT_FALSE(login->isEnterGame());
    login->enterGame("3");
    EXPECT_TRUE(login->isEnterGame());
    Frame f = take();
    EXPECT_EQ(f.op, PacketConst::ENTER);
    EXPECT_EQ(f.body, text("3"));
    login->enterGame("");
    EXPECT_TRUE(take().body.empty()) << "an empty index: an empty body";
}

TEST_F(LoginRequests, DoNotRemindSendsTheKeyAsAnInt) {
    // A key as the game holds it, a number or a text, and the integer expected on the wire.
    struct Case {
        AlertOptions::TodayKey key;
        int32_t sent;
    };
    // The text "7" is sent as 7, and "mall", which is no number, as 0.
    for (const Case& c :
         {Case{int32_t(12), 12}, Case{std::string("7"), 7}, Case{std::string("mall"), 0}, Case{int32_t(-2), -2}}) {
        rt::Facade::getInstance().send(PacketConst::TODAY_NOTICE_SWITCH_ADD_S, c.key);
        Frame f = take();
        // The op is written as a number, so a changed constant fails here.
        EXPECT_EQ(f.op, 264u);
        // Shifting the unsigned value gives the two's complement bytes: -2 becomes FE FF FF FF.
        uint32_t u = uint32_t(c.sent);
        EXPECT_EQ(f.body, (std::vector<uint8_t>{uint8_t(u), uint8_t(u >> 8), uint8_t(u >> 16), uint8_t(u >> 24)}));
    }
}

}  // namespace
