// From entering the game to one more feature opened by the server: the HUD
// built over the scene layer follows the enter snapshot's feature-open
// string, then an OPEN_LV packet (op 279) opens a menu bar button (shown by
// its unlock effect, the bar sliding to make room) and a top-row button
// (shown at once, the row growing leftwards). A picture of the HUD at
// 1280 x 720 goes to the build folder for people to look at.
#include <gtest/gtest.h>

#include <set>

#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameMvc/Command/GuideCommand/SetOpenLvCmd.h"
#include "GameMvc/Mediator/Popup/ConfirmBoardMediator.h"
#include "GameMvc/Mediator/email/PromptListMediator.h"
#include "GameMvc/Mediator/main/RightBottomMediator.h"
#include "GameMvc/Mediator/task/TaskSearchForMediator.h"
#include "HudFixture.h"
#include "VO/PlayerVO.h"
#include "rt/core/Runtime.h"
#include "rt/render/Png.h"
#include "rt/render/Renderer.h"
#include "view/main/HBox.h"
#include "view/main/SelfInfoComponent.h"

namespace hud {
namespace {

// Team, bag, grenades, the chat and task bar, technology, combat power,
// mounts, military rank and first recharge, the all-activities row.
const std::set<int> kEntered = {1, 2, 3, 6, 7, 8, 10, 13, 57};

class EnterGame : public HudTest {
protected:
    void SetUp() override {
        start(1280, 720);
        showHud();
        enterGame(openString(kEntered));
        auto player = std::make_shared<PlayerVO>();
        player->name = "指挥官";
        player->lv = 12;
        player->currentExp = 340;
        player->maxExp = 1000;
        player->gold = 2680;
        player->ticket = 150;
        player->armyVotes = 48200;
        player->honour = 1320;
        player->physicalPower = 86;
        player->vipLevel = 2;
        hud()->setSelfInfo(player);
        hud()->setForceValue(15840, 1);
        // As the entry-button state commands do for features that run now.
        hud()->wonderfulActivityBtn->isOpen = true;
        hud()->firstRechargeBtn->isOpen = true;
        enterCity();
        bar = rt::find<RightBottomMediator>();
        ASSERT_TRUE(bar);
    }
    void picture(const std::string& file) {
        rt::Runtime::get().runFrame();
        auto renderer = rt::createCairoRenderer();
        std::vector<uint32_t> pixels(size_t(stage->stageWidth()) * size_t(stage->stageHeight()));
        rt::RenderTarget target{pixels.data(), stage->stageWidth(), stage->stageHeight(), stage->stageWidth() * 4};
        renderer->render(*stage, target);
        EXPECT_TRUE(rt::writePng(std::string(GAME_BINARY_DIR) + "/" + file, target));
    }
    std::shared_ptr<RightBottomMediator> bar;
};

TEST_F(EnterGame, TheHudShowsTheFeaturesOfTheEnterSnapshot) {
    auto h = hud();
    ASSERT_TRUE(h->viewComponent()->stage());
    EXPECT_TRUE(h->rightBottom()->visible());
    EXPECT_TRUE(h->selfInfoComponent->visible());
    EXPECT_TRUE(h->selfInfoComponent->forceValueMc->visible()) << "open index 8";
    // The bar: military, bag, grow-up, team, task, world map; no talents yet.
    const int right = bar->startX;
    EXPECT_FALSE(bar->talentBtn->visible());
    EXPECT_EQ(bar->worldMapBtn->x(), right);
    EXPECT_EQ(bar->taskBtn->x(), right - 60);
    EXPECT_EQ(bar->teamBtn->x(), right - 120);
    EXPECT_EQ(bar->growUpBtn->x(), right - 180);
    EXPECT_EQ(bar->backBtn->x(), right - 240);
    EXPECT_EQ(bar->militaryBtn->x(), right - 300);
    // The grow-up row holds grenades, technology and mounts, 55 apart.
    ASSERT_EQ(bar->growUpBtnsView->numChildren(), 3);
    EXPECT_EQ(bar->growUpBtnsView->getChildAt(0), bar->grenadeBtn);
    EXPECT_EQ(bar->growUpBtnsView->getChildAt(2)->x(), 110);
    EXPECT_NEAR(bar->growUpBtnsMc->getChildByName("bg")->width(), 54 * 3 + 20, 0.01);
    EXPECT_EQ(SetOpenLvCmd::pendingCount(), 0u) << "the enter snapshot animates nothing";
    // The top row: all activities, wonderful activity, first recharge.
    EXPECT_EQ(h->hbox->getVisibleNumChildren(), 3);
    EXPECT_EQ(h->hbox->x(), 853 - 105 - 62 * 3);
    EXPECT_FALSE(h->openWelfareBtn->visible());
}

TEST_F(EnterGame, OneMoreFeatureOpenedByOp279ShowsItsControl) {
    auto h = hud();
    const int right = bar->startX;
    const double teamX = bar->teamBtn->x();
    std::set<int> more = kEntered;
    more.insert(14);  // talents: a menu bar button
    more.insert(53);  // welfare: a button of the top row
    pushOpenLv(openString(more));
    EXPECT_EQ(guide()->openStr, openString(more));

    // The top row shows its new button at once and grows leftwards.
    EXPECT_TRUE(h->openWelfareBtn->visible());
    EXPECT_EQ(h->hbox->x(), 853 - 105 - 62 * 4);
    // The bar button waits for its unlock effect; it keeps its place.
    EXPECT_FALSE(bar->talentBtn->visible());
    EXPECT_TRUE(SetOpenLvCmd::isPending(bar->talentBtn.get()));
    EXPECT_EQ(bar->talentBtn->x(), right - 120);
    // The effect layer also holds the tracer's searching clip, for good.
    auto effects = [&] {
        int n = layers->effectContainer->numChildren();
        auto tracer = rt::find<TaskSearchForMediator>();
        if (tracer && tracer->viewComponent() && tracer->viewComponent()->parent() == layers->effectContainer.get())
            --n;
        return n;
    };
    ASSERT_EQ(effects(), 1);
    EXPECT_EQ(bar->taskBtn->x(), right - 60) << "entries right of it stay";
    EXPECT_EQ(bar->teamBtn->x(), teamX) << "entries left of it slide";

    advance(600);  // past frame 16 of the effect
    EXPECT_TRUE(bar->talentBtn->visible());
    EXPECT_FALSE(SetOpenLvCmd::isPending(bar->talentBtn.get()));
    advance(1000);
    EXPECT_EQ(bar->teamBtn->x(), right - 180);
    EXPECT_EQ(bar->militaryBtn->x(), right - 360);
    EXPECT_EQ(effects(), 0) << "the effect is gone after frame 42";
}

// A picture of the HUD in the city at 1280 x 720 (not compared).
TEST_F(EnterGame, Screenshot) {
    std::set<int> more = kEntered;
    more.insert(14);
    more.insert(53);
    pushOpenLv(openString(more));
    advance(2000);
    picture("hud_1280x720.png");
}

// Pictures of the HUD's second set (not compared): the grow-up group folded
// out (which hides the prompt row), then, folded in again, a server
// question in the prompt row and on the confirm panel.
TEST_F(EnterGame, ScreenshotOfTheFoldOutThePromptRowAndTheConfirmPanel) {
    auto row = rt::find<PromptListMediator>();
    auto panel = rt::find<ConfirmBoardMediator>();
    ASSERT_TRUE(row && panel);
    advance(2000);
    bar->toggleGrowUp();
    advance(1000);
    ASSERT_TRUE(bar->isShowGrow);
    picture("hud_foldout_1280x720.png");
    bar->toggleGrowUp();
    advance(1000);
    ASSERT_FALSE(bar->isShowGrow);

    auto question = std::make_shared<ConfirmMsgVo>();
    question->type = 2;
    question->id = 1;
    question->msg = "张三邀请你组队,是否同意?";
    row->addPrompt(question);
    panel->show("玩家<font color='#ffe77a'>张三</font>邀请你加入队伍,是否同意?", 2, 2, 30);
    advance(2000);
    picture("hud_prompt_1280x720.png");
}

}  // namespace
}  // namespace hud
