// The daily schedule and the weekly carousel end to end against
// schedule.json, played by the input script tools/testserver/scenarios/
// schedule.input in parts, with the screen looked at between them: the
// activity center opens without its schedule tab, which the later open-string
// update brings; the tab lists the day's four activities in their three
// groups and the corps activity's link sends op 359 02000000; the carousel
// opens with Wednesday's card in front and glowing, and a tap on the card two
// places to the right turns the ring one place a step until that card is in
// front. Then the pending rewards of the login (types 3, 8 and 5; 8 is never
// shown): the HUD's reward button opens the strip 165 wide with two buttons,
// and the arena reward's Yes claims it with op 462 03000000. Pictures:
// build/play-schedule-*.png.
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

class ScheduleRoad : public RoadFixture {
protected:
    void play(const std::string& script) { runScript(script, shots(), 600); }
};

TEST_F(ScheduleRoad, TheScheduleListsAndJoinsAndTheCarouselTurns) {
    startRoad("schedule.json");
    ScriptParts road(scenarioScript("schedule.input"));
    play(road.upTo("play-schedule-city.png"));

    auto hud = rt::find<MainUIMediator>();
    ASSERT_TRUE(hud && hud->wonderfulActivityBtn && hud->wonderfulActivityBtn->visible());
    play(road.upTo("# the board\n"));
    auto board = rt::find<ActivityMainBoardMediator>();
    ASSERT_TRUE(board && board->isStage() && board->menuTabBar);
    auto tab = [&](int i) { return board->menuTabBar->getBar(i); };
    EXPECT_TRUE(tab(4)->visible());
    EXPECT_FALSE(tab(3)->visible()) << "hidden at the build";

    // The open-string update (twelve seconds of the server's clock after the
    // entry) opens the schedule's row while the board is built; the next
    // showing lays the tab out.
    ASSERT_TRUE(board->closeBtn);
    play(road.upTo("the board closed"));
    EXPECT_FALSE(board->isStage());
    play(road.upTo("消息头:117"));
    ASSERT_TRUE(pumpAdvancingUntil([&] { return tab(3)->visible(); }, 60));
    play(road.upTo("the board again"));
    ASSERT_TRUE(board->isStage());
    play(road.upTo("play-schedule-list.png"));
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
    ASSERT_FALSE(tapLink(*rows[0]->joinText(), "event:join").empty());
    play(road.upTo("tap 719 147"));
    ASSERT_TRUE(pumpAdvancingUntil([&] { return !received(359).empty(); }, 10));
    EXPECT_EQ(received(359), (std::vector<std::string>{"02000000"}));

    // The carousel: Wednesday's card in front and glowing.
    play(road.upTo("play-schedule-carousel.png"));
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
    play(road.upTo("play-schedule-turning.png"));
    EXPECT_TRUE(carousel->turning());
    EXPECT_EQ(carousel->selectedRow(), 5);
    EXPECT_EQ(carousel->offset(), 3) << "the first step";
    play(road.upTo("the second step"));
    EXPECT_EQ(carousel->offset(), 2) << "the second step";
    play(road.upTo("play-schedule-turned.png"));
    EXPECT_FALSE(carousel->turning());
    EXPECT_EQ(carousel->placeOf(5), 0);
    EXPECT_DOUBLE_EQ(friday->x(), 0);
    EXPECT_DOUBLE_EQ(friday->scaleX(), 1);
    EXPECT_TRUE(carousel->cards()[3]->glowing()) << "today's card keeps its glow at the side";

    // The pending rewards of the login.
    play(road.upTo("the board closed again"));
    ASSERT_TRUE(hud->onlineAwardBtn && hud->onlineAwardBtn->visible()) << "two rewards are pending";
    play(road.upTo("play-schedule-rewards.png"));
    auto strip = rt::find<OnlineGetAwardMediator>();
    ASSERT_TRUE(strip && strip->bar() && strip->viewComponent());
    EXPECT_TRUE(strip->viewComponent()->visible());
    EXPECT_DOUBLE_EQ(strip->bar()->width(), 165);
    ASSERT_TRUE(strip->button(3) && strip->button(5));
    EXPECT_TRUE(strip->button(3)->visible());
    EXPECT_TRUE(strip->button(5)->visible());
    EXPECT_FALSE(strip->button(8) && strip->button(8)->visible());
    play(road.upTo("play-schedule-claim.png"));
    play(road.upTo("tap name alert/yesBtn"));
    ASSERT_TRUE(pumpAdvancingUntil([&] { return !received(462).empty(); }, 10));
    EXPECT_EQ(received(462), (std::vector<std::string>{"03000000"}));
    EXPECT_TRUE(game.errors().empty());
    play(road.rest());
    EXPECT_TRUE(platform.exitRequested());
}

}  // namespace
