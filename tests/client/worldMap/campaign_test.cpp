// The campaign progress over the shipped gate table: page states and
// progress as case tables, the next page, copy bands, and the campaign
// packets fed as frames (the five branches of the progress reply, the tries
// and copy packets with gates the pages miss, first passers, page rewards
// and hero gates) with the redraws a built gate map receives.
#include <gtest/gtest.h>

#include "GameMvc/Mediator/mapGate/MapGateMediator.h"
#include "GameMvc/Proxy/mapGate/MapGateProxy.h"
#include "TraceCapture.h"
#include "WireFixture.h"
#include "rt/display/Sprite.h"

namespace hud {
namespace {

// The shipped table: area 1 page 1 holds gates 1, 2, 3 (main line,
// difficulty 1), 103 (hero version of 3) and 6 (difficulty 3, fathers 2
// and 3); area 1 page 2 gates 4 and 5; area 2 page 1 gates 7, 8 (elite) and
// 9 (difficulty 4).
constexpr uint16_t MAX_GATE = 515, INIT_FIGHTTIME = 361, UPDATE_FIGHTTIME = 368, ADD_COPY = 363, FIRST_PASSED = 518,
                   INIT_MAPREWARD = 453, GET_MAPREWARD = 451, HERO_INIT = 522, HERO_ADD = 523;

Fields& shortv(Fields& f, int16_t v) { return f.byte(v & 0xff).byte((v >> 8) & 0xff); }
// byte area, byte page, int gate id, byte tries, int output level.
Fields& tries(Fields& f, int area, int page, int32_t id, int count, int32_t lv) {
    return f.byte(area).byte(page).intv(id).byte(count).intv(lv);
}
// byte area, byte page, int gate id, int output level, int opener.
Fields& closed(Fields& f, int area, int page, int32_t id, int32_t lv, int32_t opener) {
    return f.byte(area).byte(page).intv(id).intv(lv).intv(opener);
}

std::vector<uint32_t> ids(const std::vector<FieldVOPtr>& gates) {
    std::vector<uint32_t> out;
    for (const auto& g : gates) out.push_back(g->id);
    return out;
}

// A gate map that records what the campaign packets ask of it.
class RecordingGateMap : public MapGateMediator {
public:
    std::vector<std::string> calls;
    void createNote(const std::vector<FieldVOPtr>& gates) override {
        calls.push_back("notes " + std::to_string(gates.size()));
    }
    void createSystemIcon(const std::vector<MapSystemVoPtr>&) override { calls.push_back("icons"); }
    void setNote(const FieldVOPtr& gate) override { calls.push_back("note " + std::to_string(gate->id)); }
    void updataMapReward(int32_t area, int32_t page) override {
        calls.push_back("reward " + std::to_string(area) + "/" + std::to_string(page));
    }
    void nextBtnVisible() override { calls.push_back("next"); }

protected:
    void initChildUI() override {}
};

// The tables of res/ (the client as far as the HUD).
class CampaignTables : public HudTest {};

class Campaign : public WireTest {
protected:
    void SetUp() override {
        WireTest::SetUp();
        gates = rt::find<MapGateProxy>();
        ASSERT_TRUE(gates);
        board = std::make_shared<RecordingGateMap>();
        auto& f = rt::Facade::getInstance();
        f.removeMediator(MapGateMediator::NAME);
        f.registerMediator(board);
    }
    // Builds the board (the packets then redraw it), showing area 1 page 1.
    void buildBoard() {
        board->initUI(rt::make<rt::Sprite>());
        board->currentArea = 1;
        board->currentPage = 1;
        board->calls.clear();
    }
    std::shared_ptr<MapGateProxy> gates;
    std::shared_ptr<RecordingGateMap> board;
};

TEST_F(CampaignTables, PageStatesByProgressAndOpening) {
    struct Case {
        int32_t maxNote;
        bool branchOpen;
        std::string father;           // of gate 6
        std::vector<int32_t> states;  // gates 1, 2, 3, 6
    };
    const std::vector<Case> cases = {
        {0, false, "2,3", {0, 0, 0, 0}},        // before any progress every gate is locked
        {1, true, "2,3", {1, 0, 0, 0}},         // a father not passed blocks an opened branch
        {3, true, "2,3", {2, 2, 1, 0}},         // father 3 is the current gate: not passed
        {4, false, "2,3", {2, 2, 2, 0}},        // not opened by the server: locked
        {4, true, "2,3", {2, 2, 2, 2}},         // opened, fathers passed: available, never 1
        {1, true, "诺曼港外围", {1, 0, 0, 2}},  // a name (closed copy) never blocks
        {3, true, "2,x,1", {2, 2, 1, 2}},       // numeric parts below maxNote; the others skipped
    };
    MapGateProxy proxy;
    const auto first = proxy.getMap(1, 1);
    ASSERT_EQ(ids(first), (std::vector<uint32_t>{1, 2, 3, 6})) << "the hero row 103 is on no page";
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "maxNote " << c.maxNote << " father " << c.father);
        proxy.maxNote = c.maxNote;
        auto six = proxy.getNote(1, 1, 6);
        ASSERT_TRUE(six);
        six->isOPen = c.branchOpen;
        six->fatherNote = c.father;
        const auto page = proxy.getMap(1, 1);
        std::vector<int32_t> states;
        for (const auto& g : page) states.push_back(g->state);
        EXPECT_EQ(states, c.states);
        for (size_t i = 0; i < page.size(); ++i) EXPECT_EQ(page[i], first[i]) << "the same records for the run";
    }
    EXPECT_EQ(proxy.getNoteByID(6), proxy.getNote(1, 1, 6));
    EXPECT_FALSE(proxy.getNoteByID(7)) << "page 2/1 not built yet";
    EXPECT_FALSE(proxy.getNote(1, 1, 7)) << "another page's gate";
    EXPECT_TRUE(proxy.getMap(9, 9).empty());
}

TEST_F(CampaignTables, ProgressCountsDifficulty1And3Only) {
    struct Case {
        int32_t area, page, maxNote;
        uint32_t percent;
    };
    const std::vector<Case> cases = {
        {1, 1, 0, 0},  {1, 1, 3, 50},  {1, 1, 4, 75},  {1, 1, 7, 100},
        {1, 2, 5, 50}, {1, 2, 6, 100}, {2, 1, 8, 100},  // gate 7 counts alone: 8 is elite, 9 a difficulty 4 copy
        {2, 1, 7, 0},  {9, 9, 50, 0},                   // a page without gates
    };
    MapGateProxy proxy;
    for (const auto& c : cases) {
        proxy.maxNote = c.maxNote;
        EXPECT_EQ(proxy.getProgress(c.area, c.page), c.percent) << c.area << "/" << c.page << " at " << c.maxNote;
    }
}

TEST_F(CampaignTables, NextPageStopsAtTheHighestOpenedPageAndTheAreaEnd) {
    struct Case {
        int32_t maxArea, maxPage, area, page;
        bool next;
    };
    const std::vector<Case> cases = {
        {1, 1, 1, 1, false},                                            // the highest page, though the area has two
        {1, 2, 1, 1, true},  {1, 2, 1, 2, false}, {2, 1, 1, 2, false},  // the last page of an older area
        {2, 1, 1, 1, true},  {2, 1, 2, 1, false},
    };
    MapGateProxy proxy;
    for (const auto& c : cases) {
        proxy.maxArea = c.maxArea;
        proxy.maxPage = c.maxPage;
        EXPECT_EQ(proxy.hasNextPage(c.area, c.page), c.next)
            << c.area << "/" << c.page << " with " << c.maxArea << "/" << c.maxPage;
    }
}

TEST_F(CampaignTables, CopyBandsByOutputLevelSortedById) {
    auto copy = [](uint32_t id, int32_t difficulty, int32_t lv) {
        auto g = std::make_shared<FieldVO>();
        g->id = id;
        g->diffcult = difficulty;
        g->outputLv = lv;
        return g;
    };
    MapGateProxy proxy;
    auto elite60 = copy(30, 2, 60), elite55 = copy(12, 2, 55), elite25 = copy(40, 2, 25), multi20 = copy(50, 6, 20),
         multi99 = copy(60, 7, 99), huge = copy(70, 6, 2'000'000'000);
    proxy.copyArr = {elite60, multi20, elite55, multi99, elite25, huge};
    testsupport::TraceCapture trace;
    proxy.createCopyArr();
    ASSERT_EQ(proxy.eliteArr.size(), 2u);
    EXPECT_EQ(ids(proxy.eliteArr[0]), (std::vector<uint32_t>{40}));
    EXPECT_EQ(ids(proxy.eliteArr[1]), (std::vector<uint32_t>{12, 30})) << "band 2, by id as numbers";
    ASSERT_EQ(proxy.multiArr.size(), 3u) << "bands 1 and 2 missing, band 3 holds 99";
    EXPECT_TRUE(proxy.multiArr[0].empty());
    EXPECT_TRUE(proxy.multiArr[1].empty());
    EXPECT_EQ(ids(proxy.multiArr[2]), (std::vector<uint32_t>{60})) << "band 0 (level 20) is listed nowhere";
    EXPECT_TRUE(trace.contains("campaign.maxCopyBands")) << "a level beyond the bands: one line, no huge list";

    auto elite70 = copy(5, 2, 70);
    proxy.addCopy(elite70);
    proxy.addCopy(elite70);
    proxy.addCopy(copy(80, 6, 10));
    EXPECT_EQ(ids(proxy.eliteArr[1]), (std::vector<uint32_t>{5, 12, 30})) << "added once, sorted";
    EXPECT_EQ(proxy.multiArr.size(), 3u);
}

TEST_F(CampaignTables, RewardFlagsHeroGatesAndCities) {
    MapGateProxy proxy;
    EXPECT_FALSE(proxy.getRewardHasGet(1, 1));
    proxy.addReward(1, 1);
    EXPECT_TRUE(proxy.getRewardHasGet(1, 1));
    EXPECT_FALSE(proxy.getRewardHasGet(1, 2));
    proxy.addPassHero(0);
    EXPECT_FALSE(proxy.hasPassHero(0)) << "gate 0 never counts as passed";
    proxy.addPassHero(103);
    EXPECT_TRUE(proxy.hasPassHero(103));
    EXPECT_EQ(proxy.getOpenCityLength(0), 0u);
    EXPECT_EQ(proxy.getOpenCityLength(1), 1u);
    EXPECT_EQ(proxy.getOpenCityLength(5), 2u);
    EXPECT_EQ(proxy.getCityID(1), 102011101u);
    EXPECT_EQ(proxy.getCityID(7), 0u);
    proxy.maxNote = 3;
    EXPECT_EQ(proxy.getMapSystem(1, 1).size(), 0u) << "the mall opens at gate 2: passed";
    proxy.maxNote = 2;
    EXPECT_EQ(proxy.getMapSystem(1, 1).size(), 1u);
    EXPECT_TRUE(proxy.getMapSystem(7, 7).empty());
}

TEST_F(Campaign, TheFiveBranchesOfTheProgressReply) {
    struct Step {
        int area, page;
        int32_t gate;
        int32_t maxArea, maxPage, currentArea;
        std::vector<std::string> calls;
    };
    const std::vector<Step> steps = {
        {2, 3, 7, 2, 3, 2, {}},                                          // the first: records only
        {2, 3, 8, 2, 3, 2, {"notes 4", "icons"}},                        // the same page
        {2, 4, 9, 2, 4, 2, {"reward 1/1", "notes 4", "icons", "next"}},  // the next page
        {2, 2, 10, 2, 4, 2, {}},                                         // an older page: maxNote only
        {3, 1, 11, 3, 1, 2, {"reward 1/1", "notes 4", "icons"}},         // a higher area
        {1, 5, 12, 3, 1, 2, {}},                                         // an older area
    };
    buildBoard();
    for (const auto& s : steps) {
        SCOPED_TRACE(::testing::Message() << s.area << "/" << s.page << " gate " << s.gate);
        board->calls.clear();
        reply(MAX_GATE, Fields().byte(s.area).byte(s.page).intv(s.gate));
        EXPECT_EQ(gates->maxNote, s.gate);
        EXPECT_EQ(gates->maxArea, s.maxArea);
        EXPECT_EQ(gates->maxPage, s.maxPage);
        EXPECT_EQ(gates->currentArea, s.currentArea);
        EXPECT_EQ(board->calls, s.calls);
    }
}

TEST_F(Campaign, ANegativeAreaStaysAndABoardNeverBuiltIsNotRedrawn) {
    reply(MAX_GATE, Fields().byte(-2).byte(1).intv(1));
    EXPECT_EQ(gates->maxArea, -2);
    EXPECT_EQ(gates->currentArea, -2);
    reply(MAX_GATE, Fields().byte(1).byte(1).intv(2));
    EXPECT_EQ(gates->maxArea, 1) << "handled as a higher area";
    EXPECT_EQ(gates->currentArea, -2) << "the current area is not changed by a higher area";
    reply(MAX_GATE, Fields().byte(1).byte(2).intv(4));
    EXPECT_EQ(gates->maxPage, 2);
    EXPECT_TRUE(board->calls.empty()) << "the gate map was never built";
    testsupport::TraceCapture trace;
    reply(MAX_GATE, Fields().byte(1).byte(2));
    EXPECT_EQ(gates->maxNote, 4) << "a short body changes nothing";
    EXPECT_EQ(trace.count("R_MaxGateCmd"), 1u);
}

TEST_F(Campaign, FightTimesListSkipsGatesThePagesMiss) {
    Fields f;
    shortv(f, 3);
    tries(f, 1, 1, 6, 3, 30);
    tries(f, 1, 1, 99, 2, 40);  // no such gate: read and dropped
    tries(f, 2, 1, 9, 0, 52);
    shortv(f, 4);
    f.byte(0);                            // absent
    closed(f.byte(1), 2, 1, 8, 60, 5);    // closed, opened by gate 5
    closed(f.byte(1), 1, 1, 3, 50, 999);  // the opener is no gate: skipped
    closed(f.byte(1), 3, 3, 8, 70, 5);    // the wrong page: skipped
    testsupport::TraceCapture trace;
    reply(INIT_FIGHTTIME, f);
    EXPECT_FALSE(trace.contains("INIT_FIGHTTIME")) << "the body is read whole";
    ASSERT_EQ(ids(gates->copyArr), (std::vector<uint32_t>{6, 9, 8}));
    const auto six = gates->copyArr[0];
    EXPECT_EQ(six->fightTimes, 3);
    EXPECT_EQ(six->outputLv, 30);
    EXPECT_TRUE(six->limited && six->isOPen);
    EXPECT_EQ(six->refushTime, (std::vector<int32_t>{0, 0, 0}));
    const auto eight = gates->copyArr[2];
    EXPECT_FALSE(eight->isOPen);
    EXPECT_EQ(eight->fatherNote, "卡昂郊外");
    EXPECT_EQ(eight->outputLv, 60);
    EXPECT_EQ(gates->getNote(1, 1, 3)->fatherNote, "-1") << "a skipped entry changes nothing";
    EXPECT_EQ(gates->getNote(1, 1, 3)->outputLv, 0);
    gates->createCopyArr();
    ASSERT_EQ(gates->eliteArr.size(), 2u);
    EXPECT_EQ(ids(gates->eliteArr[1]), (std::vector<uint32_t>{8}));
    ASSERT_EQ(gates->multiArr.size(), 2u);
    EXPECT_EQ(ids(gates->multiArr[0]), (std::vector<uint32_t>{6}));
    EXPECT_EQ(ids(gates->multiArr[1]), (std::vector<uint32_t>{9}));

    Fields again;
    shortv(again, 0);
    shortv(again, 0);
    reply(INIT_FIGHTTIME, again);
    EXPECT_TRUE(gates->copyArr.empty()) << "the list is replaced";
}

TEST_F(Campaign, TriesAndOpenedCopiesRedrawTheBuiltMap) {
    buildBoard();
    Fields update;
    shortv(update, 2);
    tries(update, 1, 1, 6, 4, 30);
    tries(update, 1, 2, 77, 1, 30);
    reply(UPDATE_FIGHTTIME, update);
    EXPECT_EQ(board->calls, (std::vector<std::string>{"note 6"}));
    EXPECT_EQ(gates->getNote(1, 1, 6)->fightTimes, 4);
    EXPECT_TRUE(gates->getNote(1, 1, 6)->limited);

    // The opened copy is missing; the next closed copy is still read and
    // filed into its band.
    board->calls.clear();
    Fields missing;
    tries(missing, 1, 1, 98, 2, 40);
    closed(missing.byte(1), 2, 1, 8, 60, 5);
    reply(ADD_COPY, missing);
    EXPECT_TRUE(board->calls.empty());
    ASSERT_EQ(gates->eliteArr.size(), 2u);
    EXPECT_EQ(ids(gates->eliteArr[1]), (std::vector<uint32_t>{8}));
    EXPECT_EQ(gates->getNote(2, 1, 8)->fatherNote, "卡昂郊外");

    Fields opened;
    tries(opened, 2, 1, 8, 2, 60);
    opened.byte(0);
    reply(ADD_COPY, opened);
    const auto eight = gates->getNote(2, 1, 8);
    EXPECT_EQ(eight->state, 2);
    EXPECT_TRUE(eight->isOPen);
    EXPECT_EQ(eight->fightTimes, 2);
    EXPECT_EQ(board->calls, (std::vector<std::string>{"note 8"}));
    EXPECT_EQ(gates->eliteArr[1].size(), 1u) << "not filed again";
}

TEST_F(Campaign, FirstPassersRewardsAndHeroGates) {
    buildBoard();
    Fields passers;
    passers.intv(2);
    passers.intv(1).intv(1).intv(2).str("老兵");
    passers.intv(5).intv(5).intv(2).str("无处");
    reply(FIRST_PASSED, passers);
    EXPECT_EQ(gates->getNote(1, 1, 2)->firstPassedPlayerName, "老兵");
    EXPECT_EQ(board->calls, (std::vector<std::string>{"note 2"}));

    board->calls.clear();
    reply(INIT_MAPREWARD, Fields().intv(2).intv(1).intv(1).intv(2).intv(1));
    EXPECT_TRUE(gates->getRewardHasGet(1, 1));
    EXPECT_TRUE(gates->getRewardHasGet(2, 1));
    EXPECT_FALSE(gates->getRewardHasGet(1, 2));
    EXPECT_TRUE(board->calls.empty());
    reply(INIT_MAPREWARD, Fields().intv(-3));
    reply(GET_MAPREWARD, Fields().intv(1).intv(2));
    EXPECT_TRUE(gates->getRewardHasGet(1, 2));
    EXPECT_EQ(board->calls, (std::vector<std::string>{"reward 1/2"}));

    requests();
    gates->getReward(1, 2);
    EXPECT_EQ(requests(), (std::vector<Sent>{{GET_MAPREWARD, {1, 0, 0, 0, 2, 0, 0, 0}}}));

    Fields heroes;
    shortv(heroes, 2).intv(103).intv(0);
    reply(HERO_INIT, heroes);
    reply(HERO_ADD, Fields().intv(104));
    EXPECT_TRUE(gates->hasPassHero(103));
    EXPECT_TRUE(gates->hasPassHero(104));
    EXPECT_FALSE(gates->hasPassHero(0));
}

}  // namespace
}  // namespace hud
