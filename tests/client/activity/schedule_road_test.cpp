// The daily schedule and the weekly carousel end to end against
// schedule.json, from the input script tools/testserver/scenarios/
// schedule.input (the city) on by taps read off the screen: the activity
// center opens without its schedule tab, which the later open-string update
// brings; the tab lists the day's four activities in their three groups and
// the corps activity's link sends op 359 02000000; the carousel opens with
// Wednesday's card in front and glowing, and a tap on the card two places to
// the right turns the ring one place a step until that card is in front.
// Then the pending rewards of the login (types 3, 8 and 5; 8 is never
// shown): the HUD's reward button opens the strip 165 wide with two
// buttons, and the arena reward's Yes claims it with op 462 03000000.
// Pictures: build/play-schedule-*.png.
#include <memory>
#include <string>
#include <vector>

#include "GameMvc/Mediator/award/OnlineGetAwardMediator.h"
#include "GameMvc/Mediator/main/MainUIMediator.h"
#include "GameMvc/Mediator/wonderfulActivity/ActivePerdayMediator.h"
#include "GameMvc/Mediator/wonderfulActivity/ActivityMainBoardMediator.h"
#include "GameMvc/Mediator/wonderfulActivity/CharacterActiveMediator.h"
#include "RoadFixture.h"
#include "rt/text/TextField.h"
#include "view/Tab/TabBar.h"
#include "view/layout/VList.h"
#include "view/main/ActivityItem.h"
#include "view/wonderfulActivity/ActivePerdayListCell.h"
#include "view/wonderfulActivity/CharacterActiveCell.h"

using namespace boottest;

namespace {

const std::string kShots = std::string(GAME_BINARY_DIR) + "/play-schedule-";

class ScheduleRoad : public RoadFixture {
protected:
    void play(const std::string& script) { runScript(script, shots(), 600); }
    // A tap near the right edge of a card: the nearer cards cover its middle.
    static std::string tapRightOf(const rt::DisplayObject& card) {
        const rt::Rect box = card.getBounds(nullptr);
        return "tap " + std::to_string(int(box.x + box.width - 12)) + " " +
               std::to_string(int(box.y + box.height / 2)) + "\n";
    }
};

TEST_F(ScheduleRoad, TheScheduleListsAndJoinsAndTheCarouselTurns) {
    startRoad("schedule.json");
    const std::string opening = scenarioScript("schedule.input");
    const size_t quit = opening.rfind("\nquit");
    ASSERT_NE(quit, std::string::npos) << "schedule.input ends with quit";
    play(opening.substr(0, quit + 1));

    auto hud = rt::find<MainUIMediator>();
    ASSERT_TRUE(hud && hud->wonderfulActivityBtn && hud->wonderfulActivityBtn->visible());
    play(tapAt(*hud->wonderfulActivityBtn) + "wait 2500\n");
    auto board = rt::find<ActivityMainBoardMediator>();
    ASSERT_TRUE(board && board->isStage() && board->menuTabBar);
    auto tab = [&](int i) { return board->menuTabBar->getBar(i); };
    EXPECT_TRUE(tab(4)->visible());
    EXPECT_FALSE(tab(3)->visible()) << "hidden at the build";

    // The open-string update (twelve seconds of the server's clock after the
    // entry) opens the schedule's row while the board is built; the next
    // showing lays the tab out.
    ASSERT_TRUE(board->closeBtn);
    play(tapAt(*board->closeBtn) + "wait 500\n");
    EXPECT_FALSE(board->isStage());
    ASSERT_TRUE(pumpAdvancingUntil([&] { return tab(3)->visible(); }, 60));
    play(tapAt(*hud->wonderfulActivityBtn) + "wait 1500\n");
    ASSERT_TRUE(board->isStage());
    play(tapAt(*tab(3)) + "wait 1000\nshot " + kShots + "list.png\n");
    auto schedule = rt::find<ActivePerdayMediator>();
    ASSERT_TRUE(schedule);
    EXPECT_EQ(board->selectedTab(), 3);
    ASSERT_TRUE(schedule->hasComponent());
    ASSERT_TRUE(schedule->isStage() && schedule->list());
    const auto rows =
        schedule->list()->cellsFromTop<ActivePerdayListCell>([](const ActivePerdayListCell& c) { return c.visible(); });
    ASSERT_EQ(rows.size(), 4u);
    std::vector<int32_t> ids;
    for (const auto& row : rows) ids.push_back(row->active()->id);
    EXPECT_EQ(ids, (std::vector<int32_t>{6, 1, 2, 5})) << "joinable, not joinable now, used up";
    EXPECT_EQ(rows[0]->countField()->text(), "N/A");
    EXPECT_EQ(rows[3]->joinText()->text(), "") << "used up: no link";
    ASSERT_EQ(schedule->shown(), rows[0]->active());

    // The corps activity's link: the player is in a corps.
    const std::string link = tapLink(*rows[0]->joinText(), "event:join");
    ASSERT_FALSE(link.empty());
    play(link + "wait 1000\n");
    ASSERT_TRUE(pumpAdvancingUntil([&] { return !received(359).empty(); }, 10));
    EXPECT_EQ(received(359), (std::vector<std::string>{"02000000"}));

    // The carousel: Wednesday's card in front and glowing.
    play(tapAt(*tab(4)) + "wait 1000\nshot " + kShots + "carousel.png\n");
    auto carousel = rt::find<CharacterActiveMediator>();
    ASSERT_TRUE(carousel && carousel->hasComponent());
    ASSERT_EQ(carousel->cards().size(), 7u);
    EXPECT_EQ(carousel->offset(), 4);
    EXPECT_EQ(carousel->selectedRow(), 3);
    EXPECT_TRUE(carousel->cards()[3]->glowing());
    for (size_t i = 0; i < 7; ++i) EXPECT_EQ(carousel->cards()[i]->glowing(), i == 3) << "card " << i;

    // Thursday's card stands one place right, Friday's two: a tap on
    // Friday's turns the ring back twice.
    const auto& friday = carousel->cards()[5];
    ASSERT_EQ(carousel->placeOf(5), 2);
    play(tapRightOf(*friday) + "wait 200\nshot " + kShots + "turning.png\n");
    EXPECT_TRUE(carousel->turning());
    EXPECT_EQ(carousel->selectedRow(), 5);
    EXPECT_EQ(carousel->offset(), 3) << "the first step";
    play("wait 400\n");
    EXPECT_EQ(carousel->offset(), 2) << "the second step";
    play("wait 800\nshot " + kShots + "turned.png\n");
    EXPECT_FALSE(carousel->turning());
    EXPECT_EQ(carousel->placeOf(5), 0);
    EXPECT_DOUBLE_EQ(friday->x(), 0);
    EXPECT_DOUBLE_EQ(friday->scaleX(), 1);
    EXPECT_TRUE(carousel->cards()[3]->glowing()) << "today's card keeps its glow at the side";

    // The pending rewards of the login.
    play(tapAt(*board->closeBtn) + "wait 500\n");
    ASSERT_TRUE(hud->onlineAwardBtn && hud->onlineAwardBtn->visible()) << "two rewards are pending";
    play(tapAt(*hud->onlineAwardBtn) + "wait 500\nshot " + kShots + "rewards.png\n");
    auto strip = rt::find<OnlineGetAwardMediator>();
    ASSERT_TRUE(strip && strip->bar() && strip->viewComponent());
    EXPECT_TRUE(strip->viewComponent()->visible());
    EXPECT_DOUBLE_EQ(strip->bar()->width(), 165);
    ASSERT_TRUE(strip->button(3) && strip->button(5));
    EXPECT_TRUE(strip->button(3)->visible());
    EXPECT_TRUE(strip->button(5)->visible());
    EXPECT_FALSE(strip->button(8) && strip->button(8)->visible());
    play(tapAt(*strip->button(3)) + "wait 800\nshot " + kShots + "claim.png\ntap name alert/yesBtn\nwait 500\n");
    ASSERT_TRUE(pumpAdvancingUntil([&] { return !received(462).empty(); }, 10));
    EXPECT_EQ(received(462), (std::vector<std::string>{"03000000"}));
    EXPECT_TRUE(game.errors().empty());
    play("quit\n");
    EXPECT_TRUE(platform.exitRequested());
}

}  // namespace
