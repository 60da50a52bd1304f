// The gene transform's state over a recording connection: the two requests
// (ops 403, 407) byte for byte, the capacity replies (ops 400 to 407) from
// byte fixtures through the client's dispatch and registry, what the store
// holds after them and what the gene tab is asked to do, affordability, and
// short bodies.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameMvc/Proxy/General/GeneralInfosProxy.h"
#include "GameMvc/Proxy/potential/GeneTab.h"
#include "GameMvc/Proxy/potential/PotentialProxy.h"
#include "TraceCapture.h"
#include "VO/GeneralVOPtr.h"
#include "VO/PlayerValues.h"
#include "WireFixture.h"
#include "tool/TxtDataToArray.h"
#include "xmlUtils/PotentialTreeXmlUtild.h"

namespace hud {
namespace {

// 405 is the 0x0195 that a trace line below names, and 0x0110 is op 272, the player-value update.
constexpr uint16_t OP_VIP_UP = 400, OP_INIT = 401, OP_UPDATE = 402, OP_OPEN = 403, OP_GETABLE = 404, OP_GET = 405,
                   OP_POINT_REQUEST = 406, OP_AWARD = 407, OP_UPDATE_SELF = 0x0110;

// The gene tab as the replies see it: what they ask of it, in order.
class RecordingGeneTab : public rt::Mediator, public GeneTab {
public:
    // Registers under the gene tab's own name, so a lookup by that name finds this recorder.
    RecordingGeneTab() : rt::Mediator(GeneTab::NAME) {}
    // Tests clear the view flag to play a tab that is registered but not on screen.
    bool hasView() const override { return view; }
    void update() override { calls.push_back("update"); }
    void success() override { calls.push_back("success"); }
    bool view = true;
    // Update and success share one log, so their order can be checked as well as their number.
    std::vector<std::string> calls;
};

// One node as the packets carry it, in this field order: a short, an int and a short, 8 bytes
// together.
struct Node {
    int16_t id;
    int32_t value;
    int16_t level;
};
// Each value is ten times the id, so a value that lands in the wrong slot is noticed.
const std::vector<Node> kSixAtLevelOne = {{1, 10, 1}, {2, 20, 1}, {3, 30, 1}, {4, 40, 1}, {5, 50, 1}, {6, 60, 1}};

// Writes the count byte and then the nodes, and returns the same builder so that the caller can
// chain the next field.
Fields& nodes(Fields& f, const std::vector<Node>& list) {
    f.byte(int(list.size()));
    for (const Node& n : list) f.shortv(n.id).intv(n.value).shortv(n.level);
    return f;
}

// Op 401: state, nodes, power, the award cost (state not 0), auto flag.
nettest::Bytes init(int state, const std::vector<Node>& list, int32_t power, int32_t cost, bool autoFlag) {
    Fields f;
    f.byte(state);
    nodes(f, list).intv(power);
    // Written for any state but 0, unlike in op 403 below, where only state 1 has a cost. With two
    // nodes and state 1 the body is 1 + 1 + 16 + 4 + 4 + 1 = 27 bytes.
    if (state != 0) f.intv(cost);
    return f.byte(autoFlag ? 1 : 0);
}

// Op 403: state, nodes, power, the award cost (state 1).
nettest::Bytes study(int state, const std::vector<Node>& list, int32_t power, int32_t cost = 0) {
    Fields f;
    f.byte(state);
    nodes(f, list).intv(power);
    // State 2 ends after the power. A reader that expected a cost for each state but 0 would run
    // past the end here.
    if (state == 1) f.intv(cost);
    return f;
}

// Runs replies against the store that the client's registry created, with a recorder in the tab's
// place. Each test starts with 500 votes, no pending requests and an empty trace.
class Potential : public WireTest {
protected:
    void SetUp() override {
        // The base set-up comes first, because the lookups below need what it registers.
        WireTest::SetUp();
        proxy = rt::find<PotentialProxy>();
        // A fatal failure here also skips the test body, so no test runs with a null store.
        ASSERT_TRUE(proxy) << "the registry registers the store";
        player = rt::find<GeneralInfosProxy>()->selfGeneral();
        valuesOf(*player).armyVotes = 500;
        // The name has to be free before the recorder takes it, so a tab registered earlier is
        // removed.
        rt::Facade::getInstance().removeMediator(GeneTab::NAME);
        tab = std::make_shared<RecordingGeneTab>();
        rt::Facade::getInstance().registerMediator(tab);
        // Drops whatever the set-up has sent; otherwise the request test would compare those
        // frames too.
        requests();
        // The capture exists before SetUp runs, so lines written during set-up are discarded here.
        trace.clear();
    }
    std::vector<int32_t> ids() const {
        std::vector<int32_t> out;
        // An empty entry shows as -99, an id no test expects, so a hole in the list fails the
        // comparison instead of crashing. The award shows as 0.
        for (const auto& entry : proxy->potentialList) out.push_back(entry ? entry->id : -99);
        return out;
    }
    // Returns the log and empties it, so each check covers only the calls since the one before.
    // Tests also call it just to forget the calls of a preparing init.
    std::vector<std::string> calls() { return std::exchange(tab->calls, {}); }

    testsupport::TraceCapture trace;
    std::shared_ptr<PotentialProxy> proxy;
    std::shared_ptr<RecordingGeneTab> tab;
    PlayerVOPtr player;
};

}  // namespace

// The mode is the last argument but the first int on the wire: 1 for STUDY_AUTO and 0 for
// STUDY_ONCE, then the slot and the value.
TEST_F(Potential, TheRequestsWriteTypeSlotAndValueAndAnEmptyAward) {
    proxy->study(4, 37, PotentialProxy::STUDY_AUTO);
    proxy->study(1, 3, PotentialProxy::STUDY_ONCE);
    proxy->award();
    EXPECT_EQ(requests(), (std::vector<Sent>{{OP_OPEN, Fields().intv(1).intv(4).intv(37)},
                                             {OP_OPEN, Fields().intv(0).intv(1).intv(3)},
                                             {OP_AWARD, {}}}));
}

// The store's own list operations: nodes go before a held award, a
// replacement keeps the slot, the award is held once.
TEST_F(Potential, TheListKeepsSlotsAndOneAwardLast) {
    auto make = [](int32_t id, int32_t value) {
        auto r = std::make_shared<PotentialTreeVo>();
        r->id = id;
        r->value = value;
        return r;
    };
    proxy->addPotentialVO(make(1, 0));
    proxy->addPotentialVO(make(2, 0));
    proxy->setFinalAward(make(0, 0));
    // The award is already held when node 3 arrives, so the node has to go in before it: 1, 2, 3,
    // 0.
    proxy->addPotentialVO(make(3, 0));
    EXPECT_EQ(ids(), (std::vector<int32_t>{1, 2, 3, 0}));
    // Has the same id as the held award but is another object, so the identity check below tells a
    // replacement from an ignored call.
    const auto award = make(0, 1);
    proxy->setFinalAward(award);
    EXPECT_EQ(ids(), (std::vector<int32_t>{1, 2, 3, 0}));
    EXPECT_EQ(proxy->finalAward(), award);

    const auto second = make(2, 9);
    EXPECT_TRUE(proxy->replaceVO(2, second));
    EXPECT_EQ(proxy->node(2), second);
    // A replacement for something not held returns false and adds nothing.
    EXPECT_FALSE(proxy->replaceVO(7, make(7, 1)));
    EXPECT_EQ(ids(), (std::vector<int32_t>{1, 2, 3, 0}));
    // The list has four entries, but the award is not counted.
    EXPECT_EQ(proxy->nodeCount(), 3u);
    // Slots count from 1, so 0 names none.
    EXPECT_FALSE(proxy->node(0));
    EXPECT_FALSE(proxy->node(4)) << "the award is no node";

    // Replaces the whole list, the held award included.
    proxy->setNodes({make(5, 0)});
    EXPECT_EQ(ids(), std::vector<int32_t>{5});
    EXPECT_FALSE(proxy->finalAward());
}

TEST_F(Potential, TheInitReplyAtStateZeroHoldsSixNodesInSlotOrderAndNoAward) {
    reply(OP_INIT, init(0, {{3, 30, 1}, {1, 10, 1}, {2, 20, 2}, {4, 40, 1}, {5, 50, 1}, {6, 60, 1}}, 1234, 0, true));
    EXPECT_EQ(proxy->potentialState, 0);
    EXPECT_EQ(ids(), (std::vector<int32_t>{3, 1, 2, 4, 5, 6})) << "slots follow the packet, not the ids";
    EXPECT_EQ(proxy->nodeCount(), 6u);
    EXPECT_FALSE(proxy->finalAward());
    EXPECT_EQ(proxy->battlePower, 1234);
    EXPECT_TRUE(proxy->isOpenAuto) << "the flag is read last, right after the power";

    // The third slot holds id 2 at level 2, the one node above level 1. Its fields therefore show
    // whether the row was chosen by id and level or by slot.
    const auto third = proxy->node(3);
    const auto row = PotentialTreeXmlUtild::getPotentialVO(2, 2);
    ASSERT_TRUE(third && row);
    EXPECT_EQ(third->id, 2);
    EXPECT_EQ(third->value, 20) << "the packet's value";
    EXPECT_EQ(third->name, row->name);
    EXPECT_EQ(third->cost, row->cost) << "the level selects the row";
    EXPECT_EQ(third->maxValue, row->maxValue);
    EXPECT_EQ(third->addValue, row->addValue);
    EXPECT_NE(third, row) << "a record of its own";
    // An init only redraws; the success sequence belongs to op 403.
    EXPECT_EQ(calls(), (std::vector<std::string>{"update"}));
}

TEST_F(Potential, AnyStateButZeroReadsTheAwardCostAndHoldsTheAwardOnce) {
    for (int state : {1, 2}) {
        reply(OP_INIT, init(state, kSixAtLevelOne, 99, 3000, false));
        EXPECT_EQ(proxy->potentialState, state);
        EXPECT_EQ(ids(), (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 0})) << "a second init replaces the list";
        ASSERT_TRUE(proxy->finalAward());
        // Six nodes fill indexes 0 to 5, so the award is at index 6.
        EXPECT_EQ(proxy->finalAward(), proxy->potentialList[6]);
        EXPECT_EQ(proxy->finalAward()->valueList.size(), 6u);
        EXPECT_EQ(proxy->finalAwardCost, 3000);
        EXPECT_EQ(proxy->battlePower, 99);
        EXPECT_FALSE(proxy->isOpenAuto);
    }
    // Fewer than six nodes: the award stands right after them.
    reply(OP_INIT, init(1, {{1, 10, 1}, {2, 20, 1}}, 5, 700, false));
    // The award's place is not fixed at index 6: with two nodes it is at index 2.
    EXPECT_EQ(ids(), (std::vector<int32_t>{1, 2, 0}));
    EXPECT_EQ(proxy->nodeCount(), 2u);
    EXPECT_FALSE(proxy->node(3)) << "nothing past the nodes is a node";
    ASSERT_TRUE(proxy->finalAward());
    EXPECT_EQ(proxy->finalAwardCost, 700);
    EXPECT_TRUE(trace.lines().empty());
}

TEST_F(Potential, InjectionRepliesReplaceANodeInItsSlotAndOfferTheAwardAtStateOne) {
    reply(OP_INIT, init(0, kSixAtLevelOne, 100, 0, false));
    calls();
    // A copy of the pointers, so the comparisons below tell an untouched record from one rebuilt
    // with equal values.
    const auto before = proxy->potentialList;

    reply(OP_OPEN, study(0, {{4, 77, 2}}, 150));
    EXPECT_EQ(ids(), (std::vector<int32_t>{1, 2, 3, 4, 5, 6}));
    // Index 3, the slot of node 4, is left out; the other five must still be the same objects.
    for (size_t i : {0u, 1u, 2u, 4u, 5u}) EXPECT_EQ(proxy->potentialList[i], before[i]) << "slot " << i + 1;
    const auto fourth = proxy->node(4);
    EXPECT_NE(fourth, before[3]);
    EXPECT_EQ(fourth->value, 77);
    EXPECT_EQ(fourth->cost, PotentialTreeXmlUtild::getPotentialVO(4, 2)->cost) << "the new level's row";
    EXPECT_EQ(fourth->maxValue, PotentialTreeXmlUtild::getPotentialVO(4, 2)->maxValue);
    EXPECT_EQ(proxy->battlePower, 150);
    EXPECT_EQ(calls(), (std::vector<std::string>{"update", "success"}));

    // The reply that ends the injections: the award becomes entry 6, once.
    for (int round = 0; round < 2; ++round) {
        // The second round repeats the reply while the award is already held, and the list must
        // not grow to eight entries.
        reply(OP_OPEN, study(1, {{6, 250, 2}}, 300, 4000));
        EXPECT_EQ(proxy->potentialState, 1);
        EXPECT_EQ(ids(), (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 0}));
        EXPECT_EQ(proxy->finalAwardCost, 4000);
        EXPECT_EQ(calls(), (std::vector<std::string>{"update", "success"}));
    }

    // State 2 carries no cost: the body ends after the power, and the tab
    // redraws without the success sequence.
    reply(OP_OPEN, study(2, {}, 310));
    EXPECT_EQ(proxy->potentialState, 2);
    EXPECT_EQ(proxy->battlePower, 310);
    // Still the cost from the last state 1 reply, since this one brought none.
    EXPECT_EQ(proxy->finalAwardCost, 4000);
    EXPECT_EQ(calls(), (std::vector<std::string>{"update"}));
    EXPECT_TRUE(trace.lines().empty());
}

TEST_F(Potential, UnknownNodesAndRowsTheTableLacks) {
    // A pair without a row keeps its slot, full at its value.
    reply(OP_INIT, init(0, {{1, 10, 1}, {9, 33, 1}, {2, 20, 9}}, 0, 0, false));
    EXPECT_EQ(ids(), (std::vector<int32_t>{1, 9, 2}));
    EXPECT_EQ(proxy->node(2)->value, 33);
    // With no row to give a cap, the packet's value serves as the cap too, so 33 of 33 reads as
    // full.
    EXPECT_EQ(proxy->node(2)->maxValue, 33);
    EXPECT_EQ(proxy->node(3)->maxValue, 20);
    // One line names both misses, an unknown id (9) and a known id at a level without a row (2 at
    // 9).
    EXPECT_EQ(trace.count("R_CapacityInitCmd: potentials (id/level) 9/1 2/9 have no row in config/gentransform.txt"),
              1u);

    // An injection reply's node whose id is not held is dropped.
    const auto before = proxy->potentialList;
    trace.clear();
    // Potential 5 has a row but is not among the held 1, 9 and 2, and id 0 matches no node either.
    reply(OP_OPEN, study(0, {{5, 50, 1}, {0, 1, -1}}, 7));
    EXPECT_EQ(proxy->potentialList, before);
    // Dropping the nodes does not stop the read; the power after them is still taken.
    EXPECT_EQ(proxy->battlePower, 7);
    EXPECT_EQ(trace.count("R_CapacityStudyCmd: potentials 5 0 are not held; they are dropped"), 1u);
}

// A count byte is signed: one of 128 or more reads no node, and the fields
// after it are read in their places.
TEST_F(Potential, ACountAboveTheSignedByteReadsNoNodes) {
    reply(OP_INIT, init(0, kSixAtLevelOne, 100, 0, false));
    calls();
    for (int count : {0x80, 0xFF}) {
        // As signed bytes 0x80 is -128 and 0xFF is -1. Read as unsigned, the count would consume
        // the power as node data and the body would end early.
        reply(OP_OPEN, Fields().byte(0).byte(count).intv(555));
        EXPECT_EQ(proxy->nodeCount(), 6u) << count;
        EXPECT_EQ(proxy->battlePower, 555) << count;
        reply(OP_INIT, Fields().byte(3).byte(count).intv(66).intv(800).byte(1));
        EXPECT_EQ(proxy->potentialState, 3) << count;
        // An init replaces the list even when it brings no node, so the six are gone and only the
        // award is left.
        EXPECT_EQ(ids(), std::vector<int32_t>{0}) << "no nodes, and the award of a state not 0";
        EXPECT_EQ(proxy->battlePower, 66) << count;
        EXPECT_EQ(proxy->finalAwardCost, 800) << count;
        EXPECT_TRUE(proxy->isOpenAuto) << count;
        // Puts the six nodes back, because the next round again expects op 403 to leave six.
        reply(OP_INIT, init(0, kSixAtLevelOne, 100, 0, false));
    }
    EXPECT_TRUE(trace.lines().empty());
}

TEST_F(Potential, TheAwardReplyReadsNothingAndMarksTheAwardTaken) {
    reply(OP_INIT, init(1, kSixAtLevelOne, 0, 100, false));
    calls();
    // The int is left unread, and bytes left over write no trace line.
    reply(OP_AWARD, Fields().intv(12345));
    EXPECT_EQ(proxy->potentialState, 2);
    // Taking the award changes the state to 2 but keeps the entry in the list.
    EXPECT_EQ(ids(), (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 0}));
    EXPECT_EQ(calls(), (std::vector<std::string>{"update"}));
    EXPECT_TRUE(trace.lines().empty());
}

TEST_F(Potential, TheIgnoredRepliesChangeNothing) {
    reply(OP_INIT, init(1, kSixAtLevelOne, 42, 100, true));
    calls();
    const auto before = proxy->potentialList;
    struct Case {
        uint16_t op;
        nettest::Bytes body;
    };
    // These bodies are long enough for their handlers, so no trace line is expected until the
    // empty one below.
    for (const Case& c :
         {Case{OP_VIP_UP, Fields().intv(1).intv(2)}, Case{OP_UPDATE, {}}, Case{OP_GETABLE, Fields().byte(1)},
          Case{OP_GET, Fields().byte(1)}, Case{OP_POINT_REQUEST, Fields().shortv(3)}}) {
        reply(c.op, c.body);
        EXPECT_EQ(proxy->potentialList, before) << c.op;
        EXPECT_EQ(proxy->potentialState, 1) << c.op;
        EXPECT_EQ(proxy->battlePower, 42) << c.op;
        EXPECT_TRUE(calls().empty()) << c.op;
    }
    EXPECT_TRUE(trace.lines().empty());
    reply(OP_GET, {});
    EXPECT_EQ(trace.count("R_CAPACITY_POINT_GET_Cmd: the body of CAPACITY_POINT_GET (0x0195) ends early"), 1u)
        << "its one bool is read";
}

TEST_F(Potential, AShortBodyChangesNothing) {
    reply(OP_INIT, init(0, kSixAtLevelOne, 100, 0, false));
    calls();
    // Both whole bodies would set state 1 and a new power, so a handler that stored fields while
    // still reading would be caught at some cut.
    const auto before = proxy->potentialList;
    struct Case {
        uint16_t op;
        nettest::Bytes whole;
    };
    for (const Case& c : {Case{OP_INIT, init(1, {{1, 90, 2}, {2, 80, 2}}, 5, 600, true)},
                          Case{OP_OPEN, study(1, {{3, 70, 2}}, 6, 900)}}) {
        // Runs from the empty body to one byte short of the whole. For the init the last cut lacks
        // only the auto flag, so everything has to be read before anything is stored.
        for (size_t cut = 0; cut < c.whole.size(); ++cut) {
            trace.clear();
            reply(c.op, nettest::Bytes(c.whole.begin(), c.whole.begin() + long(cut)));
            EXPECT_EQ(proxy->potentialList, before) << c.op << " cut at " << cut;
            EXPECT_EQ(proxy->potentialState, 0) << c.op << " cut at " << cut;
            EXPECT_EQ(proxy->battlePower, 100) << c.op << " cut at " << cut;
            EXPECT_TRUE(calls().empty()) << c.op << " cut at " << cut;
            // The trace is cleared for each cut, so this is one line per short body, neither
            // silence nor repeats.
            EXPECT_EQ(trace.lines().size(), 1u) << c.op << " cut at " << cut;
        }
    }
}

TEST_F(Potential, AffordableAtEqualVotesWorkedOutByThePacketsAndTheVoteUpdate) {
    valuesOf(*player).armyVotes = 500;  // the level-1 nodes cost 500, the level-2 ones 1200
    reply(OP_INIT, init(0, {{1, 10, 1}, {2, 20, 2}}, 0, 0, false));
    // 500 votes against a cost of 500: an equal balance is enough.
    EXPECT_TRUE(proxy->node(1)->moneyIsEnough);
    EXPECT_FALSE(proxy->node(2)->moneyIsEnough);

    // One vote short of the level 2 cost of 1200.
    valuesOf(*player).armyVotes = 1199;
    reply(OP_OPEN, study(0, {{1, 11, 2}}, 0));
    // Node 1 was affordable at level 1; the reply raises it to level 2, and 1199 does not cover
    // 1200.
    EXPECT_FALSE(proxy->node(1)->moneyIsEnough) << "the reply's new level is checked";

    // A new balance from the player-value update (type 5).
    reply(OP_UPDATE_SELF, Fields().byte(0).byte(5).intv(1200));
    EXPECT_EQ(valuesOf(*player).armyVotes, 1200);
    // No capacity reply came in between, so the vote update itself has to refresh the flags of the
    // held nodes.
    EXPECT_TRUE(proxy->node(1)->moneyIsEnough);
    EXPECT_TRUE(proxy->node(2)->moneyIsEnough);
}

TEST_F(Potential, ATabWithoutAViewIsNotAsked) {
    tab->view = false;
    reply(OP_INIT, init(0, kSixAtLevelOne, 1, 0, false));
    reply(OP_OPEN, study(1, {{1, 100, 1}}, 2, 10));
    reply(OP_AWARD, {});
    EXPECT_TRUE(calls().empty());
    // The three replies still moved the state from 0 through 1 to 2.
    EXPECT_EQ(proxy->potentialState, 2) << "the store follows all the same";
}

// The shipped node table: six potentials whose levels run from 1 without
// a gap, each injection range at least 1 and ordered, caps and costs that
// grow with the level, and one final award naming an increase per slot.
TEST_F(Potential, TheShippedTableHoldsSixLevelledPotentialsAndOneAward) {
    std::map<int32_t, std::vector<PotentialTreeVoPtr>> levels;
    int awards = 0;
    for (TxtRow row : *TxtDataToArray::getContent("config/gentransform.txt")) {
        const int32_t id = row.integer("id"), level = row.integer("level");
        // The award shares the table with the potentials, so its row is counted apart and kept out
        // of the level check.
        if (id == PotentialProxy::FINAL_AWARD_ID) {
            ++awards;
            EXPECT_EQ(level, PotentialProxy::FINAL_AWARD_LEVEL);
            continue;
        }
        // The first sight of an id creates an empty list, so level 1 is expected; with two rows
        // held it is 3. This has to be checked before the push below.
        EXPECT_EQ(level, int32_t(levels[id].size()) + 1) << "potential " << id << ": levels in order from 1";
        // Taken from the lookup the client uses, not from the raw row, so the checks below cover
        // the parsed record.
        levels[id].push_back(PotentialTreeXmlUtild::getPotentialVO(id, level));
    }
    EXPECT_EQ(awards, 1);
    // Six different ids, each between 1 and 6 by the checks below, can only be 1 to 6 without a
    // gap.
    ASSERT_EQ(levels.size(), 6u);
    for (const auto& [id, rows] : levels) {
        EXPECT_GE(id, 1);
        EXPECT_LE(id, 6);
        for (size_t i = 0; i < rows.size(); ++i) {
            const auto& r = rows[i];
            // Fatal, because the lines below dereference the record.
            ASSERT_TRUE(r);
            EXPECT_FALSE(r->name.empty()) << id;
            EXPECT_GT(r->cost, 0) << id;
            EXPECT_GE(r->addValue[0], 1) << id << " level " << i + 1;
            // The two numbers are the lower and upper end of one injection; they may be equal.
            EXPECT_LE(r->addValue[0], r->addValue[1]) << id << " level " << i + 1;
            if (i > 0) {
                EXPECT_GT(r->maxValue, rows[i - 1]->maxValue) << id << " level " << i + 1;
                // The cap has to rise with each level, while the cost may stay the same.
                EXPECT_GE(r->cost, rows[i - 1]->cost) << id << " level " << i + 1;
            }
        }
    }
    const auto award =
        PotentialTreeXmlUtild::getPotentialVO(PotentialProxy::FINAL_AWARD_ID, PotentialProxy::FINAL_AWARD_LEVEL);
    ASSERT_TRUE(award);
    ASSERT_EQ(award->valueList.size(), 6u);
    // std::stoi throws on text that does not start with a number, which fails the test as well.
    for (const std::string& increase : award->valueList) EXPECT_GT(std::stoi(increase), 0) << increase;
    // The description holds both texts, with the ampersand between them.
    EXPECT_NE(award->desc.find('&'), std::string::npos) << "the offered and the taken text";
}

}  // namespace hud
