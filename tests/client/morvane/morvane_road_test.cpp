// The scientist's dialogue event and the exploit exchange end to end against
// morvane.json, played by the input script
// tools/testserver/scenarios/morvane.input in parts, with the screen looked
// at between them (the city with VIP 2, no choice made yet: op 480 with none
// on). The event task joins the list and marks its end NPC (1002); the task's
// entry on his board starts the talk; the first choice sends op 481 01000000,
// its success shows the award line for 3 s and the talk returns to the
// opening after one choice; the second choice fails once (the recharge offer,
// client text 2609), then succeeds; the quit button ends the talk. The
// activity hall's exchange button opens the board, option 2 sends op 1059
// 02000000 and the reply plays the effect over it; the tutorial guide the
// server then starts reaches its dialogue step, whose opening offers the one
// choice left; it sends op 481 03000000 and succeeds: the task is gone and
// the closing talk plays before the guide's last line. The exchange counts 0,
// 0, 0 the server sends with that reply close the hall's exchange button.
// Pictures: build/play-morvane-*.png.
#include <functional>
#include <string>
#include <vector>

#include "CityNpcTap.h"
#include "GameMvc/Mediator/MainMediator.h"
#include "GameMvc/Mediator/TalkMediator.h"
#include "GameMvc/Mediator/exchangeExploit/ExchangeExploitBoardMediator.h"
#include "GameMvc/Mediator/exchangeExploit/ExchangeExploitCell.h"
#include "GameMvc/Mediator/main/MainUIMediator.h"
#include "GameMvc/Mediator/main/TopMediator.h"
#include "GameMvc/Mediator/morvane/MorvaneEffectTool.h"
#include "GameMvc/Mediator/newScene/NpcBoardMediator.h"
#include "GameMvc/Proxy/morvane/MeetMorvaneProxy.h"
#include "GameMvc/Proxy/task/TaskProxy.h"
#include "RoadFixture.h"
#include "rt/display/MovieClip.h"
#include "rt/text/TextField.h"
#include "tool/ClientTextSeam.h"
#include "view/Alert.h"
#include "view/AlertLayer.h"
#include "view/main/ActivityItem.h"
#include "view/newScene/NpcRole.h"

using namespace boottest;

namespace {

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
    static std::shared_ptr<rt::DisplayObject> counters() {
        auto layers = rt::find<MainMediator>();
        for (int i = 0; layers && i < layers->main()->numChildren(); ++i)
            if (auto c = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(layers->main()->getChildAt(i)))
                if (auto layer = c->getChildByName(MorvaneEffectTool::LAYER_NAME)) return layer;
        return nullptr;
    }
    static bool prompting() { return boxShows() && !box()->selectArr().empty(); }
    // The prompt shows the choice line at that position.
    static bool offers(size_t at) { return prompting() && box()->choiceTexts[at]; }
    // The talk reaches `reached` within 3 s of the clock.
    bool reaches(const std::function<bool()>& reached) { return pumpAdvancingUntil(reached, 3); }
    static bool saying(const std::string& text) { return boxShows() && said().find(text) != std::string::npos; }
    static int npcMark(int32_t id) {
        auto city = rt::find<CityMediator>();
        auto npc = city ? city->getNpcById(id) : nullptr;
        return npc && npc->taskStateMc() ? npc->taskStateMc()->currentFrame() : 0;
    }
    static constexpr int32_t TASK = TaskProxy::MEET_MORVANE_TASK_ID;
};

TEST_F(MorvaneRoad, TheScientistTalksFromHisBoardAndTheTutorialAndTheExchangeBoardExchanges) {
    startRoad("morvane.json");
    ScriptParts road(scenarioScript("morvane.input"));
    play(road.upTo("play-morvane-city.png"));

    // No choice made: the event task is held in progress and marks NPC 1002.
    auto tasks = rt::find<TaskProxy>();
    auto morvane = rt::find<MeetMorvaneProxy>();
    ASSERT_TRUE(tasks && morvane);
    ASSERT_TRUE(pumpAdvancingUntil([&] { return tasks->getTaskById(TASK) != nullptr; }, 10));
    EXPECT_EQ(tasks->getTaskById(TASK)->state, 4);
    EXPECT_EQ(tasks->getTaskById(TASK)->endNpc, 1002);
    EXPECT_EQ(npcMark(1002), 4) << "the in-progress mark";

    // His board lists the task; its entry starts the talk.
    play(road.upTo("NPC 1002's board"));
    auto npcBoard = boardOnStage<NpcBoardMediator>();
    ASSERT_TRUE(npcBoard) << "NPC 1002's board";
    auto entry = npcBoard->getTaskItemById(TASK);
    ASSERT_TRUE(entry) << "the event task's entry";
    ASSERT_FALSE(npcBoardEntryTap(entry, "task" + std::to_string(TASK)).empty());
    play(road.upTo("the opening after no choice"));
    ASSERT_TRUE(reaches([] { return prompting() && saying("请认真回答。"); })) << "the opening after no choice";
    EXPECT_EQ(box()->sType(), TALK_CHOICES);
    EXPECT_FALSE(box()->skipBtn->visible());
    ASSERT_EQ(box()->selectArr().size(), 4u);
    for (size_t i = 0; i < 3; ++i) EXPECT_NE(box()->selectArr()[i].find("event:"), std::string::npos) << i;
    play(road.upTo("play-morvane-talk.png"));

    // The first choice succeeds: the award line, its talk, the next opening.
    ASSERT_TRUE(offers(0));
    play(road.upTo("tap name selectText1"));
    ASSERT_TRUE(pumpAdvancingUntil([&] { return !received(481).empty(); }, 10));
    EXPECT_EQ(received(481), (std::vector<std::string>{"01000000"}));
    ASSERT_TRUE(pumpAdvancingUntil([&] { return counters() != nullptr; }, 10)) << "the award display";
    play(road.upTo("play-morvane-award.png"));
    ASSERT_TRUE(pumpAdvancingUntil([&] { return counters() == nullptr; }, 10));
    play(road.upTo("# the success line\n"));
    ASSERT_TRUE(reaches([] { return saying("很好,战争不该伤害无辜的人。"); })) << "the success line";
    play(road.upTo("the opening after one choice"));
    ASSERT_TRUE(reaches([] { return prompting() && saying("不错,下一个问题。"); })) << "the opening after one choice";
    EXPECT_EQ(box()->selectArr()[0].find("event:"), std::string::npos) << "choice 1 is made";
    ASSERT_TRUE(morvane->chooseInfo);
    EXPECT_EQ(*morvane->chooseInfo, (std::vector<int32_t>{1}));

    // The second fails: its failure line and the recharge offer.
    ASSERT_TRUE(offers(1));
    play(road.upTo("tap name selectText2"));
    ASSERT_TRUE(pumpAdvancingUntil([&] { return received(481).size() == 2; }, 10));
    EXPECT_EQ(received(481).back(), "02000000");
    ASSERT_TRUE(pumpAdvancingUntil([&] { return AlertLayer::last() && !AlertLayer::last()->closed(); }, 10));
    auto offer = AlertLayer::last();
    ASSERT_TRUE(offer->descText() && offer->noBtn());
    EXPECT_EQ(offer->descText()->text(), ClientText::get(2609));
    play(road.upTo("the failure line"));
    EXPECT_TRUE(offer->closed());
    ASSERT_TRUE(reaches([] { return saying("再想想吧。"); })) << "the failure line";
    play(road.upTo("the same opening"));
    ASSERT_TRUE(reaches([] { return prompting() && saying("不错,下一个问题。"); })) << "the same opening";
    EXPECT_EQ(morvane->getHasChooseNum(), 1);

    // It succeeds the next time; the quit button then ends the talk.
    ASSERT_TRUE(offers(1));
    play(road.upTo("tap name selectText2"));
    ASSERT_TRUE(pumpAdvancingUntil([&] { return received(481).size() == 3; }, 10));
    ASSERT_TRUE(pumpAdvancingUntil([&] { return counters() != nullptr; }, 10));
    ASSERT_TRUE(pumpAdvancingUntil([&] { return counters() == nullptr; }, 10));
    play(road.upTo("the last question"));
    ASSERT_TRUE(reaches([] { return prompting() && saying("最后一个问题。"); }));
    ASSERT_TRUE(box()->quitBtn);
    play(road.upTo("the parting line"));
    ASSERT_TRUE(reaches([] { return saying("那就改天再谈吧。"); }));
    play(road.upTo("the talk over"));
    ASSERT_TRUE(pumpAdvancingUntil([&] { return !boxShows(); }, 10));
    EXPECT_EQ(*morvane->chooseInfo, (std::vector<int32_t>{1, 2}));
    EXPECT_TRUE(tasks->getTaskById(TASK)) << "quitting keeps the task";

    // The activity hall, then its exchange button.
    auto hud = rt::find<MainUIMediator>();
    ASSERT_TRUE(hud && hud->activityAllBtn && hud->activityAllBtn->visible());
    play(road.upTo("the hall"));
    auto hall = rt::find<TopMediator>();
    ASSERT_TRUE(hall && hall->exchangeExploitBtn);
    ASSERT_TRUE(hall->exchangeExploitBtn->visible()) << "exchanges left within VIP 2";
    EXPECT_TRUE(hall->exchangeExploitBtn->isOpen);
    play(road.upTo("play-morvane-board.png"));
    auto board = boardOnStage<ExchangeExploitBoardMediator>();
    ASSERT_TRUE(board && board->hasComponent());
    ASSERT_EQ(board->cells.size(), 3u);
    EXPECT_TRUE(board->cells[1]->enabled());
    EXPECT_FALSE(board->cells[2]->enabled()) << "option 3 needs VIP 5";

    // Option 2: 50 of 800 gold, sent without a question; the reply's effect.
    play(road.upTo("tap name btn1"));
    ASSERT_TRUE(pumpAdvancingUntil([&] { return !received(1059).empty(); }, 10));
    EXPECT_EQ(received(1059), (std::vector<std::string>{"02000000"}));
    auto view = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(board->viewComponent());
    ASSERT_TRUE(pumpAdvancingUntil(
        [&] { return view && view->getChildByName(ExchangeExploitBoardMediator::EFFECT_NAME); }, 10));
    play(road.upTo("play-morvane-effect.png"));
    EXPECT_EQ(board->lastCount, (std::array<int32_t, 3>{1, 1, 1}));
    ASSERT_TRUE(board->closeBtn);
    play(road.upTo("消息头:116"));

    // Guide 27: its line, then the dialogue step with the one choice left.
    ASSERT_TRUE(pumpAdvancingUntil([&] { return saying("莫尔文"); }, 20));
    play(road.upTo("the dialogue step"));
    ASSERT_TRUE(reaches([] { return prompting() && saying("最后一个问题。"); }));
    EXPECT_EQ(box()->sType(), TALK_CHOICES);
    EXPECT_FALSE(box()->skipBtn->visible());
    EXPECT_EQ(box()->selectArr().size(), 4u);
    EXPECT_EQ(box()->selectArr()[1].find("event:"), std::string::npos) << "choice 2 is made";
    play(road.upTo("play-morvane-choices.png"));

    // The third choice; its success shows two award lines for 3 s, the task
    // goes, and the closing talk plays before the guide's last line.
    ASSERT_TRUE(offers(2));
    play(road.upTo("tap name selectText3"));
    ASSERT_TRUE(pumpAdvancingUntil([&] { return received(481).size() == 4; }, 10));
    EXPECT_EQ(received(481).back(), "03000000");
    ASSERT_TRUE(pumpAdvancingUntil([&] { return counters() != nullptr; }, 10));
    play(road.upTo("play-morvane-counters.png"));
    EXPECT_EQ(*morvane->chooseInfo, (std::vector<int32_t>{1, 2, 3}));
    EXPECT_FALSE(tasks->getTaskById(TASK)) << "gone before the closing talk";
    EXPECT_EQ(npcMark(1002), 1) << "no mark left";
    ASSERT_TRUE(pumpAdvancingUntil([&] { return counters() == nullptr; }, 10));
    play(road.upTo("the closing talk"));
    ASSERT_TRUE(reaches([] { return saying("你通过了考验"); })) << "the closing talk";
    play(road.upTo("the guide goes on"));
    ASSERT_TRUE(reaches([] { return saying("和科学家谈得怎么样"); })) << "the guide goes on";
    play(road.upTo("tap name lDescText"));

    // The server's counts 0, 0, 0 came with that reply: the exchange button
    // is no longer open, so no later run in the city brings it back.
    ASSERT_TRUE(pumpAdvancingUntil([&] { return board->totalCount() == 0; }, 10));
    EXPECT_EQ(board->lastCount, (std::array<int32_t, 3>{0, 0, 0}));
    EXPECT_FALSE(hall->exchangeExploitBtn->isOpen);

    EXPECT_TRUE(game.errors().empty());
    play(road.rest());
    EXPECT_TRUE(platform.exitRequested());
}

}  // namespace
