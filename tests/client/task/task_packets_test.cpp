// The task protocol over a recording connection: the four requests byte for
// byte (the give-up asking first where it must), and the six replies fed as
// frames: filing, counts, extra blocks, unknown ids and short bodies, the
// lists each reply leaves, the notifications it sends and the effects.
#include <gtest/gtest.h>

#include "GameLogic/Event/AlertOptions.h"
#include "GameLogic/Event/TaskBodies.h"
#include "GameLogic/GameConst/EventConst/Hud.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/EventConst/Story.h"
#include "GameLogic/GameConst/packet_ops/Story.h"
#include "GameMvc/Command/task/net/S_GiveUpTaskCmd.h"
#include "GameMvc/Proxy/General/GeneralInfosProxy.h"
#include "GameMvc/Proxy/mapGate/MapGateProxy.h"
#include "GameMvc/Proxy/task/TaskProxy.h"
#include "VO/GeneralCore.h"
#include "WireFixture.h"
#include "view/newScene/EffectSprite.h"

namespace hud {
namespace {

// Tasks of the shipped task table: 100001 (one target, kind 3), 100003 (two
// targets, kind 8).
constexpr int32_t FIRST = 100001, THIRD = 100003, UNKNOWN = 999;

// An extra block with nothing behind its kind. Kind 2 is followed by two shorts and an int, kind 3
// by five ints, as the tests below write them out. The same Fields comes back, so a call can be
// chained or stand alone.
Fields& extraNone(Fields& f) { return f.byte(0).byte(0); }  // short kind 0

// A short as two bytes.
Fields& shortv(Fields& f, int16_t v) { return f.byte(v & 0xff).byte((v >> 8) & 0xff); }

// Fixture with the HUD up and a recorder on four notifications. A test sends a request or feeds a
// reply, then looks at the store, the recorder and the stage. The store starts without tasks,
// which the short-body test counts on.
class TaskPackets : public WireTest {
protected:
    void SetUp() override {
        WireTest::SetUp();
        showHud();
        // The result is thrown away on purpose: reading the requests empties the record, so
        // nothing sent during start-up can upset a test's exact comparison.
        requests();
        store = rt::find<TaskProxy>();
        ASSERT_TRUE(store);
        // Level 12 and map gate 5 are what the tracker measures a task's nLevel and nGate against.
        coreOf(*rt::find<GeneralInfosProxy>()->selfGeneral()).lv = 12;
        rt::find<MapGateProxy>()->maxNote = 5;
        notes = std::make_shared<NoteLog>(
            std::vector<std::string>{EventConst::UPDATA_NPC_TASK_STATE, EventConst::TASK_AUTO_CHECK,
                                     EventConst::TASK_TOP_GUIDE_CHANGE, EventConst::TASK_SEARCH_FOR_START},
            "TaskPacketNotes");
        // Registered last, so the recorder hears nothing of the HUD's start and begins empty.
        rt::Facade::getInstance().registerMediator(notes);
    }
    // The ids of one type's list, in list order. typeList returns null for a type without a list
    // and the result is dereferenced unchecked, so pass a type that has one.
    std::vector<int32_t> ids(const TaskProxy::TypeLists& map, int32_t type) const {
        std::vector<int32_t> out;
        for (const auto& t : *TaskProxy::typeList(map, type)) out.push_back(t->id);
        return out;
    }
    // The effects on the stage, in tree order, with their place.
    std::vector<std::string> effects() const {
        std::vector<std::string> out;
        collect(*main, out);
        return out;
    }
    // Walks the display tree depth first. An effect is tested for before the container branch, so
    // it is recorded and not entered. The position checks sit here, so a call of effects() also
    // fails the test when an effect is off the middle of the stage width or not at y 275.
    static void collect(const rt::DisplayObjectContainer& node, std::vector<std::string>& out) {
        for (int i = 0; i < node.numChildren(); ++i) {
            auto child = node.getChildAt(i);
            if (auto* e = dynamic_cast<EffectSprite*>(child.get())) {
                EXPECT_EQ(e->x(), double(GameConst::STAGE_WIDTH >> 1));
                EXPECT_EQ(e->y(), 275);
                out.push_back(e->url());
            } else if (auto* c = dynamic_cast<rt::DisplayObjectContainer*>(child.get())) {
                collect(*c, out);
            }
        }
    }
    std::shared_ptr<TaskProxy> store;
    std::shared_ptr<NoteLog> notes;
};

}  // namespace

TEST_F(TaskPackets, TheRequestsByteForByte) {
    send(PacketConst::TASK_ADD_S, FIRST);
    send(PacketConst::TASK_COMPLETE_S, FIRST);
    send(PacketConst::TASK_SECKILL_S, 7);
    // 100001 is 0x000186A1, so with the low byte first the body reads A1 86 01 00. The comparison
    // also fixes the sending order and that nothing else went out.
    EXPECT_EQ(requests(), (std::vector<Sent>{{4353, {0xA1, 0x86, 0x01, 0x00}},
                                             {4354, {0xA1, 0x86, 0x01, 0x00}},
                                             {4359, {0x07, 0x00, 0x00, 0x00}}}));
}

TEST_F(TaskPackets, GivingUpAsksFirstForACompleteTaskOrProgressOnKinds1To24) {
    struct Case {
        int32_t state, kind, count;
        bool asks;
    };
    // State 2 asks whatever the kind and count. Otherwise it takes a count above 0 and a kind from
    // 1 to 24: kind 24 with count 1 asks, while kind 25 with count 1, kind 0 with count 5 and kind
    // 3 with count 0 do not.
    const std::vector<Case> cases = {
        {4, 3, 0, false}, {4, 24, 1, true}, {4, 25, 1, false}, {4, 1, 1, true}, {2, 30, 0, true}, {1, 0, 5, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.state << " " << c.kind << " " << c.count);
        auto t = std::make_shared<TaskVO>();
        t->id = FIRST;
        t->name = "登陆诺曼底";
        t->state = c.state;
        auto g = std::make_shared<TaskTargetVO>();
        g->type = c.kind;
        g->count = c.count;
        t->targets = {g};
        // Drops the alert of the previous case, so the count below belongs to this case alone.
        screens->notes.clear();
        send(PacketConst::TASK_DROP_S, t);
        const auto alerts = screens->bodies(EventConst::SHOW_ALERT);
        ASSERT_EQ(alerts.size(), c.asks ? 1u : 0u);
        // While the question is open nothing may have been sent; calling yesFun stands for the
        // player's consent. Both paths then meet at the same check of exactly one request.
        if (c.asks) {
            EXPECT_TRUE(requests().empty());
            EXPECT_NE(alerts[0].desc.find("登陆诺曼底"), std::string::npos);
            EXPECT_TRUE(alerts[0].isMask && alerts[0].hasNoBtn);
            alerts[0].yesFun();
        }
        EXPECT_EQ(requests(), (std::vector<Sent>{{4355, {0xA1, 0x86, 0x01, 0x00}}}));
    }
}

TEST_F(TaskPackets, TheTaskListFilesAcceptedAndOfferedEntries) {
    // A task held offered stays in the offered list when the list names it
    // accepted; an unknown id is read whole and skipped; counts beyond the
    // targets are dropped; kind 3 sets the quality values.
    Fields offer;
    // An offered list is a short count, then an id and an extra block per entry.
    shortv(offer, 1).intv(THIRD);
    extraNone(offer);
    reply(4357, offer);
    ASSERT_TRUE(store->getTaskById(THIRD));
    notes->notes.clear();
    Fields list;
    // Layout: an int, a short count of accepted entries, those entries, then a second counted list
    // laid out like the offered list. An accepted entry is id, state byte, target count byte, that
    // many ints and an extra block.
    list.intv(0);
    shortv(list, 3);
    list.intv(UNKNOWN).byte(4).byte(1).intv(9);
    shortv(list, 3).intv(1).intv(2).intv(3).intv(4).intv(5);  // kind 3 of the unknown id, read and dropped
    // Three counts for a task with two targets: 1 and 0 are stored, the 7 has no target to go to
    // but must still be read, or the next entry would start in the wrong place.
    list.intv(THIRD).byte(4).byte(3).intv(1).intv(0).intv(7);
    extraNone(list);
    list.intv(FIRST).byte(4).byte(1).intv(0);
    // The five values land in quality, rJunpiao, rExploit, rExp and dcGold, in that order.
    shortv(list, 3).intv(2).intv(40).intv(50).intv(60).intv(70);
    // The offered part holds one unknown id with a kind 2 block, which is likewise read through
    // and leaves no task.
    shortv(list, 1).intv(UNKNOWN);
    shortv(list, 2).byte(1).byte(0).byte(2).byte(0).intv(1);
    reply(4358, list);
    auto third = store->getTaskById(THIRD), first = store->getTaskById(FIRST);
    ASSERT_TRUE(third && first);
    EXPECT_EQ(store->getTaskById(UNKNOWN), nullptr);
    EXPECT_EQ(third->state, 4);
    EXPECT_EQ(ids(store->m_taskTypes(), 1), std::vector<int32_t>{THIRD}) << "a known task keeps its list";
    EXPECT_EQ(ids(store->y_taskTypes(), 1), std::vector<int32_t>{FIRST}) << "a new one is filed accepted";
    EXPECT_EQ(third->targets[0]->count, 1);
    EXPECT_EQ(third->targets[1]->count, 0);
    EXPECT_EQ(first->quality(), 2);
    EXPECT_EQ(first->rJunpiao, 40);
    EXPECT_EQ(first->rExploit, 50);
    EXPECT_EQ(first->rExp, 60);
    EXPECT_EQ(first->dcGold, 70);
    EXPECT_EQ(notes->count(EventConst::TASK_TOP_GUIDE_CHANGE), 1u);
}

TEST_F(TaskPackets, AShortBodyChangesNothing) {
    Fields add;
    add.intv(FIRST).byte(4).byte(1).intv(1);
    extraNone(add);
    const nettest::Bytes whole = add;
    // Each body stops inside a field or before a required one: the first lacks the last byte of
    // its extra kind, the second ends one byte into a target count, the last stops after the
    // state. A reply must be read to its end before the store, the flag or a notification is
    // touched.
    const std::vector<std::pair<uint16_t, nettest::Bytes>> shorts = {
        {4353, nettest::Bytes(whole.begin(), whole.end() - 1)},
        {4356, nettest::Bytes(whole.begin(), whole.begin() + 7)},
        {4354, {0xA1, 0x86}},
        {4355, {0xA1}},
        {4357, {0x01, 0x00, 0xA1, 0x86, 0x01, 0x00, 0x02, 0x00, 0x01}},
        {4358, {0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0xA1, 0x86, 0x01, 0x00, 0x04}},
    };
    for (const auto& [op, body] : shorts) {
        reply(op, body);
        EXPECT_TRUE(store->tasks().empty()) << op;
        EXPECT_FALSE(store->justCompleteTask) << op;
    }
    EXPECT_TRUE(notes->notes.empty());
}

TEST_F(TaskPackets, TheOfferedListReplacesTheOfferedTasksAndLeavesAcceptedOnes) {
    Fields add;
    add.intv(FIRST).byte(4).byte(0);
    extraNone(add);
    reply(4353, add);
    ASSERT_TRUE(store->getTaskById(FIRST));
    Fields offer;
    // This entry names a task already accepted. Its loop values are taken over, yet its state
    // stays 4 and it does not enter the offered list.
    shortv(offer, 2).intv(FIRST);
    shortv(offer, 2);
    shortv(offer, 2);
    shortv(offer, 10).intv(0);  // kind 2: pass 2 of 10, a loop reward id the table lacks
    offer.intv(THIRD);
    extraNone(offer);
    reply(4357, offer);
    auto first = store->getTaskById(FIRST);
    EXPECT_EQ(first->state, 4) << "an accepted task keeps its state";
    EXPECT_EQ(first->maxLoop, 10);
    EXPECT_EQ(ids(store->m_taskTypes(), 1), std::vector<int32_t>{THIRD});
    notes->notes.clear();
    // A count of zero is a valid body: it empties the offered list and still sends the refresh.
    Fields none;
    reply(4357, shortv(none, 0));
    EXPECT_EQ(store->getTaskById(THIRD), nullptr);
    // The refresh's command runs (and makes the tracker choose) before the
    // recorder hears the refresh itself.
    EXPECT_EQ(notes->order(), (std::vector<std::string>{"TASK_TOP_GUIDE_CHANGE", "UPDATA_NPC_TASK_STATE"}));
}

TEST_F(TaskPackets, AcceptanceMovesAnOfferedTaskAndRefreshesOnAChangeOfDisplayState) {
    Fields offer;
    shortv(offer, 2).intv(FIRST);
    extraNone(offer);
    offer.intv(THIRD);
    extraNone(offer);
    reply(4357, offer);
    notes->notes.clear();
    Fields add;
    add.intv(THIRD).byte(4).byte(0);
    // The same block in an offered list would set maxLoop to 9; in an acceptance it leaves maxLoop
    // at 0, though its bytes have to be consumed.
    shortv(add, 2).byte(1).byte(0).byte(9).byte(0).intv(0);  // kind 2: read, not applied
    reply(4353, add);
    auto third = store->getTaskById(THIRD);
    EXPECT_EQ(third->maxLoop, 0);
    EXPECT_TRUE(third->newUpdataMark);
    EXPECT_EQ(ids(store->m_taskTypes(), 1), std::vector<int32_t>{FIRST});
    EXPECT_EQ(ids(store->y_taskTypes(), 1), std::vector<int32_t>{THIRD});
    EXPECT_EQ(effects(), std::vector<std::string>{"accepttask"});
    EXPECT_EQ(notes->count(EventConst::UPDATA_NPC_TASK_STATE), 1u);
    EXPECT_EQ(notes->bodies(EventConst::TASK_AUTO_CHECK), std::vector<int32_t>{2});

    notes->notes.clear();
    Fields again;
    again.intv(THIRD).byte(1).byte(0);
    extraNone(again);
    reply(4353, again);  // 4 to 1: the same display state
    EXPECT_TRUE(notes->notes.empty());
    EXPECT_EQ(effects().size(), 1u) << "an unchanged task plays no effect";
    Fields changed;
    // State 2 displays differently from state 1, so the refresh goes out again, but the effect
    // still on the stage keeps a second one from starting.
    changed.intv(THIRD).byte(2).byte(0);
    extraNone(changed);
    reply(4353, changed);  // another display state while the first effect still plays
    EXPECT_EQ(notes->count(EventConst::UPDATA_NPC_TASK_STATE), 1u);
    EXPECT_EQ(effects().size(), 1u) << "one accept effect at a time";
    notes->notes.clear();

    // Filed by hand, so the reply finds a held task of type 5. Going from 0 to 4 would refresh a
    // main task; for this type it stays silent.
    auto corps = std::make_shared<TaskVO>();
    corps->id = 5001;
    corps->type = 5;
    corps->state = 0;
    store->addTask(corps);
    Fields corpsAdd;
    corpsAdd.intv(5001).byte(4).byte(0);
    extraNone(corpsAdd);
    reply(4353, corpsAdd);
    EXPECT_TRUE(notes->notes.empty()) << "a corps task: no effect, no refresh";
    EXPECT_EQ(effects().size(), 1u);
}

TEST_F(TaskPackets, TheHandInSetsTheFlagWhichTheNextListClearsOffTheCity) {
    Fields add;
    add.intv(FIRST).byte(2).byte(1).intv(1);
    extraNone(add);
    reply(4353, add);
    reply(4354, Fields().intv(FIRST));
    EXPECT_EQ(store->getTaskById(FIRST), nullptr);
    EXPECT_TRUE(store->justCompleteTask);
    EXPECT_EQ(effects().back(), "completetask");
    reply(4354, Fields().intv(UNKNOWN));  // not held: the flag, the effect and the refresh all the same
    notes->notes.clear();
    Fields offer;
    shortv(offer, 1).intv(100002);
    extraNone(offer);
    reply(4357, offer);
    EXPECT_FALSE(store->justCompleteTask);
    EXPECT_EQ(notes->count(EventConst::TASK_AUTO_CHECK), 0u) << "no city: no check";

    // The flag was cleared by the list above, so it is set again to run the same offer inside the
    // city. There the check follows and yields a search for NPC 1001 on behalf of task 100002.
    store->justCompleteTask = true;
    enterCity();
    reply(4357, offer);
    EXPECT_EQ(notes->bodies(EventConst::TASK_AUTO_CHECK), std::vector<int32_t>{2});
    EXPECT_EQ(notes->bodies(EventConst::TASK_SEARCH_FOR_START), (std::vector<TaskSearchBody>{{1, 1001, 100002, 0}}));

    reply(4355, Fields().intv(100002));
    EXPECT_EQ(store->getTaskById(100002), nullptr);
}

TEST_F(TaskPackets, ProgressFilesAnUnknownTaskAcceptedAndRefreshes) {
    Fields update;
    // A progress body is id, state, target count and counts, with no extra block behind them. The
    // task is not held yet, so it is created and filed by state 2, which puts it in the accepted
    // list.
    update.intv(FIRST).byte(2).byte(1).intv(1);
    reply(4356, update);
    auto first = store->getTaskById(FIRST);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->state, 2);
    EXPECT_EQ(first->targets[0]->count, 1);
    EXPECT_EQ(ids(store->y_taskTypes(), 1), std::vector<int32_t>{FIRST});
    EXPECT_EQ(notes->count(EventConst::UPDATA_NPC_TASK_STATE), 1u);
}

}  // namespace hud
