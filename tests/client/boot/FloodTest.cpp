// Floods of server pushes into the stores the client keeps, sent by the test
// server over the game connection in the city or in a field of the demo
// scenario: each store holds its bound, says so in one line, and the frames
// go on. The memory taken and the longest turn of the loop are recorded
// (test properties) but not judged: the machine is shared.
#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>
#include <set>

#include "BootFixture.h"
#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/GameConst.boards/Social.h"
#include "GameLogic/GameConst/PacketConst.h"
#include "GameLogic/Network/SendPacket.h"
#include "GameMvc/Command/FightCommand/Net/R_FightRewardCmd.h"
#include "GameMvc/Command/Item/Net/EquipmentReplies.h"
#include "GameMvc/Command/newSceneCommand/Net/R_CityToFieldCmd.h"
#include "GameMvc/Mediator/Chat/ChatMobileMediator.h"
#include "GameMvc/Mediator/email/PromptListMediator.h"
#include "GameMvc/Mediator/fight/FightEnd.h"
#include "GameMvc/Mediator/fight/FightPassBoardMediator.h"
#include "GameMvc/Mediator/newScene/CityMediator.h"
#include "GameMvc/Mediator/newScene/FieldMediator.h"
#include "GameMvc/Mediator/newScene/fb/FbSceneMediator.h"
#include "GameMvc/Mediator/worldbuff/WorldBuffMediator.h"
#include "GameMvc/Proxy/Chat/ChatLine.h"
#include "GameMvc/Proxy/Chat/ChatProxy.h"
#include "GameMvc/Proxy/FbScene/FbSceneProxy.h"
#include "GameMvc/Proxy/GameInstance/TeamMemberProxy.h"
#include "GameMvc/Proxy/General/GeneralInfosProxy.h"
#include "GameMvc/Proxy/General/MilitaryRankProxy.h"
#include "GameMvc/Proxy/Item/BackpackProxy.h"
#include "GameMvc/Proxy/Requests.h"
#include "GameMvc/Proxy/gift/GiftProxy.h"
#include "GameMvc/Proxy/task/TaskProxy.h"
#include "HeapInUse.h"
#include "ScenarioFile.h"
#include "TraceCapture.h"
#include "VO/EquipVo.h"
#include "VO/GeneralCore.h"
#include "VO/GeneralGear.h"
#include "VO/GeneralVOPtr.h"
#include "rt/assets/SkinAssets.h"
#include "rt/core/Settings.h"
#include "view/Alert.h"
#include "view/AlertLayer.h"
#include "view/newScene/EffectSprite.h"
#include "view/newScene/Role.h"
#include "view/newScene/TreasureComponent.h"
#include "view/worldbuff/WorldBuffComponent.h"
#include "xmlUtils/FieldXmlUtild.h"

using namespace boottest;
using nlohmann::json;

namespace {

const std::string kRes = std::string(GAME_SOURCE_DIR) + "/res";
// A request no op of the game uses: the scenario answers it with the flood.
constexpr uint32_t kTrigger = 0x7F01;
// Another one, answered with the entry into room 901 of the dungeon.
constexpr uint32_t kRoomTrigger = 0x7F02;

// Another one, answered with the leave of the player the room floods join.
constexpr uint32_t kLeaveTrigger = 0x7F03;

// The display objects below `root` that `is` holds for.
size_t countBelow(const rt::DisplayObjectContainer& root, const std::function<bool(const rt::DisplayObject&)>& is) {
    size_t n = 0;
    for (const auto& child : root.children()) {
        n += is(*child) ? 1 : 0;
        if (auto* c = dynamic_cast<rt::DisplayObjectContainer*>(child.get())) n += countBelow(*c, is);
    }
    return n;
}

// A text field of `bytes` bytes of one Chinese character over and over.
json longText(size_t bytes) {
    std::string t;
    while (t.size() + 3 <= bytes) t += "长";
    return {{"text", t}};
}

using testsupport::heapInUse;

class Flood : public BootFixture {
protected:
    void SetUp() override {
        BootFixture::SetUp();
        rt::installSkinAssets();
    }
    void TearDown() override {
        for (const auto& key : settingsSet_) rt::Settings::get().set(key, "");
        BootFixture::TearDown();
    }
    void set(const std::string& key, const std::string& value) {
        rt::Settings::get().set(key, value);
        settingsSet_.push_back(key);
    }

    // The demo scenario with the flood of `copies` of `frame` as the answer
    // of the trigger request (after the frames `first`), `rules` tried
    // before the demo's own, and `entry` added to the actions answering the
    // entry into the game.
    void start(json frame, uint64_t copies, const json& rules = json::array(), const json& entry = json::array(),
               const json& first = json::array()) {
        json scenario = testsupport::scenarioFile("demo.json");
        json& on = scenario["game"]["on"];
        for (json& rule : on)
            if (rule.value("op", 0) == 2)
                for (const json& a : entry) rule["actions"].push_back(a);
        floodOp_ = frame.value("op", 0);
        // The flood keeps a few hundred KiB ready: a larger frame goes alone.
        json action = {{"send", frame}};
        if (copies > 1) {
            frame["frames"] = copies;
            action = {{"flood", frame}};
        }
        on.insert(on.begin(), rules.begin(), rules.end());
        json actions = json::array();
        if (!first.empty()) actions.push_back({{"send", first}});
        actions.push_back(action);
        on.insert(on.begin(), json{{"op", kTrigger}, {"actions", actions}});
        startServers(kRes, {}, scenario);
        boot();
        ASSERT_TRUE(pumpAdvancingUntil([&] { return (city_ = screen<CityMediator>()) && city_->inScene(); }, 60));
        socket_ = rt::find<SocketProxy>();
        ASSERT_TRUE(socket_);
        socket_->gameSock().addEventListener(GameSockEvent::RECEIVED, [this](rt::Event& e) {
            auto* ev = e.as<GameSockEvent>();
            if (ev && ev->packet && ev->packet->op == uint32_t(floodOp_)) ++received_;
        });
    }

    // Field 5 of the demo, entered by its request as the gate map asks.
    void enterField() {
        auto gate = FieldXmlUtild::createFieldById(5);
        ASSERT_TRUE(gate);
        GameFacade::getInstance().send(PacketConst::CITY_TO_FIELD_S, *gate);
        ASSERT_TRUE(pumpAdvancingUntil([&] { return (field_ = screen<FieldMediator>()) && field_->inScene(); }, 30));
        // The demo's own treasure of the field has come.
        ASSERT_TRUE(pumpAdvancingUntil([&] { return !field_->treasures().empty(); }, 30));
    }

    // Asks for the flood and runs the loop until every copy is handled,
    // calling `eachTurn` (when given) between the turns.
    void flood(uint64_t copies, const std::function<void()>& eachTurn = {}) {
        received_ = 0;
        measure(
            [] {
                ASSERT_TRUE(sendRequest(
                    kTrigger, [](SendPacket&) {}, "FloodTest"));
            },
            [&] {
                if (eachTurn) eachTurn();
                return received_ >= copies;
            });
        ASSERT_EQ(received_, copies) << "the flood was not handled whole";
        RecordProperty("copies", std::to_string(copies));
    }

    // Runs `ask`, then the loop until `done` holds, noting the memory it
    // took and the longest turn of the loop.
    void measure(const std::function<void()>& ask, const std::function<bool()>& done) {
        const size_t before = heapInUse();
        ask();
        auto& runtime = rt::Runtime::get();
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
        const auto began = std::chrono::steady_clock::now();
        auto turn = [&] {
            const auto t0 = std::chrono::steady_clock::now();
            runtime.pump();
            testsupport::advanceClock(1000.0 / 30);
            worstTurnMs = std::max(
                worstTurnMs, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
        };
        while (!done() && std::chrono::steady_clock::now() < deadline) turn();
        // A few more frames: whatever the pushes started settles.
        for (int i = 0; i < 30; ++i) turn();
        floodMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count();
        grownMiB = (double(heapInUse()) - double(before)) / double(1 << 20);
        RecordProperty("grownMiB", std::to_string(grownMiB));
        RecordProperty("worstTurnMs", std::to_string(worstTurnMs));
        RecordProperty("floodMs", std::to_string(floodMs));
        std::printf("%s: +%.1f MiB, longest turn %.1f ms, %.0f ms in all\n",
                    ::testing::UnitTest::GetInstance()->current_test_info()->name(), grownMiB, worstTurnMs, floodMs);
        ASSERT_TRUE(done()) << "the loop ran out of time";
    }

    // The scenario's room entry, asked for and built.
    void enterRoom() {
        ASSERT_TRUE(sendRequest(
            kRoomTrigger, [](SendPacket&) {}, "FloodTest"));
        ASSERT_TRUE(pumpAdvancingUntil(
            [&] { return (room_ = screen<FbSceneMediator>()) && room_->inScene() && !room_->isCreating; }, 60));
    }
    static json roomEntryRule() {
        const json entry = {{"op", 28929},
                            {"body",
                             {{{"i8", 1}},
                              {{"i32", 901}},
                              {{"i32", 400}},
                              {{"i32", 400}},
                              {{"i32", 0}},
                              {{"i32", 0}},
                              {{"i32", 0}},
                              {{"i8", 0}}}}};
        return {{"op", kRoomTrigger}, {"actions", {{{"send", entry}}}}};
    }

    // Fifty world lines of `body` with the chat board open: each body is cut at
    // read, so the board lays out only what the store holds.
    void floodChat(const json& body) {
        start({{"op", 1285}, {"body", {{{"i8", 0}}, {{"text", "发言人"}}, body}}}, 50);
        GameFacade::getInstance().send(EventConst::SHOW_UI, UIConstWrapper(&GameConst::CHAT_MOBILE_CONST));
        ASSERT_TRUE(pumpAdvancingUntil(
            [] {
                auto board = rt::find<ChatMobileMediator>();
                return board && board->isStage();
            },
            30));
        // The demo's own world line comes first.
        auto chat = rt::find<ChatProxy>();
        ASSERT_TRUE(chat);
        ASSERT_TRUE(pumpAdvancingUntil([&] { return !chat->lines(1).empty(); }, 30));
        testsupport::TraceCapture traces;
        flood(50);
        ASSERT_EQ(chat->lines(1).size(), 50u);
        // The head, the closers of the open tags, and opens past the nesting
        // bound shown as text (an escaped "<b>" is three times as long).
        const size_t most =
            300 + 4 * chatline::nestedTagsLimit.unsignedValue() + 3 * chatline::lineBytesLimit.unsignedValue();
        for (const auto& line : chat->lines(1)) EXPECT_LE(line.size(), most);
        EXPECT_EQ(traces.count("chat.maxLineBytes"), 1u);
    }

    template <class M>
    std::shared_ptr<M> screen() {
        return rt::find<M>();
    }

    std::shared_ptr<CityMediator> city_;
    std::shared_ptr<FieldMediator> field_;
    std::shared_ptr<FbSceneMediator> room_;
    std::shared_ptr<SocketProxy> socket_;
    double grownMiB = 0, worstTurnMs = 0, floodMs = 0;

private:
    int floodOp_ = 0;
    uint64_t received_ = 0;
    std::vector<std::string> settingsSet_;
};

// Three treasures, then ten thousand announcements of the one whose box
// the demo's field has already placed, with room for three boxes: one box
// per treasure, the third new one left out with one line.
TEST_F(Flood, TreasureAnnouncementsKeepOneBoxPerTreasureAndABound) {
    set("scene.maxTreasures", "3");
    auto treasure = [](int id) { return json{{"op", 535}, {"body", {{{"i32", id}}}}}; };
    start(treasure(4), 10000, json::array(), json::array(), {treasure(1), treasure(2), treasure(3)});
    enterField();
    testsupport::TraceCapture traces;
    flood(10003);
    std::vector<int32_t> ids;
    for (const auto& box : field_->treasures()) ids.push_back(box->data()->id);
    EXPECT_EQ(ids, (std::vector<int32_t>{4, 1, 2}));
    EXPECT_EQ(std::count_if(field_->roleContainer()->children().begin(), field_->roleContainer()->children().end(),
                            [](const auto& c) { return dynamic_cast<TreasureComponent*>(c.get()) != nullptr; }),
              3);
    EXPECT_EQ(traces.count("scene.maxTreasures"), 1u);
    EXPECT_EQ(traces.count("treasure 3 is not placed"), 1u);
}

// Ten thousand questions of 60 KB each in the city: the row keeps the
// newest few, each with a text of bounded length, and says so once each.
TEST_F(Flood, PromptsKeepTheNewestFewWithBoundedTexts) {
    start({{"op", 292}, {"body", {{{"i8", 1}}, {{"i32", 7}}, {{"i16", 30}}, longText(60000), {{"i32", 0}}}}}, 10000);
    auto row = screen<PromptListMediator>();
    ASSERT_TRUE(row);
    testsupport::TraceCapture traces;
    flood(10000);
    EXPECT_EQ(row->pending().size(), size_t(PromptListMediator::pendingLimit.value()));
    for (const auto& record : row->pending())
        EXPECT_EQ(record->msg, longText(PromptListMediator::textLimit.unsignedValue())["text"].get<std::string>());
    EXPECT_EQ(traces.count("prompt.maxPending"), 1u);
    EXPECT_EQ(traces.count("prompt.maxTextBytes"), 1u);
}

TEST_F(Flood, ChatLinesOfSixtyFourKibibytesAreCutAtRead) { floodChat(longText(65000)); }

// Lines of nothing but ten thousand opening and eight thousand stray closing tags.
TEST_F(Flood, ChatLinesOfStrayMarkupAreCutAtRead) {
    std::string markup;
    for (int i = 0; i < 10922; ++i) markup += "<b>";
    for (int i = 0; i < 8191; ++i) markup += "</i>";
    floodChat({{"text", markup}});
}

// One welfare list of four activities of two thousand tiers with a hundred
// items each (7.3 MB in one frame): the window builds the bounded tiers and
// items and reads past the rest, with one line each.
TEST_F(Flood, AWelfareListOfEightHundredThousandItems) {
    const json entry = {{{"i32", 110000001}}, {{"i32", 1}}, {{"i8", 0}}};
    const json tier = {
        {{"i32", 11}},     {{"i8", 1}},  {{"text", "t"}}, {{"i8", 100}}, {{"repeat", 100}, {"fields", entry}},
        {{"bool", false}}, {{"i32", 0}}, {{"i32", 0}},    {{"i32", 3}}};
    const json activity = {{{"i32", 101}},    {{"text", "a"}}, {{"text", "b"}}, {{"text", "c"}},
                           {{"bool", false}}, {{"i8", 9}},     {{"i16", 2000}}, {{"repeat", 2000}, {"fields", tier}}};
    start({{"op", 500}, {"body", {{{"i32", 0}}, {{"i16", 4}}, {{"repeat", 4}, {"fields", activity}}}}}, 1);
    testsupport::TraceCapture traces;
    flood(1);
    auto gifts = rt::find<GiftProxy>();
    ASSERT_TRUE(gifts && gifts->actiivtieListModel);
    ASSERT_EQ(gifts->actiivtieListModel->size(), 4u);
    for (const auto& a : gifts->actiivtieListModel->items()) {
        ASSERT_EQ(a->giftArr.size(), size_t(30));
        for (const auto& t : a->giftArr) EXPECT_EQ(t->item.size(), size_t(12));
    }
    EXPECT_EQ(traces.count("welfare.maxTiers"), 1u);
    EXPECT_EQ(traces.count("welfare.maxTierItems"), 1u);
}

// A gate reply of 80,000 monster groups in one frame of 0.96 MB.
TEST_F(Flood, AGateReplyOfEightyThousandGroups) {
    const json groups = {{"repeat", 80000}, {"fields", {{{"i32", 1}}, {{"i32", 1}}, {{"i32", 800}}}}};
    start({{"op", kTrigger}}, 0,
          {{{"op", 513},
            {"match", {{{"i32", 5}}, {{"i8", nullptr}}}},
            {"exact", true},
            {"actions", {{{"send", {{"op", 513}, {"body", {{{"i32", 5}}, {{"i32", 80000}}, groups}}}}}}}}});
    testsupport::TraceCapture traces;
    auto gate = FieldXmlUtild::createFieldById(5);
    ASSERT_TRUE(gate);
    measure([&] { GameFacade::getInstance().send(PacketConst::CITY_TO_FIELD_S, *gate); },
            [&] { return (field_ = screen<FieldMediator>()) && field_->inScene(); });
    ASSERT_TRUE(field_ && field_->fieldVo());
    EXPECT_EQ(field_->fieldVo()->monsters.size(), size_t(R_CityToFieldCmd::groupLimit.value()));
    EXPECT_EQ(field_->monsters().empty(), false) << "the field shows the groups it places";
    EXPECT_EQ(traces.count("field.maxMonsterGroups"), 1u);
}

// Ten thousand notices asking for an alert each.
TEST_F(Flood, NoticesAskingForAlerts) {
    start({{"op", 257}, {"body", {{{"i8", 2}}, {{"text", "通知"}}, {{"i8", 2}}}}}, 10000);
    testsupport::TraceCapture traces;
    flood(10000);
    size_t alerts = 0;
    for (const auto& c : main->children()) alerts += dynamic_cast<Alert*>(c.get()) ? 1 : 0;
    EXPECT_EQ(alerts, size_t(AlertLayer::shownLimit.value()));
    EXPECT_EQ(traces.count("too many alerts stand"), 1u);
    EXPECT_LE(traces.count("too many alerts wait"), 1u);
}

// A fight reward of 200,000 items in one frame of 1.6 MB.
TEST_F(Flood, ARewardOfTwoHundredThousandItems) {
    const json items = {{"repeat", 200000}, {"fields", {{{"i32", 110000001}}, {{"i32", 1}}}}};
    start({{"op", 770}, {"body", {{{"i32", 1}}, {{"i32", 1}}, {{"i32", 1}}, {{"i32", 1}}, {{"i32", 200000}}, items}}},
          1);
    auto board = FightEnd::passBoard();
    ASSERT_TRUE(board);
    testsupport::TraceCapture traces;
    flood(1);
    EXPECT_EQ(board->awards.size(), size_t(R_FightRewardCmd::itemLimit.value()));
    EXPECT_EQ(traces.count("fight.maxRewardItems"), 1u);
}

// Forty rifles of their own numbers, then ten thousand copies of one more,
// put on the player's general: it wears the bounded number of pieces, each
// piece once.
TEST_F(Flood, WornPiecesHoldTheirBoundEachPieceOnce) {
    const auto rifle = [](int32_t number) {
        const json body = {{{"i8", 1}},          {{"i32", 1001}},   {{"i16", -1}}, {{"i8", 1}},       {{"i8", 2}},
                           {{"i32", 210000001}}, {{"i32", number}}, {{"i16", 1}},  {{"bool", false}}, {{"i32", -2}},
                           {{"i8", 0}},          {{"i32", 0}},      {{"i32", 0}},  {{"i32", 0}},      {{"i32", 0}},
                           {{"i32", 0}},         {{"bool", false}}, {{"i32", 0}}};
        return json{{"op", 327}, {"body", body}};
    };
    json first = json::array();
    for (int32_t n = 0; n < 40; ++n) first.push_back(rifle(1000 + n));
    start(rifle(700), 10000, json::array(), json::array(), first);
    testsupport::TraceCapture traces;
    flood(10040);
    auto generals = rt::find<GeneralInfosProxy>();
    auto player = generals ? generals->getTeamGeneralById(1001) : nullptr;
    ASSERT_TRUE(player);
    EXPECT_EQ(gearOf(*player).equips.size(), size_t(R_EquipmentAddCmd::equipLimit.value()));
    std::set<int32_t> numbers;
    for (const auto& piece : gearOf(*player).equips) numbers.insert(piece->number);
    EXPECT_EQ(numbers.size(), gearOf(*player).equips.size()) << "each piece once";
    EXPECT_EQ(traces.count("general.maxEquips"), 1u);
}

TEST_F(Flood, BagRecordsForGridsBeyondTheBoundAreDropped) {
    const json item = {{{"i8", 1}},   {{"i32", 110000001}}, {{"i32", 800}},   {{"i16", 1}}, {{"bool", false}},
                       {{"i32", -2}}, {{"i8", 1}},          {{"i16", 30000}}, {{"i8", 0}}};
    start({{"op", 296}, {"body", item}}, 10000);
    testsupport::TraceCapture traces;
    flood(10000);
    auto bag = rt::find<BackpackProxy>();
    ASSERT_TRUE(bag);
    EXPECT_EQ(bag->items().size(), 48u);
    EXPECT_EQ(bag->getItemCountById(110000001), 5) << "the demo's own medkits only";
    EXPECT_EQ(traces.count("bag.maxGrids"), 1u);
}

// Keyed records: a flood of one record per key leaves one record (and one
// figure) of that key.

// Ten thousand joins of one player in the dungeon room: one figure, and
// its leave takes it away.
TEST_F(Flood, RoomJoinsOfOnePlayerKeepOneFigure) {
    const json join = {{"op", 28932},
                       {"body",
                        {{{"text", "p1"}},
                         {{"text", "Pp1"}},
                         {{"text", "铁军"}},
                         {{"i32", 0}},
                         {{"i32", 10102}},
                         {{"i32", 12}},
                         {{"i32", 500}},
                         {{"i32", 400}},
                         {{"i8", -1}},
                         {{"text", "s1"}},
                         {{"i8", 3}},
                         {{"bool", false}},
                         {{"i32", 0}},
                         {{"i32", 0}}}}};
    const json leave = {{"op", kLeaveTrigger},
                        {"actions", {{{"send", {{"op", 28933}, {"body", {{{"text", "p1"}}}}}}}}}};
    start(join, 10000, json::array({roomEntryRule(), leave}));
    enterRoom();
    flood(10000);
    const auto figures = [&] {
        return countBelow(*room_->roleContainer(), [](const rt::DisplayObject& o) {
            auto* role = dynamic_cast<const Role*>(&o);
            return role && role->role() && coreOf(*role->role()).index2 == "p1";
        });
    };
    EXPECT_EQ(figures(), 1u);
    auto state = rt::find<FbSceneProxy>();
    ASSERT_TRUE(state);
    EXPECT_EQ(std::count_if(state->roomRoles.begin(), state->roomRoles.end(),
                            [](const GeneralVOPtr& r) { return r && coreOf(*r).index2 == "p1"; }),
              1);
    ASSERT_TRUE(sendRequest(
        kLeaveTrigger, [](SendPacket&) {}, "FloodTest"));
    ASSERT_TRUE(pumpAdvancingUntil([&] { return figures() == 0; }, 10)) << "the leave takes the one figure";
    EXPECT_FALSE(state->getRoleByIndex("p1"));
}

// Ten thousand roster adds of one member: one entry.
TEST_F(Flood, RosterAddsOfOneMemberKeepOneEntry) {
    const json member = {{"op", 28681},
                         {"body",
                          {{{"bool", false}},
                           {{"text", "m1"}},
                           {{"text", "s1"}},
                           {{"text", "Mm1"}},
                           {{"i16", 20}},
                           {{"bool", false}},
                           {{"i32", 5}},
                           {{"i8", 0}},
                           {{"text", ""}},
                           {{"i32", 5001}},
                           {{"i32", 10102}},
                           {{"i8", 0}},
                           {{"i8", 0}},
                           {{"i8", 0}}}}};
    start(member, 10000);
    testsupport::TraceCapture traces;
    flood(10000);
    auto roster = rt::find<TeamMemberProxy>();
    ASSERT_TRUE(roster);
    ASSERT_EQ(roster->members().size(), 1u);
    EXPECT_EQ(coreOf(*roster->members()[0]->selfGeneral).index2, "m1");
    EXPECT_EQ(traces.count("team.maxMembers"), 0u) << "the one entry never fills the side";
}

// Ten thousand adds of one main task the demo account does not hold yet: it
// is filed once and its accept effect plays once (at no turn of the flood do
// two stand).
TEST_F(Flood, AddsOfAKnownTaskPlayOneEffect) {
    start({{"op", 4353}, {"body", {{{"i32", 100005}}, {{"i8", 4}}, {{"i8", 1}}, {{"i32", 0}}, {{"i16", 0}}}}}, 10000);
    auto tasks = rt::find<TaskProxy>();
    ASSERT_TRUE(tasks);
    size_t most = 0;
    flood(10000, [&] {
        most = std::max(most, countBelow(*main, [](const rt::DisplayObject& o) {
                            auto* effect = dynamic_cast<const EffectSprite*>(&o);
                            return effect && effect->url() == "accepttask";
                        }));
    });
    EXPECT_EQ(
        std::count_if(tasks->tasks().begin(), tasks->tasks().end(), [](const TaskVOPtr& t) { return t->id == 100005; }),
        1);
    EXPECT_EQ(most, 1u) << "the new task's effect, and no other";
}

// Ten thousand adds of one world buff: one icon of it (the demo's own
// world buffs may come beside it).
TEST_F(Flood, AddsOfOneWorldBuffKeepOneIcon) {
    start({{"op", 419}, {"body", {{{"i32", 2}}, {{"i32", 3600}}, {{"i32", 100}}, {{"bool", false}}}}}, 10000);
    auto strip = rt::find<WorldBuffMediator>();
    ASSERT_TRUE(strip && strip->hasView());
    flood(10000);
    EXPECT_EQ(std::count_if(strip->buffList().begin(), strip->buffList().end(),
                            [](const auto& icon) { return icon->data() && icon->data()->id == 2; }),
              1);
}

// Sixteen questions of one unbroken run of 65,535 letters: the wrapped
// alert text lays out without freezing the loop (the figures are recorded)
// and keeps every letter.
TEST_F(Flood, QuestionsOfOneUnbrokenRunOfLetters) {
    const std::string run(65535, 'a');
    start({{"op", 263}, {"body", {{{"text", run}}}}}, 16);
    flood(16);
    size_t alerts = 0;
    for (const auto& c : main->children())
        if (auto* alert = dynamic_cast<Alert*>(c.get())) {
            ++alerts;
            rt::Rect bounds = alert->getBounds(alert);
            EXPECT_GT(bounds.height, 0);
        }
    EXPECT_GE(alerts, 1u);
}

// The fields of a general's record (general id, template, name, level)
// carrying `books` copies of book 6001, then the books it counts.
json generalRecord(int32_t id, int32_t templ, const std::string& name, int32_t level, int32_t books, int32_t bookNum) {
    const json book = {{{"i32", 6001}}, {{"i32", 1}}, {{"i32", 10}}, {{"i32", 0}}, {{"i32", 1}}, {{"bool", false}}};
    json general = {{{"i32", id}}, {{"i32", templ}}, {{"text", name}}};
    for (int32_t v : {level, 0, 100, 400, 500, 14, 12, 11, 10}) general.push_back({{"i32", v}});
    general.push_back({{"i8", 1}});
    for (int i = 0; i < 14; ++i) general.push_back({{"i32", 0}});
    for (int i = 0; i < 3; ++i) general.push_back({{"i8", 0}});
    general.push_back({{"i32", books}});
    general.push_back({{"repeat", books}, {"fields", book}});
    general.push_back({{"i32", bookNum}});
    return general;
}

// One rank list of a hundred ranks of a hundred generals with fifty books
// each (11.7 MB in one frame): the ranks, the generals of a rank and the
// books of a general past their bounds are read past, one line each.
TEST_F(Flood, ARankListOfHalfAMillionBooks) {
    json general = {{{"i8", 0}}, {{"i8", 0}}};  // a recruit's type and mark, then the record
    for (const json& field : generalRecord(1101, 20001, "甲", 6, 50, 50)) general.push_back(field);
    const json rank = {{{"i32", 1}}, {{"bool", true}}, {{"i32", 100}}, {{"repeat", 100}, {"fields", general}}};
    start({{"op", 469}, {"body", {{{"i32", 2}}, {{"i32", 100}}, {{"repeat", 100}, {"fields", rank}}}}}, 1);
    testsupport::TraceCapture traces;
    flood(1);
    auto ranks = rt::find<MilitaryRankProxy>();
    ASSERT_TRUE(ranks);
    auto first = ranks->getMilitaryById(1);
    ASSERT_TRUE(first);
    ASSERT_EQ(first->generals.size(), size_t(MilitaryRankProxy::generalLimit.value()));
    for (const auto& g : first->generals) EXPECT_EQ(gearOf(*g).intelligences.size(), size_t(32));
    EXPECT_EQ(traces.count("rank.maxRanks"), 1u);
    EXPECT_EQ(traces.count("general.maxBooks"), 1u);
    EXPECT_EQ(traces.count("rank.maxGenerals"), 0u) << "one line for the ranks and their generals";
}

// The roster with the player's record carrying half a million books (10.5 MB
// in one frame): the roster keeps the record with general.maxBooks books.
TEST_F(Flood, ARosterRecordOfHalfAMillionBooks) {
    json body = {{{"i32", 4}}, {{"i32", 1}}};
    for (const json& field : generalRecord(1001, 10101, "铁壁指挥官", 12, 500000, 0)) body.push_back(field);
    start({{"op", 283}, {"body", body}}, 1);
    testsupport::TraceCapture traces;
    flood(1);
    auto generals = rt::find<GeneralInfosProxy>();
    ASSERT_TRUE(generals && generals->selfGeneral());
    EXPECT_EQ(gearOf(*generals->selfGeneral()).intelligences.size(), size_t(32));
    EXPECT_EQ(traces.count("general.maxBooks"), 1u);
}

}  // namespace
