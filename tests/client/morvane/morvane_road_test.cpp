// The exploit exchange and the scientist's dialogue event end to end
// against morvane.json, from the input script
// tools/testserver/scenarios/morvane.input (the city with VIP 2 and one
// choice made) on by taps read off the screen: the activity hall's
// exchange button opens the board, option 2 sends op 1059 02000000 and the
// reply plays the effect over it; the tutorial guide the server then starts
// reaches its dialogue step, whose opening offers the two choices left; the
// second choice sends op 481 02000000, its success shows the two counters
// for 3 s, and the talk goes on to the next opening. Pictures:
// build/play-morvane-*.png.
#include <string>
#include <vector>

#include "GameMvc/Mediator/MainMediator.h"
#include "GameMvc/Mediator/TalkMediator.h"
#include "GameMvc/Mediator/exchangeExploit/ExchangeExploitBoardMediator.h"
#include "GameMvc/Mediator/exchangeExploit/ExchangeExploitCell.h"
#include "GameMvc/Mediator/main/MainUIMediator.h"
#include "GameMvc/Mediator/main/TopMediator.h"
#include "GameMvc/Mediator/morvane/MorvaneEffectTool.h"
#include "GameMvc/Proxy/morvane/MeetMorvaneProxy.h"
#include "RoadFixture.h"
#include "rt/text/TextField.h"
#include "view/main/ActivityItem.h"

using namespace boottest;

namespace {

const std::string kShots = std::string(GAME_BINARY_DIR) + "/play-morvane-";

class MorvaneRoad : public RoadFixture {
protected:
    void play(const std::string& script) { runScript(script, shots(), 60); }
    static std::shared_ptr<TalkMediator> box() { return rt::find<TalkMediator>(); }
    static bool boxShows() {
        auto b = box();
        return b && b->usable() && b->viewComponent() && b->viewComponent()->stage();
    }
    // The line the box shows now, typed out.
    static std::string said() { return box() && box()->currentField() ? box()->currentField()->text() : ""; }
    // Closes the line on show: a tap shows it whole, the next moves on.
    void next() { play("tap 240 468\nwait 100\ntap 240 468\nwait 300\n"); }
    static std::shared_ptr<rt::DisplayObject> counters() {
        auto layers = rt::find<MainMediator>();
        for (int i = 0; layers && i < layers->main()->numChildren(); ++i)
            if (auto c = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(layers->main()->getChildAt(i)))
                if (auto layer = c->getChildByName(MorvaneEffectTool::LAYER_NAME)) return layer;
        return nullptr;
    }
};

TEST_F(MorvaneRoad, TheExchangeBoardExchangesAndTheTutorialTalksWithTheScientist) {
    startRoad("morvane.json");
    const std::string opening = scenarioScript("morvane.input");
    const size_t quit = opening.rfind("\nquit");
    ASSERT_NE(quit, std::string::npos) << "morvane.input ends with quit";
    play(opening.substr(0, quit + 1));

    // The activity hall, then its exchange button.
    auto hud = rt::find<MainUIMediator>();
    ASSERT_TRUE(hud && hud->activityAllBtn && hud->activityAllBtn->visible());
    play(tapAt(*hud->activityAllBtn) + "wait 1500\n");
    auto hall = rt::find<TopMediator>();
    ASSERT_TRUE(hall && hall->exchangeExploitBtn);
    ASSERT_TRUE(hall->exchangeExploitBtn->visible()) << "exchanges left within VIP 2";
    EXPECT_TRUE(hall->exchangeExploitBtn->isOpen);
    play(tapAt(*hall->exchangeExploitBtn) + "wait 1500\nshot " + kShots + "board.png\n");
    auto board = boardOnStage<ExchangeExploitBoardMediator>();
    ASSERT_TRUE(board && board->hasComponent());
    ASSERT_EQ(board->cells.size(), 3u);
    EXPECT_TRUE(board->cells[1]->enabled());
    EXPECT_FALSE(board->cells[2]->enabled()) << "option 3 needs VIP 5";

    // Option 2: 50 of 800 gold, sent without a question; the reply's effect.
    play(tapAt(*board->cells[1]->skin()) + "wait 200\n");
    ASSERT_TRUE(pumpAdvancingUntil([&] { return !received(1059).empty(); }, 10));
    EXPECT_EQ(received(1059), (std::vector<std::string>{"02000000"}));
    auto view = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(board->viewComponent());
    ASSERT_TRUE(pumpAdvancingUntil(
        [&] { return view && view->getChildByName(ExchangeExploitBoardMediator::EFFECT_NAME); }, 10));
    play("wait 300\nshot " + kShots + "effect.png\n");
    EXPECT_EQ(board->lastCount, (std::array<int32_t, 3>{1, 1, 1}));
    play(tapAt(*board->closeBtn) + "wait 500\n");

    // Guide 27: its line, then the dialogue step.
    ASSERT_TRUE(pumpAdvancingUntil([&] { return boxShows() && said().find("莫尔文") != std::string::npos; }, 20));
    next();
    ASSERT_TRUE(pumpAdvancingUntil([&] { return boxShows() && !box()->selectArr().empty(); }, 10));
    EXPECT_EQ(box()->sType(), TALK_CHOICES);
    EXPECT_FALSE(box()->skipBtn->visible());
    EXPECT_EQ(box()->selectArr().size(), 4u);
    EXPECT_EQ(box()->selectArr()[0].find("event:"), std::string::npos) << "choice 1 is made";
    play("wait 1500\nshot " + kShots + "choices.png\n");

    // The second choice; its success shows the counters for 3 s.
    play(tapAt(*box()->choiceTexts[1]) + "wait 200\n");
    ASSERT_TRUE(pumpAdvancingUntil([&] { return !received(481).empty(); }, 10));
    EXPECT_EQ(received(481), (std::vector<std::string>{"02000000"}));
    ASSERT_TRUE(pumpAdvancingUntil([&] { return counters() != nullptr; }, 10));
    play("wait 500\nshot " + kShots + "counters.png\n");
    auto morvane = rt::find<MeetMorvaneProxy>();
    ASSERT_TRUE(morvane && morvane->chooseInfo);
    EXPECT_EQ(*morvane->chooseInfo, (std::vector<int32_t>{1, 2}));
    ASSERT_TRUE(pumpAdvancingUntil([&] { return counters() == nullptr; }, 10));
    ASSERT_TRUE(pumpAdvancingUntil([&] { return boxShows(); }, 10)) << "the success talk";

    EXPECT_TRUE(game.errors().empty());
    play("quit\n");
    EXPECT_TRUE(platform.exitRequested());
}

}  // namespace
