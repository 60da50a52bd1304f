// The demo scenario speaks the client's own records: its snapshot, roster
// and bag frames, as the test server writes them, read completely with the
// client's readers, and every id they name is in the shipped tables.
#include "SessionFixture.h"

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>

#include "VO/GeneralVO.h"
#include "VO/ItemVo.h"
#include "VO/PlayerVO.h"
#include "testserver/Scenario.h"
#include "xmlUtils/GeneralXmlUtild.h"
#include "xmlUtils/MountXmlUtild.h"

using namespace session;
using nlohmann::json;

namespace {

using DemoScenario = SessionFixture;

// The frames the demo sends in answer to the enter request, by op.
std::map<int, RecvPacket> enterAnswer() {
    std::ifstream in(std::string(GAME_SOURCE_DIR) + "/tools/testserver/scenarios/demo.json");
    const json demo = json::parse(in);
    std::map<int, RecvPacket> out;
    for (const auto& rule : demo["game"]["on"]) {
        if (rule.value("op", 0) != PacketConst::ENTER) continue;
        for (const auto& frame : rule["actions"][0]["send"]) {
            testserver::Bytes bytes;
            std::string error;
            EXPECT_TRUE(testserver::encodeFrame(frame, bytes, error)) << error;
            out.emplace(frame["op"].get<int>(), RecvPacket(bytes.data(), bytes.size()));
        }
    }
    return out;
}

TEST_F(DemoScenario, TheEnterAnswerReadsWithTheClientsRecords) {
    auto frames = enterAnswer();
    ASSERT_EQ(frames.count(PacketConst::ENTER), 1u);
    ASSERT_EQ(frames.count(PacketConst::GENERALLIST_INIT), 1u);
    ASSERT_EQ(frames.count(PacketConst::BAG_INIT), 1u);

    RecvPacket& enter = frames.at(PacketConst::ENTER);
    const auto snapshot = R_EnterGameCmd::readSnapshot(enter);
    ASSERT_TRUE(snapshot);
    EXPECT_EQ(enter.bytesAvailable(), 0u);
    EXPECT_TRUE(GeneralXmlUtild::createGeneralById(uint32_t(snapshot->createId)));
    EXPECT_TRUE(MountXmlUtild::getMountInfoById(snapshot->mountId));

    RecvPacket& roster = frames.at(PacketConst::GENERALLIST_INIT);
    roster.readInt();  // roster places
    const int32_t count = roster.readInt();
    std::vector<std::string> names;
    for (int32_t i = 0; i < count; ++i) {
        auto g = GeneralVO::read(roster, i == 0 ? generals->selfGeneral() : nullptr);
        ASSERT_TRUE(g) << "general " << i << " has a template";
        EXPECT_TRUE(g->skill) << g->name;
        EXPECT_TRUE(g->vocation) << g->name;
        names.push_back(g->name);
    }
    EXPECT_EQ(roster.bytesAvailable(), 0u);
    EXPECT_EQ(names, (std::vector<std::string>{"铁壁指挥官", "巴顿", "朱可夫", "瓦西里"}));
    EXPECT_EQ(generals->selfGeneral()->createId, snapshot->createId) << "the player's own record";

    RecvPacket& bag = frames.at(PacketConst::BAG_INIT);
    bag.readInt();  // bag size
    const int16_t items = bag.readShort();
    std::vector<int16_t> grids;
    for (int16_t i = 0; i < items; ++i) {
        const int32_t kind = bag.readByte();
        const int32_t configId = bag.readInt();
        auto item = ItemVo::readItem(bag, kind, configId);
        ASSERT_TRUE(item) << configId;
        grids.push_back(bag.readShort());
    }
    EXPECT_EQ(grids, (std::vector<int16_t>{0, 1, 2, 3, 4, 10, 11})) << "grid indexes";
    EXPECT_EQ(bag.bytesAvailable(), 0u);
}

}  // namespace

namespace {

json scenarioFile(const char* name) {
    std::ifstream in(std::string(GAME_SOURCE_DIR) + "/tools/testserver/scenarios/" + name);
    return json::parse(in);
}

// The demo's report list and replay answers, and the auto-fight scenario's
// push on the demo field's entry, encode and load as the server reads them.
TEST(ReportScenarios, TheReportAnswersAndTheAutoFightPushEncode) {
    for (const char* name : {"demo.json", "autofight.json"}) {
        SCOPED_TRACE(name);
        const json doc = scenarioFile(name);
        testserver::Scenario scenario;
        std::string error;
        EXPECT_TRUE(testserver::loadScenario(doc, scenario, error)) << error;
    }
    const json demo = scenarioFile("demo.json");
    int reports = 0;
    for (const auto& rule : demo["game"]["on"]) {
        const int op = rule.value("op", 0);
        if (op != 408 && op != 409) continue;
        ++reports;
        testserver::Bytes bytes;
        std::string error;
        EXPECT_TRUE(testserver::encodeFrame(rule["actions"][0]["send"], bytes, error)) << error;
    }
    EXPECT_EQ(reports, 2);
    int pushes = 0;
    const json autoFight = scenarioFile("autofight.json");
    for (const auto& rule : autoFight["game"]["on"])
        for (const auto& action : rule["actions"])
            if (action.contains("send") && action["send"].is_object() && action["send"].value("op", 0) == 393) ++pushes;
    EXPECT_EQ(pushes, 1) << "only on the demo field's entry";
}

}  // namespace
