// The event modes' result boards on the shipped skins, opened by "SHOW_UI"
// from their set fields over the screen layers, with a dungeon room fixture
// whose leave operation notes whether the board was still shown: the table
// of their differences (rows, names, when a tap is taken, the close order),
// the ranking rows, the world boss's texts, the corps battle's items and a
// picture of each board (build/mode-result-<board>.png).
#include "GameLogic/GameConst/EventConst/Rooms.h"
#include "GameLogic/GameConst/GameConst.boards/Fight.h"
#include "GameMvc/Command/DisplayCommand/ChangeDisplayListCmd.h"
#include "GameMvc/Command/DisplayCommand/ShowUICmd.h"
#include "GameMvc/Mediator/MainMediator.h"
#include "GameMvc/Mediator/fight/ModeResultBoards.h"
#include "GameMvc/Mediator/newScene/fb/FbSceneMediator.h"
#include "GameMvc/Proxy/guide/TaskGuideProxy.h"
#include "VO/fight/WorldBossRankVO.h"
#include "ViewFixture.h"
#include "rt/display/MovieClip.h"
#include "rt/display/Shape.h"
#include "rt/display/Stage.h"
#include "rt/render/Png.h"
#include "rt/render/Renderer.h"
#include "rt/text/TextField.h"
#include "view/GameRoot.h"
#include "view/Item/ItemView.h"
#include "view/ToolTip/TipText.h"
#include "view/ToolTip/ToolTip.h"
#include "xmlUtils/InfoXmlUtild.h"
#include "xmlUtils/ItemXmlUtil.h"

using namespace fighttest;

namespace {

using Board = ModeResultBoardMediator::Board;

// The room's leave operation: whether the board was on the stage then.
class RoomLeave : public rt::Mediator {
public:
    RoomLeave() : rt::Mediator("RoomLeave") {}
    std::vector<std::string> listNotificationInterests() const override { return {EventConst::QUIT_FB_OUT_EVENT}; }
    void handleNotification(const rt::Notification&) override { shownThen.push_back(board && board->isStage()); }
    std::shared_ptr<BaseUIMediator> board;
    std::vector<bool> shownThen;
};

// The screen root with its layers, as the game's root builds them.
class Layers : public GameRoot {
public:
    Layers() { addLayers(); }
};

std::string text(uint32_t id) { return InfoXmlUtild::getClientInfo(id); }

// A ranking line of a player of that name and vocation template.
FightResultRankVoPtr line(int32_t rank, const std::string& name, uint32_t templateId = 10101) {
    auto l = std::make_shared<FightResultRankVo>();
    l->rank = rank;
    l->player = FightResultRankVo::playerOf(templateId, name);
    l->kill = 10 - rank, l->die = rank, l->point = 100 * (6 - rank), l->hurt = 5000 - 300 * rank, l->award = 50 * rank;
    return l;
}

std::vector<FightResultRankVoPtr> ranking(int n) {
    std::vector<FightResultRankVoPtr> out;
    for (int i = 1; i <= n; ++i) out.push_back(line(i, "玩家" + std::to_string(i)));
    return out;
}

}  // namespace

class ModeResults : public ViewFixture {
protected:
    void SetUp() override {
        ViewFixture::SetUp();
        GameConst::STAGE_WIDTH = 854;
        auto& f = rt::Facade::getInstance();
        for (const char* lib : {"worldbossresultSwf", "armyjunkSwf", "assassinresultSwf", "resourceBattleSwf",
                                "PvpResultSwf", "itemEffectSwf"})
            loaded(rt::AssetKind::Skin, lib, std::string("skins/") + lib + ".xml");
        stage = rt::make<rt::Stage>(854, 480);
        GameConst::stage = stage.get();
        ToolTip::init(*stage);
        root = rt::make<Layers>();
        stage->addChild(root);
        f.registerProxy(std::make_shared<TaskGuideProxy>());
        f.registerMediator(std::make_shared<MainMediator>(MainMediator::NAME, root));
        f.registerCommand<ShowUICmd>(EventConst::SHOW_UI);
        f.registerCommand<ChangeDisplayListCmd>(EventConst::ADD_OR_REMOVE);
        room = std::make_shared<FbSceneMediator>();
        room->setInScene(true);
        f.registerMediator(room);
        leave = std::make_shared<RoomLeave>();
        f.registerMediator(leave);
        generals->selfGeneral()->name = "铁壁指挥官";
        worldBoss = add<WorldBossResultBoardMediator>();
        gathering = add<ArmyJunkResultBoardMediator>();
        assassin = add<AssassinTaskResultBoardMediator>();
        resource = add<ResourceBattleEndMediator>();
        corpsBattle = add<ArmyFightResultBoardMediator>();
        battlefield = add<PvpFbEndBoardMediator>();
    }
    void TearDown() override {
        GameConst::stage = nullptr;
        ViewFixture::TearDown();
    }
    template <class M>
    std::shared_ptr<M> add() {
        auto m = std::make_shared<M>();
        rt::Facade::getInstance().registerMediator(m);
        return m;
    }
    void open(const std::shared_ptr<ModeResultBoardMediator>& board, const BoardDescriptor& descriptor) {
        leave->board = board;
        rt::Facade::getInstance().send(EventConst::SHOW_UI, &descriptor);
        ASSERT_TRUE(board->isStage());
    }
    // A tap on the veil, near the stage's top left corner.
    void tapVeil() {
        stage->pointerDown(4, 4);
        stage->pointerUp(4, 4);
    }
    void shot(const std::string& name) {
        constexpr int W = 854, H = 480;
        std::vector<uint32_t> px(size_t(W) * H, 0xff506070);
        rt::RenderTarget target{px.data(), W, H, W * 4};
        rt::createCairoRenderer()->render(*stage, target);
        ASSERT_TRUE(rt::writePng(std::string(GAME_BINARY_DIR) + "/mode-result-" + name + ".png", target));
    }
    static std::shared_ptr<rt::TextField> field(const std::shared_ptr<rt::DisplayObject>& holder, const char* name) {
        auto* box = dynamic_cast<rt::DisplayObjectContainer*>(holder.get());
        return box ? std::dynamic_pointer_cast<rt::TextField>(box->getChildByName(name)) : nullptr;
    }
    static std::string textOf(const std::shared_ptr<rt::DisplayObject>& holder, const char* name) {
        auto f = field(holder, name);
        return f ? f->text() : "<none>";
    }

    std::shared_ptr<rt::Stage> stage;
    std::shared_ptr<GameRoot> root;
    std::shared_ptr<FbSceneMediator> room;
    std::shared_ptr<RoomLeave> leave;
    std::shared_ptr<WorldBossResultBoardMediator> worldBoss;
    std::shared_ptr<ArmyJunkResultBoardMediator> gathering;
    std::shared_ptr<AssassinTaskResultBoardMediator> assassin;
    std::shared_ptr<ResourceBattleEndMediator> resource;
    std::shared_ptr<ArmyFightResultBoardMediator> corpsBattle;
    std::shared_ptr<PvpFbEndBoardMediator> battlefield;
};

// Each board from its set fields: the veil over the whole stage, the way
// out, the rows, when a tap is taken, and the order of hiding and leaving
// the room (the room's leave operation sees the board still shown only for
// the leave-first boards).
TEST_F(ModeResults, EveryBoardOnTheSkeletonAndItsRowOfTheTable) {
    worldBoss->rankDatas = ranking(3), worldBoss->win = true, worldBoss->award = 300;
    gathering->selfAward = 40;
    resource->win = true;
    corpsBattle->rankDatas = ranking(2), corpsBattle->selfAward = 30, corpsBattle->win = true;
    battlefield->rankDatas = ranking(1), battlefield->award = 20, battlefield->win = true;
    struct Case {
        const char* shot;
        std::shared_ptr<ModeResultBoardMediator> board;
        const BoardDescriptor& descriptor;
        size_t rowsShown;
        double tapTakenAfterMs;  // 0: at once
        bool shownWhenLeaving;
    };
    const Case cases[] = {
        {"worldboss", worldBoss, GameConst::WORLD_BOSS_RESULT_BOARD_CONST, 3, 2000, false},
        {"armyjunk", gathering, GameConst::ARMY_JUNK_RESULT_BOARD_CONST, 0, 1500, false},
        {"assassin", assassin, GameConst::ASSASSIN_TASK_RESULT_BOARD_CONST, 0, 0, false},
        {"resource", resource, GameConst::RESOURCE_BATTLE_END_CONST, 0, 0, true},
        {"armyfight", corpsBattle, GameConst::ARMY_FIGHT_RESULT_BOARD_CONST, 2, 2000, true},
        {"pvpfb", battlefield, GameConst::PVP_FB_END_BOARD_CONST, 1, 2000, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shot);
        leave->shownThen.clear();
        open(c.board, c.descriptor);
        const auto& veil = c.board->veil();
        ASSERT_TRUE(veil);
        const rt::Rect cover = veil->getBounds(stage.get());
        EXPECT_DOUBLE_EQ(cover.x, 0);
        EXPECT_DOUBLE_EQ(cover.width, 854);
        EXPECT_DOUBLE_EQ(cover.height, GameConst::STAGE_HEIGHT);
        ASSERT_TRUE(c.board->outLabel);
        EXPECT_EQ(c.board->outLabel->text(), text(ModeResultBoardMediator::TEXT_OUT));
        size_t rows = 0;
        for (const auto& row : c.board->rows()) rows += row && row->visible();
        EXPECT_EQ(rows, c.rowsShown);
        if (c.board->resultMc) {
            EXPECT_EQ(c.board->resultMc->currentFrame(), 1) << "a win";
        }

        if (c.tapTakenAfterMs > 0) {
            run(c.tapTakenAfterMs - 100);
            tapVeil();
            EXPECT_TRUE(c.board->isStage()) << "a tap before the count ends does nothing";
            EXPECT_TRUE(leave->shownThen.empty());
            run(200);
        }
        EXPECT_TRUE(c.board->tapAccepted());
        shot(c.shot);
        tapVeil();
        EXPECT_FALSE(c.board->isStage());
        EXPECT_EQ(leave->shownThen, std::vector<bool>{c.shownWhenLeaving});
    }

    // Outside a room closing only hides the board.
    room->clear();
    leave->shownThen.clear();
    open(assassin, GameConst::ASSASSIN_TASK_RESULT_BOARD_CONST);
    tapVeil();
    EXPECT_FALSE(assassin->isStage());
    EXPECT_TRUE(leave->shownThen.empty());
}

TEST_F(ModeResults, RankingRowsTheWorldBossTextsAndTheOwnLines) {
    auto all = ranking(7);
    all[1]->player->name = all[4]->player->name = "铁壁指挥官";   // two lines of the own name
    all[0]->player = FightResultRankVo::playerOf(10401, "炮手");  // a gunner's vocation icon
    worldBoss->rankDatas = all;
    worldBoss->win = true, worldBoss->lastKill = "隆美尔", worldBoss->money = 900;
    worldBoss->selfHurt = 12, worldBoss->bossTotalLife = 1000000, worldBoss->selfRank = 4;
    worldBoss->award = 300, worldBoss->honour = 25;
    open(worldBoss, GameConst::WORLD_BOSS_RESULT_BOARD_CONST);
    const auto& rows = worldBoss->rows();
    for (size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(rows[i] && rows[i]->visible()) << "the first five lines";
        EXPECT_EQ(textOf(rows[i], "rankText"), std::to_string(i + 1));
        EXPECT_EQ(textOf(rows[i], "nameText"), all[i]->player->name);
        EXPECT_EQ(textOf(rows[i], "hurtText"), std::to_string(all[i]->hurt));
        EXPECT_EQ(textOf(rows[i], "awardText"), std::to_string(all[i]->award));
        EXPECT_EQ(rows[i]->getChildByName("selfBg")->visible(), i == 1 || i == 4) << "marked by name";
    }
    auto job = std::dynamic_pointer_cast<rt::MovieClip>(rows[0]->getChildByName("jobIcon"));
    ASSERT_TRUE(job);
    EXPECT_EQ(job->currentFrame(), 4) << "the vocation's frame";
    EXPECT_EQ(worldBoss->killText->text(), "隆美尔给予了BOSS最后一击!奖励银币900");
    EXPECT_EQ(worldBoss->selfHurtText->text(), "你对BOSS造成伤害12,占总血量0.1%,排名第4名")
        << "a share below 0.1 % shows 0.1 %";
    EXPECT_EQ(worldBoss->honourText->text(), "25");
    EXPECT_EQ(TipText::get(*worldBoss->honourText), "获得荣誉25,累计荣誉+25") << "every {0} of client text 8999";
    EXPECT_EQ(TipText::get(*worldBoss->awardText), text(1006) + ":300");
    EXPECT_EQ(worldBoss->awardText->text(), "") << "the award waits its second";
    run(2100);
    EXPECT_EQ(worldBoss->awardText->text(), "300");
    tapVeil();

    // A defeat without own damage and without lines.
    worldBoss->rankDatas.clear();
    worldBoss->win = false, worldBoss->selfHurt = 0;
    open(worldBoss, GameConst::WORLD_BOSS_RESULT_BOARD_CONST);
    for (const auto& row : rows) EXPECT_FALSE(row->visible());
    EXPECT_EQ(worldBoss->resultMc->currentFrame(), 2);
    EXPECT_EQ(worldBoss->killText->text(), text(896));
    EXPECT_EQ(worldBoss->selfHurtText->text(), "你对BOSS造成伤害0,占总血量0%");
}

TEST_F(ModeResults, DamageShares) {
    struct Case {
        int64_t hurt, life;
        const char* shown;
    };
    for (const Case c : {Case{0, 1000, "0%"}, Case{-5, 1000, "0%"}, Case{1, 1000000, "0.1%"}, Case{250, 1000, "25.0%"},
                         Case{1234, 10000, "12.3%"}, Case{7, 0, "0.1%"}}) {
        EXPECT_EQ(WorldBossRankVO::sharePercent(c.hurt, c.life), c.shown) << c.hurt << " of " << c.life;
    }
    WorldBossRankVO vo;
    EXPECT_EQ(vo.hurtPercent, "0%");
    vo.hurt = 500;
    vo.setHurtPercent(2000);
    EXPECT_EQ(vo.hurtPercent, "25.0%");
}

TEST_F(ModeResults, NamesBlocksAndTheCorpsBattlesItems) {
    resource->win = false;
    resource->nameList = {std::pair<std::string, std::string>{"第一军团", "巴顿"}, std::nullopt};
    resource->armyAward = 800, resource->honorAward = 60;
    open(resource, GameConst::RESOURCE_BATTLE_END_CONST);
    const auto& names = resource->names();
    EXPECT_EQ(names[0]->text(), "【第一军团】巴顿");
    EXPECT_EQ(names[1]->text(), " " + text(ModeResultBoardMediator::TEXT_NO_NAME));
    EXPECT_EQ(names[2]->text(), " " + text(ModeResultBoardMediator::TEXT_NO_NAME)) << "beyond the list";
    EXPECT_EQ(resource->resultMc->currentFrame(), 2);
    EXPECT_TRUE(resource->failText->visible());
    EXPECT_EQ(resource->failText->text(), text(8232));
    run(1600);
    EXPECT_EQ(resource->armyAwardText->text(), "800");
    EXPECT_EQ(resource->honourText->text(), "60");
    shot("resource-defeat");
    tapVeil();

    for (int32_t id : {110000001, 110000002, 120000001}) {
        auto item = ItemXmlUtil::createItemById(id, -1);
        ASSERT_TRUE(item);
        item->currentStack = 5;
        corpsBattle->items.push_back(item);
    }
    corpsBattle->rankDatas = ranking(6);
    corpsBattle->win = true, corpsBattle->selfAward = 30, corpsBattle->armyAward = 70, corpsBattle->honor = 9;
    open(corpsBattle, GameConst::ARMY_FIGHT_RESULT_BOARD_CONST);
    const auto& cells = corpsBattle->itemCells();
    ASSERT_EQ(cells.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_TRUE(cells[i]->visible()) << "three items show two";
        ASSERT_TRUE(corpsBattle->itemView(i));
        EXPECT_FALSE(corpsBattle->itemView(i)->stackLabel() && corpsBattle->itemView(i)->stackLabel()->visible())
            << "drawn with a stack of one";
        EXPECT_EQ(textOf(cells[i], "numText"), "x0");
    }
    EXPECT_EQ(textOf(corpsBattle->rows()[2], "killText"), "7");
    EXPECT_EQ(textOf(corpsBattle->rows()[2], "pointText"), "300");
    run(900);
    EXPECT_EQ(corpsBattle->selfAwardText->text(), "") << "the awards wait a second";
    run(300);
    EXPECT_EQ(textOf(cells[0], "numText"), "x5") << "the counts roll without delay";
    run(900);
    EXPECT_EQ(corpsBattle->selfAwardText->text(), "30");
    shot("armyfight-items");
    tapVeil();
    corpsBattle->items.resize(1);
    open(corpsBattle, GameConst::ARMY_FIGHT_RESULT_BOARD_CONST);
    EXPECT_TRUE(cells[0]->visible());
    EXPECT_FALSE(cells[1]->visible()) << "cells beyond the list hide";
}
