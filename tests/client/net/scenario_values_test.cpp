// The player's values a scenario keeps per connection: answers written from
// what the player holds now, rules that answer only while a value suffices,
// and payments reported on the game server's control socket, answered by
// the order rules.
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <vector>

#include "ProxyFixture.h"
#include "TempDir.h"
#include "TestServer.h"
#include "testserver/Scenario.h"

using namespace nettest;
using nlohmann::json;

namespace {

// Follows a player's values from the scenario's document to the bytes of an answer. The first
// tests call the scenario functions directly: valueFields fills in what is held, meets compares it
// with a rule's needs, addValues changes it, and loadScenario refuses names that were not
// declared. The fixture then runs a real server with a client proxy and a control socket, sends
// requests and order lines, and reads the outcome back from the server's event log.
std::string hexOf(const testserver::Bytes& b) { return testserver::toHex(b.data(), b.size()); }

TEST(ScenarioValues, ValueFieldsWriteTheValuesOfTheMoment) {
    const testserver::Values values{{"gold", 995}, {"armyVotes", -1}};
    json frames = json::parse(R"([{"op": 272, "body": [{"bool": false}, {"i8": 11}, {"value": "gold"}]},
                                  {"op": 1, "body": [{"repeat": 2, "fields": [{"value": "armyVotes"}]}]}])");
    std::string error;
    // valueFields has to run before encodeFields, which cannot write a value field by itself. Gold
    // 995 is 0x3E3 and goes out as the int e3030000, after the boolean 00 and the byte 0b.
    ASSERT_TRUE(testserver::valueFields(frames, values, error)) << error;
    testserver::Bytes out;
    ASSERT_TRUE(testserver::encodeFields(frames[0]["body"], out, error)) << error;
    EXPECT_EQ(hexOf(out), "000be3030000");
    out.clear();
    ASSERT_TRUE(testserver::encodeFields(frames[1]["body"], out, error)) << error;
    EXPECT_EQ(hexOf(out), "ffffffffffffffff");

    json unknown = json::parse(R"([{"op": 272, "body": [{"value": "silver"}]}])");
    EXPECT_FALSE(testserver::valueFields(unknown, values, error));
    EXPECT_NE(error.find("silver"), std::string::npos) << error;
    out.clear();
    EXPECT_FALSE(testserver::encodeFields(json::parse(R"([{"value": "gold"}])"), out, error))
        << "no value outside a connection";

    testserver::Values held{{"gold", 10}, {"armyVotes", 0}};
    // A need is met by an equal amount: 10 covers 10 but not 11. In the third check gold 5 is
    // covered, yet 0 votes fall short of 1, and one shortfall fails the whole.
    EXPECT_TRUE(testserver::meets({{"gold", 10}}, held));
    EXPECT_FALSE(testserver::meets({{"gold", 11}}, held));
    EXPECT_FALSE(testserver::meets({{"gold", 5}, {"armyVotes", 1}}, held)) << "every value named";
    // The amounts are signed changes, not new values: 10 - 10 leaves 0 and 0 + 350 leaves 350.
    testserver::addValues({{"gold", -10}, {"armyVotes", 350}}, held);
    EXPECT_EQ(held, (testserver::Values{{"gold", 0}, {"armyVotes", 350}}));
}

TEST(ScenarioValues, AScenarioNamingAValueItLacksIsRefused) {
    const struct {
        const char* game;
        const char* why;  // "" when it loads
    } cases[] = {
        {R"({"values": {"gold": 1000}, "on": [{"op": 324, "needs": {"gold": 5}, "actions": [
             {"add": {"gold": -5}, "send": {"op": 272, "body": [{"value": "gold"}]}}]}]})",
         ""},
        {R"({"values": {"gold": 1000}, "on_order": [{"amount": 6, "actions": [{"add": {"gold": 60}}]}]})", ""},
        {R"({"values": {"gold": "many"}})", "not an integer"},
        {R"({"values": [1]})", "must be an object"},
        {R"({"values": {"gold": 1}, "on": [{"op": 324, "needs": {"honour": 5}}]})", "honour"},
        {R"({"values": {"gold": 1}, "on": [{"op": 324, "actions": [{"add": {"honour": 5}}]}]})", "honour"},
        {R"({"on": [{"op": 324, "actions": [{"send": {"op": 272, "body": [{"value": "gold"}]}}]}]})", "gold"},
        {R"({"on_order": [{"actions": [{"send": {"op": 272, "body": [{"echo": 0}]}}]}]})", "echo"},
    };
    for (const auto& c : cases) {
        testserver::Scenario scenario;
        std::string error;
        const bool loads = testserver::loadScenario({{"game", json::parse(c.game)}}, scenario, error);
        // An empty reason marks a document that must load, so its first character is the
        // terminating zero and the negation gives true.
        EXPECT_EQ(loads, !*c.why) << c.game << ": " << error;
        if (!loads) {
            EXPECT_NE(error.find(c.why), std::string::npos) << c.game << ": " << error;
        }
    }
}

// The game server's control socket: one line each way, as the channel's
// platform sends it.
std::string tell(const std::string& path, const std::string& line) {
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    // The zeroed address and the size less one keep the path terminated.
    std::strncpy(addr.sun_path, path.c_str(), sizeof addr.sun_path - 1);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return "no socket";
    std::string in;
    // MSG_NOSIGNAL turns a peer that has already closed into a failed send instead of a SIGPIPE
    // that would end the test program.
    if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 &&
        ::send(fd, line.data(), line.size(), MSG_NOSIGNAL) == ssize_t(line.size())) {
        char buf[256];
        pollfd p{fd, POLLIN, 0};
        // The answer may come in pieces, so reading goes on until a newline. Each wait is limited
        // to 10 seconds; a timeout, an error or a close returns what came so far, which is an
        // empty string if nothing did.
        while (in.find('\n') == std::string::npos && ::poll(&p, 1, 10000) > 0) {
            const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
            if (n <= 0) break;
            in.append(buf, size_t(n));
        }
    }
    ::close(fd);
    return in;
}

class ScenarioValuesServer : public ProxyFixture {
protected:
    void SetUp() override {
        ProxyFixture::SetUp();
        ServerInfoUtils::serverType = ServerInfoUtils::SERVER_DEVELOP;  // no login frame
        makeProxy();
        control = dir / "game.sock";
    }
    void TearDown() override {
        ProxyFixture::TearDown();
        EXPECT_EQ(server.stop(), 0);
    }
    // The ASSERT macros leave only this helper when they fail, so a calling test still runs on.
    void connect(const json& game) {
        ASSERT_EQ(server.start(json{{"game", game}}, {"--key", keyArg(), "--control", control}), "");
        bool connected = false;
        auto id = proxy->gameSock().addEventListener(GameSockEvent::CONNECT, [&](rt::Event&) { connected = true; });
        proxy->conToServer("127.0.0.1", static_cast<uint32_t>(server.port()));
        ASSERT_TRUE(pumpUntil([&] { return connected; }));
        // The listener holds a reference to a local variable, so it is removed before the function
        // returns.
        proxy->gameSock().removeEventListener(id);
        // The client can be connected while the server has not yet taken the connection up.
        // Waiting for the server's own event makes sure that a player is there when an order
        // arrives.
        ASSERT_TRUE(pumpUntil([&] { return !server.events("connect").empty(); }));
    }
    static std::string keyArg() {
        std::string s;
        // Joins the key's bytes as decimal numbers, so 1, 2, 3 would give "1,2,3".
        for (uint8_t b : SendPacket::ENCODE_KEY()) s += (s.empty() ? "" : ",") + std::to_string(b);
        return s;
    }
    // The gold the server holds after each change, in order.
    std::vector<int64_t> goldHeld() const {
        std::vector<int64_t> out;
        // An event without gold shows as -1, so the entry is kept and the comparison fails
        // visibly.
        for (const auto& e : server.events("values")) out.push_back(e["values"].value("gold", int64_t(-1)));
        return out;
    }
    std::vector<int> opsSent() const {
        std::vector<int> out;
        for (const auto& e : server.events("send")) out.push_back(e.value("op", -1));
        return out;
    }

    // Declared before the server and therefore destroyed after it, so the directory outlives the
    // process whose control socket lies in it.
    testsupport::TempDir dir{"values"};
    std::string control;
    TestServer server;
};

// A buy takes its price off what the buys before it left; once the gold no
// longer pays, the refusal rule after it answers; a payment adds.
TEST_F(ScenarioValuesServer, AnswersFollowThePlayAndOrdersCreditTheNewestConnection) {
    // The rules for op 10 are tried in order. Two carry a match and a need, and the last carries
    // neither, so it catches what the others pass over.
    connect(json::parse(R"({"sequence": "none", "values": {"gold": 100},
        "on": [
          {"op": 10, "match": [{"i32": 1}], "needs": {"gold": 30}, "actions": [{"add": {"gold": -30},
             "send": {"op": 272, "body": [{"bool": false}, {"i8": 11}, {"value": "gold"}]}}]},
          {"op": 10, "match": [{"i32": 2}], "needs": {"gold": 50}, "actions": [{"add": {"gold": -50},
             "send": {"op": 272, "body": [{"bool": false}, {"i8": 11}, {"value": "gold"}]}}]},
          {"op": 10, "actions": [{"send": {"op": 257, "body": [{"i8": 1}, {"i32": 2}, {"i8": 4}]}}]}],
        "on_order": [
          {"amount": 6, "times": 1, "actions": [{"add": {"gold": 60},
             "send": {"op": 272, "body": [{"bool": true}, {"i8": 11}, {"value": "gold"}]}}]}]})"));
    sendInt(10, 1);
    sendInt(10, 2);
    sendInt(10, 1);  // 20 left: refused
    // The third answer comes after both purchases, so once it is logged the changes 100 - 30 = 70
    // and 70 - 50 = 20 are logged too. The refusal adds no entry.
    ASSERT_TRUE(pumpUntil([&] { return opsSent().size() == 3; }));
    EXPECT_EQ(opsSent(), (std::vector<int>{272, 272, 257}));
    EXPECT_EQ(goldHeld(), (std::vector<int64_t>{70, 20}));

    // The order rule adds 60 to the 20 left, and its single use is now spent.
    EXPECT_EQ(tell(control, "order dev-order-1 6\n"), "ok\n");
    ASSERT_TRUE(pumpUntil([&] { return opsSent().size() == 4; }));
    EXPECT_EQ(goldHeld().back(), 80);
    sendInt(10, 2);  // paid from the credited gold
    ASSERT_TRUE(pumpUntil([&] { return opsSent().size() == 5; }));
    EXPECT_EQ(goldHeld().back(), 30);

    // Lines the control socket refuses, each with its reason; none changes
    // the gold.
    const struct {
        const char* line;
        const char* answer;
    } refused[] = {
        {"order dev-order-2 6\n", "refused no rule answers the amount\n"},  // the rule's one use is gone
        {"order dev-order-3 30\n", "refused no rule answers the amount\n"},
        {"order dev-order-4 0\n", "refused the amount is out of range\n"},
        {"order dev-order-5 9999999\n", "refused the amount is out of range\n"},
        {"order dev/order 6\n", "refused not an order line\n"},
        {"order dev-order-6 6 more\n", "refused not an order line\n"},
        {"pay dev-order-7 6\n", "refused not an order line\n"},
    };
    // The amount's range is judged before the rules: 0 has no rule either, yet the answer names
    // the range.
    for (const auto& c : refused) EXPECT_EQ(tell(control, c.line), c.answer) << c.line;
    EXPECT_EQ(tell(control, "order " + std::string(200, 'x') + " 6\n"), "refused the line is too long\n");
    EXPECT_EQ(goldHeld().back(), 30);
    EXPECT_EQ(opsSent().size(), 5u);
}

TEST_F(ScenarioValuesServer, AnOrderWithNoPlayerConnectedIsRefused) {
    // The proxy is not told to connect here, so the order finds a rule in the scenario but no
    // player to credit.
    ASSERT_EQ(server.start(json{{"game", {{"on_order", json::array({{{"actions", json::array()}}})}}}},
                           {"--control", control}),
              "");
    EXPECT_EQ(tell(control, "order dev-order-1 6\n"), "refused no player is connected\n");
}

}  // namespace
