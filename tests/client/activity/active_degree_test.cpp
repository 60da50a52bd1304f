// The activity degree: the four tiers shown, the bar's fraction, the task
// sort keys and states, the packets that fill the store and the claim
// request byte for byte.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ActivityPageFixture.h"
#include "GameLogic/GameConst/EventConst/Activities.h"
#include "GameLogic/GameConst/packet_ops/Activities.h"
#include "GameMvc/Mediator/wonderfulActivity/ActiveAwardMediator.h"
#include "GameMvc/Proxy/wonderfulActivity/ActiveAwardProxy.h"
#include "WireFixture.h"
#include "tool/bitmap/BitmapText.h"

namespace {

using hud::Fields;
using hud::Sent;

constexpr uint16_t INIT = 1033, ADDED = 1040, REWARD = 1041, MAX_AIM = 1061;

std::vector<ActiveAwardVoPtr> tiers(const std::vector<int32_t>& states) {
    std::vector<ActiveAwardVoPtr> out;
    for (size_t i = 0; i < states.size(); ++i) {
        auto t = std::make_shared<ActiveAwardVo>();
        t->id = int32_t(i) + 1;
        t->preActive = int32_t(i) * 30;
        t->nActive = int32_t(i + 1) * 30;
        t->state = states[i];
        out.push_back(t);
    }
    return out;
}

std::vector<int32_t> ids(const std::vector<ActiveAwardVoPtr>& group) {
    std::vector<int32_t> out;
    for (const auto& t : group) out.push_back(t->id);
    return out;
}

struct GroupCase {
    std::vector<int32_t> states;
    std::vector<int32_t> shown;
};

TEST(ActiveDegreeTiers, FourAtATimeTheFirstGroupWithAnUnclaimedTierOrTheLastFour) {
    const int c = 1, o = 0, u = -1;
    const std::vector<GroupCase> cases = {
        {{u, u, u, u, u, u, u, u}, {1, 2, 3, 4}},
        {{c, c, c, c, o, u, u, u}, {5, 6, 7, 8}},
        {{c, c, c, c, c, c, c, c}, {5, 6, 7, 8}},  // all claimed: the last four
        {{c, c, c, c, o, u}, {3, 4, 5, 6}},        // only a short trailing group is open
        {{c, o, c}, {1, 2, 3}},                    // fewer than four
    };
    for (const auto& k : cases) {
        ActiveAwardProxy proxy;
        proxy.activeAwards = tiers(k.states);
        EXPECT_EQ(ids(proxy.currentGroupAward()), k.shown) << k.states.size();
    }
}

TEST(ActiveDegreeTiers, TheGroupStaysUntilAllFourAreClaimed) {
    ActiveAwardProxy proxy;
    proxy.activeAwards = tiers({0, -1, -1, -1, -1, -1, -1, -1});
    EXPECT_EQ(ids(proxy.currentGroupAward()), (std::vector<int32_t>{1, 2, 3, 4}));
    for (int i = 0; i < 3; ++i) proxy.activeAwards[size_t(i)]->state = 1;
    EXPECT_EQ(ids(proxy.currentGroupAward()), (std::vector<int32_t>{1, 2, 3, 4}));
    proxy.activeAwards[3]->state = 1;
    EXPECT_EQ(ids(proxy.currentGroupAward()), (std::vector<int32_t>{5, 6, 7, 8}));
}

struct BarCase {
    int32_t total;
    double fraction;
};

TEST(ActiveDegreeBar, TheLastTierHoldingTheDegreePlacesTheBar) {
    // Tiers 0-30, 30-60, 60-90, 90-120; markers at 10 (the bar's start), 150,
    // 290, 430, 570 on a bar 600 wide.
    const auto four = tiers({0, 0, -1, -1});
    const std::vector<double> markers = {10, 150, 290, 430, 570};
    const std::vector<BarCase> cases = {
        {0, 0},
        {15, 70.0 / 600},
        {30, 140.0 / 600},  // the end of tier 1 and the start of tier 2: the same point
        {35, (5.0 / 30 * 140 + 140) / 600},
        {120, 560.0 / 600},
        {121, 1},  // outside every range: a full bar
        {-4, 1},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(ActiveAwardMediator::barFraction(four, c.total, markers, 600), c.fraction) << c.total;
    // An empty range counts as reached at its marker; no width, a full bar.
    auto flat = tiers({0});
    flat[0]->preActive = flat[0]->nActive = 30;
    EXPECT_DOUBLE_EQ(ActiveAwardMediator::barFraction(flat, 30, markers, 600), 140.0 / 600);
    EXPECT_DOUBLE_EQ(ActiveAwardMediator::barFraction(four, 15, markers, 0), 1);
    // Markers beyond the bar stay within it.
    EXPECT_DOUBLE_EQ(ActiveAwardMediator::barFraction(four, 120, {0, 300, 600, 900, 1200}, 600), 1);
}

struct TaskCase {
    int32_t maxCount, curCount;
    bool open;
    int64_t key;
};

TEST(ActiveDegreeTasks, SortKeysPutTasksInProgressFirstOpenBeforeClosed) {
    const std::vector<TaskCase> cases = {
        {3, 1, true, 2},       // in progress, open, two left
        {2, 1, false, 1001},   // in progress, not open, one left
        {5, 0, true, 10005},   // not started
        {4, 4, true, 20000},   // done
        {4, 6, true, 19998},   // done beyond the max
        {0, 0, true, 20000},   // nothing to do: done
        {3, -2, true, 10005},  // a count below zero: not started
    };
    for (const auto& c : cases) {
        ActiveTaskVo task;
        task.maxCount = c.maxCount;
        task.setCurCount(c.curCount);
        task.isOpen = c.open;
        EXPECT_EQ(task.sortIndex(), c.key) << c.maxCount << "/" << c.curCount;
    }
    ActiveTaskVo done;
    done.maxCount = 2;
    done.setCurCount(2);
    done.maxCount = 5;
    EXPECT_EQ(done.state(), ActiveTaskVo::DONE) << "a raised max count alone keeps the state";
    done.setCurCount(2);
    EXPECT_EQ(done.state(), ActiveTaskVo::IN_PROGRESS);
}

class ActiveDegree : public hud::WireTest {
protected:
    void SetUp() override {
        WireTest::SetUp();
        showHud();
        proxy = rt::find<ActiveAwardProxy>();
        ASSERT_TRUE(proxy) << "registered at start";
        requests();
    }
    void feed(uint16_t op, const Fields& body) {
        reply(op, body);
        advance(20);
    }
    std::vector<int32_t> states() const {
        std::vector<int32_t> out;
        for (const auto& t : proxy->activeAwards) out.push_back(t->state);
        return out;
    }
    std::shared_ptr<ActiveAwardProxy> proxy;
};

TEST_F(ActiveDegree, TheStateFillsBothGroupsAndTheTierStates) {
    // Degree 65, tier 2 reached, tasks 1 (base, 1 of 1) and 3 (high, 0 of 1)
    // and an unknown task 99; tier 1 claimed.
    Fields f;
    f.intv(65).intv(2).shortv(3);
    f.intv(1).intv(1).shortv(1);
    f.intv(3).intv(1).shortv(0);
    f.intv(99).intv(5).shortv(2);
    f.shortv(1).shortv(1);
    feed(INIT, f);
    EXPECT_EQ(proxy->totalActive, 65);
    ASSERT_EQ(proxy->activeTasks1.size(), 1u);
    ASSERT_EQ(proxy->activeTasks2.size(), 1u);
    EXPECT_EQ(proxy->activeTasks1[0]->state(), ActiveTaskVo::DONE);
    EXPECT_EQ(proxy->activeTasks2[0]->state(), ActiveTaskVo::NOT_STARTED);
    EXPECT_EQ(states(), (std::vector<int32_t>{1, 0, -1, -1}));
    EXPECT_TRUE(proxy->hasClaimableTier());

    // Tier 3 reached by task 3.
    feed(ADDED, Fields().intv(95).intv(3).intv(3).intv(2).shortv(1));
    EXPECT_EQ(proxy->totalActive, 95);
    EXPECT_EQ(proxy->activeTasks2[0]->maxCount, 2);
    EXPECT_EQ(proxy->activeTasks2[0]->state(), ActiveTaskVo::IN_PROGRESS);
    EXPECT_EQ(states(), (std::vector<int32_t>{1, 0, 0, -1}));

    // The claim changes nothing until its reply.
    rt::Facade::getInstance().send(PacketConst::ACTIVE_DEGREE_REWARD_S, 2);
    EXPECT_EQ(requests(), (std::vector<Sent>{{REWARD, Fields().intv(2)}}));
    EXPECT_EQ(states(), (std::vector<int32_t>{1, 0, 0, -1}));
    feed(REWARD, Fields().intv(2).intv(1));
    EXPECT_EQ(states(), (std::vector<int32_t>{1, 1, 0, -1}));

    // New max counts: a listed task keeps its state, an unlisted one joins.
    feed(MAX_AIM, Fields().intv(2).intv(1).intv(4).intv(2).intv(3));
    EXPECT_EQ(proxy->activeTasks1.size(), 2u);
    EXPECT_EQ(proxy->activeTasks1[0]->maxCount, 4);
    EXPECT_EQ(proxy->activeTasks1[0]->state(), ActiveTaskVo::DONE);
    EXPECT_EQ(proxy->activeTasks1[1]->id, 2);
    EXPECT_EQ(proxy->activeTasks1[1]->curCount(), 0);

    // A short state changes nothing.
    feed(INIT, Fields().intv(1).intv(4).shortv(2).intv(1));
    EXPECT_EQ(proxy->totalActive, 95);
    EXPECT_EQ(proxy->activeTasks1.size(), 2u);
}

// Op 1033 decides every tier from the reached id and the claimed list;
// the shipped table has tiers 1 to 4.
struct TierCase {
    int32_t reached;
    std::vector<int16_t> claimed;
    std::vector<int32_t> states;
};

TEST_F(ActiveDegree, TheStateSetsEachTierFromTheReachedIdAndTheClaimedList) {
    const std::vector<TierCase> cases = {
        {3, {1}, {1, 0, 0, -1}},   {0, {1, 2}, {-1, -1, -1, -1}},  // nothing reached, whatever is listed
        {4, {}, {0, 0, 0, 0}},     {2, {3}, {0, 0, -1, -1}},       // a claimed id above the reached one
        {9, {4, 2}, {0, 1, 0, 1}}, {-1, {}, {-1, -1, -1, -1}},
    };
    for (const auto& c : cases) {
        Fields f;
        f.intv(10).intv(c.reached).shortv(0).shortv(int16_t(c.claimed.size()));
        for (int16_t id : c.claimed) f.shortv(id);
        feed(INIT, f);
        EXPECT_EQ(states(), c.states) << c.reached;
    }
}

TEST_F(ActiveDegree, IncrementsAndClaimsMoveTiersOnlyForward) {
    feed(INIT, Fields().intv(70).intv(3).shortv(0).shortv(1).shortv(1));
    feed(REWARD, Fields().intv(2).intv(1));
    EXPECT_EQ(states(), (std::vector<int32_t>{1, 1, 0, -1}));
    feed(ADDED, Fields().intv(70).intv(1).intv(1).intv(1).shortv(1));
    EXPECT_EQ(states(), (std::vector<int32_t>{1, 1, 0, -1})) << "a lower reached id takes nothing back";
    feed(ADDED, Fields().intv(100).intv(4).intv(99).intv(1).shortv(1));
    EXPECT_EQ(states(), (std::vector<int32_t>{1, 1, 0, 0})) << "an unknown task still moves the degree";
    EXPECT_EQ(proxy->totalActive, 100);
    feed(REWARD, Fields().intv(9).intv(1));
    EXPECT_EQ(states(), (std::vector<int32_t>{1, 1, 0, 0})) << "no tier of that id";
}

// What each packet refreshes of the degree tab: absent, built but not
// shown, shown. Tier packets redraw the degree once the tab is built; task
// packets mark the list and rebuild it while it shows; all but the new
// maxima run the badge check.
class ActiveDegreeTab : public activitytest::ActivityPageTest {
protected:
    void SetUp() override {
        ActivityPageTest::SetUp();
        tab = rt::find<ActiveAwardMediator>();
        ASSERT_TRUE(tab) << "registered at start";
        notes = std::make_shared<hud::NoteLog>(
            std::vector<std::string>{EventConst::WONDERFUL_ACTIVITY_AWARD_EFFECT_UPDATA.name}, "DegreeNotes");
        rt::Facade::getInstance().registerMediator(notes);
    }
    void TearDown() override {
        rt::Facade::getInstance().removeMediator("DegreeNotes");
        ActivityPageTest::TearDown();
    }
    std::shared_ptr<ActiveAwardMediator> tab;
    std::shared_ptr<hud::NoteLog> notes;
};

TEST_F(ActiveDegreeTab, EachPacketRefreshesWhatTheTabHasBuilt) {
    struct Step {
        uint16_t op;
        Fields body;
        bool tasks, tiers, badge;
    };
    const std::vector<Step> steps = {
        {INIT, Fields().intv(35).intv(1).shortv(1).intv(1).intv(2).shortv(1).shortv(0), true, true, true},
        {ADDED, Fields().intv(45).intv(1).intv(1).intv(2).shortv(2), true, true, true},
        {REWARD, Fields().intv(1).intv(1), false, true, true},
        {MAX_AIM, Fields().intv(1).intv(1).intv(5), true, false, false},
    };
    enum View { ABSENT, HIDDEN, SHOWN };
    for (View v : {ABSENT, SHOWN, HIDDEN}) {
        if (v == SHOWN) buildPage(*tab, 2);
        if (v == HIDDEN) stage->removeChild(view);
        ASSERT_EQ(tab->isStage(), v == SHOWN);
        for (const auto& step : steps) {
            tab->needUpdata = false;
            if (tab->digits()) tab->digits()->setText("");
            const size_t before = notes->count(EventConst::WONDERFUL_ACTIVITY_AWARD_EFFECT_UPDATA);
            reply(step.op, step.body);
            advance(20);
            const std::string at = std::to_string(step.op) + " view " + std::to_string(int(v));
            EXPECT_EQ(tab->needUpdata, step.tasks && v != SHOWN) << at << ": shown, the list is rebuilt at once";
            if (v != ABSENT) {
                EXPECT_EQ(tab->digits()->text().empty(), !step.tiers) << at;
            }
            EXPECT_EQ(notes->count(EventConst::WONDERFUL_ACTIVITY_AWARD_EFFECT_UPDATA) - before, step.badge ? 1u : 0u)
                << at;
        }
    }
}

}  // namespace
