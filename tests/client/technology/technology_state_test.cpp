// The energy transform's state: the study and claim requests byte for
// byte, the init (op 258) and level (op 259) replies from byte fixtures and
// what TechnologyProxy holds after them, rows the table lacks, short
// bodies, and the affordability check of a new balance.
#include "TechnologyFixture.h"
#include "VO/PlayerValues.h"

namespace technology {
namespace {

using hud::Sent;

// The body is one mode byte, then a four-byte id with its low byte first. STUDY is 1, CLAIM is 2
// and STUDY_AUTO is 3.
TEST_F(TechnologyTest, TheStudyAndClaimRequestsWriteTheModeAndTheIdUnlessClaiming) {
    proxy->lvUp(1, TechnologyProxy::STUDY);
    // The four bytes of this id differ, so a wrong byte order shows: 0x01020304 must leave as 04
    // 03 02 01.
    proxy->lvUp(0x01020304, TechnologyProxy::STUDY_AUTO);
    // A claim stops after the mode byte. Even a zero id may not be written, or the body would be
    // five bytes long.
    proxy->lvUp(0, TechnologyProxy::CLAIM);
    EXPECT_EQ(requests(), (std::vector<Sent>{{OP_LEVEL, {0x01, 0x01, 0x00, 0x00, 0x00}},
                                             {OP_LEVEL, {0x03, 0x04, 0x03, 0x02, 0x01}},
                                             {OP_LEVEL, {0x02}}}));
}

// Runs one reply shape through states 0, 1 and 2. The rows are the same each time, so the list
// grows from six to seven through the award alone.
TEST_F(TechnologyTest, TheInitFillsTheListWithDerivedFlagsAndReadsTheAwardOnlyPastStateZero) {
    struct Case {
        int state;
        bool award;
    };
    for (const Case c : {Case{0, false}, Case{1, true}, Case{2, true}}) {
        SCOPED_TRACE(c.state);
        std::vector<Row> rows = sixRows();
        rows[2].cost = 6000;     // more than the votes
        rows[3].progress = 100;  // full: the table's max of (4, 1) is 100
        reply(OP_INIT, init(c.state, rows, 777, 1, 4000, true));
        ASSERT_EQ(proxy->technologyList.size(), c.award ? 7u : 6u);
        // Despite its name this field holds the state number, 0 to 2, not a flag.
        EXPECT_EQ(proxy->isTotalLv, uint32_t(c.state));
        EXPECT_EQ(proxy->battlePower, 777);
        EXPECT_TRUE(proxy->isOpenAuto) << "the last boolean, after the award when there is one";
        // technologies() leaves the award out: it returns six entries even when technologyList
        // holds seven.
        const auto shown = proxy->technologies();
        ASSERT_EQ(shown.size(), 6u);
        EXPECT_EQ(shown[0]->currentProgress, 20u);
        EXPECT_EQ(shown[0]->cost, 100u);
        EXPECT_EQ(shown[0]->maxProgress, 100u);
        EXPECT_TRUE(shown[0]->isOpen) << "gate 3 is below the furthest gate 5";
        EXPECT_FALSE(shown[1]->isOpen) << "gate 5 is not passed yet";
        EXPECT_TRUE(shown[0]->moneyIsEnough);
        EXPECT_FALSE(shown[2]->moneyIsEnough);
        // Row 3 has progress 100 against a maximum of 100, while row 0 stands at 20 and so is not
        // full.
        EXPECT_TRUE(shown[3]->isMax);
        EXPECT_FALSE(shown[0]->isMax);
        if (c.award) {
            ASSERT_TRUE(proxy->finalAward());
            EXPECT_EQ(proxy->technologyList[6], proxy->finalAward()) << "the award follows the technologies";
            EXPECT_TRUE(proxy->finalAward()->isFinalAward());
            // States 1 and 2 expect the same text, so the description does not depend on whether
            // the award has been claimed.
            EXPECT_EQ(proxy->finalAward()->desc, "六项科技全部完成,可领取终奖&终奖已领取");
            EXPECT_EQ(proxy->awardFinalCost, 4000);
        } else {
            EXPECT_FALSE(proxy->finalAward());
        }
    }
}

// A repeated init replaces the list: the six technologies stay first.
TEST_F(TechnologyTest, ASecondInitReplacesTheList) {
    // This first list holds seven entries with the award. The second reply has state 0 and two
    // rows, so leftovers of either kind would show.
    reply(OP_INIT, init(1, sixRows(), 10, 1, 50));
    reply(OP_INIT, init(0, {{1, 2, 5, 10}, {3, 1, 0, 10}}, 20));
    EXPECT_EQ(ids(), (std::vector<uint32_t>{1, 3}));
    EXPECT_EQ(proxy->technologyList[0]->level, 2u);
    EXPECT_FALSE(proxy->finalAward());
}

TEST_F(TechnologyTest, RowsTheTableLacksAreReadAndSkipped) {
    // Two rows have no table entry: id 99, and id 2 at level 9. A row is looked up by id and level
    // together, so a known id is not enough.
    reply(OP_INIT, init(0, {{1, 1, 0, 10}, {99, 1, 7, 7}, {2, 9, 0, 0}, {3, 1, 0, 10}}, 55, 1, 0, true));
    EXPECT_EQ(ids(), (std::vector<uint32_t>{1, 3}));
    EXPECT_EQ(proxy->battlePower, 55) << "the fields after the skipped rows are read in place";
    EXPECT_TRUE(proxy->isOpenAuto);
}

TEST_F(TechnologyTest, AShortBodyChangesNothing) {
    reply(OP_INIT, init(0, sixRows(), 10));
    // This copies the list of pointers, so the later comparison checks that the same objects stand
    // in the same order. It does not compare their fields.
    const auto kept = proxy->technologyList;
    // State 2 and battle power 99 differ from the held 0 and 10, so a reader that stored values
    // before finding the body short would be caught.
    nettest::Bytes cut = init(2, sixRows(), 99, 1, 50);
    cut.resize(cut.size() - 3);
    reply(OP_INIT, cut);
    reply(OP_LEVEL, hud::Fields().byte(1).byte(1).intv(1).intv(2));
    reply(OP_LEVEL, hud::Fields().byte(2).byte(3).intv(1));
    EXPECT_EQ(proxy->technologyList, kept);
    EXPECT_EQ(proxy->isTotalLv, 0u);
    EXPECT_EQ(proxy->battlePower, 10);
}

// Unlike an init, which carries the award in states 1 and 2, a level reply brings it in state 1
// only. State 2 therefore leaves six entries.
TEST_F(TechnologyTest, AStudyReplacesTheEntryInItsPlaceAndOnlyStateOneBringsTheAward) {
    struct Case {
        int state;
        size_t size;
    };
    for (const Case c : {Case{0, 6}, Case{1, 7}, Case{2, 6}}) {
        SCOPED_TRACE(c.state);
        // Each round starts again from six entries without an award, so the size checked below
        // comes from the level reply alone.
        reply(OP_INIT, init(0, sixRows(), 10));
        const TechnologyVOPtr old = proxy->technologyList[2];
        reply(OP_LEVEL, studied({3, 2, 150, 6000}, 321, c.state, 1, 900));
        ASSERT_EQ(proxy->technologyList.size(), c.size);
        const TechnologyVOPtr now = proxy->technologyList[2];
        EXPECT_NE(now, old) << "a new object for the new level";
        EXPECT_EQ(now->id, 3u);
        EXPECT_EQ(now->level, 2u);
        // The row gives id 3, level 2, progress 150 and cost 6000. The maximum of 300 is not in it
        // and comes from the table for the new level.
        EXPECT_EQ(now->maxProgress, 300u);
        EXPECT_EQ(now->currentProgress, 150u);
        EXPECT_FALSE(now->isMax);
        EXPECT_TRUE(now->isOpen);
        EXPECT_FALSE(now->moneyIsEnough);
        EXPECT_EQ(proxy->battlePower, 321);
        EXPECT_EQ(proxy->isTotalLv, uint32_t(c.state));
        if (c.state == 1) {
            ASSERT_TRUE(proxy->finalAward());
            EXPECT_EQ(proxy->awardFinalCost, 900);
        }
    }
}

TEST_F(TechnologyTest, ARefusedStudyChangesNoState) {
    reply(OP_INIT, init(0, sixRows(), 10));
    // Pointer equality is the point here: a refusal may not even swap an entry for an equal new
    // one.
    const auto kept = proxy->technologyList;
    reply(OP_LEVEL, refused());
    EXPECT_EQ(proxy->technologyList, kept);
    EXPECT_EQ(proxy->battlePower, 10);
}

TEST_F(TechnologyTest, AClaimUpdatesHeldRowsAppendsNewOnesAndMarksTheAwardClaimed) {
    reply(OP_INIT, init(1, sixRows(), 10, 1, 50));
    const TechnologyVOPtr first = proxy->technologyList[0];
    // Set by hand, since progress 80 would not give this flag. If it survives, the claim left the
    // flags alone.
    first->isMax = true;
    // 150 lies between the new costs of 120 and 200, so one reply must give both answers for
    // affordability.
    valuesOf(*player).armyVotes = 150;
    reply(OP_LEVEL, claimed({{1, 2, 80, 120}, {2, 1, 0, 200}, {3, 2, 9, 9}, {77, 1, 0, 0}}, 999));
    EXPECT_EQ(proxy->technologyList[0], first) << "a held id keeps its object";
    EXPECT_EQ(first->level, 1u) << "and its level";
    EXPECT_TRUE(first->isMax) << "and its flags";
    EXPECT_EQ(first->currentProgress, 80u);
    EXPECT_EQ(first->cost, 120u);
    EXPECT_TRUE(first->moneyIsEnough);
    EXPECT_FALSE(proxy->technologyList[1]->moneyIsEnough);
    EXPECT_EQ(proxy->technologyList.size(), 7u) << "every id was held; 77 is in no table row";
    EXPECT_EQ(proxy->battlePower, 999);
    EXPECT_EQ(proxy->isTotalLv, 2u);
    ASSERT_TRUE(proxy->finalAward()) << "the claim keeps the award's entry";

    reply(OP_INIT, init(0, {{1, 1, 0, 10}}, 10));
    // Id 4 has a table row at level 1, so it is added at the end; id 77 above had none and was
    // dropped.
    reply(OP_LEVEL, claimed({{4, 1, 30, 40}}, 5));
    EXPECT_EQ(ids(), (std::vector<uint32_t>{1, 4})) << "an id not held is appended";
    EXPECT_EQ(proxy->technologyList[1]->currentProgress, 30u);
}

TEST_F(TechnologyTest, ANewBalanceFlipsAffordabilityWithoutAPacket) {
    reply(OP_INIT, init(0, sixRows(), 10));
    // The rows cost 100 each. 99 votes must fail and 100 must pass, which fixes the test as
    // balance >= cost.
    valuesOf(*player).armyVotes = 99;
    proxy->checkMoney(*player);
    for (const auto& t : proxy->technologyList) EXPECT_FALSE(t->moneyIsEnough);
    valuesOf(*player).armyVotes = 100;
    proxy->checkMoney(*player);
    for (const auto& t : proxy->technologyList) EXPECT_TRUE(t->moneyIsEnough) << "a balance equal to the cost";
}

TEST_F(TechnologyTest, TheVipPacketIsDropped) {
    reply(OP_INIT, init(0, sixRows(), 10));
    reply(OP_VIP, hud::Fields().intv(5));
    EXPECT_EQ(proxy->technologyList.size(), 6u);
    // Dropping the packet also means sending nothing in answer to it.
    EXPECT_TRUE(requests().empty());
}

}  // namespace
}  // namespace technology
