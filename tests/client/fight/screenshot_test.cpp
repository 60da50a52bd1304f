// A fight on the arena background, for a look by eye: the fighters of both
// sides on their seats with names and bars, the statues of the ranking's
// top three, the top bar, an anger aura, an action effect and a bomb
// number. Written to build/fight-screen.png.
#include "GameMvc/Command/DisplayCommand/ShowUICmd.h"
#include "GameMvc/Command/FbSceneCommand/net/R_CopyBattleFireCmd.h"
#include "GameMvc/Command/FightCommand/FightInitCmd.h"
#include "GameMvc/Mediator/fight/FightMediator.h"
#include "GameMvc/Proxy/challenge/ChallengeProxy.h"
#include "VO/GeneralVO.h"
#include "ViewFixture.h"
#include "rt/render/Png.h"
#include "rt/render/Renderer.h"
#include "tool/PointTool.h"
#include "view/fight/BombHurtNumberComponent.h"

using namespace fighttest;

namespace {

constexpr int W = 854, H = 480;

// The buffer starts as zeros, fully transparent, so a pixel the view does not paint keeps alpha 0;
// the corner checks at the end depend on that. The stride is in bytes, 4 per pixel, hence W * 4.
std::vector<uint32_t> render(const rt::DisplayObject& view) {
    std::vector<uint32_t> px(size_t(W) * H);
    rt::RenderTarget target{px.data(), W, H, W * 4};
    rt::createCairoRenderer()->render(view, target);
    return px;
}

}  // namespace

// The fight comes in as a reply packet: its command reads it, SHOW_UI leads to FIGHT_INIT, and
// that fills the screen. The three commands, the screen and the pictures must therefore be in
// place before f.send().
TEST_F(ViewFixture, ScreenshotOfAnArenaFight) {
    GameConst::STAGE_WIDTH = W;
    // The reply centres the seats on the stage: with a width of 854 the left start is ((854 - 222)
    // >> 1) - 237 = 79 and the right start (854 + 222) >> 1 = 538.
    PointTool::monsterRange = 222;
    PointTool::FIGHT_POINT_L = {0, 303};
    loadFightLibraries();
    loaded(rt::AssetKind::Skin, "bombEffect", "assets/swf/fight/bombeffect.xml");
    loaded(rt::AssetKind::Image, "commBase1", "assets/image/common/base1.p");
    loaded(rt::AssetKind::Image, "fightBg1", "assets/image/fight/fightbg1.j");
    for (int rank = 1; rank <= 3; ++rank)
        loaded(rt::AssetKind::Image, "carve" + std::to_string(rank),
               "assets/image/carve/carve" + std::to_string(rank) + ".p");
    auto arena = std::make_shared<ChallengeProxy>();
    const char* names[] = {"钢铁上将", "沙漠之狐", "冬季猎手"};
    for (int rank = 1; rank <= 3; ++rank) {
        auto player = std::make_shared<GeneralVO>();
        player->createId = rank == 2 ? 10102 : 10101;
        player->name = names[rank - 1];
        arena->ranks.push_back({rank, player});
    }
    auto& f = rt::Facade::getInstance();
    f.registerProxy(arena);
    f.registerCommand<ShowUICmd>(EventConst::SHOW_UI);
    f.registerCommand<FightInitCmd>(EventConst::FIGHT_INIT);
    f.registerCommand<R_CopyBattleFireCmd>(PacketConst::COPY_BATTLE_FIRE_R);
    auto screen = std::make_shared<FightMediator>();
    f.registerMediator(screen);

    fightscript::Script s;
    s.background = 1;
    s.sides[0].power = 15230;
    // Seats count from 1 in the script and are stored one lower. L1 has its anger full at 100 of
    // 100, in keeping with the aura it is given below.
    s.sides[0].fighters = {{.key = "L1",
                            .id = 7,
                            .templateId = 10101,
                            .name = "李明",
                            .level = 12,
                            .hp = 260,
                            .maxHp = 320,
                            .seat = 1,
                            .anger = 100,
                            .maxAnger = 100},
                           {.key = "L2",
                            .id = 8,
                            .templateId = 10201,
                            .name = "铁甲",
                            .level = 11,
                            .hp = 340,
                            .maxHp = 340,
                            .seat = 5,
                            .anger = 40},
                           {.key = "L3",
                            .id = 9,
                            .templateId = 10101,
                            .name = "王强",
                            .level = 10,
                            .hp = 90,
                            .maxHp = 320,
                            .seat = 3,
                            .anger = 70}};
    s.sides[1].power = 14980;
    s.sides[1].fighters = {
        {.key = "R1", .id = 30, .templateId = 20006, .name = "新兵甲", .level = 9, .hp = 200, .maxHp = 300, .seat = 2},
        {.key = "R2",
         .id = 31,
         .templateId = 20004,
         .name = "隆美尔",
         .level = 15,
         .hp = 500,
         .maxHp = 600,
         .seat = 4,
         .anger = 60},
        {.key = "R3", .id = 32, .templateId = 20006, .name = "新兵乙", .level = 9, .hp = 300, .maxHp = 300, .seat = 8}};
    f.send(PacketConst::COPY_BATTLE_FIRE_R, packet(PacketConst::COPY_BATTLE_FIRE, fightscript::encode(s)));
    ASSERT_EQ(screen->fighterTable().size(), 6u);
    // A fighter has no body until its sheet has arrived; the moves and the pixel comparison below
    // need all six drawn, so the test goes on only once each has one.
    ASSERT_TRUE(runUntil(
        [&] {
            for (const auto& fighter : screen->fighters())
                if (!fighter->body()) return false;
            return true;
        },
        10000))
        << "every sheet arrives";

    // A moment of the fight: an attack, a hit, an aura, an effect, a bomb number.
    const auto& table = screen->fighterTable();
    FightBuffTool::setAngryBuff(*table.at("L1"));
    table.at("L2")->attack();
    table.at("R2")->hurt(-60);
    FightAttackEffectVO blast;
    blast.id = "blast";
    blast.target = table.at("R1");
    // The effect is created twice: the first call brings the clip in, the wait ends once one
    // "blast" clip is in the pool, and the second call puts it on show for the picture.
    FightActionEffectTool::createEffectMC(blast);
    ASSERT_TRUE(runUntil([] { return FightActionEffectTool::pooled("blast") == 1; }));
    FightActionEffectTool::createEffectMC(blast);
    // Added after that wait, so the number has aged only the 200 ms of run() when the picture is
    // taken, and not the time the effect took.
    auto bomb = rt::make<BombHurtNumberComponent>();
    bomb->setPosition(table.at("R2")->x() - 80, table.at("R2")->y() - 230);
    screen->viewContainer()->addChild(bomb);
    bomb->setText("-1260");
    run(200);

    // No time runs between the two renders, so they differ only by the fighters and what is
    // attached to them; the second one is both compared and written out.
    for (const auto& fighter : screen->fighters()) fighter->setVisible(false);
    const auto without = render(*screen->viewComponent());
    for (const auto& fighter : screen->fighters()) fighter->setVisible(true);
    const auto shot = render(*screen->viewComponent());
    rt::RenderTarget target{const_cast<uint32_t*>(shot.data()), W, H, W * 4};
    ASSERT_TRUE(rt::writePng(std::string(GAME_BINARY_DIR) + "/fight-screen.png", target));

    // Every fighter is drawn over the background around its feet.
    for (const auto& fighter : screen->fighters()) {
        // Looks at 40 x 60 = 2400 pixels above the feet and wants more than 200 of them changed.
        // The box must lie inside the picture, so a fighter has to stand at least 60 below the top
        // edge and 20 from either side.
        int changed = 0;
        for (int y = int(fighter->y()) - 60; y < int(fighter->y()); ++y)
            for (int x = int(fighter->x()) - 20; x < int(fighter->x()) + 20; ++x)
                changed += shot[size_t(y) * W + size_t(x)] != without[size_t(y) * W + size_t(x)];
        EXPECT_GT(changed, 200) << fighter->data()->index;
    }
    // The background covers the stage (no empty corner).
    EXPECT_NE(shot[size_t(H - 1) * W] >> 24, 0u);
    // The shift leaves the alpha byte, which is 0 where nothing was painted; the two bottom
    // corners are the pixels looked at.
    EXPECT_NE(shot[size_t(H - 1) * W + W - 1] >> 24, 0u);
}
