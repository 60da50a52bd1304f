// The shipped frame library has every class and child the board framework
// takes from it, and a board still works when the library is missing.
#include "BoardsFixture.h"
#include "SkinCheck.h"
#include "rt/core/Runtime.h"
#include "rt/display/MovieClip.h"
#include "rt/render/Png.h"
#include "rt/render/Renderer.h"
#include "rt/skin/SkinRegistry.h"
#include "view/Tab/TabBar.h"
#include "view/ToolTip/ToolTip.h"

namespace boards {
namespace {

using B = BaseBoardMediator;

class SkinsTest : public BoardsTest {};

TEST_F(SkinsTest, FrameLibraryHasWhatTheFramesUse) {
    // Reads the shipped file directly, so the checks concern that file and not a library that was
    // registered earlier.
    auto lib = rt::SkinLibrary::load(std::string(GAME_SOURCE_DIR) + "/res/skins/mainUISwf.xml");
    ASSERT_TRUE(lib);
    EXPECT_EQ(lib->problems(), 0);
    // These classes are used whole, so an empty child list is enough: what counts is that the
    // class exists.
    for (const char* cls : {B::WINDOW_BG, B::WINDOW_BORDER, B::MIN_WINDOW_BORDER, B::CLOSE_BUTTON, B::HELP_BUTTON})
        EXPECT_TRUE(skincheck::hasChildren(*lib, cls, {}));
    EXPECT_TRUE(skincheck::hasChildren(*lib, B::TITLE_BAR, {std::string(B::TITLE_TEXT) + ":text"}));
    EXPECT_TRUE(skincheck::hasChildren(*lib, B::TAB_ITEM, {"label:text", "tip"}));
    auto tab = lib->getClass(B::TAB_ITEM).createAs<rt::MovieClip>();
    ASSERT_TRUE(tab) << "a tab is a clip";
    // A tab is drawn from two frames of its clip, so the count has to stay at 2.
    EXPECT_EQ(tab->totalFrames(), 2);
}

TEST_F(SkinsTest, BoardWithoutTheFrameLibraryCanStillBeClosed) {
    // Has to come before the board is shown, because the frame, the tabs and the close button are
    // put together during the first showing.
    rt::unregisterSkinLibrary("mainUISwf");
    auto b = board("A", [](TestBoard& t) { t.menuTabBarInit({"one", "two"}); });
    auto d = descriptor("A");
    show(d);
    ASSERT_TRUE(b->isStage());
    ASSERT_TRUE(b->closeBtn);
    EXPECT_EQ(b->menuTabBar->tabCount(), 2);
    // The tap goes to (10, 10) inside the button, so the button must have an area that takes the
    // pointer even without its skin.
    auto p = b->closeBtn->localToGlobal({10, 10});
    stage->pointerDown(p.x, p.y);
    stage->pointerUp(p.x, p.y);
    EXPECT_FALSE(b->isStage());
}

}  // namespace
}  // namespace boards

namespace boards {
namespace {

// Writes a picture of a framed board with tabs and a tooltip at 1280 x 720,
// for people to look at (not compared).
TEST_F(SkinsTest, ScreenshotOfAFramedBoard) {
    // Starts again at a larger size in place of the stage that the set-up made. The boards have to
    // be registered after this call.
    start(1280, 720);
    auto b = board("A", [](TestBoard& t) {
        t.setTitle("背包");
        t.setHelpID(0);
        t.menuTabBarInit({"道具", "装备", "宝石"});
    });
    auto small = board("S", [](TestBoard& t) {
        t.setBgType(BoardFrame::SmallWindow);
        t.bgWidth = 360;
        t.setTitle("提示");
    });
    auto d = descriptor("A"), ds = descriptor("S", "SmallBoardSkin");
    show(d);
    show(ds);
    // The tooltip belongs to the small board's view. The tap 20 units inside that view calls it
    // up, and the 100 ms give it time to appear before the picture is drawn.
    ToolTip::register_(*small->viewComponent(), "<b>提示</b>\n一行说明文字");
    auto p = small->viewComponent()->localToGlobal({20, 20});
    stage->pointerDown(p.x, p.y);
    stage->pointerUp(p.x, p.y);
    rt::Runtime::get().advance(100);

    auto renderer = rt::createCairoRenderer();
    // One 32-bit value for each pixel. Both factors are widened before the product, so it is
    // worked out in size_t.
    std::vector<uint32_t> pixels(size_t(stage->stageWidth()) * size_t(stage->stageHeight()));
    // The last value is the length of a row in bytes: 1280 pixels of 4 bytes are 5120. It must
    // match the tightly packed vector above.
    rt::RenderTarget target{pixels.data(), stage->stageWidth(), stage->stageHeight(), stage->stageWidth() * 4};
    renderer->render(*stage, target);
    EXPECT_TRUE(rt::writePng(std::string(GAME_BINARY_DIR) + "/boards-frame.png", target));
}

}  // namespace
}  // namespace boards
