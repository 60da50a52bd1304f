// The corps base and boss packets over the wire: the base state (both
// kinds, with and without the worship value, a slot out of range), the
// worship replies, the boss replies (call, cool-down, HP, ranking, own
// damage, result) and the maze limits, and the requests byte for byte,
// with the paid clear of the call cool-down by VIP level and gold.
#include <gtest/gtest.h>

#include <limits>

#include <memory>
#include <string>
#include <vector>

#include "GameLogic/Event/AlertOptions.h"
#include "GameLogic/Event/CorpsBodies.h"
#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/GameConst/EventConst/Corps.h"
#include "GameLogic/GameConst/EventConst/Mall.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/EventConst/Unhandled.h"
#include "GameLogic/GameConst/packet_ops/Corps.h"
#include "GameMvc/Command/ArmyGroup/Net/boss/CorpsBossReplies.h"
#include "GameMvc/Mediator/ArmyGroup/UndergroundMazeMediator.h"
#include "GameMvc/Mediator/fight/ModeResultBoards.h"
#include "GameMvc/Proxy/ArmyGroup/CorpsInfoProxy.h"
#include "GameMvc/Proxy/General/GeneralInfosProxy.h"
#include "NoteRecorder.h"
#include "VO/GeneralCore.h"
#include "VO/PlayerValues.h"
#include "WireFixture.h"
#include "rt/core/Runtime.h"
#include "xmlUtils/GameConfigUtild.h"

namespace {

using hud::Fields;
using hud::Sent;

// Sends hand-built packet bodies to the corps base and boss handlers, then checks the proxy's
// fields, the notes and the requests that come back. The handlers read fields in sequence, so the
// builders here must write them in exactly that order; one field too many or too few shifts all
// that follow. A base state of kind 1 sets all three statue slots, kind 2 changes the slots it
// names. This struct is one filled statue record as statue() writes it, with a zero-based slot.
struct Statue {
    int slot;
    std::string name;
    int count;
    int model;
};

// Writes a filled record: the leading byte 0 tells it from a vacancy, which has 1 there. The
// fields must stay in this order. No test looks at the 99, but the reader has to step over it to
// reach the slot.
Fields& statue(Fields& f, const Statue& s) {
    return f.byte(0).intv(99).intv(s.slot).str(s.name).intv(s.count).intv(s.model);
}
// A vacancy ends after its slot. The reader has to branch on the first byte, or it would take the
// next record's bytes for a name.
Fields& empty(Fields& f, int slot) { return f.byte(1).intv(slot); }

// Records the statue, ranking, own damage and girl notes that the replies cause, and starts with
// the request list drained.
class CorpsBaseWire : public hud::WireTest {
protected:
    void SetUp() override {
        WireTest::SetUp();
        showHud();
        info = rt::find<CorpsInfoProxy>();
        ASSERT_TRUE(info);
        statues = std::make_shared<testsupport::NoteRecorder>(
            std::vector<std::string>{EventConst::CORPS_BOSS_STATUE_INFO_CHANGE, EventConst::CORPS_BOSS_HURTRANK_CHANGE,
                                     EventConst::CORPS_BOSS_SELF_HURT_CHANGE, EventConst::GIRL_SHOW_MSG},
            "CorpsBaseNotes");
        rt::Facade::getInstance().registerMediator(statues);
        requests();
    }
    void feed(uint16_t op, const Fields& body) {
        reply(op, body);
        advance(20);
    }
    // A kind 1 base state with isCall, worship value 150, 3 calls, clear
    // price 20, 3 worships and these records.
    static Fields whole(bool isCall, const std::vector<Statue>& records) {
        Fields f;
        f.intv(1).byte(isCall ? 1 : 0);
        // The worship value is on the wire only when a call is possible. Without it the calls left
        // follow the isCall byte directly.
        if (isCall) f.intv(150);
        f.intv(3).intv(20).intv(3).intv(int(records.size()));
        for (const auto& s : records) statue(f, s);
        return f;
    }
    // Copies the bodies out of the recorder, so the result stays valid after the notes are
    // cleared.
    std::vector<CorpsStatueChange> changes() const {
        std::vector<CorpsStatueChange> out;
        for (const auto* n : statues->named(EventConst::CORPS_BOSS_STATUE_INFO_CHANGE))
            out.push_back(*n->body(EventConst::CORPS_BOSS_STATUE_INFO_CHANGE));
        return out;
    }
    // Writes straight into the own general, and the handlers under test read the values at the
    // next request.
    void setVip(int vip, int gold) {
        auto me = rt::find<GeneralInfosProxy>()->selfGeneral();
        coreOf(*me).vipLevel = vip;
        valuesOf(*me).gold = gold;
    }

    std::shared_ptr<CorpsInfoProxy> info;
    std::shared_ptr<testsupport::NoteRecorder> statues;
};

TEST_F(CorpsBaseWire, AWholeBaseStateFillsTheSlotsAndTheRestAreVacancies) {
    // Two records for three slots: the handler has to fill slot 2 with a vacancy itself, and its
    // rank is still 3.
    feed(2070, whole(true, {{0, "Ace", 5, 10101}, {1, "Bee", 7, 10102}}));
    EXPECT_TRUE(info->isCall);
    EXPECT_EQ(info->myAdoreValue, 150);
    EXPECT_EQ(info->callCount, 3);
    EXPECT_EQ(info->clareCdCash, 20);
    EXPECT_EQ(info->adoreCount, 3);
    // The boss records are there after the first base state, although the body holds nothing about
    // them.
    ASSERT_EQ(info->corpsBoosInfoVos.size(), 3u);
    EXPECT_EQ(info->corpsBoosInfoVos[2]->id, 3);
    ASSERT_TRUE(info->corpsBaseVos);
    const auto& slots = *info->corpsBaseVos;
    EXPECT_EQ(slots[0]->name, "Ace");
    EXPECT_EQ(slots[0]->rank, 1);
    EXPECT_EQ(slots[1]->count, 7);
    EXPECT_EQ(slots[1]->id, 10102);
    EXPECT_TRUE(slots[2]->isNull);
    EXPECT_EQ(slots[2]->id, CorpsBaseCarveVo::VACANCY_MODEL);
    EXPECT_EQ(slots[2]->rank, 3);
    const auto all = changes();
    ASSERT_EQ(all.size(), 1u) << "kind 1 tells once";
    EXPECT_EQ(all[0].kind, CorpsStatueChange::ALL);
    EXPECT_EQ(all[0].statues.size(), 3u);
}

TEST_F(CorpsBaseWire, WithoutACallTheWorshipValueIsNotOnTheWireAndASlotOutOfRangeIsDropped) {
    // Any value other than the default will do here. 42 shows whether the field was left alone or
    // overwritten.
    info->myAdoreValue = 42;
    // Slot 3 is the first one past the end, as slots run from 0 to 2. The bad record stands in
    // front on purpose: its name, count and model must still be consumed, or the record for Ace
    // would be read from the wrong place.
    feed(2070, whole(false, {{3, "Far", 1, 10101}, {0, "Ace", 5, 10101}}));
    EXPECT_FALSE(info->isCall);
    EXPECT_EQ(info->myAdoreValue, 42) << "kept";
    // If the handler expected a worship value here, it would take this 3 for it and then read the
    // price of 20 as the calls left.
    EXPECT_EQ(info->callCount, 3) << "the next field is the calls left";
    EXPECT_EQ(info->adoreCount, 3);
    ASSERT_TRUE(info->corpsBaseVos);
    EXPECT_EQ((*info->corpsBaseVos)[0]->name, "Ace") << "the record after the dropped one is read";
    EXPECT_TRUE((*info->corpsBaseVos)[1]->isNull);
}

TEST_F(CorpsBaseWire, ChangesReplaceOnlyTheSlotsTheyNameAndTellEachOne) {
    feed(2070, whole(true, {{0, "Ace", 5, 10101}, {1, "Bee", 7, 10102}, {2, "Cid", 1, 10101}}));
    // The kind 1 state above already sent its own note, which would otherwise be counted among the
    // changes.
    statues->notes.clear();
    Fields f;
    // Kind 2, no call, 2 calls left, one record. This kind has no clear price and no worships
    // left, so the record count follows the calls directly.
    f.intv(2).byte(0).intv(2).intv(1);
    empty(f, 2);
    feed(2070, f);
    EXPECT_EQ(info->callCount, 2);
    EXPECT_EQ(info->adoreCount, 3) << "kind 2 has no worships";
    const auto& slots = *info->corpsBaseVos;
    EXPECT_EQ(slots[0]->name, "Ace");
    EXPECT_EQ(slots[1]->name, "Bee");
    EXPECT_TRUE(slots[2]->isNull);
    const auto told = changes();
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].kind, CorpsStatueChange::ONE);
    EXPECT_EQ(told[0].statues.at(0)->rank, 3);
}

// The body breaks off after the calls left. Its isCall byte is 1 and yet the proxy keeps false, so
// the handler has to read the whole body before it stores a single field.
TEST_F(CorpsBaseWire, AShortBaseStateChangesNothing) {
    Fields f;
    f.intv(1).byte(1).intv(150).intv(3);
    feed(2070, f);
    EXPECT_FALSE(info->isCall);
    EXPECT_FALSE(info->corpsBaseVos);
}

TEST_F(CorpsBaseWire, WorshipRepliesStoreTheCounts) {
    Fields before;
    // Slot 1 and its new count of 9. The same body is fed twice, before and after the slots exist,
    // and takes effect the second time.
    before.intv(1).intv(9);
    feed(2081, before);
    EXPECT_FALSE(info->corpsBaseVos) << "a count before any base state is ignored";
    feed(2070, whole(true, {{1, "Bee", 7, 10102}}));
    feed(2081, before);
    EXPECT_EQ((*info->corpsBaseVos)[1]->count, 9);
    Fields left;
    left.intv(2);
    feed(2073, left);
    EXPECT_EQ(info->adoreCount, 2);
}

// Slots and counts at the ends of the 32-bit range: the slots are dropped
// before any arithmetic on them, and a count's change is taken in 64 bits.
TEST_F(CorpsBaseWire, NumbersAtTheEndsOfTheRange) {
    constexpr int32_t MOST = std::numeric_limits<int32_t>::max(), LEAST = std::numeric_limits<int32_t>::min();
    // The two bad slots come first again, so the record for Bee shows that reading goes on after
    // them.
    feed(2070, whole(true, {{MOST, "Far", 1, 10101}, {LEAST, "Low", 1, 10101}, {1, "Bee", MOST, 10102}}));
    ASSERT_TRUE(info->corpsBaseVos);
    EXPECT_TRUE((*info->corpsBaseVos)[0]->isNull);
    EXPECT_EQ((*info->corpsBaseVos)[1]->name, "Bee");
    Fields low;
    // The count falls from 2147483647 to -2147483648. The difference is -4294967295, which does
    // not fit into 32 bits.
    low.intv(1).intv(LEAST);
    feed(2081, low);
    EXPECT_EQ((*info->corpsBaseVos)[1]->count, LEAST);
}

TEST_F(CorpsBaseWire, BossRepliesFillTheState) {
    Fields cd;
    cd.byte(0).intv(65);
    // Taken before the reply, because feed moves the clock on by 20 ms. The tolerance of 100 ms
    // below covers that step.
    const double now = double(rt::Runtime::get().getTimer());
    feed(2080, cd);
    EXPECT_FALSE(info->bossFight);
    // The wire holds a duration in seconds and the proxy a point in time in milliseconds: 65 s
    // become now + 65000.
    EXPECT_NEAR(info->baseCd, now + 65000, 100);
    Fields calls;
    calls.intv(4);
    feed(2084, calls);
    EXPECT_EQ(info->callCount, 4);
    Fields adore;
    adore.intv(321);
    feed(2083, adore);
    EXPECT_EQ(info->myAdoreValue, 321);
    Fields present;
    present.intv(4).byte(1);
    feed(2085, present);
    EXPECT_TRUE(info->bossIsAppear) << "kind 4 is safe before the base was ever entered";
    Fields maze;
    // Three different numbers, so a handler that read the fields in another order would fail.
    maze.intv(7).intv(3).intv(12);
    feed(551, maze);
    auto mazes = rt::find<UndergroundMazeMediator>();
    ASSERT_TRUE(mazes) << "registered at start";
    EXPECT_EQ(mazes->fightMax, 7);
    EXPECT_EQ(mazes->nextArmyLevel, 3);
    EXPECT_EQ(mazes->nextMax, 12);
}

// Checks the share text on its own first, then through the ranking reply and the own damage reply.
TEST_F(CorpsBaseWire, SharesOfTheBossTotal) {
    struct Case {
        int damage, total;
        const char* share;
    } cases[] = {{0, 10000, "0.1%"}, {1234, 10000, "12.3%"}, {10000, 10000, "100.0%"}, {500, 0, "0%"}};
    for (const auto& c : cases) EXPECT_EQ(corpsboss::shareText(c.damage, c.total), c.share) << c.damage;

    Fields rank;
    // The boss total comes first and then the number of rows. The damages run from 1000 down to
    // 400, so the first share is 1000 of 10000, or 10.0%.
    rank.intv(10000).intv(7);
    for (int i = 0; i < 7; ++i) rank.str("P" + std::to_string(i)).intv(1000 - i * 100);
    feed(577, rank);
    const auto* ranking =
        statues->named(EventConst::CORPS_BOSS_HURTRANK_CHANGE).at(0)->body(EventConst::CORPS_BOSS_HURTRANK_CHANGE);
    ASSERT_EQ(ranking->rows.size(), 7u);
    EXPECT_EQ(ranking->rows[6].place, 7);
    EXPECT_EQ(ranking->rows[6].name, "P6");
    EXPECT_EQ(ranking->rows[0].share, "10.0%");
    Fields none;
    none.intv(10000).intv(0);
    feed(578, none);
    const auto* self =
        statues->named(EventConst::CORPS_BOSS_SELF_HURT_CHANGE).at(0)->body(EventConst::CORPS_BOSS_SELF_HURT_CHANGE);
    // Own damage of 0 shows 0%, where shareText would give 0.1% for the same numbers, so the 578
    // handler has to treat zero as a case of its own.
    EXPECT_EQ(self->share, "0%") << "no own damage";
}

TEST_F(CorpsBaseWire, TheResultGoesIntoTheWorldBossBoard) {
    Fields f;
    // The ranking comes first, here with a single row, and the result of the fight follows it in
    // the same body. The win byte opens the second part.
    f.intv(1).intv(1).intv(10101).str("Ace").intv(900).intv(30);
    f.byte(1).str("Ace").intv(900).intv(1).intv(30).intv(50).intv(20).intv(10000);
    screens->notes.clear();
    feed(579, f);
    auto board = rt::find<WorldBossResultBoardMediator>();
    ASSERT_TRUE(board);
    ASSERT_EQ(board->rankDatas.size(), 1u);
    EXPECT_EQ(board->rankDatas[0]->hurt, 900);
    EXPECT_TRUE(board->win);
    EXPECT_EQ(board->lastKill, "Ace");
    EXPECT_EQ(board->bossTotalLife, 10000);
    // The reply opens the board exactly once. The notes were cleared just before it, so earlier
    // windows do not count.
    EXPECT_EQ(screens->count(EventConst::SHOW_UI), 1u);
}

TEST_F(CorpsBaseWire, TheGirlSaysOneOfHerLinesWithTheName) {
    Fields f;
    f.byte(1).str("Ace");
    feed(1060, f);
    const auto said = statues->named(EventConst::GIRL_SHOW_MSG);
    ASSERT_EQ(said.size(), 1u);
    const std::string line = *said[0]->body(EventConst::GIRL_SHOW_MSG);
    // Either line may come up, so both are accepted. The name has to be filled in at a different
    // place in each.
    EXPECT_TRUE(line == "Ace又来军团基地了!" || line == "欢迎Ace回到军团基地") << line;
    Fields other;
    other.byte(2);
    feed(1060, other);
    // The notes are not cleared in between, so a count still at 1 means the second reply added
    // nothing.
    EXPECT_EQ(statues->named(EventConst::GIRL_SHOW_MSG).size(), 1u) << "other kinds say nothing";
}

TEST_F(CorpsBaseWire, RequestsByteForByte) {
    send(PacketConst::CORPS_BOSS_ENTER_INFO_S);
    send(PacketConst::CORPS_BOSS_ADORE_SELF_INFO_S, CorpsAdoreChoice{1, 1});
    // The cast matters: the body's type has to be the one the note is declared with.
    send(PacketConst::CORPS_SELF_CALL_BOSS_TIME_S, int32_t(2));
    advance(20);
    // The requests are compared as an ordered list, each with its complete body. The slot goes out
    // zero-based and comes before the option.
    EXPECT_EQ(requests(), (std::vector<Sent>{Sent{2070, Fields()}, Sent{2073, Fields().intv(1).intv(1)},
                                             Sent{2084, Fields().intv(2)}}));
}

// Three cases around the two conditions. The VIP level is checked first, so a player below the
// gate gets the VIP alert even with plenty of gold.
TEST_F(CorpsBaseWire, ClearingTheCoolDownByVipLevelAndGold) {
    info->clareCdCash = 20;
    const int gate = GameConfigUtild::corpsBaseCdVipLevel();
    struct Case {
        int vip, gold;
        bool confirm;  // the question shows (else a VIP or a recharge alert)
        bool vipAlert;
    } cases[] = {{gate - 1, 1000, false, true}, {gate, 10, false, false}, {gate, 20, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.vip * 1000 + c.gold);
        setVip(c.vip, c.gold);
        screens->notes.clear();
        send(PacketConst::CORPS_BOSS_CLEAR_CD_S);
        advance(20);
        EXPECT_TRUE(requests().empty()) << "nothing goes before a yes";
        const auto alerts = screens->named(EventConst::SHOW_ALERT);
        ASSERT_EQ(alerts.size(), 1u);
        const AlertOptions* alert = alerts[0]->body(EventConst::SHOW_ALERT);
        if (c.vipAlert) {
            EXPECT_EQ(alert->desc, GameConfigUtild::corpsBaseCdVipLevelMsg());
            ASSERT_TRUE(alert->noFun);
            // On the VIP alert it is the no button that leads to the recharge, so the test calls
            // noFun here.
            alert->noFun();
            advance(20);
            EXPECT_EQ(screens->count(EventConst::RECHARGE_EVENT), 1u);
        } else if (c.confirm) {
            EXPECT_NE(alert->desc.find("20"), std::string::npos) << alert->desc;
            ASSERT_TRUE(alert->targetBtn);
            // std::get throws if targetBtn holds another alternative than int32_t, so this checks
            // the type along with the value.
            EXPECT_EQ(std::get<int32_t>(*alert->targetBtn), 19);
            alert->yesFun();
            advance(20);
            // The clear goes out under the same number as the cool-down reply, without a body, and
            // not before yesFun has run.
            EXPECT_EQ(requests(), (std::vector<Sent>{Sent{2080, Fields()}}));
        } else {
            EXPECT_NE(alert->desc.find("20"), std::string::npos) << "the recharge prompt names the price";
        }
    }
}

}  // namespace
