// The task board on the display tree, over a recording connection: what
// the tabs and type buttons list, the details of the chosen task (NPC line,
// targets, markers, rewards, buttons), what a tap on a row, a type button,
// a link or a button sends (requests byte for byte), and the follow-up
// notifications before and after the board is built.
#include <gtest/gtest.h>

#include <vector>

#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/Event/GameEvent.h"
#include "GameLogic/Event/TaskBodies.h"
#include "GameLogic/GameConst/EventConst/Hud.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/EventConst/Story.h"
#include "GameLogic/GameConst/GameConst.boards/Story.h"
#include "GameLogic/GameConst/GameConst.h"
#include "GameLogic/GameConst/packet_ops/Story.h"
#include "GameMvc/Mediator/task/TaskBoardMediator.h"
#include "GameMvc/Mediator/task/TaskBustMediator.h"
#include "GameMvc/Proxy/General/GeneralInfosProxy.h"
#include "GameMvc/Proxy/mapGate/MapGateProxy.h"
#include "GameMvc/Proxy/task/TaskProxy.h"
#include "SkinCheck.h"
#include "VO/GeneralCore.h"
#include "VO/task/TaskTargetVO.h"
#include "WireFixture.h"
#include "rt/assets/SkinAssets.h"
#include "rt/core/Event.h"
#include "rt/skin/SkinLibrary.h"
#include "rt/skin/SkinRegistry.h"
#include "rt/text/TextField.h"
#include "tool/StringTool.h"
#include "view/Item/ItemView.h"
#include "view/Tab/TabBar.h"
#include "view/layout/VList.h"
#include "view/task/TaskBoardItemCell.h"
#include "xmlUtils/InfoXmlUtild.h"
#include "xmlUtils/TaskAramGroupDataXmlUtild.h"
#include "xmlUtils/TaskDataXmlUtild.h"

namespace hud {
namespace {

constexpr uint16_t OP_COMPLETE = 4354, OP_DROP = 4355, OP_CORPS_LIST = 4361, OP_CORPS_CHANGE = 4362;
// Tasks of the shipped table: 100001 (main, NPC 1003 to 1001, 100 exp, 50
// army votes, two of item 110000001), 100002 (main, level 2, gate 1),
// 100004 (side, NPC 1002); 500001 the corps cargo task (10 to do).
constexpr int32_t LANDING = 100001, COAST = 100002, ARMOURY = 100004, CARGO = 500001;

class TaskBoard : public WireTest {
protected:
    void SetUp() override {
        WireTest::SetUp();
        rt::registerSkinLibrary(TaskBoardMediator::LIBRARY,
                                rt::SkinLibrary::load(std::string(GAME_SOURCE_DIR) + "/res/skins/taskBoardSwf.xml"));
        showHud();
        requests();
        store = rt::find<TaskProxy>();
        ASSERT_TRUE(store);
        coreOf(*rt::find<GeneralInfosProxy>()->selfGeneral()).lv = 10;
        rt::find<MapGateProxy>()->maxNote = 5;
        notes = std::make_shared<NoteLog>(
            std::vector<std::string>{EventConst::TASK_TOP_GUIDE_CHANGE, EventConst::HIDE_UI,
                                     EventConst::TASK_SEARCH_FOR_START, EventConst::SYSTEM_MESSAGE_ADD,
                                     EventConst::DIRECT_COMPLETE_TASK, EventConst::TASK_UPGRADE_QUITY,
                                     EventConst::INIT_TASK_BOARD, PacketConst::TASK_CORPS_CHANGE_S.name,
                                     PacketConst::TASK_COMPLETE_S.name, PacketConst::TASK_DROP_S.name},
            "TaskBoardNotes");
        rt::Facade::getInstance().registerMediator(notes);
        TaskAramGroupDataXmlUtild::discount = 10000;
    }
    void TearDown() override {
        TaskAramGroupDataXmlUtild::discount = 0;
        rt::Facade::getInstance().removeMediator("TaskBoardNotes");
        WireTest::TearDown();
    }
    TaskVOPtr file(int32_t id, int32_t state) {
        auto task = TaskDataXmlUtild::getTaskById(id);
        EXPECT_TRUE(task) << id;
        if (!task) return nullptr;
        task->state = state;
        store->addTask(task);
        return task;
    }
    // The road's store: 100001 complete, 100004 under way, 100002 offered.
    void fileRoad() {
        file(LANDING, 2);
        file(ARMOURY, 4);
        file(COAST, 0);
    }
    std::shared_ptr<TaskBoardMediator> open() {
        send(EventConst::SHOW_UI,
             UIConstWrapper::withoutBody(&GameConst::TASK_BOARD_CONST, EventConst::INIT_TASK_BOARD));
        advance(100);
        auto board = rt::find<TaskBoardMediator>();
        EXPECT_TRUE(board && board->isStage());
        return board;
    }
    static std::string html(const std::shared_ptr<rt::DisplayObject>& field) {
        const auto* f = dynamic_cast<const rt::TextField*>(field.get());
        return f ? f->htmlText() : "";
    }
    static bool shown(const std::shared_ptr<rt::DisplayObject>& part) { return part && part->visible(); }
    // Which of the four buttons show: give up, finish now, raise, hand in.
    static std::string buttons(const TaskBoardMediator& board) {
        std::string out;
        for (const char* name : {"giveUpButton", "directButton", "riseButton", "receiveButton"})
            out += shown(board.part(name)) ? '1' : '0';
        return out;
    }
    static std::vector<std::string> labels(const TaskBoardMediator& board) {
        std::vector<std::string> out;
        for (const auto& row : board.rows()) out.push_back(row->labelText());
        return out;
    }
    void link(const TaskBoardMediator& board, const char* field, const std::string& text) {
        rt::TextEvent e(rt::TextEvent::LINK, text, false);
        board.part(field)->dispatchEvent(e);
    }
    void chooseTab(TaskBoardMediator& board, int tab) {
        board.menuTabBar->selectItemByIndex(tab);
        advance(50);
    }

    std::shared_ptr<TaskProxy> store;
    std::shared_ptr<NoteLog> notes;
};

}  // namespace

// The first showing: the accepted tab's main tasks, the first row chosen
// and highlighted, its details drawn; the type buttons stand as a column
// with the list area in the chosen one and no button for slot 2.
TEST_F(TaskBoard, OpensOnTheAcceptedMainTasks) {
    fileRoad();
    auto board = open();
    ASSERT_TRUE(board);
    EXPECT_EQ(board->titleText(), InfoXmlUtild::getClientInfo(TaskBoardMediator::TITLE));
    EXPECT_EQ(board->showTaskType(), 0);
    EXPECT_EQ(board->typeSlot(), 0);
    EXPECT_EQ(labels(*board), std::vector<std::string>{"登陆诺曼底"});
    ASSERT_TRUE(board->selected());
    EXPECT_EQ(board->selected()->id, LANDING);
    EXPECT_TRUE(board->selected()->boardState);
    ASSERT_EQ(board->rows().size(), 1u);
    EXPECT_EQ(board->rows()[0]->skin()->currentFrame(), 2);
    EXPECT_EQ(TaskBoardItemCell::currentCell(), board->rows()[0].get());
    EXPECT_GE(notes->count(EventConst::TASK_TOP_GUIDE_CHANGE), 1u) << "a main task refreshes the tracker";
    EXPECT_TRUE(board->details()->visible());

    // The column: slot 0 holds the list area at (0, 28); slots 1 and 3 follow 10 apart.
    auto tab0 = board->part("typeTab0"), tab1 = board->part("typeTab1"), tab2 = board->part("typeTab2"),
         tab3 = board->part("typeTab3"), area = board->part("openTaskView");
    ASSERT_TRUE(tab0 && tab1 && tab2 && tab3 && area);
    EXPECT_EQ(area->parent(), tab0.get());
    EXPECT_EQ(area->x(), 0);
    EXPECT_EQ(area->y(), TaskBoardMediator::LIST_AREA_Y);
    EXPECT_EQ(tab1->y(), tab0->y() + tab0->height() + TaskBoardMediator::COLUMN_GAP);
    EXPECT_EQ(tab3->y(), tab1->y() + tab1->height() + TaskBoardMediator::COLUMN_GAP);
    EXPECT_FALSE(tab2->visible());
    EXPECT_EQ(std::dynamic_pointer_cast<rt::MovieClip>(tab0)->currentFrame(), 2);
    EXPECT_EQ(std::dynamic_pointer_cast<rt::MovieClip>(tab1)->currentFrame(), 1);

    // The details: the NPC line links both NPCs of an accepted task.
    const std::string npc = html(board->part("npcText"));
    EXPECT_NE(npc.find("event:1and1003and100001"), std::string::npos) << npc;
    EXPECT_NE(npc.find("event:1and1001and100001"), std::string::npos) << npc;
    EXPECT_NE(npc.find(InfoXmlUtild::getClientInfo(TaskBoardMediator::TEXT_END_NPC)), std::string::npos);
    EXPECT_TRUE(shown(board->part("targetSp0")));
    EXPECT_FALSE(shown(board->part("targetSp1")));
    EXPECT_FALSE(shown(board->part("targetSp2")));
    EXPECT_EQ(buttons(*board), "0000") << "no give up for a complete task";

    // Rewards: experience, army votes, then the award item, in the first slots.
    const auto& views = board->rewardViews();
    ASSERT_EQ(views.size(), 3u);
    const int32_t ids[] = {GameConst::PROP_ID_EXP, GameConst::PROP_ID_MONEY, 110000001};
    const int32_t counts[] = {100, 50, 2};
    for (size_t i = 0; i < views.size(); ++i) {
        ASSERT_TRUE(views[i]->itemVo());
        EXPECT_EQ(views[i]->itemVo()->id, ids[i]) << i;
        EXPECT_EQ(views[i]->itemVo()->currentStack, counts[i]) << i;
        EXPECT_EQ(views[i]->x(), TaskBoardMediator::REWARD_X + TaskBoardMediator::REWARD_STEP * double(i) + 2) << i;
        EXPECT_EQ(views[i]->y(), TaskBoardMediator::REWARD_Y + 2) << i;
    }
}

// The type buttons: a tap lists that type, a tap on the chosen one does
// nothing; give up of a task under way asks for op 4355 at once (no
// progress to lose).
TEST_F(TaskBoard, TypeButtonsAndGiveUp) {
    fileRoad();
    auto board = open();
    ASSERT_TRUE(board);
    tapAt(*board->part("typeTab1"));
    EXPECT_EQ(board->typeSlot(), 1);
    EXPECT_EQ(labels(*board), std::vector<std::string>{"军械库的委托"});
    EXPECT_EQ(board->part("openTaskView")->parent(), board->part("typeTab1").get());
    EXPECT_EQ(board->part("typeTab1")->y(),
              board->part("typeTab0")->y() + board->part("typeTab0")->height() + TaskBoardMediator::COLUMN_GAP);
    EXPECT_EQ(buttons(*board), "1000");
    notes->clear();
    tapAt(*board->part("typeTab1"));
    EXPECT_EQ(notes->count(EventConst::TASK_TOP_GUIDE_CHANGE), 0u) << "the chosen button again: nothing";

    tapAt(*board->part("giveUpButton"));
    EXPECT_EQ(requests(), (std::vector<Sent>{{OP_DROP, {0xA4, 0x86, 0x01, 0x00}}}));
    // The reply takes the task away and lets go of the selection.
    reply(OP_DROP, Fields().intv(ARMOURY));
    EXPECT_FALSE(board->selected());
    EXPECT_FALSE(board->details()->visible());
}

// Tab 1 lists the offered main task from slot 0, whatever slot was chosen;
// it shows no buttons, names the end NPC without a link and its targets
// without trace links. Unmet needs leave only the "condition" link, which
// closes the board and names the missing level, else the missing gate.
TEST_F(TaskBoard, TheAcceptableTabAndTheCondition) {
    fileRoad();
    auto board = open();
    ASSERT_TRUE(board);
    tapAt(*board->part("typeTab1"));
    chooseTab(*board, 1);
    EXPECT_EQ(board->showTaskType(), 1);
    EXPECT_EQ(board->typeSlot(), 0);
    EXPECT_EQ(labels(*board), std::vector<std::string>{"肃清海岸"});
    EXPECT_EQ(buttons(*board), "0000");
    const std::string npc = html(board->part("npcText"));
    EXPECT_NE(npc.find("event:1and1001and100002"), std::string::npos) << npc;
    EXPECT_EQ(npc.find("event:1and1003"), std::string::npos) << "the end NPC of an offered task: no link";
    EXPECT_EQ(html(board->part("targetText")).find("event:"), std::string::npos);

    coreOf(*rt::find<GeneralInfosProxy>()->selfGeneral()).lv = 1;
    sendWithoutBody(EventConst::INIT_TASK_BOARD);
    EXPECT_EQ(html(board->part("npcText")).find("event:1and"), std::string::npos);
    EXPECT_NE(html(board->part("npcText")).find("event:condition"), std::string::npos);
    notes->clear();
    link(*board, "npcText", "event:condition");
    EXPECT_EQ(notes->order().front(), EventConst::HIDE_UI.name);
    EXPECT_EQ(notes->bodies(EventConst::SYSTEM_MESSAGE_ADD),
              std::vector<std::string>{StringTool::replace(InfoXmlUtild::getClientInfo(492), "{x}", "2")});

    coreOf(*rt::find<GeneralInfosProxy>()->selfGeneral()).lv = 10;
    rt::find<MapGateProxy>()->maxNote = 1;
    notes->clear();
    link(*board, "npcText", "event:condition");
    ASSERT_EQ(notes->bodies(EventConst::SYSTEM_MESSAGE_ADD).size(), 1u);
    EXPECT_EQ(notes->bodies(EventConst::SYSTEM_MESSAGE_ADD)[0].find(InfoXmlUtild::getClientInfo(492)),
              std::string::npos);
}

// Links of the NPC line and the target text close the board first, then
// trace; a tap on a row chooses its task.
TEST_F(TaskBoard, LinksCloseTheBoardThenTrace) {
    fileRoad();
    auto board = open();
    ASSERT_TRUE(board);
    notes->clear();
    link(*board, "npcText", "event:1and1001and100001");
    EXPECT_EQ(notes->order(),
              (std::vector<std::string>{EventConst::HIDE_UI.name, EventConst::TASK_SEARCH_FOR_START.name}));
    EXPECT_EQ(notes->bodies(EventConst::HIDE_UI), std::vector<std::string>{"TaskBoardMediator"});
    EXPECT_EQ(notes->bodies(EventConst::TASK_SEARCH_FOR_START), (std::vector<TaskSearchBody>{{1, 1001, LANDING, 0}}));
    EXPECT_FALSE(board->isStage());

    // Two accepted main tasks: a tap on the second row moves the highlight.
    file(COAST, 4);
    open();
    ASSERT_EQ(board->rows().size(), 2u);
    auto second = board->rows()[1];
    const auto firstTask = board->rows()[0]->task();
    tapAt(*second);
    EXPECT_EQ(board->selected(), second->task());
    EXPECT_TRUE(second->task()->boardState);
    EXPECT_FALSE(firstTask->boardState);
    EXPECT_EQ(second->skin()->currentFrame(), 2);
    EXPECT_EQ(board->rows()[0]->skin()->currentFrame(), 1);
    // A refresh keeps the chosen task.
    sendWithoutBody(EventConst::INIT_TASK_BOARD);
    EXPECT_EQ(board->selected(), second->task());
}

// Before the board is built the follow-ups do nothing; afterwards
// "OPEN_TASK_BOARD_TAB" chooses a slot, and slot 2 (no button) or a slot
// outside 0-3 is ignored.
TEST_F(TaskBoard, FollowUpsAndSlots) {
    fileRoad();
    auto board = rt::find<TaskBoardMediator>();
    ASSERT_TRUE(board) << "registered at start";
    sendWithoutBody(EventConst::INIT_TASK_BOARD);
    send(EventConst::OPEN_TASK_BOARD_TAB, 1);
    EXPECT_FALSE(board->hasComponent());
    EXPECT_FALSE(board->selected());

    open();
    send(EventConst::OPEN_TASK_BOARD_TAB, 1);
    EXPECT_EQ(board->typeSlot(), 1);
    for (int32_t ignored : {2, -1, 4}) {
        send(EventConst::OPEN_TASK_BOARD_TAB, ignored);
        EXPECT_EQ(board->typeSlot(), 1) << ignored;
    }
    send(EventConst::OPEN_TASK_BOARD_TAB, 3);
    EXPECT_EQ(board->typeSlot(), 3);
    EXPECT_TRUE(board->rows().empty());
    EXPECT_FALSE(board->selected());
    EXPECT_FALSE(board->details()->visible()) << "an empty list shows no details";
}

// The refresh with [_, slot] (the activity-degree rows) chooses the slot of
// the second element; the first is not read, slot 2 and slots outside 0-3
// are ignored, and a body shorter than two refreshes like the bare form.
TEST_F(TaskBoard, TheRefreshWithASlotChoosesItsSecondElement) {
    fileRoad();
    auto board = open();
    ASSERT_TRUE(board);
    struct Case {
        std::vector<int32_t> body;
        int slot;
    };
    const std::vector<Case> cases = {
        {{0, 1}, 1}, {{9, 3}, 3}, {{0, 2}, 3}, {{0, 7}, 3}, {{0}, 3}, {{}, 3}, {{0, 0, 5}, 0},
    };
    for (const auto& c : cases) {
        send(EventConst::INIT_TASK_BOARD, c.body);
        EXPECT_EQ(board->typeSlot(), c.slot) << testing::PrintToString(c.body);
    }
    sendWithoutBody(EventConst::INIT_TASK_BOARD);
    EXPECT_EQ(board->typeSlot(), 0) << "the bare refresh keeps the slot";
}

// The corps slot: a complete corps task offers hand in, which writes op
// 4362 [2, id]; the server's kind 2 takes the task and, with the refresh
// that follows, the board shows none.
TEST_F(TaskBoard, HandingInACorpsTask) {
    fileRoad();
    reply(OP_CORPS_LIST, Fields().byte(1).byte(0).intv(2).byte(0).intv(CARGO).shortv(1).intv(10).byte(1));
    auto board = open();
    ASSERT_TRUE(board);
    tapAt(*board->part("typeTab3"));
    ASSERT_EQ(board->rows().size(), 1u);
    const auto corps = store->getTaskById(CARGO);
    ASSERT_TRUE(corps);
    EXPECT_EQ(board->rows()[0]->task(), corps);
    EXPECT_EQ(html(board->rows()[0]->skin()->getChildByName("label")).find("<font"), 0u)
        << "a corps task's name in its quality colour";
    EXPECT_EQ(buttons(*board), "0001");
    tapAt(*board->part("receiveButton"));
    EXPECT_EQ(requests(), (std::vector<Sent>{{OP_CORPS_CHANGE, {0x02, 0x21, 0xA1, 0x07, 0x00}}}));

    reply(OP_CORPS_CHANGE, Fields().shortv(2).intv(CARGO));
    EXPECT_FALSE(store->getTaskById(CARGO));
    advance(600);
    EXPECT_TRUE(board->rows().empty());
    EXPECT_FALSE(board->details()->visible());
}

// The buttons' taps by type: hand in of a main task writes op 4354, raise
// of a corps task goes to the paid raise, finish now needs a price and a
// task under way.
TEST_F(TaskBoard, ButtonTapsByType) {
    file(LANDING, 2);
    auto board = open();
    ASSERT_TRUE(board);
    auto task = board->selected();
    ASSERT_TRUE(task);
    for (const char* name : {"receiveButton", "directButton", "riseButton"}) board->part(name)->setVisible(true);
    tapAt(*board->part("receiveButton"));
    EXPECT_EQ(requests(), (std::vector<Sent>{{OP_COMPLETE, {0xA1, 0x86, 0x01, 0x00}}}));
    tapAt(*board->part("riseButton"));
    EXPECT_TRUE(notes->bodies(EventConst::TASK_UPGRADE_QUITY).empty()) << "a main task has no raise";
    tapAt(*board->part("directButton"));
    EXPECT_TRUE(notes->bodies(EventConst::DIRECT_COMPLETE_TASK).empty()) << "no price, complete";
    task->type = 5;
    tapAt(*board->part("riseButton"));
    EXPECT_EQ(notes->bodies(EventConst::TASK_UPGRADE_QUITY), (std::vector<TaskKindBody>{{4, LANDING}}));
    // Finish now (the raise's prompt covers the board now: the button's own tap).
    task->state = 4;
    task->dcGold = 30;
    board->part("directButton")->dispatchEvent(rt::MouseEvent::CLICK);
    ASSERT_EQ(notes->bodies(EventConst::DIRECT_COMPLETE_TASK).size(), 1u);
    EXPECT_EQ(notes->bodies(EventConst::DIRECT_COMPLETE_TASK)[0].price, 30);
}

// Reward entries: currencies above 0 in the table's order, then the awards;
// only five are shown.
TEST_F(TaskBoard, MoreThanFiveRewardsShowTheFirstFive) {
    auto task = file(LANDING, 4);
    ASSERT_TRUE(task);
    task->rHonor = 3;
    task->shell = 4;
    task->rExploit = 5;
    task->rLiquan = 6;
    const auto entries = TaskBoardMediator::rewardsOf(*task);
    std::vector<int32_t> ids;
    for (const auto& e : entries) ids.push_back(e->id);
    EXPECT_EQ(ids, (std::vector<int32_t>{GameConst::PROP_ID_EXP, GameConst::PROP_ID_MONEY, GameConst::PROP_ID_GIFT,
                                         GameConst::PROP_ID_EXPLOIT, GameConst::PROP_ID_HONOR,
                                         GameConst::PROP_ID_HULL_CRUSH, 110000001}));
    auto board = open();
    ASSERT_TRUE(board);
    EXPECT_EQ(board->rewards().size(), 7u);
    ASSERT_EQ(board->rewardViews().size(), 5u);
    EXPECT_EQ(board->rewardViews()[4]->itemVo()->id, GameConst::PROP_ID_HONOR);
}

// The board's library and the tracker clip have every part their screens use.
TEST(TaskBoardSkins, EveryPartTheScreensUse) {
    rt::installSkinAssets();
    auto board = rt::SkinLibrary::load(std::string(GAME_SOURCE_DIR) + "/res/skins/taskBoardSwf.xml");
    ASSERT_TRUE(board);
    EXPECT_TRUE(skincheck::hasChildren(
        *board, "TaskBoardSkin",
        {"openTaskView:sprite", "descText:text", "npcText:text", "targetText:text", "targetSp0", "targetSp1",
         "targetSp2", "giveUpButton.label:text", "directButton.label:text", "riseButton.label:text",
         "receiveButton.label:text", "typeTab0:clip", "typeTab1:clip", "typeTab2:clip", "typeTab3:clip"}));
    EXPECT_TRUE(skincheck::hasChildren(*board, "TaskNameItemSkin", {"label:text"}));
    auto row = board->getClass("TaskNameItemSkin").createAs<rt::MovieClip>();
    ASSERT_TRUE(row);
    EXPECT_EQ(row->totalFrames(), 2);

    auto hud = rt::SkinLibrary::load(std::string(GAME_SOURCE_DIR) + "/res/skins/mainUISwf.xml");
    ASSERT_TRUE(hud);
    EXPECT_TRUE(skincheck::hasChildren(*hud, "MainUISkin",
                                       {"task_mc:clip", "task_mc.txt:text", "task_mc.state1", "task_mc.state2"}));
    auto digits = hud->getClass(TaskBustMediator::DIGITS).picture();
    ASSERT_TRUE(digits);
    EXPECT_EQ(digits->width(), TaskBustMediator::DIGIT_WIDTH * 10);
    EXPECT_EQ(digits->height(), TaskBustMediator::DIGIT_HEIGHT);
}

}  // namespace hud
