// A fight in progress, for a look by eye: a gate report replayed on the
// day background, the top bar, the step counter, the caption and the skip
// and speed buttons, fighters mid-action, numbers rising (losses, a bomb
// number), a word and the buffs. Written to build/fight-playback.png.
#include "GameMvc/Proxy/challenge/ChallengeProxy.h"
#include "GameMvc/Proxy/fight/FightReportProxy.h"
#include "GameMvc/Proxy/newScene/FieldSceneProxy.h"
#include "PlaybackFixture.h"
#include "VO/GeneralCore.h"
#include "VO/GeneralFight.h"
#include "VO/GeneralLook.h"
#include "VO/GeneralVOPtr.h"
#include "rt/render/Png.h"
#include "rt/render/Renderer.h"
#include "view/fight/FightBackgroundTool.h"

using namespace fighttest;

namespace {

// Builds one replayed fight, stops its clock while the second step is on screen, and draws that
// moment to a picture. The proxies are registered and the fighters, force values and background
// handed to the screen before the fight starts. Three scripted actions are then played, and the
// clock is run to a fixed moment. Checks on the display list come before the drawing, so a wrong
// moment is reported by name as well as being visible in the image.
constexpr int W = 854, H = 480;

// Changes the general behind the pointer and hands the same pointer back, so a freshly made record
// can be dressed inside the fighter list.
GeneralVOPtr dressed(GeneralVOPtr g, int32_t skin, const std::string& name, uint32_t quality) {
    lookOf(*g).setSkinId(skin);
    coreOf(*g).name = name;
    lookOf(*g).setQuality(quality);
    return g;
}

}  // namespace

TEST_F(PlaybackFixture, ScreenshotOfAFightInProgress) {
    // Matches the width of the pixel buffer drawn at the end.
    GameConst::STAGE_WIDTH = W;
    loaded(rt::AssetKind::Image, "commBase1", "assets/image/common/base1.p");
    loaded(rt::AssetKind::Image, "fightBg2", "assets/image/fight/fightbg2.j");
    auto report = std::make_shared<FightReportProxy>();
    report->sereverName = "[一区]";
    report->playerName = "李明";
    rt::Facade::getInstance().registerProxy(report);
    auto fields = std::make_shared<FieldSceneProxy>();
    fields->currentField = std::make_shared<FieldVO>();
    fields->currentField->name = "阿登森林";
    rt::Facade::getInstance().registerProxy(fields);
    rt::Facade::getInstance().send(EventConst::FIGHT_POINT, PointTool::centredFightPoints());

    auto l1 = dressed(record("L1", "L", 1, 0, 280, 320), 101, "李明", 5);
    fightOf(*l1).currentAngry = fightOf(*l1).maxAngry;
    std::vector<GeneralVOPtr> fighters = {l1,
                                          dressed(record("L2", "L", 2, 4, 340, 340), 201, "铁甲", 4),
                                          dressed(record("L3", "L", 1, 2, 150, 320), 101, "王强", 3),
                                          dressed(record("R1", "R", 1, 0, 300, 300), 20006, "新兵甲", 2),
                                          dressed(record("R2", "R", 2, 4, 600, 600), 20004, "隆美尔", 6),
                                          dressed(record("R3", "R", 1, 2, 300, 300), 20006, "新兵乙", 2)};

    // R1 is recorded with 300 and loses 320, so it falls, which the visibility check below relies
    // on. R3 is hit twice in one action, first a block worth 0 and then a loss of 150.
    FightAttackVO skill = withSkill(action("L1", 1,
                                           {hit("R1", -320, FightEffectVO::HP, false), hit("R2", -280),
                                            hit("R3", 0, FightEffectVO::BLOCK), hit("R3", -150)}),
                                    301, 3, 1);
    BuffVO shield;
    shield.id = 3;
    shield.index = "R2";
    shield.displayType = 1;
    shield.displayTime = 2;
    shield.yPos = -20;
    skill.buffArr = {shield};
    FightAttackVO bomb = action("R2", 2, {hit("L2", -1260), hit("L1", 30, FightEffectVO::ANGRY)});
    bomb.isBomb = true;

    proxy->isPlayAgain = true;
    screen->initFighter(fighters);
    screen->setForceValueDic({{"L", 15230}, {"R", 14980}});
    screen->addBackground(FightBackgroundTool::getFightBackground(2));
    onStage();
    // Playback starts only once each fighter has a body; otherwise the picture could be taken with
    // fighters still missing. The assertion ends the test if they don't arrive within the limit.
    ASSERT_TRUE(runUntil(
        [&] {
            for (const auto& f : screen->fighters())
                if (!f->body()) return false;
            return true;
        },
        10000))
        << "every sheet arrives";
    // The third action keeps the fight unfinished while the counter reads 02.
    screen->startFight(std::vector<FightEntry>{skill, bomb, action("L3", 3, {hit("R3", -40)})});
    FightBuffTool::setAngryBuff(*screen->playback().fighter("L1"));
    run(FightPlayback::ROUND_TIME + 2450);  // the bomb number stands, the skill's last numbers rise
    // The view is put back at the origin, since an offset left by a shake would shift the whole
    // picture and the corner pixel tested below.
    ShakeEffect::reset();
    screen->viewComponent()->setPosition(0, 0);

    // Each cast adds 1 or 0, and only direct children of the container are counted.
    int numbers = 0, bombs = 0;
    for (const auto& child : screen->viewContainer()->children()) {
        numbers += dynamic_cast<const BitmapText*>(child.get()) != nullptr;
        bombs += dynamic_cast<const BombHurtNumberComponent*>(child.get()) != nullptr;
    }
    EXPECT_GE(numbers, 1) << "the skill's numbers rise";
    EXPECT_EQ(bombs, 1) << "the bomb number stands";
    EXPECT_EQ(screen->roundNumText->text(), "02");
    EXPECT_TRUE(screen->getEndBtn->visible() && screen->quickBtn->visible());
    EXPECT_FALSE(screen->playback().fighter("R1")->visible()) << "fallen";

    std::vector<uint32_t> px(size_t(W) * H);
    // The stride is in bytes: 854 pixels of 4 bytes make 3416.
    rt::RenderTarget target{px.data(), W, H, W * 4};
    rt::createCairoRenderer()->render(*screen->viewComponent(), target);
    ASSERT_TRUE(rt::writePng(std::string(GAME_BINARY_DIR) + "/fight-playback.png", target));
    // Index 479 * 854 = 409066 is the bottom left pixel, and the top byte is its alpha. The buffer
    // starts as zeros, so a non-zero alpha means something was drawn there.
    EXPECT_NE(px[size_t(H - 1) * W] >> 24, 0u) << "the background covers the stage";
}
