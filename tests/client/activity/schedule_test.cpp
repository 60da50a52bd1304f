// The daily schedule tab: the list reply byte for byte, the row looks and
// the open-index filter on the display tree, the detail panel, and the join
// links of every type with the cross-fire question and the world boss's
// minute bounds.
#include <gtest/gtest.h>

#include <ctime>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ActivityPageFixture.h"
#include "GameLogic/Event/AlertOptions.h"
#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/GameConst/EventConst/Hud.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/EventConst/Unhandled.h"
#include "GameLogic/GameConst/GameConst.h"
#include "GameMvc/Mediator/BaseUIMediator.h"
#include "GameMvc/Mediator/wonderfulActivity/ActivePerdayMediator.h"
#include "GameMvc/Proxy/ArmyGroup/CorpsInfoProxy.h"
#include "GameMvc/Proxy/FbScene/FBWorldBossProxy.h"
#include "GameMvc/Proxy/wonderfulActivity/ActivePerdayProxy.h"
#include "rt/core/Runtime.h"
#include "rt/display/MovieClip.h"
#include "rt/text/TextField.h"
#include "tool/ClientTextSeam.h"
#include "view/comm/ImageComponent.h"
#include "view/layout/VList.h"
#include "view/wonderfulActivity/ActivePerdayListCell.h"

namespace {

using hud::Fields;
using hud::Sent;

using activitytest::FakeCrossFire;

// One entry of the list reply, with the fields in the order they are written.
struct Row {
    int32_t id, current, max;
    bool joinable;
};

// Builds the body of op 377: the row count, then for each row three integers and one byte. {5, 2,
// 5, true} alone becomes 1, 5, 2, 5 and the byte 1.
Fields list(const std::vector<Row>& rows) {
    Fields f;
    f.intv(int32_t(rows.size()));
    for (const auto& r : rows) f.intv(r.id).intv(r.current).intv(r.max).byte(r.joinable ? 1 : 0);
    return f;
}

// A record made by hand, without the store or its table. parm stays unset, so a test that needs
// the boss's time window has to fill it in.
ActivePerdayVoPtr entry(int32_t type, int32_t state, int32_t current, int32_t max) {
    auto vo = std::make_shared<ActivePerdayVo>();
    vo->type = type;
    vo->state = state;
    vo->currentCount = current;
    vo->maxCount = max;
    vo->name = "N";
    vo->time = "T";
    return vo;
}

class Schedule : public activitytest::ActivityPageTest {
protected:
    void SetUp() override {
        ActivityPageTest::SetUp();
        proxy = rt::find<ActivePerdayProxy>();
        page = rt::find<ActivePerdayMediator>();
        ASSERT_TRUE(proxy && page) << "registered at start";
        // Empties the log of sent requests, so that start-up traffic is not compared with what a
        // join sends.
        requests();
    }
    void TearDown() override {
        // The facade is shared by the tests, so the fake panel of the cross-fire test must not
        // stay registered for the next one.
        rt::Facade::getInstance().removeMediator("CrossFireMediator");
        // Drops the fixed time set by clockAt(), which would otherwise outlive the test too.
        rt::Runtime::get().setWallClock(nullptr);
        ActivityPageTest::TearDown();
    }
    // Delivers the list and lets the clock run on, so the store, and the tab if it is built, have
    // taken it in when this returns.
    void feed(const Fields& body) {
        reply(377, body);
        advance(20);
    }
    void build() { buildPage(*page, 3); }
    std::vector<std::shared_ptr<ActivePerdayListCell>> cells() const {
        // A cell without a record is hidden, so the visible cells are the rows a player sees. The
        // page must be built first.
        return page->list()->cellsFromTop<ActivePerdayListCell>([](const auto& c) { return c.visible(); });
    }
    // The order in the store, which can be read before the tab is built.
    std::vector<int32_t> ids() const {
        std::vector<int32_t> out;
        for (const auto& a : proxy->actives) out.push_back(a->id);
        return out;
    }
    // The device clock at that local time of today.
    static void clockAt(int hour, int minute) {
        // Takes the real date and replaces only the time of day, because the boss's window is
        // given in minutes of the local day.
        std::time_t now = std::time(nullptr);
        std::tm tm{};
        localtime_r(&now, &tm);
        tm.tm_hour = hour;
        tm.tm_min = minute;
        // Half a minute in, so 13:00 is tested as 13:00:30 and must still count as minute 780.
        tm.tm_sec = 30;
        // Lets mktime work out whether daylight saving applies on that date.
        tm.tm_isdst = -1;
        const double seconds = double(std::mktime(&tm));
        // The value is captured once, so the clock stands still until the next clockAt() or
        // TearDown().
        rt::Runtime::get().setWallClock([seconds] { return seconds; });
    }
    std::shared_ptr<ActivePerdayProxy> proxy;
    std::shared_ptr<ActivePerdayMediator> page;
};

TEST_F(Schedule, TheListReplyOrdersThreeGroupsAndSkipsUnknownIds) {
    // 1: used up, 2: joinable, 99: not in the table, 5: not joinable, 3: joinable.
    feed(list({{1, 3, 3, true}, {2, 0, 2, true}, {99, 0, 1, true}, {5, 1, 5, false}, {3, 0, 1, true}}));
    // Joinable rows come first, then those not joinable now, then the used-up ones, and rows of
    // one group keep the order of the reply. Id 99 is dropped but its fields must still be read,
    // or 5 and 3 after it would be misread.
    EXPECT_EQ(ids(), (std::vector<int32_t>{2, 3, 5, 1}));
    const auto five = proxy->getActiveById(5);
    ASSERT_TRUE(five);
    EXPECT_EQ(five->state, 0);
    EXPECT_EQ(five->currentCount, 1);
    EXPECT_EQ(five->maxCount, 5);
    EXPECT_EQ(five->name, "竞技场") << "the rest comes from the table";

    // The next list keeps the records it names again and drops the others.
    feed(list({{5, 2, 5, true}}));
    EXPECT_EQ(ids(), (std::vector<int32_t>{5}));
    // The same object is updated in place, so the pointer taken from the first list shows the new
    // state below.
    EXPECT_EQ(proxy->getActiveById(5), five);
    EXPECT_EQ(five->state, 1);
    EXPECT_FALSE(proxy->getActiveById(2));

    // A short body changes nothing.
    Fields cut;
    // Announces two rows but ends after the second row's current count. The first row is complete,
    // yet it must not be applied: the body has to be read to its end before the store changes.
    cut.intv(2).intv(1).intv(0).intv(1).byte(1).intv(2).intv(0);
    feed(cut);
    EXPECT_EQ(ids(), (std::vector<int32_t>{5}));
    EXPECT_EQ(five->currentCount, 2);
}

TEST_F(Schedule, AFinishedActivityGoesLastWhateverItsStateAndEachListIsAnnounced) {
    auto notes = std::make_shared<hud::NoteLog>(std::vector<std::string>{EventConst::ACTIVITY_COUNT_CHANGE.name},
                                                "ScheduleNotes");
    rt::Facade::getInstance().registerMediator(notes);
    // 5 not joinable, 2 joinable, 3 used up though joinable, 6 joinable.
    feed(list({{5, 0, 1, false}, {2, 0, 2, true}, {3, 4, 1, true}, {6, 1, 3, true}}));
    // Row 3 stands at 4 of 1, so it goes last although its state stays 1. The counts decide the
    // group before the state does.
    EXPECT_EQ(ids(), (std::vector<int32_t>{2, 6, 5, 3}));
    EXPECT_EQ(proxy->getActiveById(3)->state, 1);

    // Built: the tab rebuilds at once.
    build();
    // Row 6 is now at 3 of 3 and falls behind row 2, even though row 2 is not joinable and comes
    // later in the reply.
    feed(list({{6, 3, 3, true}, {2, 0, 2, false}}));
    EXPECT_EQ(ids(), (std::vector<int32_t>{2, 6}));
    EXPECT_FALSE(page->needUpdata) << "the list was rebuilt";
    // One notice for each list, whether the tab was built or not.
    EXPECT_EQ(notes->count(EventConst::ACTIVITY_COUNT_CHANGE), 2u);
    rt::Facade::getInstance().removeMediator("ScheduleNotes");
}

TEST_F(Schedule, RowLooksFollowTheJoinRule) {
    const std::string grey = "#939393";
    struct Case {
        int32_t type, state, current, max;
        bool link;
        std::string count;
    };
    // For type 5 a link needs state 1 and a current count below the maximum, so 2/3 joins and 3/3
    // does not. Types 1 and 2 have rules of their own, and types 9 to 11 show N/A in place of the
    // counts.
    const std::vector<Case> cases = {
        {1, 1, 5, 5, true, "5/5"},                               // the world boss ignores the counts
        {1, 0, 0, 5, false, "0/5"},                              // but not its state
        {2, 2, 9, 1, true, "9/1"},                               // the kill action: any state but 0
        {5, 1, 3, 3, false, "3/3"},                              // used up
        {5, 1, 2, 3, true, "2/3"},  {5, 2, 0, 3, false, "0/3"},  // only state 1 joins
        {9, 1, 0, 1, true, "N/A"},  {10, 0, 0, 1, false, "N/A"}, {11, 1, 0, 1, true, "N/A"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("type " + std::to_string(c.type) + " state " + std::to_string(c.state) + " " + c.count);
        // The cell works without a page or list, so the looks are tested on their own.
        ActivePerdayListCell cell;
        cell.setData(entry(c.type, c.state, c.current, c.max));
        EXPECT_TRUE(cell.visible());
        EXPECT_NE(cell.countField()->htmlText().find(c.count), std::string::npos);
        // The name, time and count turn grey exactly when there is no link, so finding no grey
        // must equal c.link.
        EXPECT_EQ(cell.nameText()->htmlText().find(grey) == std::string::npos, c.link);
        EXPECT_EQ(cell.timeText()->htmlText().find(grey) == std::string::npos, c.link);
        EXPECT_EQ(cell.countField()->htmlText().find(grey) == std::string::npos, c.link);
        EXPECT_EQ(cell.joinText()->text(), c.link ? ClientText::get(7421) : "");
        EXPECT_NE(cell.nameText()->htmlText().find("<b>"), std::string::npos);
    }
    ActivePerdayListCell empty;
    // A null record hides the cell instead of failing, which is what cells() relies on to skip
    // unused ones.
    empty.setData(ActivePerdayVoPtr{});
    EXPECT_FALSE(empty.visible());
}

TEST_F(Schedule, ClosedRowsAreLeftOutAndTheBackgroundsFollowTheListedRows) {
    guide()->openStr = hud::openString({17});  // row 4's index; row 3 needs 16
    feed(list({{1, 0, 2, true}, {3, 0, 1, true}, {4, 0, 1, true}, {5, 0, 1, false}}));
    ASSERT_FALSE(page->hasComponent());
    EXPECT_TRUE(page->needUpdata) << "a list before the tab is only flagged";
    build();
    auto rows = cells();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0]->active()->id, 1);
    EXPECT_EQ(rows[1]->active()->id, 4) << "row 3's index is closed";
    EXPECT_EQ(rows[2]->active()->id, 5);
    for (size_t i = 0; i < rows.size(); ++i) {
        // uiIndex counts listed rows only. Row 4 gets 1, not 2, because the closed row 3 takes no
        // place, and the backgrounds still alternate without a gap.
        EXPECT_EQ(rows[i]->active()->uiIndex, int32_t(i));
        EXPECT_EQ(rows[i]->bgMc1()->visible(), i % 2 == 0);
        EXPECT_EQ(rows[i]->bgMc2()->visible(), i % 2 == 1);
    }
    // Frame 2 marks the chosen row and frame 1 the others. The build chooses the first row without
    // a tap.
    EXPECT_EQ(rows[0]->bgMc1()->currentFrame(), 2) << "the first row is chosen";
    EXPECT_EQ(rows[1]->bgMc2()->currentFrame(), 1);
    EXPECT_FALSE(page->needUpdata);

    // The open string opens row 3's index: the next rebuild lists it.
    guide()->openStr = hud::openString({16, 17});
    // The test writes openStr directly, so it also raises the flag and asks for the rebuild
    // itself.
    page->needUpdata = true;
    page->updataList();
    rows = cells();
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[1]->active()->id, 3);
    EXPECT_TRUE(rows[2]->bgMc1()->visible()) << "row 4 moved to an even place";
}

TEST_F(Schedule, TheDetailPanelShowsTheChosenRow) {
    build();
    EXPECT_TRUE(cells().empty()) << "an empty schedule";
    // With no rows nothing is chosen, and the panel must come up empty rather than fail.
    EXPECT_FALSE(page->shown());
    EXPECT_EQ(page->descText()->text(), "");
    EXPECT_EQ(page->awardGrid()->numChildren(), 0);

    feed(list({{1, 0, 1, true}, {5, 0, 1, true}, {6, 0, 1, true}}));
    auto rows = cells();
    ASSERT_EQ(rows.size(), 3u) << "built: the reply rebuilds the list";
    // A tap on the name only chooses the row. Joining belongs to the link field.
    tapAt(*rows[0]->nameText());
    ASSERT_EQ(page->shown(), rows[0]->active());
    EXPECT_EQ(page->starMc()->currentFrame(), 3);
    EXPECT_EQ(page->descText()->text(), "挑战普通副本获得大量经验");
    EXPECT_EQ(page->conditionText()->text(), "等级达到10级");
    EXPECT_EQ(page->picture()->url(), GameConst::IMAGE_URL + "active/1.p");
    EXPECT_EQ(rows[0]->bgMc1()->currentFrame(), 2);
    ASSERT_EQ(page->awardGrid()->numChildren(), 2);
    EXPECT_EQ(page->awardGrid()->getChildAt(1)->x(), 65);
    EXPECT_EQ(page->awardGrid()->getChildAt(1)->y(), 0);

    tapAt(*rows[1]->nameText());
    EXPECT_EQ(page->shown(), rows[1]->active());
    EXPECT_EQ(page->picture()->url(), GameConst::IMAGE_URL + "active/5.p");
    // One award where the first row had two, so the old icons must be removed before the new ones
    // go in.
    EXPECT_EQ(page->awardGrid()->numChildren(), 1);
    EXPECT_EQ(rows[0]->bgMc1()->currentFrame(), 1) << "no longer selected";
    // The second row sits at an odd place and is drawn with bgMc2, so its choice shows there and
    // not on bgMc1.
    EXPECT_EQ(rows[1]->bgMc2()->currentFrame(), 2);

    // The same picture file is not loaded again.
    advance(100);
    // The loaded content is kept for comparison: a second load would replace it or leave the
    // loader busy.
    const auto shownPicture = page->picture()->loader->content();
    ASSERT_TRUE(shownPicture);
    page->showDetail(proxy->getActiveById(5));
    EXPECT_EQ(page->picture()->loader->content(), shownPicture);
    EXPECT_FALSE(page->picture()->loader->loading());
}

// What a join link of each type leads to.
struct Lead {
    int32_t type;
    std::string board;  // mediator of the board opened, "" for none
    std::string followUp;
    // Unset and 0 are different here: type 5 must send a y of 0, while type 6 must send none.
    std::optional<double> y;
    std::optional<bool> autoRemove;
    std::vector<Sent> sent;
    std::vector<uint32_t> texts;
};

TEST_F(Schedule, JoinLinksLeadByType) {
    build();
    auto boss = rt::find<FBWorldBossProxy>();
    auto corps = rt::find<CorpsInfoProxy>();
    ASSERT_TRUE(boss && corps);
    // Type 1 opens its board only while the boss runs and the time is in its window. 12:30 is
    // minute 750, inside the 720 to 780 set below.
    boss->worldBossBtnEnabled = true;
    clockAt(12, 30);
    // Type 11 appears here without a corps and so floats a text, with the corps case after the
    // loop. Types 0 and 12 must do nothing at all.
    const std::vector<Lead> leads = {
        {1, "WorldBossMediator", "ENTER_WORLDBOSS_FB_S", {}, {}, {}, {}},
        {2, "", "", {}, {}, {{0x02CC, {}}}, {}},
        {3, "CopyMediator", "COPY_TABBAR_SELECTEDINDEX", 9, false, {}, {}},
        {4, "CopyMediator", "COPY_TABBAR_SELECTEDINDEX", 9, false, {}, {}},
        {5, "LifeIslandMapMediator", "", 0, false, {}, {}},
        {6, "ChallengeBoardMediator", "", {}, false, {}, {}},
        {7, "JunkMediator", "JUNK_INIT_S", {}, {}, {}, {}},
        {8, "", "", {}, {}, {{0x02F7, {}}}, {}},
        {9, "BattlefieldmMediator", "BATTLEFIELD_LIST_GET_ALL_S", 22, {}, {}, {}},
        {10, "MessFightSearchBoardMediator", "", {}, {}, {}, {}},
        {11, "", "", {}, {}, {}, {3726}},
        {0, "", "", {}, {}, {}, {}},
        {12, "", "", {}, {}, {}, {}},
    };
    for (const auto& lead : leads) {
        SCOPED_TRACE("type " + std::to_string(lead.type));
        screens->clear();
        auto active = entry(lead.type, 1, 0, 1);
        active->parm = "720,780";
        page->join(active);
        EXPECT_EQ(requests(), lead.sent);
        std::vector<std::string> texts;
        for (uint32_t t : lead.texts) texts.push_back(ClientText::get(t));
        EXPECT_EQ(floated(), texts);
        const auto shown = screens->last(EventConst::SHOW_UI);
        ASSERT_EQ(shown.has_value(), !lead.board.empty());
        if (!shown) continue;
        ASSERT_TRUE(shown->uiConst);
        EXPECT_EQ(shown->uiConst->mediatorName, lead.board);
        EXPECT_EQ(shown->event, lead.followUp);
        EXPECT_EQ(shown->y, lead.y);
        EXPECT_EQ(shown->autoRemove, lead.autoRemove);
        // Both types open the same board, so only the parameter tells them apart: 1 for type 3 and
        // 0 for type 4.
        if (lead.type == 3 || lead.type == 4) {
            ASSERT_TRUE(shown->param && shown->param->as<int32_t>());
            EXPECT_EQ(*shown->param->as<int32_t>(), lead.type == 3 ? 1 : 0);
        }
    }

    // The corps activity with a corps: op 359 with 2.
    corps->vo = std::make_shared<CorpsInfoProxy::Corps>();
    page->join(entry(11, 1, 0, 1));
    EXPECT_EQ(requests(), (std::vector<Sent>{{359, Fields().intv(2)}}));
}

TEST_F(Schedule, TheWorldBossOpensWithinItsMinutesWhileItRuns) {
    build();
    auto boss = rt::find<FBWorldBossProxy>();
    struct Case {
        bool running;
        int hour, minute;
        bool opens;
    };
    // Both bounds belong to the window: 12:00 is minute 720 and 13:00 is 780, while 11:59 and
    // 13:01 fall outside. The last case is within the window but the boss is not running.
    const std::vector<Case> cases = {
        {true, 11, 59, false}, {true, 12, 0, true}, {true, 13, 0, true}, {true, 13, 1, false}, {false, 12, 30, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.hour) + ":" + std::to_string(c.minute) + (c.running ? " running" : ""));
        screens->clear();
        boss->worldBossBtnEnabled = c.running;
        clockAt(c.hour, c.minute);
        auto active = entry(1, 1, 0, 1);
        active->parm = "720,780";
        page->join(active);
        EXPECT_EQ(screens->count(EventConst::SHOW_UI), c.opens ? 1u : 0u);
        // A refusal must tell the player with exactly one text, and an opened board comes without
        // one.
        EXPECT_EQ(floated().size(), c.opens ? 0u : 1u);
    }
    struct Parm {
        std::string parm;
        bool within;
    };
    // Tested at minute 780. A missing or non-numeric bound means not within, spaces around the
    // numbers are allowed, and a window may be a single minute.
    for (const auto& p : std::vector<Parm>{{"720,780", true},
                                           {"780,780", true},
                                           {"", false},
                                           {"720", false},
                                           {"a,780", false},
                                           {"781,800", false},
                                           {" 700 , 800 ", true}})
        EXPECT_EQ(ActivePerdayMediator::withinMinutes(p.parm, 780), p.within) << p.parm;
}

TEST_F(Schedule, TheCrossFireBoardIsAskedAboutFirst) {
    build();
    auto crossFire = std::make_shared<FakeCrossFire>("CrossFireMediator");
    crossFire->initUI(rt::make<rt::Sprite>());
    // Must come before the registration below, since both panels use the same name.
    rt::Facade::getInstance().removeMediator("CrossFireMediator");  // the registered panel makes way
    rt::Facade::getInstance().registerMediator(crossFire);
    // The question depends on the panel being on the stage, so registering the fake is not enough.
    stage->addChild(crossFire->viewComponent());
    ASSERT_TRUE(crossFire->isStage());

    page->join(entry(12, 1, 0, 1));
    EXPECT_EQ(screens->count(EventConst::SHOW_ALERT), 0u) << "no question for a type that leads nowhere";

    page->join(entry(8, 1, 0, 1));
    const auto asked = screens->named(EventConst::SHOW_ALERT);
    ASSERT_EQ(asked.size(), 1u);
    // Points into the logged note, which asked keeps alive until the end of the test.
    const AlertOptions* ask = asked[0]->body(EventConst::SHOW_ALERT);
    ASSERT_TRUE(ask);
    EXPECT_EQ(ask->id, 22308u);
    EXPECT_TRUE(ask->isMask && ask->hasNoBtn);
    EXPECT_FALSE(ask->noFun) << "No leaves both boards";
    // Nothing may be sent while the question is open. The request goes out only from yesFun, which
    // also closes the cross-fire board.
    EXPECT_TRUE(requests().empty());
    ask->yesFun();
    EXPECT_EQ(crossFire->closed, 1);
    EXPECT_EQ(requests(), (std::vector<Sent>{{0x02F7, {}}}));
}

TEST_F(Schedule, ATapOnTheLinkJoins) {
    build();
    auto corps = rt::find<CorpsInfoProxy>();
    // Row 6 is the corps activity, whose request is sent only for a player with a corps.
    corps->vo = std::make_shared<CorpsInfoProxy::Corps>();
    feed(list({{6, 0, 1, true}, {5, 1, 1, false}}));
    const auto rows = cells();
    ASSERT_EQ(rows.size(), 2u);
    const auto& link = rows[0]->joinText();
    tapAt(*link);
    EXPECT_EQ(requests(), (std::vector<Sent>{{359, Fields().intv(2)}}));
    // Calls the cell directly because this row shows no link to tap. The cell itself must refuse.
    rows[1]->join();
    EXPECT_TRUE(requests().empty()) << "a row that cannot be joined has no link";
}

}  // namespace
