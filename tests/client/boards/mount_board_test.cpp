// The mount board's frame on the shipped skin: the tab an opener asks for
// (kept before the first mount record, selected after it), tab buttons of
// features not open, and what closing does.
#include "BoardsFixture.h"
#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/GameConst/EventConst/Equipment.h"
#include "GameLogic/GameConst/GameConst.boards/Equipment.h"
#include "GameMvc/Mediator/mount/MountManagerMediator.h"
#include "GameMvc/Mediator/mount/MountupgradeMediator.h"
#include "GameMvc/Proxy/Mount/MountProxy.h"
#include "rt/core/Runtime.h"
#include "rt/skin/SkinRegistry.h"
#include "tool/XmlConvertTool.h"
#include "view/Tab/TabBar.h"
#include "xmlUtils/MountXmlUtild.h"

namespace boards {
namespace {

// Runs the real mount board on its shipped skin and tables and follows which tab shows. Tests call
// record to supply mount data and open to send SHOW_UI with a tab; whether record comes first
// decides if the asked tab is selected or only kept. shownTab then tells which of the board's tab
// mediators is current.
class MountBoard : public BoardsTest {
protected:
    void SetUp() override {
        // Must come first, as the lines below register with the facade and set the guide that the
        // fixture provides.
        BoardsTest::SetUp();
        XmlConvertTool::setResourceRoot(std::string(GAME_SOURCE_DIR) + "/res/");
        rt::registerSkinLibrary("mountsSwf",
                                rt::SkinLibrary::load(std::string(GAME_SOURCE_DIR) + "/res/skins/mountsSwf.xml"));
        auto& f = rt::Facade::getInstance();
        mount = std::make_shared<MountProxy>();
        f.registerProxy(mount);
        board = std::make_shared<MountManagerMediator>();
        f.registerMediator(board);
        notes = std::make_shared<Recorder>(std::vector<std::string>{"CHIP_LOCK_CANCEL"}, "MountBoardNotes");
        f.registerMediator(notes);
        // Open indexes 10, 11 and 41; the weapon and shield tab (39) is not open.
        std::string open(60, '0');
        // Each character is one feature's flag, found by its open index: '1' is open, '0' closed.
        for (int i : {10, 11, 41}) open[size_t(i)] = '1';
        guide()->openStr = open;
    }
    // Runs the runtime for ten turns after the request, so that work queued by the showing is done
    // before the caller checks.
    void open(int32_t tab) {
        send(EventConst::SHOW_UI, UIConstWrapper(&GameConst::MOUNT_CONST, EventConst::MOUNT_TABBAR_SELECTEDINDEX, tab));
        for (int i = 0; i < 10; ++i) rt::Runtime::get().pump();
    }
    // The position of the current mediator in the board's list, or -1 if it isn't there.
    int shownTab() const {
        for (size_t i = 0; i < board->mediators().size(); ++i)
            if (board->mediators()[i] == board->currentMediator()) return int(i);
        return -1;
    }
    void record() {
        mount->mountvos = MountXmlUtild::getAllMountInfo();
        mount->currentMountVo = mount->getMountVoById(1);
        mount->nextMountVo = mount->getMountVoById(2);
    }

    std::shared_ptr<MountProxy> mount;
    std::shared_ptr<MountManagerMediator> board;
    std::shared_ptr<Recorder> notes;
};

// Asking for tab 2 without a record shows tab 0 and leaves 2 in tempIndex. Once there is a record,
// asking for tab 1 selects it directly, and tempIndex still holds the old 2.
TEST_F(MountBoard, BeforeTheRecordTheAskedTabIsKeptAndTabZeroShows) {
    open(2);
    ASSERT_TRUE(board->isStage());
    EXPECT_EQ(shownTab(), 0);
    EXPECT_EQ(board->tempIndex, 2) << "kept, and nothing applies it later";
    record();
    open(1);
    EXPECT_EQ(shownTab(), 1);
    EXPECT_EQ(board->tempIndex, 2);
}

TEST_F(MountBoard, ClosedFeaturesHideTheirTabButtonsWhichStaySelectable) {
    record();
    open(0);
    ASSERT_TRUE(board->menuTabBar);
    EXPECT_TRUE(board->menuTabBar->getBar(1)->visible());
    EXPECT_FALSE(board->menuTabBar->getBar(2)->visible()) << "open index 39 is closed";
    EXPECT_TRUE(board->menuTabBar->getBar(3)->visible());
    // Tabs 0, 1 and 3 of four; only the button of tab 2 is hidden.
    EXPECT_EQ(board->menuTabBar->tabVisibleCount(), 3);
    board->selectTab(2);
    EXPECT_EQ(shownTab(), 2) << "an opener still reaches the hidden tab";
}

// Closing the board also hides the tab mediator inside it, which stays built and is shown again by
// the next opening.
TEST_F(MountBoard, ClosingHidesTheBuiltTabsAndCancelsTheChipLock) {
    record();
    open(1);
    auto upgrade = rt::find<MountupgradeMediator>();
    // Both parts are asserted, because the checks below read the mediator and need its view to
    // exist.
    ASSERT_TRUE(upgrade && upgrade->built());
    EXPECT_TRUE(upgrade->shown());
    board->hide();
    EXPECT_FALSE(upgrade->shown());
    // Counted over the opening and the closing together, so the opening itself sent none if the
    // close sent its one.
    EXPECT_EQ(notes->count("CHIP_LOCK_CANCEL"), 1u);
    open(1);
    EXPECT_EQ(shownTab(), 1) << "the same tab shows again";
    EXPECT_TRUE(upgrade->shown());
}

}  // namespace
}  // namespace boards
