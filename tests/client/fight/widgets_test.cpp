// The top bar (layout for the stage, both sides' sums and powers, the
// rolling labels) and the bomb number (digits, the empty minus cell, the
// burst that hides them, the pool).
#include "ViewFixture.h"
#include "rt/text/TextField.h"
#include "tool/ObjectPool.h"
#include "view/fight/BombHurtNumberComponent.h"
#include "view/fight/TopBarComponent.h"

using namespace fighttest;

namespace {

// Checks two fight widgets by building them from their library skins, driving them through setters
// such as setHp() and setText(), and reading back the geometry, text and pixels of their children.
// The values roll and the burst plays over time, so run() has to step the fixture between a setter
// and the check of its end state. The top bar is built anew in each test that uses it, while the
// bomb number is borrowed from a shared pool and has to be handed back.
class WidgetsTest : public ViewFixture {
protected:
    void SetUp() override {
        ViewFixture::SetUp();
        loadFightLibraries();
    }
    std::shared_ptr<TopBarComponent> topBar() {
        auto skin =
            std::dynamic_pointer_cast<rt::DisplayObjectContainer>(rt::getSkinClass("citySwf", "TopBarSkin").create());
        return rt::make<TopBarComponent>(skin, rt::getSkinClass("citySwf", "totalPointNumBitmapData").picture());
    }
    static std::string label(const std::shared_ptr<rt::DisplayObjectContainer>& part, const char* name) {
        auto field = std::dynamic_pointer_cast<rt::TextField>(part->getChildByName(name));
        return field ? field->text() : "<none>";
    }
};

}  // namespace

TEST_F(WidgetsTest, TheTopBarIsLaidOutForTheStage) {
    auto bar = topBar();
    // The emblem (84 wide) centred: x 358, so each part is 358 wide and its
    // bar, mask and label 278.
    EXPECT_EQ(bar->vsImg->x(), 358);
    // The stage is 800 wide: (800 - 84) / 2 = 358 for a part, and 358 - 80 = 278 for the bar.
    EXPECT_EQ(bar->maskWidth, 278);
    EXPECT_DOUBLE_EQ(bar->leftHp->getChildByName("hpLine")->x(), 73);
    EXPECT_DOUBLE_EQ(bar->leftHp->getChildByName("hpLine")->width(), 278);
    EXPECT_DOUBLE_EQ(bar->leftHp->getChildByName("LLabel")->y(), 26);
    EXPECT_EQ(bar->leftHp->getChildByName("hpLine")->mask(), bar->leftHp->getChildByName("Lmask"));
    // The right mask stands at the far end of its bar, 9 + 278 = 287, while the bar itself starts
    // at 9.
    EXPECT_DOUBLE_EQ(bar->rightHp->getChildByName("Rmask")->x(), 278 + 9);
    EXPECT_DOUBLE_EQ(bar->rightHp->getChildByName("hpLine")->x(), 9);
    EXPECT_DOUBLE_EQ(bar->rightHp->x() + bar->rightHp->width(), 800) << "flush with the right edge";
    auto icon = bar->rightHp->getChildByName("rightHpIcon");
    EXPECT_DOUBLE_EQ(icon->x(), 358 - 14 - icon->width());
}

TEST_F(WidgetsTest, SidesRollTheirHitPointsAndShowTheirPower) {
    auto bar = topBar();
    bar->setHp(150, 200, "L");
    EXPECT_EQ(label(bar->leftHp, "LLabel"), "0/200") << "the total at once, the value rolls";
    // This step must end inside the roll and the next one, 640 in total, after it; changing the
    // roll time means changing both.
    run(240);
    const std::string midway = label(bar->leftHp, "LLabel");
    EXPECT_NE(midway, "0/200");
    EXPECT_NE(midway, "150/200");
    EXPECT_EQ(midway.find('.'), std::string::npos) << "whole numbers";
    run(400);
    EXPECT_EQ(label(bar->leftHp, "LLabel"), "150/200");
    EXPECT_EQ(bar->LHp(), 150);
    EXPECT_DOUBLE_EQ(bar->leftHp->getChildByName("Lmask")->width(), 278 * 0.75);

    bar->setHp(0, 0, "R");  // 0 / 0 counts as 0
    run(600);
    EXPECT_EQ(label(bar->rightHp, "RLabel"), "0/0");
    EXPECT_NEAR(bar->rightHp->getChildByName("Rmask")->width(), 0, 1e-9);
    // 5 / 0 has no finite ratio, so the width must be capped; an unchecked division would reach
    // the mask.
    bar->setHp(5, 0, "R");  // a positive value over nothing fills the bar
    run(600);
    EXPECT_DOUBLE_EQ(bar->rightHp->getChildByName("Rmask")->width(), 278);
    // 40 / 30 is limited to 1 for the mask only; the label keeps the real figures.
    bar->setHp(40, 30, "R");  // above the total: full
    run(600);
    EXPECT_EQ(label(bar->rightHp, "RLabel"), "40/30");
    EXPECT_DOUBLE_EQ(bar->rightHp->getChildByName("Rmask")->width(), 278);

    bar->setTotalPoint(12345, 678);
    EXPECT_EQ(bar->LtotalPointBitmapText->text(), "12345");
    EXPECT_EQ(bar->RtotalPointBitmapText->text(), "678");
    EXPECT_EQ(bar->LtotalPointBitmapText->width(), 5 * 24 - 4 * 5) << "cells 24 wide, spacing -5";
    // The right part (358 wide) less 168 less the number's width.
    EXPECT_DOUBLE_EQ(bar->RtotalPointBitmapText->x(), 358 - 168 - (3 * 24 - 2 * 5));
    const auto* caption = bar->leftHp->getChildByName("fightingCapacity").get();
    EXPECT_DOUBLE_EQ(bar->LtotalPointBitmapText->x(), caption->x() + caption->width()) << "after the caption";
    bar->setTotalPoint(0, 4294967295u);
    EXPECT_EQ(bar->RtotalPointBitmapText->text(), "4294967295") << "powers are unsigned";
}

TEST_F(WidgetsTest, TheBombNumberShowsItsDigitsUntilTheBurstEnds) {
    auto& pool = ObjectPool<BombHurtNumberComponent>::getPool();
    auto bomb = pool.getObject();
    ASSERT_TRUE(bomb->bg);
    bomb->setText("-345");
    EXPECT_TRUE(bomb->bitmapText->visible());
    EXPECT_EQ(bomb->bitmapText->width(), 4 * 55 - 3 * 20);
    // Centred in 198 and then moved 20 left: 19 - 20 = -1, so a small negative x is right here.
    EXPECT_EQ(bomb->bitmapText->x(), (198 - 160) / 2 - 20);
    EXPECT_EQ(bomb->bitmapText->y(), 50);
    auto pixels = bomb->bitmapText->bitmapData();
    ASSERT_TRUE(pixels);
    int inMinusCell = 0, inDigits = 0;
    // Cells are 55 wide and overlap by 20, so the first digit starts at x 35. Columns 0 to 29
    // belong to the minus alone and columns from 40 on to the digits; the shift by 24 keeps the
    // alpha byte.
    for (int y = 0; y < 55; ++y) {
        for (int x = 0; x < 30; ++x) inMinusCell += (pixels->getPixel32(x, y) >> 24) != 0;
        for (int x = 40; x < 160; ++x) inDigits += (pixels->getPixel32(x, y) >> 24) != 0;
    }
    EXPECT_EQ(inMinusCell, 0) << "the minus has no glyph: its cell stays empty";
    EXPECT_GT(inDigits, 500);
    run(2000);  // the burst reaches frame 23
    EXPECT_EQ(bomb->bg->currentFrame(), 23);
    EXPECT_FALSE(bomb->bitmapText->visible()) << "\"aa\" hides the digits";

    pool.returnObject(bomb);
    // The same pointer comes back with its burst finished and its digits hidden, so setText() has
    // to undo both.
    auto again = pool.getObject();
    EXPECT_EQ(again, bomb) << "pooled and reused";
    again->setText("88");
    EXPECT_TRUE(again->bitmapText->visible());
    run(2000);
    EXPECT_FALSE(again->bitmapText->visible()) << "the burst plays again from where it stood";
    pool.returnObject(again);
}
