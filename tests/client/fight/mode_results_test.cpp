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
#include "GameMvc/Command/FbSceneCommand/net/R_BossCopyTimeUpdataCmd.h"
#include "GameMvc/Command/FbSceneCommand/net/messFight/MessFightRoomCmds.h"
#include "GameMvc/Command/FbSceneCommand/net/result/ModeResultCmds.h"
#include "GameMvc/Mediator/MainMediator.h"
#include "GameMvc/Mediator/fight/BossGateResultBoardMediator.h"
#include "GameMvc/Mediator/fight/ModeResultBoards.h"
#include "GameMvc/Mediator/newScene/fb/FbSceneMediator.h"
#include "GameMvc/Mediator/newScene/result/MessFightResultBoardMediator.h"
#include "GameMvc/Proxy/guide/TaskGuideProxy.h"
#include "PacketBytes.h"
#include "VO/GeneralCore.h"
#include "VO/fight/WorldBossRankVO.h"
#include "ViewFixture.h"
#include "rt/display/MovieClip.h"
#include "rt/display/Shape.h"
#include "rt/display/Stage.h"
#include "rt/render/Png.h"
#include "rt/render/Renderer.h"
#include "rt/skin/SkinLibrary.h"
#include "rt/text/TextField.h"
#include "tool/bitmap/BitmapText.h"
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
    // Looks at the board while the notification is being handled, so true means that the leave was
    // sent before the board was hidden. A missing board counts as not shown.
    void handleNotification(const rt::Notification&) override { shownThen.push_back(board && board->isStage()); }
    std::shared_ptr<BaseUIMediator> board;
    std::vector<bool> shownThen;
};

// The screen root with its layers, as the game's root builds them.
class Layers : public GameRoot {
public:
    Layers() { addLayers(); }
};

// Expected texts are read from the client's own table, so a changed wording does not break the
// tests.
std::string text(uint32_t id) { return InfoXmlUtild::getClientInfo(id); }

// A ranking line of a player of that name and vocation template.
FightResultRankVoPtr line(int32_t rank, const std::string& name, uint32_t templateId = 10101) {
    auto l = std::make_shared<FightResultRankVo>();
    l->rank = rank;
    l->player = FightResultRankVo::playerOf(templateId, name);
    // Every column follows from the rank, which lets a test work out any cell. Rank 3 gives 7
    // kills, 3 deaths, 300 points, 4100 damage and an award of 150.
    l->kill = 10 - rank, l->die = rank, l->point = 100 * (6 - rank), l->hurt = 5000 - 300 * rank, l->award = 50 * rank;
    return l;
}

std::vector<FightResultRankVoPtr> ranking(int n) {
    std::vector<FightResultRankVoPtr> out;
    // Ranks count from 1, so the line of rank r sits at index r - 1.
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
        // A plain pointer that owns nothing. The fixture's shared pointer keeps the stage alive,
        // and TearDown resets this one so that it cannot outlive the stage.
        GameConst::stage = stage.get();
        ToolTip::init(*stage);
        root = rt::make<Layers>();
        stage->addChild(root);
        f.registerProxy(std::make_shared<TaskGuideProxy>());
        f.registerMediator(std::make_shared<MainMediator>(MainMediator::NAME, root));
        f.registerCommand<ShowUICmd>(EventConst::SHOW_UI);
        f.registerCommand<ChangeDisplayListCmd>(EventConst::ADD_OR_REMOVE);
        room = std::make_shared<FbSceneMediator>();
        // While the room counts as entered, closing a board also sends the leave notification. The
        // tests switch this off to see a board close without it.
        room->setInScene(true);
        f.registerMediator(room);
        leave = std::make_shared<RoomLeave>();
        f.registerMediator(leave);
        // The boards find the player's own line by comparing names, so this name decides which
        // rows are marked.
        coreOf(*generals->selfGeneral()).name = "铁壁指挥官";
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
        // Returns the concrete type, because the tests set fields that the common base class does
        // not have.
        auto m = std::make_shared<M>();
        rt::Facade::getInstance().registerMediator(m);
        return m;
    }
    // The board's fields have to be set before this call, since the board is filled from them as
    // it opens. The recorder is pointed at the board first, so that a leave sent while it closes
    // is noted for the right one.
    void open(const std::shared_ptr<ModeResultBoardMediator>& board, const BoardDescriptor& descriptor) {
        leave->board = board;
        rt::Facade::getInstance().send(EventConst::SHOW_UI, &descriptor);
        ASSERT_TRUE(board->isStage());
    }
    // A tap on the veil, near the stage's top left corner.
    void tapVeil() {
        // A tap needs both halves at the same point. The corner is covered by the veil, so the tap
        // goes to the veil and not to a child of the board.
        stage->pointerDown(4, 4);
        stage->pointerUp(4, 4);
    }
    void shot(const std::string& name) {
        constexpr int W = 854, H = 480;
        // Starts from an opaque grey blue, so the see-through parts of the veil and the board can
        // be told apart in the picture.
        std::vector<uint32_t> px(size_t(W) * H, 0xff506070);
        // The row length is given in bytes, four for each pixel. The target only points into px,
        // which therefore has to live until the file is written.
        rt::RenderTarget target{px.data(), W, H, W * 4};
        rt::createCairoRenderer()->render(*stage, target);
        ASSERT_TRUE(rt::writePng(std::string(GAME_BINARY_DIR) + "/mode-result-" + name + ".png", target));
    }
    static std::shared_ptr<rt::TextField> field(const std::shared_ptr<rt::DisplayObject>& holder, const char* name) {
        // The cast gives null for a null holder as well as for one that is no container, so a
        // missing row ends in a null field and not in a crash.
        auto* box = dynamic_cast<rt::DisplayObjectContainer*>(holder.get());
        return box ? std::dynamic_pointer_cast<rt::TextField>(box->getChildByName(name)) : nullptr;
    }
    static std::string textOf(const std::shared_ptr<rt::DisplayObject>& holder, const char* name) {
        auto f = field(holder, name);
        // The marker makes a missing field differ from an empty one, which matters to the checks
        // for an empty text.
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
    // Each board gets just enough to show its rows: three, two and one ranking lines here, and
    // none for the three boards without a list.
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
        // The wait in the table is the time the awards need to count up. A board that counts
        // nothing takes the tap at once.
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
        // Measured in stage coordinates, so an offset of the board or its layer would show up as a
        // gap in the cover.
        const rt::Rect cover = veil->getBounds(stage.get());
        EXPECT_DOUBLE_EQ(cover.x, 0);
        EXPECT_DOUBLE_EQ(cover.width, 854);
        EXPECT_DOUBLE_EQ(cover.height, GameConst::STAGE_HEIGHT);
        ASSERT_TRUE(c.board->outLabel);
        EXPECT_EQ(c.board->outLabel->text(), text(ModeResultBoardMediator::TEXT_OUT));
        size_t rows = 0;
        // Adds one for each row that exists and is visible, as the && is worked out before the +=.
        // A board may have empty places in its list.
        for (const auto& row : c.board->rows()) rows += row && row->visible();
        EXPECT_EQ(rows, c.rowsShown);
        // Not every board has a result clip. Where there is one, frame 1 stands for a win and
        // frame 2 for a defeat.
        if (c.board->resultMc) {
            EXPECT_EQ(c.board->resultMc->currentFrame(), 1) << "a win";
        }

        if (c.tapTakenAfterMs > 0) {
            // Taps 100 ms before the limit and again 100 ms after it: for 2000 that is at 1900 and
            // 2100. The early tap must neither hide the board nor send the leave.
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
        // Comparing the whole list also proves that the leave was sent exactly once.
        EXPECT_EQ(leave->shownThen, std::vector<bool>{c.shownWhenLeaving});
    }

    // Outside a room closing only hides the board.
    room->setInScene(false);  // the room is left
    leave->shownThen.clear();
    // The assassin board takes a tap at once, so no wait is needed before closing it.
    open(assassin, GameConst::ASSASSIN_TASK_RESULT_BOARD_CONST);
    tapVeil();
    EXPECT_FALSE(assassin->isStage());
    EXPECT_TRUE(leave->shownThen.empty());
}

TEST_F(ModeResults, RankingRowsTheWorldBossTextsAndTheOwnLines) {
    auto all = ranking(7);
    // Indexes 1 and 4 get the player's name, so two rows must be marked. A mark set by rank would
    // find one at most: selfRank is 4, which is index 3.
    coreOf(*all[1]->player).name = coreOf(*all[4]->player).name = "铁壁指挥官";  // two lines of the own name
    all[0]->player = FightResultRankVo::playerOf(10401, "炮手");                 // a gunner's vocation icon
    worldBoss->rankDatas = all;
    worldBoss->win = true, worldBoss->lastKill = "隆美尔", worldBoss->money = 900;
    // 12 of 1000000 is 0.0012 %, far below what one decimal can show, so this pair tests the
    // smallest share.
    worldBoss->selfHurt = 12, worldBoss->bossTotalLife = 1000000, worldBoss->selfRank = 4;
    worldBoss->award = 300, worldBoss->honour = 25;
    open(worldBoss, GameConst::WORLD_BOSS_RESULT_BOARD_CONST);
    const auto& rows = worldBoss->rows();
    // Seven lines are given, and the board has room for five. The values come from the rank
    // formula: the first row shows 5000 - 300 = 4700 damage and an award of 50.
    for (size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(rows[i] && rows[i]->visible()) << "the first five lines";
        EXPECT_EQ(textOf(rows[i], "rankText"), std::to_string(i + 1));
        EXPECT_EQ(textOf(rows[i], "nameText"), coreOf(*all[i]->player).name);
        EXPECT_EQ(textOf(rows[i], "hurtText"), std::to_string(all[i]->hurt));
        EXPECT_EQ(textOf(rows[i], "awardText"), std::to_string(all[i]->award));
        EXPECT_EQ(rows[i]->getChildByName("selfBg")->visible(), i == 1 || i == 4) << "marked by name";
    }
    auto job = std::dynamic_pointer_cast<rt::MovieClip>(rows[0]->getChildByName("jobIcon"));
    ASSERT_TRUE(job);
    // Template 10401 is of vocation 4, and the icon's frame number is the vocation itself, counted
    // from 1.
    EXPECT_EQ(job->currentFrame(), 4) << "the vocation's frame";
    EXPECT_EQ(worldBoss->killText->text(), "隆美尔给予了BOSS最后一击!奖励银币900");
    EXPECT_EQ(worldBoss->selfHurtText->text(), "你对BOSS造成伤害12,占总血量0.1%,排名第4名")
        << "a share below 0.1 % shows 0.1 %";
    EXPECT_EQ(worldBoss->honourText->text(), "25");
    EXPECT_EQ(TipText::get(*worldBoss->honourText), "获得荣誉25,累计荣誉+25") << "every {0} of client text 8999";
    EXPECT_EQ(TipText::get(*worldBoss->awardText), text(1006) + ":300");
    EXPECT_EQ(worldBoss->awardText->text(), "") << "the award waits its second";
    // Long enough for the award to wait and count up, and past the 2000 ms before which the tap
    // below would be ignored.
    run(2100);
    EXPECT_EQ(worldBoss->awardText->text(), "300");
    tapVeil();

    // A defeat without own damage and without lines.
    worldBoss->rankDatas.clear();
    // lastKill still holds the name from the first opening. The defeat must show client text 896
    // all the same, so the text depends on win and not on whether a name is there.
    worldBoss->win = false, worldBoss->selfHurt = 0;
    open(worldBoss, GameConst::WORLD_BOSS_RESULT_BOARD_CONST);
    // The list taken at the first opening is still the board's own, so this checks that rows
    // filled earlier are hidden again when no lines come.
    for (const auto& row : rows) EXPECT_FALSE(row->visible());
    EXPECT_EQ(worldBoss->resultMc->currentFrame(), 2);
    EXPECT_EQ(worldBoss->killText->text(), text(896));
    // Without damage of one's own the sentence ends after the share, with no rank, and the share
    // is a plain "0%" without a decimal.
    EXPECT_EQ(worldBoss->selfHurtText->text(), "你对BOSS造成伤害0,占总血量0%");
}

TEST_F(ModeResults, DamageShares) {
    struct Case {
        int64_t hurt, life;
        const char* shown;
    };
    // Zero and negative damage give "0%". Anything above zero shows one decimal and at least 0.1:
    // 1234 of 10000 is 12.34, shown as "12.3%". A boss life of 0 also gives "0.1%", so there must
    // be no division by it.
    for (const Case c : {Case{0, 1000, "0%"}, Case{-5, 1000, "0%"}, Case{1, 1000000, "0.1%"}, Case{250, 1000, "25.0%"},
                         Case{1234, 10000, "12.3%"}, Case{7, 0, "0.1%"}}) {
        EXPECT_EQ(WorldBossRankVO::sharePercent(c.hurt, c.life), c.shown) << c.hurt << " of " << c.life;
    }
    WorldBossRankVO vo;
    EXPECT_EQ(vo.hurtPercent, "0%");
    vo.hurt = 500;
    // Takes only the boss's life and reads the damage from the object, so hurt has to be set
    // first: 500 of 2000 is "25.0%".
    vo.setHurtPercent(2000);
    EXPECT_EQ(vo.hurtPercent, "25.0%");
}

TEST_F(ModeResults, NamesBlocksAndTheCorpsBattlesItems) {
    resource->win = false;
    // Two ways to have no name are covered: an entry that is there but empty, and a third place
    // the list does not reach. Both show the same text.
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
    // Both awards have counted up to their end by now, so the final numbers can be compared.
    run(1600);
    EXPECT_EQ(resource->armyAwardText->text(), "800");
    EXPECT_EQ(resource->honourText->text(), "60");
    shot("resource-defeat");
    tapVeil();

    // Three items for two cells, each with a stack of five.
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
        // The count is shown by numText beside the item, so a label on the item itself would show
        // it twice. A label that does not exist is as good as a hidden one.
        EXPECT_FALSE(corpsBattle->itemView(i)->stackLabel() && corpsBattle->itemView(i)->stackLabel()->visible())
            << "drawn with a stack of one";
        EXPECT_EQ(textOf(cells[i], "numText"), "x0");
    }
    // Index 2 is rank 3: 10 - 3 = 7 kills and 100 * (6 - 3) = 300 points.
    EXPECT_EQ(textOf(corpsBattle->rows()[2], "killText"), "7");
    EXPECT_EQ(textOf(corpsBattle->rows()[2], "pointText"), "300");
    // The three waits add up to 900, 1200 and 2100 ms. At 900 the awards are still blank, at 1200
    // the item counts have reached 5, and at 2100 the award is complete and the tap is taken.
    run(900);
    EXPECT_EQ(corpsBattle->selfAwardText->text(), "") << "the awards wait a second";
    run(300);
    EXPECT_EQ(textOf(cells[0], "numText"), "x5") << "the counts roll without delay";
    run(900);
    EXPECT_EQ(corpsBattle->selfAwardText->text(), "30");
    shot("armyfight-items");
    tapVeil();
    // Opens the same board again with fewer items: the second cell was filled before and has to be
    // hidden now.
    corpsBattle->items.resize(1);
    open(corpsBattle, GameConst::ARMY_FIGHT_RESULT_BOARD_CONST);
    EXPECT_TRUE(cells[0]->visible());
    EXPECT_FALSE(cells[1]->visible()) << "cells beyond the list hide";
}

// The result packets, byte for byte: each reader fills its board from the
// body and opens it; a short body changes nothing and opens nothing.
class ModeResultPackets : public ModeResults {
protected:
    // Connects the packet notes to their commands, so a test can send raw bytes and check the
    // fields of the board that comes out.
    void SetUp() override {
        ModeResults::SetUp();
        auto& f = rt::Facade::getInstance();
        f.registerCommand<R_ResourceBattleEndCmd>(PacketConst::RESOURCEWAR_END_R);
        f.registerCommand<R_WorldBossCopyFinalAwardCmd>(PacketConst::WORLD_BOSS_COPY_FINAL_AWARD_R);
        f.registerCommand<R_AssissentGateEndBoardCmd>(PacketConst::ASSISSENT_GATE_END_BOARD_R);
        f.registerCommand<R_BossCopyTimeUpdataCmd>(PacketConst::BOSS_COPY_TIME_UPDATE_R);
        f.registerMediator(bossGate = std::make_shared<BossGateResultBoardMediator>());
        // Records the own damage that the world boss packet announces next to its board.
        hurt = std::make_shared<testsupport::NoteRecorder>(
            std::vector<std::string>{EventConst::SHOW_WORLD_BOSS_SELF_HURT.name}, "SelfHurtRecorder");
        f.registerMediator(hurt);
    }
    static void arrive(const rt::Note<RecvPacketPtr>& name, uint16_t op, const PacketBytes& body) {
        rt::Facade::getInstance().send(name, packet(op, body.bytes()));
    }
    // A world boss rank row.
    static PacketBytes bossRow(int32_t rank, int32_t templateId, const std::string& name, int32_t damage,
                               int32_t award) {
        // Fields are read one after another with nothing to mark them, so the order here has to
        // match the reader: rank, template, name, damage, award.
        PacketBytes b;
        b.i32(rank).i32(templateId).text(name).i32(damage).i32(award);
        return b;
    }
    std::shared_ptr<BossGateResultBoardMediator> bossGate;
    std::shared_ptr<testsupport::NoteRecorder> hurt;
};

TEST_F(ModeResultPackets, ResourceWarRecordFillsAndOpensTheBoard) {
    PacketBytes body;
    // The win flag comes first, then three places, each a flag that is followed by corps and
    // player name only if it is true, and last the two awards. A name written after a false flag
    // would shift everything behind it.
    body.boolean(false).boolean(true).text("第一军团").text("巴顿").boolean(false).boolean(false).i32(800).i32(60);
    leave->board = resource;
    arrive(PacketConst::RESOURCEWAR_END_R, PacketConst::RESOURCEWAR_END, body);
    ASSERT_TRUE(resource->isStage());
    EXPECT_FALSE(resource->win);
    // Absent places are kept as empty entries, so the list has three entries whatever the flags
    // say and an index always means the same place.
    ASSERT_EQ(resource->nameList.size(), 3u);
    EXPECT_EQ(resource->nameList[0], (std::pair<std::string, std::string>{"第一军团", "巴顿"}));
    EXPECT_FALSE(resource->nameList[1]);
    EXPECT_FALSE(resource->nameList[2]);
    EXPECT_EQ(resource->armyAward, 800);
    EXPECT_EQ(resource->honorAward, 60);
    EXPECT_EQ(resource->names()[1]->text(), " " + text(ModeResultBoardMediator::TEXT_NO_NAME));
    tapVeil();
    EXPECT_FALSE(resource->isStage());

    // All three entries absent, a win: the list is rebuilt from empty.
    PacketBytes none;
    none.boolean(true).boolean(false).boolean(false).boolean(false).i32(1).i32(2);
    arrive(PacketConst::RESOURCEWAR_END_R, PacketConst::RESOURCEWAR_END, none);
    ASSERT_TRUE(resource->isStage());
    EXPECT_TRUE(resource->win);
    // Still three and not six, so the second record replaces the first instead of adding to it.
    ASSERT_EQ(resource->nameList.size(), 3u);
    for (const auto& entry : resource->nameList) EXPECT_FALSE(entry);
    for (const auto& name : resource->names())
        EXPECT_EQ(name->text(), " " + text(ModeResultBoardMediator::TEXT_NO_NAME));
    tapVeil();

    // A body cut in the honour award changes nothing.
    PacketBytes shortBody;
    // The honour award needs four bytes and gets two.
    shortBody.boolean(false).boolean(false).boolean(false).boolean(false).i32(5).i16(0);
    arrive(PacketConst::RESOURCEWAR_END_R, PacketConst::RESOURCEWAR_END, shortBody);
    EXPECT_FALSE(resource->isStage());
    EXPECT_TRUE(resource->win);
    // The 1 is from the record before. The 5 in the short body was readable, yet it must not
    // arrive on its own: the fields change together or not at all.
    EXPECT_EQ(resource->armyAward, 1);
}

TEST_F(ModeResultPackets, WorldBossRecordWithAndWithoutTheLastHitter) {
    PacketBytes body;
    body.i32(8);
    for (int32_t i = 1; i <= 8; ++i)
        body.append(bossRow(i, i == 2 ? 999999 : 10101, "玩家" + std::to_string(i), 1000 - i, 10 * i));
    // The name follows only because the flag is true.
    body.boolean(true).text("隆美尔");
    // The order is own damage, own rank, award, money, honour and the boss's whole life.
    body.i32(12).i32(4).i32(300).i32(900).i32(25).i32(1000000);
    leave->board = worldBoss;
    arrive(PacketConst::WORLD_BOSS_COPY_FINAL_AWARD_R, PacketConst::WORLD_BOSS_COPY_FINAL_AWARD, body);
    ASSERT_TRUE(worldBoss->isStage());
    ASSERT_EQ(worldBoss->rankDatas.size(), 8u);
    // The last row shows that all eight were read: damage 1000 - 8 = 992 and award 10 * 8 = 80.
    EXPECT_EQ(worldBoss->rankDatas[7]->rank, 8);
    EXPECT_EQ(worldBoss->rankDatas[7]->hurt, 992);
    EXPECT_EQ(worldBoss->rankDatas[7]->award, 80);
    ASSERT_TRUE(worldBoss->rankDatas[1]->player) << "an unknown template still gives a player";
    EXPECT_EQ(coreOf(*worldBoss->rankDatas[1]->player).name, "玩家2");
    EXPECT_TRUE(worldBoss->win);
    EXPECT_EQ(worldBoss->lastKill, "隆美尔");
    EXPECT_EQ(worldBoss->selfHurt, 12);
    EXPECT_EQ(worldBoss->selfRank, 4);
    EXPECT_EQ(worldBoss->award, 300);
    EXPECT_EQ(worldBoss->money, 900);
    EXPECT_EQ(worldBoss->honour, 25);
    EXPECT_EQ(worldBoss->bossTotalLife, 1000000);
    // The board keeps all the rows it received and limits only what it shows.
    size_t shown = 0;
    for (const auto& row : worldBoss->rows()) shown += row->visible();
    EXPECT_EQ(shown, 5u) << "eight rows show the first five";
    EXPECT_EQ(textOf(worldBoss->rows()[1], "nameText"), "玩家2");
    EXPECT_EQ(hurt->bodies(EventConst::SHOW_WORLD_BOSS_SELF_HURT), std::vector<int32_t>{12});
    run(2100);
    tapVeil();
    EXPECT_FALSE(worldBoss->isStage());

    // A defeat carries no last hitter: the own damage follows the flag.
    PacketBytes lost;
    // No rows and a false flag, so the own damage of 0 follows directly. The 50, 3 and 500 further
    // on prove that the reader did not look for a name.
    lost.i32(0).boolean(false).i32(0).i32(0).i32(50).i32(0).i32(3).i32(500);
    arrive(PacketConst::WORLD_BOSS_COPY_FINAL_AWARD_R, PacketConst::WORLD_BOSS_COPY_FINAL_AWARD, lost);
    ASSERT_TRUE(worldBoss->isStage());
    EXPECT_TRUE(worldBoss->rankDatas.empty()) << "rebuilt from empty";
    EXPECT_FALSE(worldBoss->win);
    EXPECT_EQ(worldBoss->lastKill, "");
    EXPECT_EQ(worldBoss->award, 50);
    EXPECT_EQ(worldBoss->honour, 3);
    EXPECT_EQ(worldBoss->bossTotalLife, 500);
    EXPECT_EQ(worldBoss->selfHurtText->text(), "你对BOSS造成伤害0,占总血量0%");
    // The damage is announced even when it is 0, so one note belongs to each complete record.
    EXPECT_EQ(hurt->bodies(EventConst::SHOW_WORLD_BOSS_SELF_HURT), (std::vector<int32_t>{12, 0}));
    run(2100);
    tapVeil();

    // A record cut before the boss's life opens nothing and changes nothing.
    PacketBytes cut;
    // Ends after the own rank, so award, money, honour and the boss's life are all missing.
    cut.i32(1).append(bossRow(1, 10101, "甲", 1, 1)).boolean(true).text("乙").i32(1).i32(1);
    arrive(PacketConst::WORLD_BOSS_COPY_FINAL_AWARD_R, PacketConst::WORLD_BOSS_COPY_FINAL_AWARD, cut);
    EXPECT_FALSE(worldBoss->isStage());
    EXPECT_TRUE(worldBoss->rankDatas.empty());
    // The own damage was in the body, but no note may go out for a record that was not complete.
    EXPECT_EQ(hurt->count(EventConst::SHOW_WORLD_BOSS_SELF_HURT), 2u);
}

TEST_F(ModeResultPackets, AssassinationGateEndAndTheBossGateCount) {
    PacketBytes stray;
    stray.i32(7).text("x");
    leave->board = assassin;
    arrive(PacketConst::ASSISSENT_GATE_END_BOARD_R, PacketConst::ASSISSENT_GATE_END_BOARD, stray);
    EXPECT_TRUE(assassin->isStage()) << "bytes in the body are ignored";
    tapVeil();
    EXPECT_FALSE(assassin->isStage());

    PacketBytes count;
    // The count is two bytes long, so the single byte sent below is too short and the 3 has to
    // stay.
    count.i16(3);
    arrive(PacketConst::BOSS_COPY_TIME_UPDATE_R, PacketConst::BOSS_COPY_TIME_UPDATE, count);
    EXPECT_EQ(bossGate->fightCount, 3);
    arrive(PacketConst::BOSS_COPY_TIME_UPDATE_R, PacketConst::BOSS_COPY_TIME_UPDATE, PacketBytes().i8(1));
    EXPECT_EQ(bossGate->fightCount, 3) << "a short body changes nothing";
}

// The free-for-all result board on a small skin of its children, opened by
// its packet: the first five rows, the own row's points and rank counts and
// the tap they arm; without an own row among the five, nothing counts and
// the first tap closes it.
class MessFightResult : public ModeResultPackets {
protected:
    void SetUp() override {
        ModeResultPackets::SetUp();
        std::string xml = R"(<skins name="messfightswf" version="1">
  <picture class="MessFightNumber" src="city/fbarttext1.p"/>
  <sprite class="MessFightResultBoardSkin">
    <shape><rect width="500" height="360" fill="#303030"/></shape>
    <text name="descLabel" width="300" height="20"/>
    <text name="outLabel" y="330" width="300" height="20"/>
    <text name="pointLabel" x="100" y="290" width="100" height="20"/>
    <text name="pointText" x="200" y="290" width="100" height="20"/>)";
        // Five rows, 40 px apart, named item0 to item4, with y from 40 to 200.
        for (int i = 0; i < 5; ++i) {
            xml += "<sprite name=\"item" + std::to_string(i) + "\" y=\"" + std::to_string(40 + 40 * i) + "\">";
            xml += R"(<sprite name="selfBg"><shape><rect width="480" height="36" fill="#206020"/></shape></sprite>
      <text name="rankText" width="40" height="20"/><text name="nameText" x="50" width="140" height="20"/>
      <text name="killText" x="200" width="60" height="20"/><text name="pointText" x="280" width="60" height="20"/>
      <clip name="jobIcon" x="360" autoPlay="false"><frame/><frame/><frame/></clip></sprite>)";
        }
        xml += "</sprite></skins>";
        // The folder is where the picture's src is looked up, so the digits come from the shipped
        // resources although the skin itself is written here.
        auto lib = rt::SkinLibrary::parse(xml, std::string(GAME_SOURCE_DIR) + "/res/skins");
        ASSERT_TRUE(lib);
        // The library has to be registered before the board is opened, because the board takes its
        // skin from it by this name.
        rt::registerSkinLibrary(MessFightResultBoardMediator::LIBRARY, lib);
        mess = add<MessFightResultBoardMediator>();
        leave->board = mess;
        rt::Facade::getInstance().registerCommand<R_BrEndInfoBoardCmd>(PacketConst::BR_END_INFO_BOARD_R);
    }
    // Seven result rows, the own commander at `ownAt` (from 1), row 4 of a
    // template the catalogue lacks.
    static PacketBytes rows(int ownAt) {
        PacketBytes b;
        b.i32(1).i32(7);
        // Row i has 10 - i kills and 100 * (8 - i) points, so row 3 gives 7 and 500.
        for (int32_t i = 1; i <= 7; ++i)
            b.i32(i)
                .i32(i == 4 ? 999999 : 10101)
                .text(i == ownAt ? "铁壁指挥官" : "玩家" + std::to_string(i))
                .i32(10 - i)
                .i32(100 * (8 - i));
        return b;
    }
    std::string own() const { return mess->pointText ? mess->pointText->text() : "<none>"; }
    std::shared_ptr<MessFightResultBoardMediator> mess;
};

TEST_F(MessFightResult, TheOwnRowCountsUpAndArmsTheTap) {
    arrive(PacketConst::BR_END_INFO_BOARD_R, PacketConst::BR_END_INFO_BOARD, rows(3));
    ASSERT_TRUE(mess->isStage());
    // All seven rows are kept, although only five can be shown.
    ASSERT_EQ(mess->rankDatas.size(), 7u);
    EXPECT_EQ(coreOf(*mess->rankDatas[3].player).name, "玩家4") << "an unknown template keeps the name";
    EXPECT_EQ(mess->rankDatas[2].kill, 7);
    EXPECT_EQ(mess->rankDatas[2].point, 500);
    EXPECT_EQ(mess->descLabel->text(), text(MessFightResultBoardMediator::TEXT_DESC));
    EXPECT_EQ(mess->pointLabel->text(), text(MessFightResultBoardMediator::TEXT_POINT));
    EXPECT_EQ(mess->outLabel->text(), text(ModeResultBoardMediator::TEXT_OUT));
    for (size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        const auto& row = mess->rows()[i];
        ASSERT_TRUE(row);
        EXPECT_TRUE(row->visible());
        EXPECT_EQ(textOf(row, "rankText"), std::to_string(i + 1));
        // The index runs from 0 and the rank from 1, so 10 - rank becomes 9 - i, and the points
        // 100 * (8 - rank) become 100 * (7 - i).
        EXPECT_EQ(textOf(row, "killText"), std::to_string(9 - i));
        EXPECT_EQ(textOf(row, "pointText"), std::to_string(100 * (7 - i)));
        EXPECT_EQ(row->getChildByName("selfBg")->visible(), i == 2);
    }
    ASSERT_TRUE(mess->rankDigits());
    EXPECT_EQ(mess->rankDigits()->parent(), mess->viewComponent().get());
    // The rank starts to count from 0 at once, while the points stay blank for their first second.
    EXPECT_EQ(mess->rankDigits()->text(), "0");
    EXPECT_EQ(own(), "") << "the points wait a second";
    EXPECT_FALSE(mess->tapAccepted());
    tapVeil();
    EXPECT_TRUE(mess->isStage()) << "a tap before the rank count ends does nothing";
    // The rank reaches 3 in this time and the end of its count arms the tap. The points are still
    // counting then, so the tap does not wait for them.
    run(1100);
    EXPECT_EQ(mess->rankDigits()->text(), "3");
    EXPECT_TRUE(mess->tapAccepted());
    run(1100);
    EXPECT_EQ(own(), "500");
    shot("messfight");
    tapVeil();
    EXPECT_FALSE(mess->isStage());
    EXPECT_EQ(leave->shownThen, std::vector<bool>{false}) << "the room hears of the leave once the board is off";
}

TEST_F(MessFightResult, WithoutAnOwnRowAmongTheFiveTheFirstTapCloses) {
    // The own name is in row 6, one beyond the five shown, so no row may be marked.
    arrive(PacketConst::BR_END_INFO_BOARD_R, PacketConst::BR_END_INFO_BOARD, rows(6));
    ASSERT_TRUE(mess->isStage());
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_TRUE(mess->rows()[i]->visible());
        EXPECT_FALSE(mess->rows()[i]->getChildByName("selfBg")->visible()) << i;
    }
    EXPECT_EQ(own(), "");
    // Empty and not "0": the count was never started. As the end of that count is what arms the
    // tap, the board has to take the tap at once here, or it could not be closed.
    EXPECT_EQ(mess->rankDigits()->text(), "");
    EXPECT_TRUE(mess->tapAccepted());
    tapVeil();
    EXPECT_FALSE(mess->isStage());
    EXPECT_EQ(leave->shownThen.size(), 1u);

    // A short body opens nothing and keeps the rows.
    PacketBytes cut;
    // Announces two rows but ends in the first, before its points.
    cut.i32(1).i32(2).i32(1).i32(10101).text("甲").i32(1);
    arrive(PacketConst::BR_END_INFO_BOARD_R, PacketConst::BR_END_INFO_BOARD, cut);
    EXPECT_FALSE(mess->isStage());
    // The seven rows of the packet before are still there, so the first row of the short body was
    // not stored either.
    EXPECT_EQ(mess->rankDatas.size(), 7u);
}
