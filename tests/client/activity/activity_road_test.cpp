// The activity center end to end against activity.json, played by the input
// script tools/testserver/scenarios/activity.input in parts, with the screen
// looked at between them: the activity-center button carries its badge and
// opens the board on the degree tab with the sign-in tab marked; the tier
// badge sends op 1041 01000000 and the reply clears the mark; the sign-in tab
// shows December 2026 from Sunday 29 November and the sign button sends 448
// EA070000 0C000000 1C000000; after 200 s gift 1 is claimable and gift 2
// counts, and gift 1's row sends 485 00000000; an empty gift code floats its
// notice and "ABC" sends 487 0300 414243. Pictures:
// build/play-activity-*.png.
#include <memory>
#include <string>
#include <vector>

#include "GameLogic/GameConst/EventConst/Hud.h"
#include "GameMvc/Mediator/main/MainUIMediator.h"
#include "GameMvc/Mediator/wonderfulActivity/ActiveAwardMediator.h"
#include "GameMvc/Mediator/wonderfulActivity/ActiveGifeMediator.h"
#include "GameMvc/Mediator/wonderfulActivity/ActivityMainBoardMediator.h"
#include "GameMvc/Mediator/wonderfulActivity/SignInRegisterMediator.h"
#include "GameMvc/Proxy/wonderfulActivity/SignInRegisterProxy.h"
#include "NoteRecorder.h"
#include "PushedNotices.h"
#include "RoadFixture.h"
#include "rt/text/TextField.h"
#include "tool/ClientTextSeam.h"
#include "view/Tab/TabBar.h"
#include "view/main/ActivityItem.h"
#include "view/wonderfulActivity/ActiveAwardCells.h"
#include "view/wonderfulActivity/SignInCells.h"

using namespace boottest;

namespace {

class ActivityRoad : public RoadFixture {
protected:
    void play(const std::string& script) { runScript(script, shots(), 600); }
};

TEST_F(ActivityRoad, BadgeTabsSignInGiftsAndCode) {
    startRoad("activity.json");
    ScriptParts road(scenarioScript("activity.input"));
    play(road.upTo("play-activity-city.png"));
    auto floats = std::make_shared<testsupport::NoteRecorder>(std::vector<std::string>{EventConst::SYSTEM_MESSAGE_ADD},
                                                              "ActivityRoadFloats");
    rt::Facade::getInstance().registerMediator(floats);

    // The button: visible, with its badge; the board opens on the degree tab.
    auto hud = rt::find<MainUIMediator>();
    ASSERT_TRUE(hud && hud->wonderfulActivityBtn);
    ASSERT_TRUE(hud->wonderfulActivityBtn->visible());
    EXPECT_TRUE(hud->wonderfulActivityBtn->dotVisible());
    play(road.upTo("play-activity-board.png"));
    auto board = rt::find<ActivityMainBoardMediator>();
    ASSERT_TRUE(board && board->isStage() && board->menuTabBar);
    EXPECT_EQ(board->selectedTab(), 2);
    EXPECT_TRUE(board->tabMarked(1)) << "today is not signed";
    EXPECT_TRUE(board->tabMarked(2));

    // The tier badge claims tier 1; the reply clears the mark.
    auto degree = rt::find<ActiveAwardMediator>();
    ASSERT_TRUE(degree && degree->badges().size() == 4);
    play(road.upTo("tap name award1"));
    ASSERT_TRUE(pumpAdvancingUntil([&] { return !received(1041).empty(); }, 10));
    EXPECT_EQ(received(1041), (std::vector<std::string>{"01000000"}));
    ASSERT_TRUE(pumpAdvancingUntil([&] { return !board->tabMarked(2); }, 10));

    // The sign-in tab: December 2026 from Sunday 29 November.
    play(road.upTo("play-activity-signin.png"));
    auto sign = rt::find<SignInRegisterMediator>();
    ASSERT_TRUE(sign && sign->hasComponent());
    ASSERT_EQ(sign->cells().size(), 35u);
    EXPECT_EQ(sign->cells().front()->data()->date, (CalendarDate{2026, 10, 29}));
    ASSERT_TRUE(sign->registerBtn);
    play(road.upTo("tap name registerBtn"));
    ASSERT_TRUE(pumpAdvancingUntil([&] { return !received(448).empty(); }, 10));
    EXPECT_EQ(received(448), (std::vector<std::string>{"ea0700000c0000001c000000"}));
    ASSERT_TRUE(pumpAdvancingUntil([&] { return !sign->registerEnabled(); }, 10)) << "the reply signs today";

    // 200 seconds later gift 1 is claimable and gift 2 counts.
    auto store = rt::find<SignInRegisterProxy>();
    ASSERT_EQ(store->onlineAwardList.size(), 3u);
    play(road.upTo("play-activity-gifts.png"));
    EXPECT_EQ(store->onlineAwardList[0]->state, OnlineAwardVo::CLAIMABLE);
    EXPECT_EQ(store->onlineAwardList[1]->state, OnlineAwardVo::COUNTING);
    const auto rows = sign->giftRows();
    ASSERT_EQ(rows.size(), 3u);
    play(road.upTo("tap 990 140"));
    ASSERT_TRUE(pumpAdvancingUntil([&] { return !received(485).empty(); }, 10));
    EXPECT_EQ(received(485), (std::vector<std::string>{"00000000"}));

    // The gift code: empty floats its notice, "ABC" goes out.
    play(road.upTo("the gift-code tab"));
    auto code = rt::find<ActiveGifeMediator>();
    ASSERT_TRUE(code && code->getBtn && code->keyInputText);
    const size_t floated = besideWorldBuffs(floats->bodies(EventConst::SYSTEM_MESSAGE_ADD)).size();
    play(road.upTo("the empty code"));
    const auto notices = besideWorldBuffs(floats->bodies(EventConst::SYSTEM_MESSAGE_ADD));
    ASSERT_EQ(notices.size(), floated + 1);
    EXPECT_EQ(notices.back(), ClientText::get(ActiveGifeMediator::TEXT_EMPTY));
    EXPECT_TRUE(received(487).empty());
    play(road.upTo("play-activity-code.png"));
    play(road.upTo("tap name getBtn"));
    ASSERT_TRUE(pumpAdvancingUntil([&] { return !received(487).empty(); }, 10));
    EXPECT_EQ(received(487), (std::vector<std::string>{"0300414243"}));
    EXPECT_TRUE(game.errors().empty());
    rt::Facade::getInstance().removeMediator("ActivityRoadFloats");
    play(road.rest());
    EXPECT_TRUE(platform.exitRequested());
}

}  // namespace
