// The tavern's state and packets: the open request, the tavern info that
// opens or redraws the board, the info after a VIP rise, the price reply
// with its waiting question, the two requests of the proxy byte for byte,
// and the hall's tavern dot after the info.
#include <gtest/gtest.h>

#include <cstdint>

#include "GameLogic/Event/AlertOptions.h"
#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/GameConst/GameConst.boards/Development.h"
#include "GameLogic/GameConst/packet_ops/Development.h"
#include "GameMvc/Mediator/main/TopMediator.h"
#include "PubFixture.h"
#include "rt/text/TextField.h"
#include "tool/ClientTextSeam.h"
#include "tool/StringTool.h"
#include "view/main/ActivityItem.h"

namespace pubtest {
namespace {

using Store = PubTest;

size_t boardsOpened(const hud::NoteLog& log) {
    size_t n = 0;
    for (const auto& w : log.bodies(EventConst::SHOW_UI))
        if (w.uiConst && std::string(w.uiConst->mediatorName) == PubMediator::NAME) ++n;
    return n;
}

TEST_F(Store, TheOpenRequestIsEmptyAndTheInfoOpensTheBoardWithItsValues) {
    send(PacketConst::PUB_OPEN_PANEL_S);
    EXPECT_EQ(requests(), (std::vector<hud::Sent>{{OP_OPEN, {}}}));
    EXPECT_FALSE(rt::find<PubMediator>()->hasComponent());

    auto board =
        open({.total = 6, .used = 2, .free = 3, .charge = 4, .current = 7, .more = true, .min = 10, .max = 90});
    ASSERT_TRUE(board);
    EXPECT_EQ(boardsOpened(*screens), 1u);
    EXPECT_EQ(proxy->totalCount, 6);
    EXPECT_EQ(proxy->useCount, 2);
    EXPECT_EQ(proxy->freeCount, 3);
    EXPECT_EQ(proxy->chargeCount, 4);
    EXPECT_EQ(proxy->currentChargeCount, 7);
    EXPECT_TRUE(proxy->isOpenPushMore);
    EXPECT_EQ(proxy->awardMin, 10);
    EXPECT_EQ(proxy->awardMax, 90);
    EXPECT_EQ(board->countLabel->text(), StringTool::replace(ClientText::get(9807), "{p0}", "3"))
        << "a board built by the info draws the values just read";
    EXPECT_EQ(board->awardText->text(), "10-90");
    EXPECT_EQ(notes->count(EventConst::ACTIVITY_COUNT_CHANGE), 1u);
    const auto asked = sent(OP_CASH);
    ASSERT_FALSE(asked.empty()) << "the price of one push is asked";
    for (const auto& body : asked) EXPECT_EQ(body, ints({1}));
}

// Op 464 by the board's state: open, it only redraws; closed, it opens the
// board again.
TEST_F(Store, TheInfoRedrawsAnOpenBoardAndOpensAClosedOne) {
    auto board = open();
    ASSERT_TRUE(board);
    reply(OP_INFO, info({.free = 0, .charge = 5}));
    advance(50);
    EXPECT_EQ(boardsOpened(*screens), 1u) << "no second opening";
    EXPECT_EQ(board->countLabel->text(), StringTool::replace(ClientText::get(9801), "{p0}", "5"));
    close();
    EXPECT_FALSE(board->isStage());
    reply(OP_INFO, info({.free = 1}));
    advance(100);
    EXPECT_EQ(boardsOpened(*screens), 2u);
    EXPECT_TRUE(board->isStage());
    EXPECT_EQ(board->countLabel->text(), StringTool::replace(ClientText::get(9807), "{p0}", "1"));
}

// Counts below zero from a garbled info leave a board with no push to make,
// not a stepper far outside the counts a push can carry.
TEST_F(Store, NegativeCountsLeaveNoPush) {
    auto board = open({.free = INT32_MIN, .charge = INT32_MIN});
    ASSERT_TRUE(board);
    EXPECT_EQ(board->count(), 0);
}

// Op 467 stores the values, never opens the board, redraws it only on the
// stage, and asks the hall's tavern button to fade in.
TEST_F(Store, TheVipInfoStoresAndRedrawsWithoutOpening) {
    reply(OP_VIP, info({.free = 4}));
    advance(50);
    EXPECT_EQ(proxy->freeCount, 4);
    EXPECT_EQ(boardsOpened(*screens), 0u);
    EXPECT_FALSE(rt::find<PubMediator>()->hasComponent());
    EXPECT_EQ(notes->order(), (std::vector<std::string>{"ACTIVITY_COUNT_CHANGE", "UPDATE_PUB_BTN_STATE"}));
    EXPECT_EQ(notes->bodies(EventConst::UPDATE_PUB_BTN_STATE), (std::vector<bool>{true}));

    auto board = open();
    close();
    reply(OP_VIP, info({.free = 0, .charge = 3}));
    advance(50);
    EXPECT_FALSE(board->isStage());
    EXPECT_EQ(board->countLabel->text(), StringTool::replace(ClientText::get(9807), "{p0}", "2"))
        << "a closed board is not redrawn";
    send(EventConst::SHOW_UI, UIConstWrapper(&GameConst::PUB_CONST));
    advance(100);
    reply(OP_VIP, info({.free = 0, .charge = 3}));
    advance(50);
    EXPECT_EQ(board->countLabel->text(), StringTool::replace(ClientText::get(9801), "{p0}", "3"));
}

// Op 354 shows the price on the board on the stage; a waiting paid push asks
// its question whether the board shows or not, once.
TEST_F(Store, ThePriceShowsOnTheStageAndAnswersTheWaitingQuestion) {
    auto board = open();
    reply(OP_CASH, ints({35}));
    advance(50);
    EXPECT_EQ(board->costText->text(), "35");
    EXPECT_EQ(screens->count(EventConst::SHOW_ALERT), 0u);

    close();
    proxy->needShowAlert = true;
    reply(OP_CASH, ints({70}));
    advance(50);
    EXPECT_EQ(board->costText->text(), "35") << "not shown on a closed board";
    const auto alerts = screens->bodies(EventConst::SHOW_ALERT);
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].desc, StringTool::replace(ClientText::get(9813), "{p0}", "35"));
    EXPECT_TRUE(alerts[0].isMask);
    EXPECT_TRUE(alerts[0].hasNoBtn);
    EXPECT_EQ(alerts[0].targetBtn, AlertOptions::TodayKey(std::string("PubMediator")));
    EXPECT_FALSE(proxy->needShowAlert);
    reply(OP_CASH, ints({70}));
    advance(50);
    EXPECT_EQ(screens->count(EventConst::SHOW_ALERT), 1u) << "asked once";
}

TEST_F(Store, TheRequestsAndTheDroppedEchoOfAPush) {
    proxy->getCost(3);
    proxy->push(500, 1);
    EXPECT_EQ(requests(),
              (std::vector<hud::Sent>{{OP_CASH, {0x03, 0, 0, 0}}, {OP_PUSH, {0xF4, 0x01, 0, 0, 0x01, 0, 0, 0}}}));
    reply(OP_PUSH, ints({500, 1}));
    reply(OP_INFO, {0x05, 0, 0});  // short: changes nothing
    advance(50);
    EXPECT_EQ(proxy->totalCount, 0);
    EXPECT_EQ(boardsOpened(*screens), 0u);
    EXPECT_TRUE(requests().empty());
}

// The hall's tavern button after op 464 shows its dot exactly while free or
// paid pushes are left.
TEST_F(Store, TheInfoSetsTheHallsTavernDot) {
    auto hall = rt::find<TopMediator>();
    ASSERT_TRUE(hall && hall->hasComponent() && hall->pubBtn);
    struct Case {
        int32_t free, charge;
        bool dot;
    };
    for (const Case c : {Case{0, 0, false}, Case{1, 0, true}, Case{0, 2, true}}) {
        SCOPED_TRACE(testing::Message() << c.free << " free, " << c.charge << " paid");
        reply(OP_INFO, info({.free = c.free, .charge = c.charge}));
        advance(100);
        EXPECT_EQ(hall->pubBtn->dotVisible(), c.dot);
    }
}

}  // namespace
}  // namespace pubtest
