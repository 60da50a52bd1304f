// The tavern board on the display tree: the frame table of a push (power,
// the girl's rate, the cup's path), a release before the first tick, the
// press cases (free, paid and asked, switched off, confirmed, short of gold,
// none left), the too-few tip by VIP level, the VIP gate and range of the
// stepper, the first-play hint, and the board's close and op 467 against
// the hall's tavern button.
#include <gtest/gtest.h>

#include "GameLogic/Event/AlertOptions.h"
#include "GameMvc/Mediator/main/TopMediator.h"
#include "GameMvc/Mediator/newScene/CityMediator.h"
#include "PubFixture.h"
#include "rt/core/Runtime.h"
#include "rt/display/MovieClip.h"
#include "rt/text/TextField.h"
#include "tool/ClientTextSeam.h"
#include "tool/StringTool.h"
#include "tool/bitmap/BitmapAnimation.h"
#include "view/comm/NumericStepper.h"
#include "view/main/ActivityItem.h"

namespace pubtest {
namespace {

class Board : public PubTest {
protected:
    void SetUp() override {
        PubTest::SetUp();
        proxy->isFirst = false;  // the hint has its own test
        // Frames every 5 ms, so that the bar shows every tick of 10 ms.
        rt::Runtime::get().setFrameRate(200);
    }
    void TearDown() override {
        rt::Runtime::get().setFrameRate(30);
        PubTest::TearDown();
    }
    // Holds the girl until the bar shows `frame`, releases, and lets the
    // girl and the cup finish (3 s at most).
    void pushAt(PubMediator& board, int frame) {
        const rt::Point p = girlPoint(board);
        stage->pointerDown(p.x, p.y);
        ASSERT_TRUE(board.charging());
        for (int i = 0; i < 2000 && board.barFrame() != frame; ++i) advance(1);
        ASSERT_EQ(board.barFrame(), frame);
        stage->pointerUp(p.x, p.y);
    }
    void finish(PubMediator& board) {
        for (int i = 0; i < 300 && board.isPlaying(); ++i) advance(10);
        EXPECT_FALSE(board.isPlaying());
    }
};

// The rules by bar frame, with a reward range of 100 to 500.
TEST_F(Board, TheFrameTable) {
    struct Case {
        int frame, rate, target;
        int32_t power;
    };
    const Case cases[] = {
        {1, 7, 248, 105},   {5, 7, 266, 125},   {6, 8, 271, 130},   {44, 11, 444, 325},  {76, 15, 590, 489},
        {77, 15, 595, 494}, {78, 15, 600, 500}, {79, 15, 604, 100}, {100, 15, 700, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "bar frame " << c.frame);
        EXPECT_EQ(PubMediator::girlRate(c.frame), c.rate);
        EXPECT_EQ(PubMediator::cupTarget(c.frame), c.target);
        EXPECT_EQ(PubMediator::pushPower(c.frame, 100, 500), c.power);
    }
    EXPECT_EQ(PubMediator::cupTarget(200), 744) << "the cup goes no further";
}

// Frame 77 slides the cup to 595 where it stays; frame 78 sends it off the
// counter along the curve; holding on ends the charge at frame 100 with the
// least reward.
TEST_F(Board, TheCupsPathAndThePushByFrame) {
    auto board = open({.free = 3, .charge = 0, .min = 100, .max = 500});
    ASSERT_TRUE(board && board->cup && board->girl);
    requests();

    pushAt(*board, 77);
    EXPECT_EQ(board->girl->frameRate(), 15);
    EXPECT_TRUE(board->isPlaying());
    EXPECT_TRUE(sent(OP_PUSH).empty()) << "nothing before the cup stops";
    finish(*board);
    EXPECT_TRUE(board->cup->visible());
    EXPECT_DOUBLE_EQ(board->cup->x(), 595);
    EXPECT_DOUBLE_EQ(board->cup->y(), PubMediator::CUP_Y);
    EXPECT_EQ(sent(OP_PUSH), (std::vector<nettest::Bytes>{ints({494, 1})}));
    advance(3000);  // the girl's last frames

    pushAt(*board, 78);
    EXPECT_FALSE(board->cup->visible()) << "the press hid the cup";
    bool fell = false;
    for (int i = 0; i < 300 && board->isPlaying(); ++i) {
        advance(10);
        fell = fell || board->cup->y() > PubMediator::CUP_Y + 1;
    }
    EXPECT_TRUE(fell) << "the cup went down the curve";
    EXPECT_FALSE(board->cup->visible());
    EXPECT_DOUBLE_EQ(board->cup->y(), PubMediator::CUP_Y);
    EXPECT_DOUBLE_EQ(board->cup->rotation(), 0);
    EXPECT_EQ(sent(OP_PUSH), (std::vector<nettest::Bytes>{ints({500, 1})}));
    advance(3000);

    const rt::Point p = girlPoint(*board);
    stage->pointerDown(p.x, p.y);
    advance(1200);
    EXPECT_FALSE(board->charging()) << "frame 100 ended the charge";
    EXPECT_EQ(board->barFrame(), 100);
    stage->pointerUp(p.x, p.y);
    finish(*board);
    EXPECT_EQ(sent(OP_PUSH), (std::vector<nettest::Bytes>{ints({100, 1})}));
}

// A release before the first 10 ms tick pushes with the frame the bar shows:
// 44 before the first push, 78 after the tutorial asked for its anchor.
TEST_F(Board, AReleaseBeforeTheFirstTickUsesTheFrameShown) {
    auto board = open({.free = 3, .charge = 0, .min = 100, .max = 500});
    ASSERT_TRUE(board);
    EXPECT_EQ(board->barFrame(), 44);
    requests();
    hold(*board, 0);
    finish(*board);
    EXPECT_EQ(sent(OP_PUSH), (std::vector<nettest::Bytes>{ints({325, 1})}));
    advance(3000);
    EXPECT_EQ(board->guideNeed(), board->guide);
    EXPECT_EQ(board->barFrame(), 78);
    hold(*board, 0);
    finish(*board);
    EXPECT_EQ(sent(OP_PUSH), (std::vector<nettest::Bytes>{ints({500, 1})}));
}

// A release while the girl still plays the last push is ignored; the charge
// runs on and ends at frame 100 once she has finished.
TEST_F(Board, AReleaseWhileTheGirlStillPlaysIsIgnored) {
    auto board = open({.free = 3, .charge = 0, .min = 100, .max = 500});
    ASSERT_TRUE(board);
    pushAt(*board, 1);  // 7 frames a second: her 20 frames outlast the cup
    finish(*board);
    ASSERT_TRUE(board->girl->isPlaying());
    requests();
    hold(*board, 30);
    EXPECT_TRUE(board->charging()) << "the release was ignored";
    for (int i = 0; i < 400 && board->charging(); ++i) advance(10);
    EXPECT_FALSE(board->girl->isPlaying() && board->charging());
    finish(*board);
    EXPECT_EQ(sent(OP_PUSH), (std::vector<nettest::Bytes>{ints({100, 1})}));
}

// What a press does by the pushes chosen and left.
TEST_F(Board, ThePressCases) {
    struct Case {
        const char* name;
        Info info;
        int32_t count;
        bool switchedOff, confirmed;
        int32_t gold, price;
        bool charges, asks;
        uint32_t tip;  // 0 none
    };
    const Case cases[] = {
        {"free", {.free = 2, .charge = 0}, 1, false, false, 800, 20, true, false, 0},
        {"free, short of gold for the price shown",
         {.free = 2, .charge = 0},
         1,
         false,
         false,
         10,
         20,
         false,
         false,
         9809},
        {"paid, asked first", {.free = 0, .charge = 3}, 2, false, false, 800, 20, false, true, 0},
        {"paid, switched off for today", {.free = 0, .charge = 3}, 2, true, false, 800, 20, true, false, 0},
        {"paid, confirmed", {.free = 1, .charge = 3}, 2, false, true, 800, 20, true, false, 0},
        {"paid, confirmed, short of gold", {.free = 0, .charge = 3}, 2, false, true, 19, 20, false, false, 9809},
        {"none left", {.free = 0, .charge = 0}, 0, false, false, 800, 20, false, false, 9814},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Alert::notPointArr.clear();
        if (c.switchedOff) Alert::notPointArr.push_back(std::string("PubMediator"));
        player(3, c.gold);
        auto board = open(c.info);
        ASSERT_TRUE(board && board->stepper);
        board->stepper->setValue(c.count);
        ASSERT_EQ(board->count(), c.count);
        reply(OP_CASH, ints({c.price}));
        advance(20);
        if (c.confirmed) {
            proxy->needShowAlert = true;
            reply(OP_CASH, ints({c.price}));
            advance(20);
            auto alert = screens->last(EventConst::SHOW_ALERT);
            ASSERT_TRUE(alert && alert->yesFun);
            alert->yesFun();
            EXPECT_TRUE(board->hasOpen());
        }
        screens->clear();
        requests();
        board->press();
        EXPECT_EQ(board->charging(), c.charges);
        EXPECT_EQ(board->isPlaying(), c.charges);
        EXPECT_EQ(proxy->needShowAlert, c.asks);
        EXPECT_EQ(sent(OP_CASH), c.asks ? std::vector<nettest::Bytes>{ints({c.count})} : std::vector<nettest::Bytes>{});
        if (c.asks) {
            reply(OP_CASH, ints({c.price}));
            advance(20);
            EXPECT_EQ(screens->count(EventConst::SHOW_ALERT), 1u) << "the price reply asks";
            EXPECT_FALSE(board->charging()) << "nothing starts before the next press";
        }
        if (c.tip) {
            advance(20);
            EXPECT_TRUE(board->tip->visible());
            EXPECT_EQ(board->tipText().empty(), false);
            EXPECT_FALSE(board->tip->filters().empty()) << "the bubble glows red";
            advance(5100);
            EXPECT_FALSE(board->tip->visible()) << "hidden after 5 s";
        }
        if (c.charges) {
            board->release();
            EXPECT_FALSE(board->hasOpen()) << "the release clears the confirmation";
            finish(*board);
            EXPECT_EQ(sent(OP_PUSH).size(), 1u);
            advance(3000);
        }
        close();
    }
}

// The too-few tip names the next VIP level that gives more pushes (the
// settings' list 1,2,2,3,3,4,4,5,5,6; VIP 1 gives 1).
TEST_F(Board, TheTooFewTipByVipLevel) {
    struct Case {
        int32_t vip;
        uint32_t text;
        const char *p0, *p1;
    };
    const Case cases[] = {{0, 9814, "1", "1"},  {1, 9814, "2", "1"}, {2, 9814, "4", "1"},
                          {9, 9814, "10", "1"}, {10, 9941, "", ""},  {12, 9941, "", ""}};
    auto board = open({.free = 0, .charge = 0});
    ASSERT_TRUE(board);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "VIP " << c.vip);
        player(c.vip, 800);
        board->press();
        std::string want = ClientText::get(c.text);
        want = StringTool::replace(StringTool::replace(want, "{p0}", c.p0), "{p1}", c.p1);
        EXPECT_EQ(board->tipText(), want);
    }
}

// The stepper by VIP level (visible from 1, usable from 3) and its range.
TEST_F(Board, TheStepperFollowsTheVipLevelAndThePushesLeft) {
    struct Case {
        int32_t vip;
        Info info;
        bool shown, enabled;
        double most, least;
    };
    const Case cases[] = {
        {0, {.free = 2, .charge = 2}, false, false, 4, 1},
        {1, {.free = 2, .charge = 2}, true, false, 4, 1},
        {3, {.free = 0, .charge = 1}, true, true, 1, 1},
        {3, {.free = 0, .charge = 0}, true, true, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "VIP " << c.vip << ", " << c.info.free + c.info.charge << " left");
        player(c.vip, 800);
        auto board = open(c.info);
        ASSERT_TRUE(board && board->stepper && board->numStep);
        board->stepper->setValue(3);
        reply(OP_INFO, info(c.info));
        advance(50);
        EXPECT_EQ(board->numStep->visible(), c.shown);
        EXPECT_EQ(board->label1->visible(), c.shown);
        EXPECT_EQ(board->numStep->filters().empty(), c.enabled);
        EXPECT_EQ(board->stepper->maximum(), c.most);
        EXPECT_EQ(board->stepper->minimum(), c.least);
        EXPECT_EQ(board->stepper->value(), std::min(3.0, c.most)) << "the value held in the range";
        const auto asked = sent(OP_CASH);
        ASSERT_FALSE(asked.empty());
        EXPECT_EQ(asked.back(), ints({int32_t(board->stepper->value())}));
        close();
    }
}

// The first-play hint: the tip 9811 with the girl's pulse and the hand
// until the first press; leaving clears the tips and tells the hall.
TEST_F(Board, TheFirstPlayHintAndTheClose) {
    proxy->isFirst = true;
    auto board = open({.free = 2, .charge = 0});
    ASSERT_TRUE(board && board->mouse);
    EXPECT_TRUE(board->tip->visible());
    EXPECT_EQ(board->tipText(), ClientText::get(9811));
    EXPECT_TRUE(board->mouse->visible());
    hold(*board, 0);
    EXPECT_FALSE(proxy->isFirst);
    EXPECT_FALSE(board->mouse->visible());
    EXPECT_FALSE(board->tip->visible());
    for (int i = 0; i < 110 && !board->tip->visible(); ++i) advance(100);  // the idle tip within 10 s
    EXPECT_TRUE(board->tip->visible());
    EXPECT_EQ(board->tipText(), ClientText::get(9805));
    notes->clear();
    close();
    EXPECT_FALSE(board->tip->visible());
    EXPECT_FALSE(BubbleDialogueTool::scheduled(PubMediator::TIP_KEY));
    EXPECT_EQ(notes->count(EventConst::UPDATE_PUB_BTN_STATE), 1u);
    EXPECT_TRUE(notes->bodies(EventConst::UPDATE_PUB_BTN_STATE).empty()) << "without a body";
}

// The board's close re-evaluates the hall's tavern button and re-lays the
// hall; op 467 lets a newly allowed button fade in.
TEST_F(Board, TheCloseAndTheVipInfoSetTheHallsTavernButton) {
    auto hall = rt::find<TopMediator>();
    ASSERT_TRUE(hall && hall->pubBtn);
    rt::Facade::getInstance().removeMediator(CityMediator::NAME);
    enterCity();
    enterGame(hud::openString({24}));
    auto board = open({.total = 5, .used = 5, .free = 0, .charge = 0});
    hall->pubBtn->setVisible(true);
    close();
    EXPECT_FALSE(hall->pubBtn->visible()) << "every push used";
    EXPECT_FALSE(hall->pubBtn->isOpen);

    reply(OP_VIP, info({.total = 7, .used = 5, .free = 0, .charge = 2}));
    advance(50);
    EXPECT_TRUE(hall->pubBtn->isOpen);
    EXPECT_TRUE(hall->pubBtn->dotVisible());
    advance(1000);
    EXPECT_TRUE(hall->pubBtn->visible()) << "faded in";
    EXPECT_DOUBLE_EQ(hall->pubBtn->alpha(), 1);
}

}  // namespace
}  // namespace pubtest
