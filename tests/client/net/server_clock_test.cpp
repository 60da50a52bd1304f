// The test server's delays on the client's manual clock, and its pushes at
// seeded moments.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <vector>

#include "ProxyFixture.h"
#include "TestServer.h"
#include "testserver/Pushes.h"
#include "testserver/Scenario.h"

using namespace nettest;
using nlohmann::json;

namespace {

std::string keyArg() {
    std::string s;
    for (uint8_t b : SendPacket::ENCODE_KEY()) s += (s.empty() ? "" : ",") + std::to_string(b);
    return s;
}

// The hex of a frame object's body as the server writes it.
std::string bodyHex(const json& frame) {
    testserver::Bytes body;
    std::string error;
    EXPECT_TRUE(testserver::encodeFields(frame.value("body", json::array()), body, error)) << error;
    return testserver::toHex(body.data(), body.size());
}

class ServerClockTest : public ProxyFixture {
protected:
    void SetUp() override {
        ProxyFixture::SetUp();
        ServerInfoUtils::serverType = ServerInfoUtils::SERVER_DEVELOP;  // no login frame
        makeProxy();
    }
    void TearDown() override {
        ProxyFixture::TearDown();
        EXPECT_EQ(server.stop(), 0);
    }
    void connect(const json& game) {
        ASSERT_EQ(server.start(json{{"game", game}}, {"--key", keyArg()}, ServerClock::Client), "");
        server.holdWhile([this] {
            const auto& sock = proxy->gameSock();
            return sock.framesWritten() > server.framesHandled() || server.bytesSentToLatest() > sock.bytesTaken();
        });
        bool connected = false;
        auto id = proxy->gameSock().addEventListener(GameSockEvent::CONNECT, [&](rt::Event&) { connected = true; });
        proxy->conToServer("127.0.0.1", static_cast<uint32_t>(server.port()));
        ASSERT_TRUE(pumpUntil([&] { return connected; }));
        proxy->gameSock().removeEventListener(id);
    }
    // The client's clock (ms after the call) as each reply named in
    // `names` came, until `count` have come in all.
    std::map<std::string, std::vector<double>> arrivals(const std::vector<std::string>& names, size_t count) {
        std::map<std::string, std::vector<double>> at;
        const double start = rt::Runtime::get().nowMs();
        size_t total = 0;
        testsupport::pumpAdvancingUntil(
            [&] {
                for (const auto& name : names)
                    while (at[name].size() < recorder->count(name)) {
                        at[name].push_back(rt::Runtime::get().nowMs() - start);
                        ++total;
                    }
                return total >= count;
            },
            20);
        return at;
    }
    TestServer server;
};

TEST_F(ServerClockTest, DelaysRunOnTheClientsClockAndHoldItAtTheirMoment) {
    // One reply 1500 ms after the request, and two more a second apart.
    connect(json::parse("{\"sequence\": \"none\", \"on\": [{\"op\": " + std::to_string(PacketConst::INFO) +
                        ", \"actions\": [" + "{\"send\": {\"op\": " + std::to_string(PacketConst::LOGIN) +
                        "}, \"delay_ms\": 1500}, {\"send\": {\"op\": " + std::to_string(PacketConst::ENTER) +
                        "}, \"every_ms\": 1000, \"count\": 2}]}]}"));
    sendInt(PacketConst::INFO, 1);
    auto at = arrivals({PacketConst::LOGIN_R, PacketConst::ENTER_R}, 3);
    // Never before its moment, and within a step of it however long the
    // server took in real time.
    ASSERT_EQ(at[PacketConst::LOGIN_R].size(), 1u);
    ASSERT_EQ(at[PacketConst::ENTER_R].size(), 2u);
    const std::vector<std::pair<double, double>> moments = {
        {at[PacketConst::ENTER_R][0], 1000}, {at[PacketConst::LOGIN_R][0], 1500}, {at[PacketConst::ENTER_R][1], 2000}};
    for (const auto& [came, due] : moments) {
        EXPECT_GE(came, due);
        EXPECT_LE(came, due + 10);
    }
}

}  // namespace

// The pushes a connection gets: values it holds now, at moments of the seed.
TEST(PushState, ValuePushesSayWhatThePlayerHoldsNow) {
    testserver::PushSet set;
    std::string error;
    ASSERT_TRUE(testserver::loadPushSet(json::parse(R"({"gap_ms": [100, 200], "pushes": [
        {"value": 11}, {"value": 18}, {"op": 421, "body": [{"i32": 3}]}]})"),
                                        set, error))
        << error;
    testserver::PushState state(set, 7, 1);
    EXPECT_FALSE(state.frameFor(0)) << "nothing is pushed before the entry";
    state.noteSent(json::parse(R"({"op": 2, "snapshot": {"gold": 300, "physicalPower": 55}})"));
    ASSERT_TRUE(state.entered());
    // Gold from the snapshot; stamina with its purchase count the snapshot
    // does not name (0); a plain frame as it is.
    EXPECT_EQ(bodyHex(*state.frameFor(0)), "000b2c010000");
    EXPECT_EQ(bodyHex(*state.frameFor(1)), "00123700000000000000");
    EXPECT_EQ(bodyHex(*state.frameFor(2)), "03000000");
    // Once the scenario sends a new value, that is what the pushes say.
    state.noteSent(json::parse(R"({"op": 272, "body": [{"bool": true}, {"i8": 11}, {"i32": 290}]})"));
    EXPECT_EQ(bodyHex(*state.frameFor(0)), "000b22010000");
    EXPECT_FALSE(state.frameFor(3));

    // The same seed and connection draw the same gaps, within the set's bounds.
    testserver::PushState again(set, 7, 1), other(set, 8, 1);
    std::vector<double> a, b, c;
    for (int i = 0; i < 5; ++i)
        a.push_back(state.nextGapMs()), b.push_back(again.nextGapMs()), c.push_back(other.nextGapMs());
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
    for (double gap : a) EXPECT_TRUE(gap >= 100 && gap <= 200) << gap;
}

TEST(PushState, ABrokenSetIsRefusedWithItsReason) {
    const std::map<std::string, std::string> cases = {
        {R"({})", "needs a list"},
        {R"({"pushes": [{"value": 99}]})", "no known value type"},
        {R"({"pushes": [{"body": []}]})", "a frame with an op"},
        {R"({"gap_ms": [0, 10], "pushes": []})", "gap_ms"},
        {R"({"gap_ms": [20, 10], "pushes": []})", "gap_ms"},
    };
    for (const auto& [doc, why] : cases) {
        testserver::PushSet set;
        std::string error;
        EXPECT_FALSE(testserver::loadPushSet(json::parse(doc), set, error)) << doc;
        EXPECT_NE(error.find(why), std::string::npos) << doc << ": " << error;
    }
}

TEST(PushState, TheShippedSetLoads) {
    std::ifstream in(std::string(GAME_SOURCE_DIR) + "/tools/testserver/pushes.json");
    testserver::PushSet set;
    std::string error;
    ASSERT_TRUE(testserver::loadPushSet(json::parse(in), set, error)) << error;
    EXPECT_GE(set.pushes.size(), 10u);
}
