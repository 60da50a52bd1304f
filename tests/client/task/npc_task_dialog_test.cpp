// The NPC task dialog on the display tree: what each state of a task shows
// (heading, texts, rewards, the action and finish-now entries, the
// portrait), and what a tap on the dialog, an entry or the close button
// sends and opens.
#include <gtest/gtest.h>

#include "GameLogic/Event/AlertOptions.h"
#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/Event/SceneBodies.h"
#include "GameLogic/GameConst/EventConst/Scenes.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/EventConst/Story.h"
#include "GameLogic/GameConst/GameConst.boards/Scenes.h"
#include "GameLogic/GameConst/GameConst.boards/Story.h"
#include "GameLogic/GameConst/packet_ops/Story.h"
#include "GameMvc/Mediator/newScene/NpcBoardMediator.h"
#include "GameMvc/Mediator/task/NpcTaskMediator.h"
#include "GameMvc/Proxy/task/TaskProxy.h"
#include "HudFixture.h"
#include "StageInput.h"
#include "VO/GeneralVO.h"
#include "rt/assets/AssetQueue.h"
#include "rt/skin/SkinLibrary.h"
#include "rt/skin/SkinRegistry.h"
#include "rt/text/TextField.h"
#include "view/comm/ComboList.h"
#include "xmlUtils/InfoXmlUtild.h"

namespace hud {
namespace {

// Looks expected wording up by id in the client's own table, so the checks follow that table
// instead of repeating its strings.
std::string text(uint32_t id) { return InfoXmlUtild::getClientInfo(id); }

// Drives the real dialog through notifications and stage taps. open() puts a task on show,
// tapDialog() and tap() act on it, and seen records what was sent since that opening, so each step
// counts only its own notes.
class NpcTaskDialog : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        rt::registerSkinLibrary(NpcBoardMediator::LIBRARY,
                                rt::SkinLibrary::load(std::string(GAME_SOURCE_DIR) + "/res/skins/npcBoardSwf.xml"));
        showHud();
        // Only these six notes are recorded, so an empty log means none of them was sent, not that
        // nothing happened. HIDE_UI is not among them, which is why the tests check hiding through
        // isStage().
        seen =
            std::make_shared<NoteLog>(std::vector<std::string>{EventConst::SHOW_UI, EventConst::SHOW_ALERT,
                                                               PacketConst::TASK_ADD_S, PacketConst::TASK_COMPLETE_S,
                                                               PacketConst::TASK_DROP_S, PacketConst::TASK_SECKILL_S},
                                      "DialogNotes");
        rt::Facade::getInstance().registerMediator(seen);
        store = rt::find<TaskProxy>();
        npc = std::make_shared<GeneralVO>();
        npc->id = 1003;
        npc->name = "情报官";
        npc->hImg = 7;
    }
    // Builds a task that starts and ends at NPC 1003, the NPC of the fixture. desc and desc1
    // differ so that a check can tell which one is drawn. The task is not put in the store; a test
    // that needs it there adds it.
    TaskVOPtr task(int32_t state, int32_t dcGold = 0, int32_t id = 100001) {
        auto t = std::make_shared<TaskVO>();
        t->id = id;
        t->name = "登陆诺曼底";
        t->typeStr = "主线";
        t->type = 1;
        t->state = state;
        t->desc = "去找军需官";
        t->desc1 = "补给已经备好了";
        t->startNpc = 1003;
        t->endNpc = 1003;
        t->rExp = 100;
        t->rHonor = 5;
        t->dcGold = dcGold;
        auto g = std::make_shared<TaskTargetVO>();
        g->type = 3;
        g->name = "与军需官对话";
        g->maxCount = 1;
        t->targets = {g};
        return t;
    }
    // Opens the dialog at the task, the NPC board (which the last test step
    // may have reopened over it) closed.
    void open(const TaskVOPtr& t) {
        send(EventConst::HIDE_UI, std::string("NpcBoardMediator"));
        send(EventConst::SHOW_UI, UIConstWrapper(&GameConst::TASK_NPC_BOARD_CONST, EventConst::INIT_TASK_NPC_BOARD,
                                                 NpcTaskBoardBody{npc, t}));
        advance(50);
        dialog = rt::find<NpcTaskMediator>();
        // A fatal assertion in a helper leaves only the helper, so the calling test runs on after
        // a failure here.
        ASSERT_TRUE(dialog && dialog->isStage());
        // Drops the SHOW_UI that opened the dialog; otherwise boards() would list the dialog's own
        // descriptor in front of whatever a tap opens.
        seen->notes.clear();
    }
    std::string field(const char* name) {
        auto* f = dynamic_cast<rt::TextField*>(dialog->viewContainer()->getChildByName(name).get());
        return f ? f->text() : "<none>";
    }
    std::vector<std::string> entries(const ComboList& list) {
        std::vector<std::string> out;
        if (list.data())
            for (const auto& e : *list.data()) out.push_back(e.label);
        return out;
    }
    // A tap on the strip, clear of the lists and the close button.
    void tapDialog() {
        // The bounds are taken relative to the stage, the space tapAt works in, so the offsets
        // follow the dialog wherever it is placed.
        const rt::Rect r = dialog->viewComponent()->getBounds(stage.get());
        testsupport::tapAt(*stage, r.x + 600, r.y + 60);
        advance(50);
    }
    // A tap on an entry, on its arrow and first words (the part that takes taps).
    void tap(const std::shared_ptr<rt::DisplayObject>& target) {
        ASSERT_TRUE(target);
        const rt::Rect r = target->getBounds(stage.get());
        testsupport::tapAt(*stage, r.x + 40, r.y + r.height / 2);
        advance(50);
    }
    // Descriptors are compared by address, so the result tells which boards were asked for, and in
    // which order.
    std::vector<const BoardDescriptor*> boards() const {
        std::vector<const BoardDescriptor*> out;
        for (const auto& w : seen->bodies(EventConst::SHOW_UI)) out.push_back(w.uiConst);
        return out;
    }
    std::shared_ptr<NoteLog> seen;
    std::shared_ptr<TaskProxy> store;
    std::shared_ptr<NpcTaskMediator> dialog;
    GeneralVOPtr npc;
};

}  // namespace

TEST_F(NpcTaskDialog, EachStateShowsItsTextsAndEntries) {
    // actions holds the labels expected in funCombList; finishNow says whether directCombList is
    // visible.
    struct Case {
        const char* what;
        TaskVOPtr task;
        std::vector<std::string> actions;
        bool finishNow;
    };
    // Differs from the "under way with a price" case only in its id, so the missing give-up entry
    // must come from the id and not from state or price.
    auto bookmark = task(4, 20, TaskProxy::COLLECT_GAME_TASK_ID);
    const std::vector<Case> cases = {
        {"offered", task(0), {text(462)}, false},
        {"complete", task(2), {text(465)}, false},
        {"under way with a price", task(4, 20), {text(461)}, true},
        {"failed, shown under way, without a price", task(3), {text(461)}, false},
        {"the bookmark task under way", bookmark, {}, true},
    };
    // The cases share one dialog, so their order matters: the bookmark task follows one with an
    // action entry, and an entry left over from that opening would fail its empty list.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        open(c.task);
        EXPECT_NE(field("nameText").find("[主线]登陆诺曼底"), std::string::npos) << field("nameText");
        EXPECT_EQ(field("descText"), c.task->state == 2 ? "补给已经备好了" : "去找军需官");
        EXPECT_NE(field("targetText").find("与军需官对话"), std::string::npos);
        // Each reward is label, colon, amount and ten spaces, the last one included: rExp 100
        // gives ":100" and rHonor 5 gives ":5", each with its padding.
        EXPECT_EQ(field("awardText"),
                  text(1000) + ":100" + std::string(10, ' ') + text(1009) + ":5" + std::string(10, ' '));
        EXPECT_EQ(field("awardTitle"), text(450));
        EXPECT_EQ(entries(*dialog->funCombList), c.actions);
        EXPECT_EQ(dialog->directCombList->visible(), c.finishNow);
        // The finish-now list keeps its entry even while hidden, so only its visibility tells
        // whether the offer stands.
        EXPECT_EQ(entries(*dialog->directCombList), std::vector<std::string>{text(479)});
    }
    EXPECT_EQ(dialog->funCombList->x(), 244);
    EXPECT_EQ(dialog->directCombList->x(), 394);
    EXPECT_EQ(dialog->funCombList->y(), 212);
}

TEST_F(NpcTaskDialog, ThePortraitIsTheThirdChildAndLeavesWithTheDialog) {
    rt::AssetQueue::get().create(rt::AssetKind::Image, "npc_icon7",
                                 std::string(GAME_SOURCE_DIR) + "/res/assets/image/talkicon/npc_icon7.p");
    open(task(0));
    // The picture may arrive after the dialog opens, so this polls in steps of 20, up to 2000 in
    // total, and stops once the portrait is there.
    for (int i = 0; i < 100 && !dialog->portrait(); ++i) advance(20);
    ASSERT_TRUE(dialog->portrait());
    auto* skin = dialog->viewContainer();
    EXPECT_EQ(skin->getChildIndex(dialog->portrait().get()), 2);
    EXPECT_EQ(dialog->portrait()->x(), -60);
    auto background = skin->getChildByName("background");
    // The portrait's bottom edge sits 5 above the background's: with heights of 200 and 150, y
    // would be 45.
    EXPECT_EQ(dialog->portrait()->y(), background->height() - dialog->portrait()->height() - 5);
    send(EventConst::HIDE_UI, std::string(NpcTaskMediator::NAME));
    EXPECT_EQ(dialog->portrait(), nullptr);
    EXPECT_EQ(skin->getChildByName("portrait"), nullptr);
}

TEST_F(NpcTaskDialog, ATapAcceptsOrHandsInAndReopensTheNpcBoardWhereItShould) {
    // Accepting without a price at an NPC with nothing else: hidden, no board.
    auto offered = task(0);
    // The store holds just this task, and the tap below opens no board, so the task being accepted
    // does not count as a further one at the NPC.
    store->addTask(offered);
    open(offered);
    tapDialog();
    EXPECT_EQ(seen->bodies(PacketConst::TASK_ADD_S), std::vector<int32_t>{100001});
    EXPECT_TRUE(boards().empty());
    EXPECT_FALSE(dialog->isStage());

    // A further task at the NPC: the NPC board opens again.
    auto other = task(0, 0, 100003);
    store->addTask(other);
    open(offered);
    tapDialog();
    EXPECT_EQ(boards(), std::vector<const BoardDescriptor*>{&GameConst::NPC_BOARD_CONST});
    EXPECT_EQ(seen->bodies(EventConst::SHOW_UI).front().autoRemove, false);

    // With a price the dialog stays open.
    open(task(0, 30));
    tapDialog();
    EXPECT_EQ(seen->count(PacketConst::TASK_ADD_S), 1u);
    EXPECT_TRUE(dialog->isStage());

    // Handing in always reopens the board.
    store->removeTask(other);
    open(task(2));
    tapDialog();
    EXPECT_EQ(seen->bodies(PacketConst::TASK_COMPLETE_S), std::vector<int32_t>{100001});
    EXPECT_EQ(boards(), std::vector<const BoardDescriptor*>{&GameConst::NPC_BOARD_CONST});
    EXPECT_FALSE(dialog->isStage());

    // Under way: a tap does nothing.
    open(task(4));
    tapDialog();
    EXPECT_TRUE(seen->notes.empty());
    EXPECT_TRUE(dialog->isStage());
}

TEST_F(NpcTaskDialog, GivingUpAndFinishingNow) {
    auto running = task(4, 25);
    open(running);
    tap(dialog->funCombList->getItemAt(0));
    ASSERT_EQ(seen->count(PacketConst::TASK_DROP_S), 1u);
    // Giving up sends the task object itself, where accepting, handing in and finishing now send
    // the id.
    EXPECT_EQ(seen->bodies(PacketConst::TASK_DROP_S).front(), running);
    EXPECT_FALSE(dialog->isStage());

    open(running);
    // Finishing at a price asks first: the alert and the NPC board open while the dialog stays,
    // and the request goes out only once yesFun runs.
    tap(dialog->directCombList->getItemAt(0));
    ASSERT_EQ(seen->count(EventConst::SHOW_ALERT), 1u) << ::testing::PrintToString(seen->order());
    auto ask = seen->bodies(EventConst::SHOW_ALERT).front();
    EXPECT_NE(ask.desc.find("25"), std::string::npos);
    EXPECT_FALSE(ask.targetBtn) << "no switch-off box here";
    EXPECT_EQ(boards(), std::vector<const BoardDescriptor*>{&GameConst::NPC_BOARD_CONST});
    EXPECT_TRUE(dialog->isStage());
    seen->notes.clear();
    // Answers the alert by calling its callback directly. ask is a copy, so clearing the log just
    // before does not touch it.
    ask.yesFun();
    advance(50);
    EXPECT_EQ(seen->bodies(PacketConst::TASK_SECKILL_S), std::vector<int32_t>{100001});
    EXPECT_FALSE(dialog->isStage()) << "the finish-now request hides the dialog";

    open(task(0));
    // Without a price the entry is hidden and cannot be tapped, so the choice is made by its
    // label.
    dialog->choose(text(479));  // finish now without a price: only hides
    advance(50);
    EXPECT_FALSE(dialog->isStage());
    EXPECT_TRUE(seen->notes.empty());
}

TEST_F(NpcTaskDialog, TheCloseButtonClosesWithoutTheDialogsTap) {
    // A listener on the view (the tutorial's) sees the taps on the dialog
    // and its entries, not the close button's.
    open(task(4));
    // The count runs across both openings: two taps bring it to 2, and it must still be 2 after
    // the close button.
    int heard = 0;
    rt::ListenerScope tutorial;
    tutorial.listen(*dialog->viewComponent(), rt::MouseEvent::CLICK, [&heard](rt::Event&) { ++heard; });
    tapDialog();
    tap(dialog->funCombList->getItemAt(0));  // give up: the dialog goes
    EXPECT_EQ(heard, 2);
    // Removes the first listener before the second is added; with both in place one tap would
    // count twice.
    tutorial.clear();

    // An offered task is used because a tap reaching the dialog would accept it; no TASK_ADD_S
    // then shows that the close button kept the tap to itself.
    open(task(0));
    tutorial.listen(*dialog->viewComponent(), rt::MouseEvent::CLICK, [&heard](rt::Event&) { ++heard; });
    ASSERT_TRUE(dialog->closeBtn);
    EXPECT_EQ(dialog->closeBtn->x(), GameConst::STAGE_WIDTH - dialog->closeBtn->width());
    testsupport::tapOn(*stage, *dialog->closeBtn);
    advance(50);
    EXPECT_FALSE(dialog->isStage());
    EXPECT_EQ(seen->count(PacketConst::TASK_ADD_S), 0u);
    EXPECT_EQ(dialog->taskData()->id, 100001) << "the task stays until the next opening";
    EXPECT_EQ(dialog->npcData(), nullptr);
    EXPECT_EQ(heard, 2);
}

}  // namespace hud

namespace hud {

TEST_F(NpcTaskDialog, TheMarkRefreshRedrawsTheOpenDialogAtItsTask) {
    // Accepting a task with a price keeps the dialog; the refresh after the
    // acceptance reply draws it under way, with its finish-now entry.
    auto priced = task(0, 30);
    store->addTask(priced);
    open(priced);
    tapDialog();
    ASSERT_TRUE(dialog->isStage());
    // The price alone does not show the entry: the task has dcGold 30 but is still in state 0.
    EXPECT_FALSE(dialog->directCombList->visible());
    // Changes the object the dialog already holds. The refresh carries no body, so the dialog has
    // to redraw from that same task.
    priced->state = 4;
    send(EventConst::UPDATA_NPC_TASK_STATE);
    EXPECT_EQ(entries(*dialog->funCombList), std::vector<std::string>{text(461)});
    EXPECT_TRUE(dialog->directCombList->visible());
}

}  // namespace hud
