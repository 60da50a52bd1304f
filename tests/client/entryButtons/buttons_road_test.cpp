// The entry buttons end to end, driven by the input script
// tools/testserver/scenarios/buttons.input against buttons.json: the
// activity-center button's dot in the city, the activity hall's arena,
// greyed world boss, fortress and dotted junk yard buttons, the fortress's
// enter button sending op 759 and the arena's opening the arena board.
// Pictures: build/play-buttons-*.png.
#include <map>
#include <string>
#include <vector>

#include "GameMvc/Mediator/challenge/ChallengeBoardMediator.h"
#include "GameMvc/Mediator/main/MainUIMediator.h"
#include "GameMvc/Mediator/main/TopMediator.h"
#include "RoadFixture.h"
#include "view/main/ActivityItem.h"

using namespace boottest;

namespace {

struct Seen {
    bool centerShown = false, centerDot = false;
    bool arena = false, boss = false, bossGrey = false, bossDot = true, fortress = false, junk = false, junkDot = false;
    bool arenaBoard = false;
};

std::string fileOf(const std::string& path) { return path.substr(path.find_last_of('/') + 1); }

class ButtonsRoad : public RoadFixture {};

TEST_F(ButtonsRoad, TheCityDotTheHallButtonsAndTheirTaps) {
    startRoad("buttons.json");
    std::map<std::string, Seen> seen;
    runScript(
        scenarioScript("buttons.input"),
        [&](const std::string& file) {
            Seen s;
            if (auto hud = rt::find<MainUIMediator>(); hud && hud->wonderfulActivityBtn) {
                s.centerShown = hud->wonderfulActivityBtn->visible();
                s.centerDot = hud->wonderfulActivityBtn->dotVisible();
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
    EXPECT_TRUE(platform.exitRequested()) << "the script ran to its end";

    const Seen& city = seen["play-buttons-city.png"];
    EXPECT_TRUE(city.centerShown);
    EXPECT_TRUE(city.centerDot) << "today is not signed";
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
    EXPECT_TRUE(game.errors().empty());
}

}  // namespace
