// Screen metrics over a table of phone screens, the fight line-up start that
// follows from them, and the root scaled on a real stage.
#include <gtest/gtest.h>

#include <cmath>

#include "Main.h"
#include "ShellFixture.h"
#include "tool/PointTool.h"

namespace {

// In the table, scale is height / 480 rounded up to hundredths (640 / 480 gives 1.34), and
// stageWidth is width x 480 / height cut to an integer (960 x 540 gives 853).
struct Screen {
    int width, height;
    double scale, pointScale;
    uint32_t stageWidth;
    double fightLeftX;
};

// 4:3 last: 1024 x 768 gives a stage narrower than the design width.
const Screen kScreens[] = {
    {800, 480, 1, 1, 800, 52},
    {854, 480, 1, 1, 854, 79},
    {960, 540, 1.13, 480.0 / 540, 853, 104},
    {960, 640, 1.34, 0.75, 720, 48},
    {1280, 720, 1.5, 480.0 / 720, 853, 114},
    {1280, 800, 1.67, 0.6, 768, 72},
    {1920, 1080, 2.25, 480.0 / 1080, 853, 114},
    {2160, 1080, 2.25, 480.0 / 1080, 960, 168},
    {1024, 768, 1.6, 0.625, 640, 8},
};

using ScreenMetrics = ShellFixture;

}  // namespace

TEST_F(ScreenMetrics, TableOfScreens) {
    for (const Screen& s : kScreens) {
        for (bool portrait : {false, true}) {
            // A 480 high screen keeps the scale set before it, so leftovers from the previous pass
            // would spoil the rows that expect 1.
            IosTool::reset();
            if (portrait) IosTool::getScreenSize(s.height, s.width);
            else IosTool::getScreenSize(s.width, s.height);
            SCOPED_TRACE(std::to_string(s.width) + "x" + std::to_string(s.height) + (portrait ? " portrait" : ""));
            EXPECT_DOUBLE_EQ(IosTool::scale, s.scale);
            EXPECT_DOUBLE_EQ(IosTool::pointScale, s.pointScale);
            EXPECT_EQ(GameConst::STAGE_WIDTH, s.stageWidth);
            EXPECT_EQ(GameConst::STAGE_HEIGHT, 480u);
            EXPECT_EQ(IosTool::gameSize, (rt::Point{double(s.width), double(s.height)}));
            // Must follow the screen size, as the points depend on stage width and scale. For 800
            // x 480 the range is 222, and 400 - 111 - 237 = 52.
            PointTool::initPoints();
            EXPECT_EQ(PointTool::FIGHT_POINT_L, (rt::Point{s.fightLeftX, 303}));
        }
    }
}

TEST_F(ScreenMetrics, ScreenExactly480HighKeepsThePreviousScale) {
    IosTool::getScreenSize(1280, 720);
    IosTool::getScreenSize(854, 480);
    // No reset between the two calls: the 1.5 comes from the 720 high screen.
    EXPECT_DOUBLE_EQ(IosTool::scale, 1.5);
    EXPECT_EQ(GameConst::STAGE_WIDTH, 569u);  // 854 x 2/3
}

TEST_F(ScreenMetrics, LineUpRangeHasAFloor) {
    IosTool::scale = 1;
    PointTool::initPoints();
    EXPECT_EQ(PointTool::monsterRange, 222);
    IosTool::scale = 1.13;  // 1.13 x 800 is just below 904
    PointTool::initPoints();
    EXPECT_EQ(PointTool::monsterRange, 170);
    // 150 is the floor; the table's larger scales fit the same range.
    IosTool::scale = 1.5;
    PointTool::initPoints();
    EXPECT_EQ(PointTool::monsterRange, 150);
}

TEST_F(ScreenMetrics, RootIsScaledOnTheStage) {
    // A wide screen and the 4:3 one. SetUp and TearDown run here in addition to gtest's own calls,
    // so the fixture must bear repeated use.
    for (const Screen& s : {kScreens[4], kScreens[8]}) {
        SetUp();
        auto stage = rt::make<rt::Stage>(s.width, s.height);
        auto main = rt::make<Main>();
        stage->addChild(main);
        EXPECT_DOUBLE_EQ(main->scaleX(), s.scale);
        EXPECT_DOUBLE_EQ(main->scaleY(), s.scale);
        EXPECT_EQ(GameConst::STAGE_WIDTH, s.stageWidth);
        EXPECT_EQ(GameConst::stage, stage.get());
        EXPECT_EQ(GameConst::root, main.get());
        EXPECT_EQ(IosTool::stage, stage.get());
        // The logical stage, scaled, covers the screen.
        EXPECT_GE(GameConst::STAGE_WIDTH * s.scale + 1, s.width);
        // Height needs no slack: 480 x 1.5 is 720. Width does, because the cut stage width gives
        // 853 x 1.5 = 1279.5 for a 1280 wide screen.
        EXPECT_GE(480 * s.scale, s.height);
        TearDown();
    }
}
