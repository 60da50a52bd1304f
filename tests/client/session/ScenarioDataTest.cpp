// The demo scenario speaks the client's own records: its snapshot, roster
// and bag frames, as the test server writes them, read completely with the
// client's readers, and every id they name is in the shipped tables.
#include "SessionFixture.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>

#include "ScenarioFile.h"
#include "TempDir.h"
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
    const json demo = testsupport::scenarioFile("demo.json");
    // Frames are kept by op, and emplace keeps the first if an op comes twice.
    std::map<int, RecvPacket> out;
    for (const auto& rule : demo["game"]["on"]) {
        if (rule.value("op", 0) != PacketConst::ENTER) continue;
        // Only the rule's first action is read, and its "send" must be a list of frames.
        for (const auto& frame : rule["actions"][0]["send"]) {
            testserver::Bytes bytes;
            std::string error;
            // EXPECT is used because ASSERT returns without a value and so cannot stand in a
            // function that returns one.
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

    // A reference is needed: reading moves the packet's position, and the check for leftover bytes
    // must look at the same packet.
    RecvPacket& enter = frames.at(PacketConst::ENTER);
    const auto snapshot = R_EnterGameCmd::readSnapshot(enter);
    ASSERT_TRUE(snapshot);
    // Nothing left over means that the scenario's fields and the client's reader agree on the
    // length of the whole snapshot.
    EXPECT_EQ(enter.bytesAvailable(), 0u);
    EXPECT_TRUE(GeneralXmlUtild::createGeneralById(uint32_t(snapshot->createId)));
    EXPECT_TRUE(MountXmlUtild::getMountInfoById(snapshot->mountId));

    RecvPacket& roster = frames.at(PacketConst::GENERALLIST_INIT);
    // The value is not checked, but it must be read to reach the count behind it.
    roster.readInt();  // roster places
    const int32_t count = roster.readInt();
    std::vector<std::string> names;
    for (int32_t i = 0; i < count; ++i) {
        // The first record fills the player's own object, as in the game; null makes the reader
        // create a new general for each of the others.
        auto g = GeneralVO::read(roster, i == 0 ? generals->selfGeneral() : nullptr);
        ASSERT_TRUE(g) << "general " << i << " has a template";
        EXPECT_TRUE(g->skill) << g->name;
        EXPECT_TRUE(g->vocation) << g->name;
        names.push_back(g->name);
    }
    EXPECT_EQ(roster.bytesAvailable(), 0u);
    EXPECT_EQ(names, (std::vector<std::string>{"铁壁指挥官", "巴顿", "朱可夫", "瓦西里"}));
    // The enter snapshot and the roster both state the player's template, and the two frames must
    // agree.
    EXPECT_EQ(generals->selfGeneral()->createId, snapshot->createId) << "the player's own record";

    RecvPacket& bag = frames.at(PacketConst::BAG_INIT);
    bag.readInt();  // bag size
    const int16_t items = bag.readShort();
    std::vector<int16_t> grids;
    for (int16_t i = 0; i < items; ++i) {
        // The kind and the config id come before the item's body and are handed to readItem; the
        // grid index follows the body. The loop has to read in exactly this order.
        const int32_t kind = bag.readByte();
        const int32_t configId = bag.readInt();
        auto item = ItemVo::readItem(bag, kind, configId);
        // The test stops here on a failure, since the position of the next item would no longer be
        // known.
        ASSERT_TRUE(item) << configId;
        grids.push_back(bag.readShort());
    }
    // Seven items are expected; the grids need not be contiguous, as the step from 4 to 10 shows.
    EXPECT_EQ(grids, (std::vector<int16_t>{0, 1, 2, 3, 4, 10, 11})) << "grid indexes";
    EXPECT_EQ(bag.bytesAvailable(), 0u);
}

}  // namespace

namespace {

// The demo's report list and replay answers, and the auto-fight scenario's
// push on the demo field's entry, encode and load as the server reads them.
TEST(ReportScenarios, TheReportAnswersAndTheAutoFightPushEncode) {
    // Both files are loaded whole, so a rule that no other test touches still has to be accepted.
    for (const char* name : {"demo.json", "autofight.json"}) {
        SCOPED_TRACE(name);
        const json doc = testsupport::scenarioFile(name);
        testserver::Scenario scenario;
        std::string error;
        EXPECT_TRUE(testserver::loadScenario(doc, scenario, error)) << error;
    }
    const json demo = testsupport::scenarioFile("demo.json");
    int reports = 0;
    for (const auto& rule : demo["game"]["on"]) {
        const int op = rule.value("op", 0);
        if (op != 408 && op != 409) continue;
        ++reports;
        testserver::Bytes bytes;
        std::string error;
        // Here "send" is a single frame, unlike the list in the enter rule, so it is encoded
        // directly.
        EXPECT_TRUE(testserver::encodeFrame(rule["actions"][0]["send"], bytes, error)) << error;
    }
    // The count guards the loop above, which would pass without checking anything if the rules
    // were gone.
    EXPECT_EQ(reports, 2);
    int pushes = 0;
    // "send" may be a list or one frame. The is_object() test has to come before value(), which
    // throws on a list.
    const json autoFight = testsupport::scenarioFile("autofight.json");
    for (const auto& rule : autoFight["game"]["on"])
        for (const auto& action : rule["actions"])
            if (action.contains("send") && action["send"].is_object() && action["send"].value("op", 0) == 393) ++pushes;
    EXPECT_EQ(pushes, 1) << "only on the demo field's entry";
}

}  // namespace

namespace {

// A scenario's includes: their rules follow the includer's, in the list's
// order and nested, and a name that leaves the folder, a file included
// twice, a cycle, a missing file or too deep a nest is refused with the
// file it names.
TEST(ScenarioIncludes, RulesFollowInOrderAndStrayNamesAreRefused) {
    testsupport::TempDir dir("scenario");
    ASSERT_FALSE(dir.path().empty());
    std::filesystem::create_directories(dir / "demo/more");
    // The stream is a temporary, so the file is flushed and closed when the statement ends and can
    // be read at once.
    auto write = [&](const std::string& rel, const json& doc) { std::ofstream(dir / rel) << doc.dump(); };
    auto rule = [](int op) { return json{{"op", op}}; };
    write("main.json", {{"include", {"demo/a.json", "demo/b.json"}}, {"game", {{"on", {rule(1)}}}}});
    // The name in "include" is relative to the folder of the file that includes it: "more/c.json"
    // written in demo/a.json means demo/more/c.json.
    write("demo/a.json",
          {{"include", {"more/c.json"}}, {"game", {{"on", {rule(2)}}, {"on_connect", {{{"close", true}}}}}}});
    write("demo/more/c.json", {{"game", {{"on", {rule(3)}}}}});
    write("demo/b.json", {{"game", {{"on", {rule(4)}}}}});
    std::string error;
    auto doc = testserver::readScenarioFile(dir / "main.json", error);
    ASSERT_TRUE(doc) << error;
    std::vector<int> ops;
    for (const auto& r : (*doc)["game"]["on"]) ops.push_back(r["op"].get<int>());
    // Each file gives its own rules first and then those of its includes, going down before going
    // on: main 1, a 2, c below a 3, then b 4.
    EXPECT_EQ(ops, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ((*doc)["game"]["on_connect"].size(), 1u);
    // The includes are resolved into the document, so the key itself must be gone.
    EXPECT_FALSE(doc->contains("include"));

    write("deep0.json", {{"include", {"deep1.json"}}});
    // Each file includes the next, and the chain ends in an empty document that exists. The depth
    // is therefore the only reason to refuse deep0.json.
    for (int i = 1; i <= testserver::kMaxIncludeDepth + 1; ++i)
        write("deep" + std::to_string(i) + ".json", {{"include", {"deep" + std::to_string(i + 1) + ".json"}}});
    write("deep" + std::to_string(testserver::kMaxIncludeDepth + 2) + ".json", json::object());
    write("cycle.json", {{"include", {"cycle.json"}}});
    // Both names lead to the same file, so duplicates have to be found by the file and not by the
    // spelling.
    write("twice2.json", {{"include", {"demo/b.json", "./demo/b.json"}}});
    const struct {
        const char* file;
        // Null marks a file already written above. A name in braces becomes a list of one, while
        // the bare string of notlist.json stays a string and is refused for that.
        json include;
        const char* says;
    } refused[] = {
        {"up.json", {"../main.json"}, "not a file below its folder"},
        {"abs.json", {"/etc/hostname"}, "not a file below its folder"},
        {"number.json", {7}, "not a file below its folder"},
        {"notlist.json", "demo/b.json", "must be a list"},
        {"missing.json", {"demo/none.json"}, "cannot read"},
        {"cycle.json", nullptr, "included twice"},
        {"twice2.json", nullptr, "included twice"},
        {"deep0.json", nullptr, "nest deeper"},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.file);
        if (!c.include.is_null()) write(c.file, {{"include", c.include}});
        // The message of the previous case is cleared, or it could match the text expected from
        // this one.
        error.clear();
        EXPECT_FALSE(testserver::readScenarioFile(dir / c.file, error));
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
    }
}

}  // namespace
