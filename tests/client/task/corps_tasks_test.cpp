// Corps tasks over a recording connection: the corps list (op 4361) and
// the five kinds of the change reply (op 4362) from byte fixtures, the
// change and bookmark requests (ops 4362, 4363) byte for byte, the quality
// raise's gates and price, and the task board's link grammar and button
// rule as tables.
#include <gtest/gtest.h>

#include "GameLogic/Event/AlertOptions.h"
#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/Event/TaskBodies.h"
#include "GameLogic/GameConst/EventConst/Hud.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/EventConst/Story.h"
#include "GameLogic/GameConst/packet_ops/Mall.h"
#include "GameLogic/GameConst/packet_ops/Story.h"
#include "GameMvc/Command/task/ArmyGroupTaskUpgradeQuality.h"
#include "GameMvc/Mediator/task/TaskBoardLinks.h"
#include "GameMvc/Mediator/task/TaskBoardMediator.h"
#include "GameMvc/Proxy/General/GeneralInfosProxy.h"
#include "GameMvc/Proxy/task/TaskProxy.h"
#include "VO/GeneralCore.h"
#include "VO/task/TaskTargetVO.h"
#include "WireFixture.h"
#include "tool/StringTool.h"
#include "xmlUtils/GameConfigUtild.h"
#include "xmlUtils/InfoXmlUtild.h"
#include "xmlUtils/TaskAramGroupDataXmlUtild.h"

namespace hud {
namespace {

// OP_CHANGE serves both directions with different layouts: the tests build the reply with a short
// kind, while the request they expect carries the kind as a single byte.
constexpr uint16_t OP_LIST = 4361, OP_CHANGE = 4362, OP_FAVORITE = 4363;
constexpr int32_t CARGO = 500001, ESCORT = 500002;  // corps tasks of the shipped table (10 and 3 to do)

// Shared setup for the tests that need a live HUD and task store. Replies go in as bytes and
// change the store; the log records the notes sent on the way, and requests() gives the bytes that
// went out. A test can therefore check state, notes and traffic separately.
class CorpsTasks : public WireTest {
protected:
    void SetUp() override {
        WireTest::SetUp();
        showHud();
        // The result is dropped on purpose: whatever showing the HUD sent must not turn up in a
        // later exact comparison of requests.
        requests();
        store = rt::find<TaskProxy>();
        ASSERT_TRUE(store);
        // The log is built from a fixed list of note names. A test that checks another note needs
        // its name added here, or a count of 0 would prove nothing.
        notes = std::make_shared<NoteLog>(
            std::vector<std::string>{
                EventConst::UPDATA_NPC_TASK_STATE, EventConst::SHOW_RECHARGE_ALERT, EventConst::SHOW_ALERT,
                EventConst::HIDE_UI, EventConst::SYSTEM_MESSAGE_ADD, EventConst::ADD_FAVORITE_EVENT,
                EventConst::DIRECT_COMPLETE_TASK, EventConst::TASK_UPGRADE_QUITY, EventConst::TASK_SEARCH_FOR_START,
                PacketConst::TASK_CORPS_CHANGE_S.name, PacketConst::TASK_COMPLETE_S.name,
                PacketConst::RAISE_ASSASSINATION_TASK_QUALITY_S.name, PacketConst::ADD_TO_FAVORITES_S.name},
            "CorpsNotes");
        rt::Facade::getInstance().registerMediator(notes);
        // The discount is static and outlives a test. 10000 ten-thousandths is full price, so
        // tests start from undiscounted prices unless they set their own; TearDown puts back 0,
        // the value that stands for not set.
        TaskAramGroupDataXmlUtild::discount = 10000;
    }
    void TearDown() override {
        TaskAramGroupDataXmlUtild::discount = 0;
        // The name has to be the one given to the log in SetUp, since removal goes by name.
        rt::Facade::getInstance().removeMediator("CorpsNotes");
        WireTest::TearDown();
    }
    // Returns a copy of the type 5 list, so a result kept by a test still shows the old membership
    // after a later reply. The task objects themselves are shared. A null list from the store
    // reads as empty.
    std::vector<TaskVOPtr> corps() const {
        const auto* list = TaskProxy::typeList(store->y_taskTypes(), 5);
        return list ? *list : std::vector<TaskVOPtr>{};
    }
    // Writes the level straight into the player's own general, with no reply involved, so the next
    // raise is judged by it.
    void setVip(int32_t level) { coreOf(*rt::find<GeneralInfosProxy>()->selfGeneral()).vipLevel = level; }
    // One filled slot of the corps list.
    static Fields& slot(Fields& f, int32_t id, int16_t quality, int32_t count) {
        // The leading 0 marks a filled slot; an empty one is a lone byte 1 with no fields after
        // it. Returning the same buffer lets a caller chain that byte directly.
        return f.byte(0).intv(id).shortv(quality).intv(count);
    }

    std::shared_ptr<TaskProxy> store;
    std::shared_ptr<NoteLog> notes;
};

}  // namespace

// The list replaces every corps task: an empty slot files nothing, a count
// at the target's maximum files a complete task, a pair the table lacks is
// skipped with its fields read; a short body changes nothing.
TEST_F(CorpsTasks, TheCorpsListFromBytes) {
    // A first list leaves ESCORT held at quality 1 with count 0, so the second list has something
    // to replace. Without it, the test could not tell replacing from adding.
    Fields first;
    first.byte(1).byte(0).intv(1);
    slot(first, ESCORT, 1, 0);
    reply(OP_LIST, first);
    ASSERT_EQ(corps().size(), 1u);

    Fields list;
    // The 4 counts slots, not tasks: CARGO, an empty slot, an unknown id and ESCORT. Two tasks
    // should result.
    list.byte(1).byte(0).intv(4);
    slot(list, CARGO, 1, 10).byte(1);
    // The unknown id sits before ESCORT deliberately. If its quality and count were not read past,
    // ESCORT would be decoded from the wrong offset and the checks on it would fail.
    slot(list, 4242, 1, 3);
    slot(list, ESCORT, 2, 1);
    notes->clear();
    reply(OP_LIST, list);
    auto held = corps();
    ASSERT_EQ(held.size(), 2u);
    auto cargo = store->getTaskById(CARGO);
    auto escort = store->getTaskById(ESCORT);
    ASSERT_TRUE(cargo && escort);
    EXPECT_EQ(cargo->state, 2) << "10 of 10";
    EXPECT_EQ(cargo->targets.front()->count, 10);
    EXPECT_EQ(escort->state, 1);
    EXPECT_EQ(escort->quality(), 2);
    EXPECT_EQ(escort->targets.front()->count, 1);
    // One update covers the whole list, however many tasks it files.
    EXPECT_EQ(notes->count(EventConst::UPDATA_NPC_TASK_STATE), 1u);

    Fields shortBody;
    // Two slots are announced, but the second ends after its id. The first slot is complete and
    // would put CARGO at 1 of 10, so finding it still in state 2 shows that nothing is applied
    // until the whole body has been read.
    shortBody.byte(1).byte(0).intv(2);
    slot(shortBody, CARGO, 1, 1).byte(0).intv(ESCORT);
    reply(OP_LIST, shortBody);
    EXPECT_EQ(corps().size(), 2u);
    EXPECT_EQ(store->getTaskById(CARGO)->state, 2);
    EXPECT_EQ(notes->count(EventConst::UPDATA_NPC_TASK_STATE), 1u);
}

// The five kinds of the change reply, each followed by the mark refresh;
// unknown tasks are skipped and an unknown kind only refreshes.
TEST_F(CorpsTasks, TheFiveKindsOfTheChangeReply) {
    // Kind 1 adds tasks: a short count of 3, then an id and a short quality for each. CARGO
    // appears twice, with qualities 1 and 3.
    reply(OP_CHANGE, Fields().shortv(1).shortv(3).intv(CARGO).shortv(1).intv(4242).shortv(1).intv(CARGO).shortv(3));
    auto held = corps();
    ASSERT_EQ(held.size(), 1u) << "an id already held is replaced; the unknown pair is skipped";
    EXPECT_EQ(held[0]->state, 1);
    EXPECT_EQ(held[0]->quality(), 3) << "the later record of the id";
    EXPECT_EQ(notes->count(EventConst::UPDATA_NPC_TASK_STATE), 1u);

    // Kind 3 sets progress from pairs of id and count. 10 reaches CARGO's maximum, which moves it
    // from state 1 to 2.
    reply(OP_CHANGE, Fields().shortv(3).shortv(2).intv(CARGO).intv(10).intv(4242).intv(1));
    auto cargo = store->getTaskById(CARGO);
    EXPECT_EQ(cargo->state, 2);
    reply(OP_CHANGE, Fields().shortv(3).shortv(1).intv(CARGO).intv(4));
    EXPECT_EQ(cargo->state, 2) << "a lower count leaves a complete task complete";
    EXPECT_EQ(cargo->targets.front()->count, 4);

    // Kind 4 carries only an id, not the new quality, so the client adds one itself: 3 becomes 4
    // here.
    const int32_t quality = cargo->quality();
    reply(OP_CHANGE, Fields().shortv(4).intv(CARGO));
    EXPECT_EQ(cargo->quality(), quality + 1);
    reply(OP_CHANGE, Fields().shortv(4).intv(4242));

    // Kind 2 removes the task; repeating it with an unknown id must be harmless.
    reply(OP_CHANGE, Fields().shortv(2).intv(CARGO));
    EXPECT_TRUE(corps().empty());
    reply(OP_CHANGE, Fields().shortv(2).intv(4242));
    EXPECT_TRUE(corps().empty());

    // Kind 9 is outside the five. With the list already empty, the refresh is the only effect
    // these two replies can show.
    reply(OP_CHANGE, Fields().shortv(9));
    reply(OP_CHANGE, Fields().shortv(5));
    EXPECT_TRUE(corps().empty());
    // The log is not cleared in this test, so this is a running total: nine well-formed replies so
    // far, one refresh each, including those that named only unknown tasks.
    EXPECT_EQ(notes->count(EventConst::UPDATA_NPC_TASK_STATE), 9u);

    // Two records are announced and one is present. Unlike an unknown kind, a short body does not
    // even refresh, so the total stays at 9.
    reply(OP_CHANGE, Fields().shortv(1).shortv(2).intv(CARGO).shortv(1));
    EXPECT_TRUE(corps().empty()) << "a short body changes nothing";
    EXPECT_EQ(notes->count(EventConst::UPDATA_NPC_TASK_STATE), 9u);
}

// A raise from 4 reaches 5 even without a table row for it, and then
// offers no further raise.
TEST_F(CorpsTasks, ARaiseFromFourReachesTheTop) {
    Fields list;
    list.byte(0).byte(0).intv(1);
    slot(list, CARGO, 4, 0);
    reply(OP_LIST, list);
    reply(OP_CHANGE, Fields().shortv(4).intv(CARGO));
    auto cargo = store->getTaskById(CARGO);
    EXPECT_EQ(cargo->quality(), 5);
    setVip(20);
    notes->clear();
    send(EventConst::TASK_UPGRADE_QUITY, TaskKindBody{4, CARGO});
    EXPECT_TRUE(notes->bodies(EventConst::SHOW_RECHARGE_ALERT).empty());
    // The held task is also put to the button rule, which has to agree with the request path: at
    // quality 5 there is neither a prompt nor a rise button.
    EXPECT_FALSE(TaskBoardLinks::buttonsFor(0, *cargo, 20, {}).rise);
}

// The requests: the change writes a byte kind and an int id; the bookmark
// request has an empty body.
TEST_F(CorpsTasks, TheRequestsByteForByte) {
    // 500001 is 0x0007A121, written low byte first as 21 A1 07 00 after the one-byte kind.
    send(PacketConst::TASK_CORPS_CHANGE_S, TaskKindBody{2, CARGO});
    send(PacketConst::ADD_TO_FAVORITES_S);
    EXPECT_EQ(requests(), (std::vector<Sent>{{OP_CHANGE, {0x02, 0x21, 0xA1, 0x07, 0x00}}, {OP_FAVORITE, {}}}));
}

// The raise: the VIP gate first, then nothing for a task the store lacks or
// at the top quality, then the price prompt and the confirmation, whose
// yes asks for kind 4.
TEST_F(CorpsTasks, TheRaiseGoesThroughItsGates) {
    Fields list;
    list.byte(0).byte(0).intv(1);
    slot(list, CARGO, 2, 0);
    reply(OP_LIST, list);
    // Empties the record of sent requests so the final comparison sees only what the raise sends.
    requests();
    // The need must be above 0, or the level one below it would be negative and the refusal would
    // test nothing real.
    const int32_t needed = GameConfigUtild::corpsTaskQualityVipLevel();
    ASSERT_GT(needed, 0);
    setVip(needed - 1);
    notes->clear();
    // The task is held and at quality 2, so the VIP level is the one thing that can refuse it.
    send(EventConst::TASK_UPGRADE_QUITY, TaskKindBody{4, CARGO});
    auto alerts = notes->bodies(EventConst::SHOW_ALERT);
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].desc, GameConfigUtild::corpsTaskQualityVipLevelMsg());
    EXPECT_EQ(alerts[0].noLableId, 2703);
    EXPECT_TRUE(notes->bodies(EventConst::SHOW_RECHARGE_ALERT).empty());

    setVip(needed);
    notes->clear();
    // With the level now sufficient, silence here comes from the missing task and not from the VIP
    // gate.
    send(EventConst::TASK_UPGRADE_QUITY, TaskKindBody{4, 4242});
    EXPECT_TRUE(notes->bodies(EventConst::SHOW_ALERT).empty());
    EXPECT_TRUE(notes->bodies(EventConst::SHOW_RECHARGE_ALERT).empty());

    TaskAramGroupDataXmlUtild::discount = 8000;
    send(EventConst::TASK_UPGRADE_QUITY, TaskKindBody{4, CARGO});
    auto prompts = notes->bodies(EventConst::SHOW_RECHARGE_ALERT);
    ASSERT_EQ(prompts.size(), 1u);
    // This division drops fractions while price() rounds up. They agree when the table value is a
    // multiple of 5: 25 gives 20 both ways, but 26 gives 20 here and 21 there.
    const int32_t price = TaskAramGroupDataXmlUtild::getMoney(1, 2) * 8000 / 10000;
    EXPECT_EQ(prompts[0].needed, price);
    EXPECT_EQ(prompts[0].message, InfoXmlUtild::getClientInfo(21007));
    // Clearing first means that the alert found next can only be the confirmation opened by the
    // prompt's action.
    notes->clear();
    prompts[0].action();
    alerts = notes->bodies(EventConst::SHOW_ALERT);
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].targetBtn, std::optional<AlertOptions::TodayKey>(int32_t(8)));
    EXPECT_EQ(alerts[0].desc, StringTool::replace(InfoXmlUtild::getClientInfo(484), "{p}", std::to_string(price)));
    ASSERT_TRUE(alerts[0].yesFun);
    // Accepting the price prompt alone must send nothing; the request waits for the yes.
    EXPECT_TRUE(requests().empty());
    alerts[0].yesFun();
    EXPECT_EQ(requests(), (std::vector<Sent>{{OP_CHANGE, {0x04, 0x21, 0xA1, 0x07, 0x00}}}));
}

// The price: the discount in ten-thousandths, rounded up; a discount not
// set yet counts as full price.
TEST(CorpsTaskPrice, ScaledAndRoundedUp) {
    struct Case {
        int32_t table;
        uint32_t discount;
        int32_t price;
    };
    // 26 at 8000 is 20.8 and becomes 21, and 1 at 1 is a tiny fraction that still costs 1. A table
    // price of 0 stays 0, so rounding up never charges for a free raise.
    for (const Case& c : {Case{25, 8000, 20}, Case{26, 8000, 21}, Case{25, 0, 25}, Case{25, 10000, 25},
                          Case{0, 8000, 0}, Case{1, 1, 1}, Case{50, 5000, 25}})
        EXPECT_EQ(ArmyGroupTaskUpgradeQuality::price(c.table, c.discount), c.price) << c.table << " x " << c.discount;
}

// Every link hides the board first, then acts by its kind.
TEST_F(CorpsTasks, TheLinkGrammar) {
    // Pairs a link with one note it must send besides the hiding of the board.
    struct Case {
        std::string link;
        std::string note;
    };
    const std::vector<Case> cases{
        {"event:1and1001and100001", EventConst::TASK_SEARCH_FOR_START},
        {"event:2and30105and100004and1", EventConst::TASK_SEARCH_FOR_START},
        {"event:collectand100004", EventConst::ADD_FAVORITE_EVENT},
        {"event:condition", EventConst::SYSTEM_MESSAGE_ADD},
        {"event:DIRECT_COMPLETE_TASKand100001and30", EventConst::DIRECT_COMPLETE_TASK},
        {"event:10and500001", EventConst::TASK_UPGRADE_QUITY},
        {"event:11and500001", PacketConst::TASK_CORPS_CHANGE_S.name},
        {"event:12and700001", PacketConst::RAISE_ASSASSINATION_TASK_QUALITY_S.name},
        {"event:13and100001", PacketConst::TASK_COMPLETE_S.name},
        {"event:xandyand", EventConst::TASK_SEARCH_FOR_START},
    };
    auto task = std::make_shared<TaskVO>();
    task->id = 100001;
    // A level need this high gives the condition link an unmet requirement to report.
    task->nLevel = 999;
    for (const Case& c : cases) {
        notes->clear();
        TaskBoardLinks::follow(c.link, task);
        const auto names = notes->order();
        // Stops the test before the first entry is read from an empty log. It asks for at least
        // two notes because the collect link sends three.
        ASSERT_GE(names.size(), 2u) << c.link;
        EXPECT_EQ(names[0], EventConst::HIDE_UI) << c.link;
        EXPECT_EQ(notes->count(c.note), 1u) << c.link;
    }
    // The prefix is dropped and the rest is split at each "and"; the first field selects the
    // action.
    EXPECT_EQ(TaskBoardLinks::fields("event:2and30105and100004and1"),
              (std::vector<std::string>{"2", "30105", "100004", "1"}));

    notes->clear();
    TaskBoardLinks::follow("event:2and30105and100004and1", task);
    EXPECT_EQ(notes->bodies(EventConst::TASK_SEARCH_FOR_START).back(), (TaskSearchBody{2, 30105, 100004, 1}));
    notes->clear();
    TaskBoardLinks::follow("event:1and1001and100001", task);
    EXPECT_EQ(notes->bodies(EventConst::TASK_SEARCH_FOR_START).back(), (TaskSearchBody{1, 1001, 100001, 0}))
        << "a missing gate face reads 0";
    notes->clear();
    TaskBoardLinks::follow("event:xandyand", task);
    EXPECT_EQ(notes->bodies(EventConst::TASK_SEARCH_FOR_START).back(), (TaskSearchBody{}))
        << "fields that are not numbers read 0";
    notes->clear();
    TaskBoardLinks::follow("event:11and500001", task);
    // The link's 11 is not the wire kind: it is translated to kind 2, the removal.
    EXPECT_EQ(notes->bodies(PacketConst::TASK_CORPS_CHANGE_S).back(), (TaskKindBody{2, 500001}));
    notes->clear();
    TaskBoardLinks::follow("event:10and500001", task);
    // Link 10 becomes kind 4 but goes out as the upgrade note, not as a direct request, so the VIP
    // gate and the price prompt still apply.
    EXPECT_EQ(notes->bodies(EventConst::TASK_UPGRADE_QUITY).back(), (TaskKindBody{4, 500001}));
    notes->clear();
    TaskBoardLinks::follow("event:condition", task);
    EXPECT_EQ(notes->bodies(EventConst::SYSTEM_MESSAGE_ADD).back(),
              StringTool::replace(InfoXmlUtild::getClientInfo(492), "{x}", "999"))
        << "the level need is named first";
    notes->clear();
    TaskBoardLinks::follow("event:collectand100004", task);
    EXPECT_EQ(notes->order(), (std::vector<std::string>{EventConst::HIDE_UI, EventConst::ADD_FAVORITE_EVENT,
                                                        PacketConst::ADD_TO_FAVORITES_S.name}));
}

// The four buttons by tab, type, display state, quality and VIP level.
TEST(TaskBoardButtons, ByTabTypeStateQualityAndVip) {
    using B = TaskBoardLinks::Buttons;
    // The rows below show each need at work: 2 for raising a corps task, 3 for raising an
    // assassination task, and 4 for the second button on an assassination task.
    const TaskBoardLinks::VipNeeds needs{2, 3, 4};
    struct Case {
        int32_t tab, type, id, state, quality, vip;
        B shown;
    };
    // Rows come in near pairs that differ in one input, to pin the edge. A corps task at VIP 2
    // gets the raise and at VIP 1 gets nothing; an assassination task at VIP 4 loses only the
    // raise when its quality goes from 1 to 5. Tab 1 shows no button even where tab 0 would.
    const std::vector<Case> cases{
        {1, 1, 100001, 4, 1, 9, B{}},
        {0, 1, 100001, 4, 1, 0, B{true, false, false, false}},
        {0, 2, 100001, 1, 1, 0, B{true, false, false, false}},
        {0, 1, 100001, 2, 1, 0, B{}},
        {0, 1, 100001, 3, 1, 0, B{true, false, false, false}},
        {0, 1, TaskProxy::MEET_MORVANE_TASK_ID, 4, 1, 0, B{}},
        {0, 1, TaskProxy::COLLECT_GAME_TASK_ID, 4, 1, 0, B{}},
        {0, 5, 500001, 2, 1, 0, B{false, false, false, true}},
        {0, 7, 700001, 2, 1, 9, B{false, false, false, true}},
        {0, 5, 500001, 4, 1, 2, B{false, false, true, false}},
        {0, 5, 500001, 4, 1, 1, B{}},
        {0, 5, 500001, 4, 5, 9, B{}},
        {0, 7, 700001, 4, 1, 3, B{false, false, true, false}},
        {0, 7, 700001, 4, 1, 4, B{false, true, true, false}},
        {0, 7, 700001, 4, 5, 4, B{false, true, false, false}},
        {1, 5, 500001, 2, 1, 9, B{}},
    };
    for (const Case& c : cases) {
        // A fresh task for each row keeps one row's values from leaking into the next.
        TaskVO task;
        task.type = c.type;
        task.id = c.id;
        task.state = c.state;
        task.setQuality(c.quality);
        EXPECT_EQ(TaskBoardLinks::buttonsFor(c.tab, task, c.vip, needs), c.shown)
            << "tab " << c.tab << " type " << c.type << " state " << c.state << " q " << c.quality << " vip " << c.vip;
    }
}

}  // namespace hud
