// The entry buttons end to end against buttons.json, from the input script
// tools/testserver/scenarios/buttons.input (the city, the hall and its
// taps) on by taps read off the screen. The script: the activity-center
// button's dot and the welfare button's dot in the city, the activity
// hall's arena, greyed world boss, fortress and dotted junk yard buttons,
// the fortress's enter button sending op 759 and the arena's opening the
// arena board. Then the activity center: the two degree tiers' claims (op 1041),
// the sign-in tab, where the first online gift (300 s, 240 s online at the
// entry) turns claimable after 60 s and the second starts counting, the
// sign (op 448) and the gift's claim (op 485); once nothing is claimable
// the center's button loses its dot. Last the road to gate 5's field,
// which hides the activity-center button (still open for the city), the
// hall's entry and buttons, and turns the welfare dot off. Pictures:
// build/play-buttons-*.png.
#include <map>
#include <string>
#include <vector>

#include "GameMvc/Mediator/challenge/ChallengeBoardMediator.h"
#include "GameMvc/Mediator/main/MainUIMediator.h"
#include "GameMvc/Mediator/main/TopMediator.h"
#include "GameMvc/Mediator/wonderfulActivity/ActiveAwardMediator.h"
#include "GameMvc/Mediator/wonderfulActivity/ActivityMainBoardMediator.h"
#include "GameMvc/Mediator/wonderfulActivity/SignInRegisterMediator.h"
#include "GameMvc/Proxy/wonderfulActivity/SignInRegisterProxy.h"
#include "RoadFixture.h"
#include "ScreenLayout.h"
#include "view/Tab/TabBar.h"
#include "view/main/ActivityItem.h"
#include "view/wonderfulActivity/ActiveAwardCells.h"
#include "view/wonderfulActivity/SignInCells.h"

using namespace boottest;

namespace {

const std::string kShots = std::string(GAME_BINARY_DIR) + "/play-buttons-";

struct Seen {
    bool centerShown = false, centerDot = false, welfareDot = false;
    bool arena = false, boss = false, bossGrey = false, bossDot = true, fortress = false, junk = false, junkDot = false;
    bool arenaBoard = false;
};

std::string fileOf(const std::string& path) { return path.substr(path.find_last_of('/') + 1); }

class ButtonsRoad : public RoadFixture {
protected:
    void play(const std::string& script) { runScript(script, shots(), 600); }
    // The gift states in gift order.
    static std::vector<int32_t> giftStates() {
        std::vector<int32_t> out;
        if (auto store = rt::find<SignInRegisterProxy>())
            for (const auto& gift : store->onlineAwardList) out.push_back(gift->state);
        return out;
    }
    static bool centerDot() {
        auto hud = rt::find<MainUIMediator>();
        return hud && hud->wonderfulActivityBtn && hud->wonderfulActivityBtn->dotVisible();
    }
};

TEST_F(ButtonsRoad, TheCityDotsTheHallTheOnlineGiftsTheClaimsAndTheField) {
    startRoad("buttons.json");
    const std::string opening = scenarioScript("buttons.input");
    const size_t quit = opening.rfind("\nquit");
    ASSERT_NE(quit, std::string::npos) << "buttons.input ends with quit";
    std::map<std::string, Seen> seen;
    runScript(
        opening.substr(0, quit + 1),
        [&](const std::string& file) {
            Seen s;
            if (auto hud = rt::find<MainUIMediator>(); hud && hud->wonderfulActivityBtn) {
                s.centerShown = hud->wonderfulActivityBtn->visible();
                s.centerDot = hud->wonderfulActivityBtn->dotVisible();
                s.welfareDot = hud->openWelfareBtn && hud->openWelfareBtn->dotVisible();
            }
            if (auto hall = rt::find<TopMediator>(); hall && hall->challengeBtn) {
                s.arena = hall->challengeBtn->visible();
                s.boss = hall->worldBossBtn->visible();
                s.bossGrey = !hall->worldBossBtn->filters().empty();
                s.bossDot = hall->worldBossBtn->dotVisible();
                s.fortress = hall->jackalBtn->visible();
                s.junk = hall->junkBtn->visible();
                s.junkDot = hall->junkBtn->dotVisible();
            }
            if (auto board = rt::find<ChallengeBoardMediator>(); board && board->hasComponent())
                s.arenaBoard = board->isStage();
            seen[fileOf(file)] = s;
            platform.renderNow();
            return platform.screen().save(file);
        },
        300);

    const Seen& city = seen["play-buttons-city.png"];
    EXPECT_TRUE(city.centerShown);
    EXPECT_TRUE(city.centerDot) << "today is not signed";
    EXPECT_TRUE(city.welfareDot) << "the welfare pack's tier is claimable";
    const Seen& hall = seen["play-buttons-hall.png"];
    EXPECT_TRUE(hall.arena);
    EXPECT_TRUE(hall.boss);
    EXPECT_TRUE(hall.bossGrey) << "the world boss is not running";
    EXPECT_FALSE(hall.bossDot);
    EXPECT_TRUE(hall.fortress);
    EXPECT_TRUE(hall.junk);
    EXPECT_TRUE(hall.junkDot) << "three games left";
    // The server reads the request on its own thread.
    ASSERT_TRUE(pumpAdvancingUntil([&] { return !received(759).empty(); }, 10));
    EXPECT_EQ(received(759), std::vector<std::string>{""}) << "the fortress opens with an empty request";
    EXPECT_TRUE(seen["play-buttons-arena.png"].arenaBoard);
    auto arena = boardOnStage<ChallengeBoardMediator>();
    ASSERT_TRUE(arena && arena->closeBtn);

    // The activity center opens on the degree tab; its two reached tiers go first.
    play(tapAt(*arena->closeBtn) + "wait 800\n");
    if (auto top = boardOnStage<TopMediator>(); top && top->closeBtn) play(tapAt(*top->closeBtn) + "wait 800\n");
    auto hud = rt::find<MainUIMediator>();
    ASSERT_TRUE(hud && hud->wonderfulActivityBtn);
    play(tapAt(*hud->wonderfulActivityBtn) + "wait 2500\n");
    auto center = boardOnStage<ActivityMainBoardMediator>();
    ASSERT_TRUE(center && center->menuTabBar) << "the activity center shows";
    EXPECT_EQ(center->selectedTab(), ActivityMainBoardMediator::TAB_DEGREE);
    auto degree = rt::find<ActiveAwardMediator>();
    ASSERT_TRUE(degree && degree->badges().size() >= 2u);
    play(tapAt(*degree->badges()[0]->skin()) + "wait 1000\n");
    ASSERT_TRUE(pumpAdvancingUntil([&] { return !received(1041).empty(); }, 10));
    EXPECT_EQ(received(1041), (std::vector<std::string>{"01000000"}));
    EXPECT_TRUE(center->tabMarked(ActivityMainBoardMediator::TAB_DEGREE)) << "tier 2 is still to claim";
    play(tapAt(*degree->badges()[1]->skin()) + "wait 1000\n");
    ASSERT_TRUE(pumpAdvancingUntil([&] { return received(1041).size() == 2u; }, 10));
    EXPECT_EQ(received(1041), (std::vector<std::string>{"01000000", "02000000"}));
    ASSERT_TRUE(pumpAdvancingUntil([&] { return !center->tabMarked(ActivityMainBoardMediator::TAB_DEGREE); }, 10));
    EXPECT_TRUE(centerDot()) << "today is still not signed";

    // The sign-in tab: gift 1 counts; 60 s later it is claimable and gift 2 counts.
    play(tapAt(*center->menuTabBar->getBar(ActivityMainBoardMediator::TAB_SIGN_IN)) + "wait 800\n");
    EXPECT_EQ(giftStates(),
              (std::vector<int32_t>{OnlineAwardVo::COUNTING, OnlineAwardVo::LOCKED, OnlineAwardVo::LOCKED}));
    play("wait 60000\nshot " + kShots + "gifts.png\n");
    EXPECT_EQ(giftStates(),
              (std::vector<int32_t>{OnlineAwardVo::CLAIMABLE, OnlineAwardVo::COUNTING, OnlineAwardVo::LOCKED}));
    auto sign = rt::find<SignInRegisterMediator>();
    ASSERT_TRUE(sign && sign->registerBtn);
    const auto rows = sign->giftRows();
    ASSERT_EQ(rows.size(), 3u);

    // Signing leaves the gift to claim; claiming it leaves nothing, and the dot goes out.
    play(tapAt(*sign->registerBtn) + "wait 1000\n");
    ASSERT_TRUE(pumpAdvancingUntil([&] { return !received(448).empty(); }, 10));
    EXPECT_EQ(received(448), (std::vector<std::string>{"ea0700000c0000001c000000"}));
    ASSERT_TRUE(pumpAdvancingUntil([&] { return !sign->registerEnabled(); }, 10)) << "the reply signs today";
    EXPECT_TRUE(centerDot()) << "gift 1 is claimable";
    play(tapAt(*rows[0]) + "wait 1000\n");
    ASSERT_TRUE(pumpAdvancingUntil([&] { return !received(485).empty(); }, 10));
    EXPECT_EQ(received(485), (std::vector<std::string>{"00000000"}));
    ASSERT_TRUE(pumpAdvancingUntil([&] { return !centerDot(); }, 10)) << "nothing is left to claim";
    EXPECT_EQ(giftStates(),
              (std::vector<int32_t>{OnlineAwardVo::CLAIMED, OnlineAwardVo::COUNTING, OnlineAwardVo::LOCKED}));
    EXPECT_FALSE(center->tabMarked(ActivityMainBoardMediator::TAB_SIGN_IN));
    play("shot " + kShots + "claimed.png\n");

    // The field: the center's button and the hall go, the welfare dot goes out.
    ASSERT_TRUE(center->closeBtn);
    play(tapAt(*center->closeBtn) + "wait 800\n" + kCityToGate5 + "wait 1500\nshot " + kShots + "field.png\n");
    ASSERT_TRUE(hud->openWelfareBtn && hud->activityAllBtn);
    EXPECT_FALSE(hud->wonderfulActivityBtn->visible());
    EXPECT_TRUE(hud->wonderfulActivityBtn->isOpen) << "it comes back in the city";
    EXPECT_FALSE(layout::shown(hud->activityAllBtn.get())) << "the hall's entry";
    auto top = rt::find<TopMediator>();
    ASSERT_TRUE(top);
    for (const auto* button :
         {top->challengeBtn.get(), top->worldBossBtn.get(), top->jackalBtn.get(), top->junkBtn.get()})
        EXPECT_FALSE(layout::shown(button)) << button->name();
    EXPECT_FALSE(hud->openWelfareBtn->dotVisible());
    EXPECT_TRUE(game.errors().empty());
    play("quit\n");
    EXPECT_TRUE(platform.exitRequested());
}

}  // namespace
