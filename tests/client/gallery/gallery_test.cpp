// The widget gallery: its programmer art is what its generator makes and
// has the parts each control looks up; built headless, every control shows
// its sample data and answers a tap; and a screenshot for people to look at
// (build/gallery.png).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "CellsPage.h"
#include "ClientFixture.h"
#include "Gallery.h"
#include "GallerySkins.h"
#include "GameLogic/GameConst/GameConst.h"
#include "GameMvc/GameFacade.h"
#include "SkinCheck.h"
#include "rt/core/Runtime.h"
#include "rt/display/MovieClip.h"
#include "rt/render/Png.h"
#include "rt/render/Renderer.h"
#include "rt/skin/SkinRegistry.h"
#include "rt/text/TextField.h"
#include "tool/IosTool.h"
#include "view/Item/ChipItemView.h"
#include "view/Item/EmptyItemView.h"
#include "view/Item/EquipView.h"
#include "view/Item/ItemView.h"
#include "view/Tab/CTabBar.h"
#include "view/Tab/TabBar.h"
#include "view/comm/CheckBox.h"
#include "view/comm/ComboListTool.h"
#include "view/comm/HPageBar.h"
#include "view/comm/NumericStepper.h"
#include "view/comm/RewardView.h"
#include "view/layout/GridView.h"
#include "view/layout/VList.h"

namespace {

// The path ends in a slash, because file names are appended to it directly.
const std::string kRes = std::string(GAME_SOURCE_DIR) + "/res/";

TEST(GalleryArt, TheCommittedLibraryIsWhatTheGeneratorMakes) {
    // Binary mode keeps line ends as they are, since the comparison is byte for byte. A missing
    // file reads as an empty string and fails it as well.
    std::ifstream in(kRes + gallery::LIBRARY_FILE, std::ios::binary);
    std::stringstream committed;
    committed << in.rdbuf();
    EXPECT_EQ(committed.str(), gallery::skinLibrary()) << "run gallery_skins and commit its output";
    for (const auto& item : gallery::sampleItems())
        EXPECT_TRUE(std::filesystem::exists(kRes + "assets/image/item/" + std::to_string(item.picId) + ".j"));
}

// Each entry names a child and, after the colon, its kind; a dot leads into a nested child, as in
// "tab0.label:text". A part renamed in the generator has to be renamed here and in the control
// that looks it up.
TEST(GalleryArt, EverySkinHasThePartsItsControlLooksUp) {
    auto lib = rt::SkinLibrary::load(kRes + gallery::LIBRARY_FILE);
    ASSERT_TRUE(lib);
    EXPECT_EQ(lib->problems(), 0);
    using skincheck::hasChildren;
    EXPECT_TRUE(hasChildren(*lib, "CheckBoxSkin", {"selected:button", "unSelected:button", "label:text"}));
    EXPECT_TRUE(hasChildren(*lib, "GalleryStepperSkin", {"input:text", "downBtn:button", "upBtn:button"}));
    EXPECT_TRUE(hasChildren(
        *lib, "GalleryPageBarSkin",
        {"preButton:button", "nextButton:button", "minButton:button", "maxButton:button", "pageText:text"}));
    EXPECT_TRUE(hasChildren(*lib, "GalleryScrollBarSkin",
                            {"upButton:button", "downButton:button", "thumb:button", "track:sprite"}));
    EXPECT_TRUE(hasChildren(*lib, "GalleryListSkin", {"boarder:sprite", "scrollBar:sprite", "scrollBar.thumb"}));
    EXPECT_TRUE(hasChildren(*lib, "GalleryCTabSkin", {"tab0:clip", "tab1:clip", "tab2:clip", "tab0.label:text"}));
    EXPECT_TRUE(hasChildren(*lib, "GalleryTabSkin", {"label:text"}));
    EXPECT_TRUE(hasChildren(*lib, "GalleryRewardSkin", {"icon:clip", "numText:text", "labelText:text"}));
    auto reward = lib->getClass("GalleryRewardSkin").createAs<rt::DisplayObjectContainer>();
    auto icon = std::dynamic_pointer_cast<rt::MovieClip>(reward->getChildByName("icon"));
    // The cast gives null when the child is missing or is no MovieClip, so it is asserted before
    // the frames are counted.
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->totalFrames(), 10) << "one frame per reward kind";
    // These clips need a second frame for their other state: the tab bar, for one, is expected at
    // frame 2 for its chosen tab and at frame 1 before that.
    for (const char* tab : {"GalleryTabSkin", "GalleryStateSkin", "GalleryListCellSkin"})
        EXPECT_EQ(lib->getClass(tab).createAs<rt::MovieClip>()->totalFrames(), 2) << tab;

    // The cell and background of the combo menu come from the main UI library and not from the
    // gallery's, so that file is loaded as well.
    auto main = rt::SkinLibrary::load(kRes + "skins/mainUISwf.xml");
    ASSERT_TRUE(main);
    EXPECT_TRUE(hasChildren(*main, ComboListTool::CELL_CLASS, {"label:text"}));
    EXPECT_TRUE(hasChildren(*main, ComboListTool::BACKGROUND_CLASS, {}));
}

// Gives each test a fresh runtime, a 1280 x 720 stage and a gallery built on it. The gallery is
// handed the stage by reference, so the stage is made first and let go last.
class GalleryTest : public ::testing::Test {
protected:
    // The runtime is reset before anything is built, so that nothing left by an earlier test acts
    // on the new stage.
    void SetUp() override {
        rt::Runtime::get().reset();
        stage = rt::make<rt::Stage>(1280, 720);
        g = std::make_unique<gallery::Gallery>(*stage, kRes);
    }
    // The gallery goes first, while the client and the runtime it was built on are still there;
    // the runtime is reset last.
    void TearDown() override {
        g.reset();
        testsupport::resetClient();
        IosTool::reset();
        rt::Runtime::get().reset();
    }
    // Presses and releases at the centre of the object's bounds. The input goes to the stage at
    // that point, not to the object, so it takes the way of a real tap. The bounds are read once,
    // so both events hit the same point even if the press moves the object.
    void tap(const rt::DisplayObject& o) {
        const rt::Rect r = o.getBounds(nullptr);
        stage->pointerDown(r.x + r.width / 2, r.y + r.height / 2);
        stage->pointerUp(r.x + r.width / 2, r.y + r.height / 2);
    }
    std::shared_ptr<rt::Stage> stage;
    std::unique_ptr<gallery::Gallery> g;
};

TEST_F(GalleryTest, EveryControlShowsItsSampleData) {
    ASSERT_EQ(g->checkBoxes.size(), 3u);
    EXPECT_TRUE(g->checkBoxes[0]->selected());
    EXPECT_EQ(g->stepper->input()->text(), "12");
    EXPECT_EQ(g->pageBar->currentPage(), 3);
    EXPECT_EQ(g->ctab->buttons().size(), 3u);
    // The second tab is already at its chosen frame, with no frame run so far; the other tab bar,
    // checked at the end, needs one.
    EXPECT_EQ(g->ctab->buttons()[1]->currentFrame(), 2);
    EXPECT_EQ(g->list->listGroup()->numChildren(), 5) << "the rows that start inside the 150-high viewport";
    EXPECT_TRUE(g->list->selected());
    EXPECT_EQ(g->grid->getItems().size(), 7u);
    EXPECT_EQ(g->rewards.size(), 5u);
    EXPECT_EQ(g->rewards[0]->numText()->text(), "500");
    EXPECT_TRUE(g->rewards[3]->itemCell()) << "the item reward shows an item cell";
    // This has to be checked before runFrame, as the mark is set during that frame.
    EXPECT_EQ(g->tabBar->getBar(1)->currentFrame(), 1);
    rt::Runtime::get().runFrame();
    EXPECT_EQ(g->tabBar->getBar(1)->currentFrame(), 2) << "the tab bar marks its choice one frame later";
}

TEST_F(GalleryTest, ControlsAnswerTapsAndReportThem) {
    // The sample data has this box selected, so the first tap clears it and the reported event is
    // "cancel".
    tap(*g->checkBoxes[0]->skin());
    EXPECT_FALSE(g->checkBoxes[0]->selected());
    EXPECT_EQ(g->events().back(), "复选框1 cancel");
    // Child 4 is the last of the five rows that are shown, and tapping it selects index 5. The
    // position in the group and the selected index are therefore not interchangeable.
    tap(*g->list->listGroup()->getChildAt(4));
    EXPECT_EQ(g->list->selectedIndex(), 5);
    g->openMenu();
    ASSERT_TRUE(ComboListTool::isOpen());
    // The menu is hung into the gallery's interActive layer. It must be on the stage for the tap
    // below to reach its item.
    EXPECT_EQ(ComboListTool::menu().parent(), g->interActive.get());
    tap(*ComboListTool::menu().getItemAt(2));
    EXPECT_EQ(g->events().back(), "菜单 chat");
    // Choosing an item both reports it and closes the menu.
    EXPECT_FALSE(ComboListTool::isOpen());
}

// A picture of the gallery at 1280 x 720 with the action menu open, for
// people to look at (not compared).
TEST_F(GalleryTest, Screenshot) {
    g->openMenu();
    // The number of turns is fixed and nothing waits for the loading to end; a picture that needs
    // more turns would be missing from the image without failing the test.
    for (int turn = 0; turn < 60; ++turn) rt::Runtime::get().pump();  // the item pictures load
    rt::Runtime::get().runFrame();
    auto renderer = rt::createCairoRenderer();
    std::vector<uint32_t> pixels(size_t(stage->stageWidth()) * size_t(stage->stageHeight()));
    // The last value is the length of a row in bytes: 1280 pixels of 4 bytes make 5120. The target
    // points into pixels, which must stay alive and keep its size until the file is written.
    rt::RenderTarget target{pixels.data(), stage->stageWidth(), stage->stageHeight(), stage->stageWidth() * 4};
    renderer->render(*stage, target);
    EXPECT_TRUE(rt::writePng(std::string(GAME_BINARY_DIR) + "/gallery.png", target));
}

// The cells page: each cell shows what it stands for, and a picture of the
// page for people to look at (gallery-cells.png, not compared).
TEST(GalleryCells, EveryCellShowsItsCaseAndThePageIsDrawn) {
    rt::Runtime::get().reset();
    auto stage = rt::make<rt::Stage>(1280, 720);
    {
        gallery::Gallery g(*stage, kRes, gallery::Page::Cells);
        ASSERT_TRUE(g.cells);
        const auto& page = *g.cells;
        // The turns come before the checks, because the cells have no loaded pictures to show
        // until then.
        for (int turn = 0; turn < 60; ++turn) rt::Runtime::get().advance(5);  // the item pictures load

        std::vector<std::string> labels;
        // A hidden label is noted as an empty string whatever text it holds, so the first cell
        // passes by showing no label. The expected list also shows that 9999 is still written out,
        // while the next case is shortened to "1W".
        for (const auto& cell : page.labels)
            labels.push_back(cell->stackLabel()->visible() ? cell->stackLabel()->text() : "");
        EXPECT_EQ(labels, (std::vector<std::string>{"", "5", "9999", "1W", "1"}));
        for (const auto& cell : page.labels) EXPECT_TRUE(cell->picture()) << "the medkit's picture shows";
        ASSERT_EQ(page.borders.size(), 6u);
        EXPECT_EQ(page.borders[0]->borderLayer()->numChildren(), 0) << "quality 1 has no border";
        // The index is one less than the quality, so indices 1 to 5 are qualities 2 to 6, each
        // with exactly one border child.
        for (size_t q = 1; q < 6; ++q) EXPECT_EQ(page.borders[q]->borderLayer()->numChildren(), 1) << q + 1;
        EXPECT_EQ(page.superSmall->borderLayer()->getChildAt(0)->name(), "itemborderSuper4");
        EXPECT_EQ(page.superLarge->borderLayer()->getChildAt(0)->name(), "itemborderSuper10");
        EXPECT_TRUE(page.locked->lockBadge());
        // The countdown is told apart by the skin class that made its bitmap: the cell still
        // running uses itemCountdownSkin, the expired one itemCountdownSkin1.
        EXPECT_TRUE(rt::getSkinClass("itemEffectSwf", "itemCountdownSkin").made(*page.timed->countdownBitmap()));
        EXPECT_TRUE(rt::getSkinClass("itemEffectSwf", "itemCountdownSkin1").made(*page.expired->countdownBitmap()));
        EXPECT_EQ(page.chip->stackLabel()->text(), "Lv.2");
        EXPECT_TRUE(page.chip->picture() && page.mountHole->picture()) << "both chip cells show the chip";
        EXPECT_TRUE(page.chip->isChipLock() && page.mountHole->isChipLock());
        EXPECT_TRUE(page.emptySlot->slotName()->visible());
        EXPECT_FALSE(page.wornSlot->slotName()->visible());
        // Both halves are needed: the picture object is tested first, then whether it has bitmap
        // data, as an object without data would draw nothing.
        EXPECT_TRUE(page.lockedGrid->picture() && page.lockedGrid->picture()->bitmapData());
        EXPECT_TRUE(page.nextGrid->maskPicture() && page.nextGrid->maskPicture()->bitmapData());

        auto renderer = rt::createCairoRenderer();
        std::vector<uint32_t> pixels(size_t(stage->stageWidth()) * size_t(stage->stageHeight()));
        rt::RenderTarget target{pixels.data(), stage->stageWidth(), stage->stageHeight(), stage->stageWidth() * 4};
        renderer->render(*stage, target);
        EXPECT_TRUE(rt::writePng(std::string(GAME_BINARY_DIR) + "/gallery-cells.png", target));
    }
    // The block above has already destroyed the gallery, so the resets follow in the same order as
    // in the fixture's TearDown.
    testsupport::resetClient();
    IosTool::reset();
    rt::Runtime::get().reset();
}

}  // namespace
