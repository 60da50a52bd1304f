// Assassination tasks over a recording connection: the room request (op
// 531), the quality raise's gates and its request (op 1043) byte for byte,
// the raise reply and the daily reset (ops 1043, 1063) from byte fixtures,
// the board's row of cards (layout, paging, the card's border, name and
// taps) on the display tree, and the hall button's rule.
#include <gtest/gtest.h>

#include "GameLogic/Event/AlertOptions.h"
#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/Event/TaskBodies.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/EventConst/Story.h"
#include "GameLogic/GameConst/GameConst.boards/Story.h"
#include "GameLogic/GameConst/packet_ops/Story.h"
#include "GameMvc/Mediator/main/TopMediator.h"
#include "GameMvc/Mediator/newScene/CityMediator.h"
#include "GameMvc/Mediator/task/AssTaskMediator.h"
#include "GameMvc/Proxy/General/GeneralInfosProxy.h"
#include "GameMvc/Proxy/task/TaskProxy.h"
#include "VO/GeneralCore.h"
#include "WireFixture.h"
#include "rt/assets/PictureLoader.h"
#include "rt/skin/SkinLibrary.h"
#include "rt/skin/SkinRegistry.h"
#include "rt/text/TextField.h"
#include "rt/tween/Tween.h"
#include "tool/StringTool.h"
#include "view/AssTaskView/AssTaskView.h"
#include "view/main/ActivityItem.h"
#include "xmlUtils/GameConfigUtild.h"
#include "xmlUtils/InfoXmlUtild.h"
#include "xmlUtils/TaskAramGroupDataXmlUtild.h"

namespace hud {
namespace {

constexpr uint16_t OP_ENTER = 531, OP_RAISE = 1043, OP_RESET = 1063;

class AssTasks : public WireTest {
protected:
    void SetUp() override {
        WireTest::SetUp();
        rt::registerSkinLibrary(AssTaskMediator::LIBRARY,
                                rt::SkinLibrary::load(std::string(GAME_SOURCE_DIR) + "/res/skins/assTaskSwf.xml"));
        showHud();
        requests();
        store = rt::find<TaskProxy>();
        ASSERT_TRUE(store);
        notes = std::make_shared<NoteLog>(
            std::vector<std::string>{EventConst::UPDATA_NPC_TASK_STATE, EventConst::SHOW_RECHARGE_ALERT,
                                     EventConst::SHOW_ALERT, EventConst::DIRECT_COMPLETE_TASK,
                                     PacketConst::RAISE_ASSASSINATION_TASK_QUALITY_S.name},
            "AssTaskNotes");
        rt::Facade::getInstance().registerMediator(notes);
    }
    void TearDown() override {
        rt::Tween::killAll();
        WireTest::TearDown();
    }
    TaskVOPtr assTask(int32_t id, int32_t quality, const std::string& target = "刺杀【目标】行动") {
        auto t = std::make_shared<TaskVO>();
        t->id = id;
        t->type = 7;
        t->state = 4;
        t->name = "刺杀任务";
        t->setQuality(quality);
        t->bossHeadID = 1;
        t->dcGold = 40;
        auto g = std::make_shared<TaskTargetVO>();
        g->name = target;
        g->searchType = 3;
        g->searchId = 906;
        t->targets = {g};
        store->addTask(t);
        return t;
    }
    std::shared_ptr<AssTaskMediator> openBoard() {
        send(EventConst::SHOW_UI, UIConstWrapper(&GameConst::ASSTASK_CONST));
        advance(100);
        auto board = rt::find<AssTaskMediator>();
        EXPECT_TRUE(board && board->isStage());
        return board;
    }
    void setVip(int32_t level) { coreOf(*rt::find<GeneralInfosProxy>()->selfGeneral()).vipLevel = level; }

    std::shared_ptr<TaskProxy> store;
    std::shared_ptr<NoteLog> notes;
};

}  // namespace

// The room request writes the room id; the scene rule sends it from the
// city only.
TEST_F(AssTasks, TheRoomRequestAndTheSceneRule) {
    send(PacketConst::GO_TO_ASSASSINATE_SCENE_S, 906);
    EXPECT_EQ(requests(), (std::vector<Sent>{{OP_ENTER, {0x8A, 0x03, 0x00, 0x00}}}));
    AssTaskMediator::goAssassinateScene(906);
    EXPECT_EQ(requests(), (std::vector<Sent>{{OP_ENTER, {0x8A, 0x03, 0x00, 0x00}}})) << "no scene active";
}

// The raise: the VIP gate first (whatever the task), then nothing for a
// task the store lacks or of the top quality, then the price prompt and the
// confirmation, whose yes writes op 1043.
TEST_F(AssTasks, TheRaiseGoesThroughItsGates) {
    assTask(7001, 2);
    assTask(7005, 5);
    const int32_t needed = GameConfigUtild::corpsTaskAssassinatedQualityVipLevel();
    ASSERT_GT(needed, 0);
    setVip(needed - 1);
    send(PacketConst::RAISE_ASSASSINATION_TASK_QUALITY_S, 7005);
    auto alerts = notes->bodies(EventConst::SHOW_ALERT);
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].desc, GameConfigUtild::corpsTaskAssassinatedQualityVipLevelMsg());
    EXPECT_EQ(alerts[0].noLableId, 2703);
    EXPECT_TRUE(alerts[0].isMask);
    EXPECT_TRUE(notes->bodies(EventConst::SHOW_RECHARGE_ALERT).empty());

    setVip(needed);
    notes->clear();
    for (int32_t id : {7005, 4242}) send(PacketConst::RAISE_ASSASSINATION_TASK_QUALITY_S, id);
    EXPECT_TRUE(notes->bodies(EventConst::SHOW_ALERT).empty());
    EXPECT_TRUE(notes->bodies(EventConst::SHOW_RECHARGE_ALERT).empty());

    send(PacketConst::RAISE_ASSASSINATION_TASK_QUALITY_S, 7001);
    auto prompts = notes->bodies(EventConst::SHOW_RECHARGE_ALERT);
    ASSERT_EQ(prompts.size(), 1u);
    const int32_t price = TaskAramGroupDataXmlUtild::getMoney(2, 2);
    EXPECT_EQ(prompts[0].needed, price);
    EXPECT_EQ(prompts[0].message, InfoXmlUtild::getClientInfo(21008));
    EXPECT_TRUE(requests().empty());
    notes->clear();
    prompts[0].action();
    alerts = notes->bodies(EventConst::SHOW_ALERT);
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].targetBtn, std::optional<AlertOptions::TodayKey>(int32_t(21)));
    EXPECT_TRUE(alerts[0].hasNoBtn);
    EXPECT_EQ(alerts[0].desc, StringTool::replace(InfoXmlUtild::getClientInfo(487), "{p}", std::to_string(price)));
    ASSERT_TRUE(alerts[0].yesFun);
    alerts[0].yesFun();
    EXPECT_EQ(requests(), (std::vector<Sent>{{OP_RAISE, {0x59, 0x1B, 0x00, 0x00}}}));
}

// The raise reply sets the five values of a known task and redraws its
// card; an unknown task or a short body changes nothing.
TEST_F(AssTasks, TheRaiseReplyFromBytes) {
    auto t = assTask(7001, 1);
    auto board = openBoard();
    auto card = board->getAssTaskViewById(7001);
    ASSERT_TRUE(card);
    EXPECT_TRUE(card->border->filters().empty()) << "quality 1: no border";
    notes->clear();

    reply(OP_RAISE, Fields().intv(4242).intv(3).intv(1).intv(2).intv(3).intv(4));
    reply(OP_RAISE, Fields().intv(7001).intv(3).intv(10));
    EXPECT_EQ(t->quality(), 1);
    EXPECT_EQ(notes->count(EventConst::UPDATA_NPC_TASK_STATE), 0u);

    reply(OP_RAISE, Fields().intv(7001).intv(3).intv(10).intv(20).intv(30).intv(99));
    EXPECT_EQ(t->quality(), 3);
    EXPECT_EQ(t->rJunpiao, 10);
    EXPECT_EQ(t->rExploit, 20);
    EXPECT_EQ(t->rExp, 30);
    EXPECT_EQ(t->dcGold, 99);
    EXPECT_EQ(notes->count(EventConst::UPDATA_NPC_TASK_STATE), 1u);
    EXPECT_EQ(card->border->filters().size(), 1u);
    EXPECT_TRUE(card->quityBtn->visible());
    reply(OP_RAISE, Fields().intv(7001).intv(5).intv(10).intv(20).intv(30).intv(99));
    EXPECT_FALSE(card->quityBtn->visible()) << "the top quality hides the raise";
}

// The daily reset removes the listed tasks the store has, then sends one
// update; a list shorter than its count removes nothing.
TEST_F(AssTasks, TheDailyResetFromBytes) {
    assTask(7001, 2);
    assTask(7002, 2);
    reply(OP_RESET, Fields().intv(3).intv(7001).intv(7002));
    EXPECT_TRUE(store->getTaskById(7001) && store->getTaskById(7002));
    EXPECT_EQ(notes->count(EventConst::UPDATA_NPC_TASK_STATE), 0u);
    reply(OP_RESET, Fields().intv(2).intv(7001).intv(4242));
    EXPECT_FALSE(store->getTaskById(7001));
    EXPECT_TRUE(store->getTaskById(7002));
    EXPECT_EQ(store->getAcceptTaskInAss().size(), 1u);
    EXPECT_EQ(notes->count(EventConst::UPDATA_NPC_TASK_STATE), 1u);
}

// The acceptance and hand-in replies of an assassination task redraw the
// open board (700001 of the shipped task table, a quality block).
TEST_F(AssTasks, AcceptanceAndHandInRedrawTheBoard) {
    auto board = openBoard();
    EXPECT_TRUE(board->cards().empty());
    reply(4353, Fields().intv(700001).byte(4).byte(1).intv(0).byte(3).byte(0).intv(2).intv(1).intv(2).intv(3).intv(30));
    ASSERT_EQ(board->cards().size(), 1u);
    EXPECT_EQ(board->guideHead->txt->text(), "目标");
    EXPECT_EQ(board->guideHead->taskVo()->quality(), 2);
    reply(4354, Fields().intv(700001));
    EXPECT_TRUE(board->cards().empty());
    EXPECT_TRUE(board->taskstate_mc->visible());
}

// No task: only the notice. A row that fits is centred without page
// buttons; a longer one gets a window of the cards that fit whole and pages
// by one card, never past either end.
TEST_F(AssTasks, TheRowOfCardsAndItsPaging) {
    auto board = openBoard();
    ASSERT_TRUE(board->taskstate_mc);
    EXPECT_TRUE(board->taskstate_mc->visible());
    EXPECT_TRUE(board->cards().empty());
    EXPECT_FALSE(board->pageUpBtn->visible());
    EXPECT_FALSE(board->guideHead);
    board->hide();

    for (int32_t i = 0; i < 3; ++i) assTask(7001 + i, 2);
    board = openBoard();
    ASSERT_EQ(board->cards().size(), 3u);
    EXPECT_FALSE(board->taskstate_mc->visible());
    EXPECT_EQ(board->guideHead, board->cards().front());
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(board->cards()[i]->x(), 131.0 * double(i));
        EXPECT_EQ(board->cards()[i]->y(), AssTaskMediator::CARD_Y);
    }
    EXPECT_FALSE(board->box->scrollRect());
    EXPECT_FALSE(board->pagedownBtn->visible());
    const double borderX = board->windowBorder->x(), borderW = board->windowBorder->width();
    EXPECT_DOUBLE_EQ(board->box->x(), borderX + (borderW - board->rowWidth() + 10) / 2);
    board->hide();
    EXPECT_TRUE(board->cards().empty()) << "hiding removes the cards";

    for (int32_t i = 3; i < 9; ++i) assTask(7001 + i, 2);
    board = openBoard();
    ASSERT_EQ(board->cards().size(), 9u);
    const double window = board->windowWidth();
    EXPECT_GT(window, 0);
    EXPECT_EQ(std::fmod(window, 131.0), 0.0) << "whole cards";
    EXPECT_LE(window, board->scrollRectWidth);
    ASSERT_TRUE(board->box->scrollRect());
    EXPECT_EQ(board->box->scrollRect()->width, window);
    EXPECT_EQ(board->box->scrollRect()->height, 300);
    EXPECT_TRUE(board->pageUpBtn->visible() && board->pagedownBtn->visible());
    auto press = [&](const std::shared_ptr<rt::DisplayObject>& button) {
        rt::MouseEvent click(rt::MouseEvent::CLICK);
        button->dispatchEvent(click);
        advance(600);
        return board->box->scrollRect()->x;
    };
    EXPECT_EQ(press(board->pageUpBtn), 0) << "not below 0";
    EXPECT_EQ(press(board->pagedownBtn), 131);
    const double end = board->rowWidth() - window;
    double x = 0;
    for (int i = 0; i < 12; ++i) x = press(board->pagedownBtn);
    EXPECT_EQ(x, end);
    for (int i = 0; i < 12; ++i) x = press(board->pageUpBtn);
    EXPECT_EQ(x, 0);
}

// The card: the border by quality, the name between the brackets, the
// picture's address, and what each tap sends (the picture skips the scene
// rule).
TEST_F(AssTasks, TheCardDrawsAndTaps) {
    EXPECT_EQ(AssTaskView::targetName("刺杀【目标】行动"), "目标");
    EXPECT_EQ(AssTaskView::targetName("刺杀目标"), "");
    EXPECT_EQ(AssTaskView::targetName("刺杀【目标"), "");
    EXPECT_EQ(AssTaskView::targetName("】刺杀【甲】【乙】"), "甲");
    assTask(7001, 1, "无括号");
    assTask(7003, 3);
    assTask(7005, 5);
    auto board = openBoard();
    auto low = board->getAssTaskViewById(7001), mid = board->getAssTaskViewById(7003),
         top = board->getAssTaskViewById(7005);
    ASSERT_TRUE(low && mid && top);
    EXPECT_FALSE(board->getAssTaskViewById(4242));
    EXPECT_TRUE(low->border->filters().empty());
    EXPECT_EQ(mid->border->filters().size(), 1u);
    EXPECT_TRUE(low->quityBtn->visible());
    EXPECT_FALSE(top->quityBtn->visible());
    EXPECT_EQ(low->txt->text(), "");
    EXPECT_EQ(mid->txt->text(), "目标");
    EXPECT_EQ(mid->img->name(), "img");
    EXPECT_EQ(mid->hitArea->width(), 131);
    EXPECT_EQ(mid->hitArea->height(), 300);

    auto tap = [](const std::shared_ptr<rt::DisplayObject>& target) {
        rt::MouseEvent click(rt::MouseEvent::CLICK);
        target->dispatchEvent(click);
    };
    tap(mid->img);
    EXPECT_EQ(requests(), (std::vector<Sent>{{OP_ENTER, {0x8A, 0x03, 0x00, 0x00}}}));
    tap(mid->quityBtn);
    EXPECT_EQ(notes->bodies(PacketConst::RAISE_ASSASSINATION_TASK_QUALITY_S), std::vector<int32_t>{7003});
    tap(mid->completeBtn);
    const auto complete = notes->bodies(EventConst::DIRECT_COMPLETE_TASK);
    ASSERT_EQ(complete.size(), 1u);
    EXPECT_EQ(complete[0].taskId, 7003);
    EXPECT_EQ(complete[0].price, 40);
}

// The hall's button: shown in the city while open index 28 is open.
TEST_F(AssTasks, TheHallButtonFollowsTheFeatureInTheCity) {
    auto hall = rt::find<TopMediator>();
    ASSERT_TRUE(hall && hall->asstaskBtn);
    std::string open(GameConst::OPEN_LV_COUNT, '0');
    open[GameConst::OPEN_LV_ARR[GameConst::ASS_TASK].index()] = '1';
    struct Case {
        const char* name;
        bool city, featureOpen, shown;
    };
    const Case cases[] = {
        {"open in the city", true, true, true},
        {"closed in the city", true, false, false},
        {"open outside the city", false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rt::Facade::getInstance().removeMediator(CityMediator::NAME);
        if (c.city) enterCity();
        enterGame(c.featureOpen ? open : std::string(GameConst::OPEN_LV_COUNT, '0'));
        hall->asstaskBtn->setVisible(!c.shown);
        rt::Facade::getInstance().sendWithoutBody(EventConst::UPDATE_ASSTASK_BTN_STATE);
        EXPECT_EQ(hall->asstaskBtn->visible(), c.shown);
    }
}

}  // namespace hud
