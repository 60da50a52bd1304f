// The test server sends fight scripts written by the same encoder: a
// scenario's "fight_script" field reaches the client over TCP and is read
// into FightProxy.
#include <nlohmann/json.hpp>

#include "FightFixture.h"
#include "GameMvc/Command/FightCommand/Net/R_StartFightCmd.h"
#include "GameMvc/Proxy/SocketProxy.h"
#include "TestServer.h"
#include "VO/GeneralCore.h"
#include "sdk/ServerInfoUtils.h"

using namespace fighttest;
using nlohmann::json;

namespace {

// The same fight as twoByTwo(), kept in step by the first test below. Its order matters, because
// the TCP test indexes by it: sides left then right, fighters as listed, so R2 is fighter 3.
const json kScript = json::parse(R"({
  "sides": [
    {"power": 1200, "fighters": [{"key": "L1", "id": 7, "templateId": 10101, "name": "我", "seat": 1},
                                 {"key": "L2", "id": 8, "templateId": 10201, "name": "坦克", "seat": 5}]},
    {"power": 900, "fighters": [{"key": "R1", "id": 30, "templateId": 20006, "name": "新兵", "seat": 2},
                                {"key": "R2", "id": 31, "templateId": 20004, "name": "隆美尔", "seat": 4}]}],
  "actions": [{"actor": "L1", "target": "R1", "effects": [{"key": "R1", "point": -40}]}]
})");

// Joins the client's key bytes with commas for the server's "--key" argument, so both ends use one
// key. std::to_string takes each uint8_t as an int, so bytes 1, 2 and 30 give "1,2,30" and not raw
// characters.
std::string keyArg() {
    std::string s;
    for (uint8_t b : SendPacket::ENCODE_KEY()) s += (s.empty() ? "" : ",") + std::to_string(b);
    return s;
}

}  // namespace

TEST(FightScriptJson, TheScenarioFormIsTheEncodersScript) {
    EXPECT_EQ(fightscript::encode(fightscript::fromJson(kScript)), fightscript::encode(twoByTwo()));
}

TEST_F(FightFixture, TheTestServerSendsAFightScript) {
    ServerInfoUtils::serverType = ServerInfoUtils::SERVER_DEVELOP;  // no login request
    rt::Facade::getInstance().registerCommand<R_StartFightCmd>(PacketConst::START_FIGHT_R);
    auto sockets = std::make_shared<SocketProxy>();
    rt::Facade::getInstance().registerProxy(sockets);

    // json::array keeps the one-element lists arrays, whatever nlohmann would make of the nested
    // braces alone.
    json game = {
        {"sequence", "none"},
        {"on_connect",
         json::array(
             {{{"send", {{"op", PacketConst::FIGHT}, {"body", json::array({{{"fight_script", kScript}}})}}}}})}};
    nettest::TestServer server;
    ASSERT_EQ(server.start(json{{"game", game}}, {"--key", keyArg()}), "");
    sockets->conToServer("127.0.0.1", static_cast<uint32_t>(server.port()));
    // The script arrives some time after the connect, so nothing can be checked until all four
    // fighters are in the proxy.
    ASSERT_TRUE(nettest::pumpUntil([&] { return proxy->fighterArr.size() == 4; }));
    EXPECT_EQ(coreOf(*proxy->fighterArr[3]).name, "隆美尔");
    EXPECT_EQ(proxy->forceValueDic.at("L"), 1200u);
    ASSERT_EQ(proxy->fightAttackArr.size(), 1u);
    // The script's one action has one effect, on R1, and its negative point comes through with its
    // sign.
    EXPECT_EQ(proxy->fightAttackArr[0].hitEffectArr[0].effectPoint, -40);
    sockets->unInit();
    EXPECT_EQ(server.stop(), 0);
    ServerInfoUtils::serverType = 0;
}
