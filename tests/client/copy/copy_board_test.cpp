// The copy board on the display tree: rows by level band (titles, a gap
// between bands, four multi and six elite cells), pictures, grey and inert
// cells, the entry and the refusal during a sweep, the multi tab by open
// row 56, and the multi rows' time labels on the test clock.
#include <gtest/gtest.h>

#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/GameConst/EventConst/Hud.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/EventConst/WorldMap.h"
#include "GameLogic/GameConst/GameConst.boards/WorldMap.h"
#include "GameMvc/Mediator/copy/CopyMediator.h"
#include "GameMvc/Mediator/main/TopMediator.h"
#include "GameMvc/Mediator/mopup/MopupBoardMediator.h"
#include "GameMvc/Proxy/copy/CopyProxy.h"
#include "GameMvc/Proxy/mapGate/MapGateProxy.h"
#include "StageInput.h"
#include "WireFixture.h"
#include "rt/skin/SkinRegistry.h"
#include "rt/text/TextField.h"
#include "tool/ClientTextSeam.h"
#include "view/Tab/TabBar.h"
#include "view/main/ActivityItem.h"

namespace hud {
namespace {

// The difficulty decides the list: in this file 6 lands in the multi rows and 2 in the elite rows.
// The level picks the band within it.
FieldVOPtr copy(uint32_t id, int32_t difficulty, int32_t level, bool open, int32_t tries) {
    auto c = std::make_shared<FieldVO>();
    c->id = id;
    c->name = "副本" + std::to_string(id);
    c->diffcult = difficulty;
    c->outputLv = level;
    c->isOPen = open;
    c->fightTimes = tries;
    c->fatherNote = "海岸防线";
    return c;
}

class CopyBoard : public WireTest {
protected:
    void SetUp() override {
        WireTest::SetUp();
        // The skin has to be registered before the note in open() builds the board from it.
        rt::registerSkinLibrary(CopyMediator::LIBRARY,
                                rt::SkinLibrary::load(std::string(GAME_SOURCE_DIR) + "/res/skins/copySwf.xml"));
        auto gates = rt::find<MapGateProxy>();
        // The ids are out of order on purpose of the sorting check: levels 60, 55, 50 and 74 share
        // one band and must come out as 501 to 504.
        gates->copyArr = {copy(505, 6, 70, true, 1),  copy(501, 6, 60, true, 1), copy(502, 6, 55, true, 1),
                          copy(503, 6, 50, false, 0), copy(504, 6, 74, true, 1), copy(500, 6, 30, true, 2),
                          copy(510, 6, 130, true, 1), copy(601, 2, 30, true, 0)};
        copies = rt::find<CopyProxy>();
        copies->setWindow(false, 3700);
    }
    void open(const std::set<int>& openIndexes) {
        // The open string is set before the board is shown, because the showing decides which tabs
        // are visible. Index 46 is open row 56, as index 45 is row 55 in the last test.
        guide()->openStr = openString(openIndexes);
        send(EventConst::SHOW_UI, UIConstWrapper(&GameConst::COPY_CONST));
        advance(1000);
        board = rt::find<CopyMediator>();
        ASSERT_TRUE(board && board->isStage());
        // Frames sent by the showing are dropped, so the tests see only what their taps send.
        requests();
    }
    std::vector<uint32_t> ids(const CopyMediator::Row& row) const {
        std::vector<uint32_t> out;
        for (const auto& c : row.copies) out.push_back(c->id);
        return out;
    }
    std::shared_ptr<CopyProxy> copies;
    std::shared_ptr<CopyMediator> board;
};

TEST_F(CopyBoard, RowsByBandWithTheirTitlesCellsAndPictures) {
    open({46});
    const auto& multi = board->multiRows();
    ASSERT_EQ(multi.size(), 3u) << "band 4 has no copies and takes no row";
    struct Case {
        size_t row;
        const char* title;
        std::vector<uint32_t> ids;
    };
    for (const Case& c : {Case{0, "25级多人副本", {500}}, Case{1, "50级多人副本", {501, 502, 503, 504}},
                          Case{2, "高级多人副本", {510}}}) {
        SCOPED_TRACE(c.row);
        EXPECT_EQ(multi[c.row].nameLabel->text(), c.title);
        EXPECT_EQ(ids(multi[c.row]), c.ids) << "the lowest four ids";
        // The place follows the row's index in the list, not its band, so a band without copies
        // leaves no hole.
        EXPECT_EQ(multi[c.row].view->y(), double(c.row) * CopyMediator::ROW_HEIGHT);
    }
    EXPECT_EQ(multi[1].pictures[0], GameConst::IMAGE_URL + "copy/501.j");
    // Cell 2 is copy 503, the closed one, which gets a shared picture instead of one named by its
    // id.
    EXPECT_EQ(multi[1].pictures[2], GameConst::IMAGE_URL + "copy/06.j") << "closed";
    ASSERT_EQ(board->eliteRows().size(), 1u);
    EXPECT_EQ(board->eliteRows()[0].nameLabel->text(), "25级精英副本");
    EXPECT_EQ(board->eliteRows()[0].pictures[0], GameConst::IMAGE_URL + "copy/601.p");
    EXPECT_EQ(board->eliteRows()[0].timeLabel->text(), "") << "elite rows have no time";
    EXPECT_EQ(board->firstMultiCell(), multi[0].cells[0]);
    // The multi tab is chosen and a tick fills the time labels before the picture is written.
    send(EventConst::COPY_TABBAR_SELECTEDINDEX, 1);
    copies->onTime();
    EXPECT_TRUE(testsupport::writeStagePicture(*stage, std::string(GAME_BINARY_DIR) + "/copy_board_800x480.png"));
}

TEST_F(CopyBoard, OnlyOpenCopiesWithTriesEnterAndNotDuringASweep) {
    open({46});
    send(EventConst::COPY_TABBAR_SELECTEDINDEX, 1);
    EXPECT_TRUE(board->multiList()->visible());
    EXPECT_FALSE(board->eliteList()->visible());
    EXPECT_EQ(board->helpId(), int(CopyMediator::HELP_MULTI));
    const auto& row = board->multiRows()[1];
    EXPECT_EQ(row.cells[2]->filters().size(), 1u) << "closed: grey";
    tapAt(*row.cells[2]);
    EXPECT_TRUE(requests().empty());
    tapAt(*row.cells[0]);
    // The entry carries the copy's id and its difficulty, 6.
    EXPECT_EQ(requests(), (std::vector<Sent>{{513, Fields().intv(501).byte(6)}}));

    rt::find<MopupBoardMediator>()->setRun(true);
    screens->clear();
    // This is the cell that entered a moment ago, so only the running sweep can be the reason for
    // the refusal.
    tapAt(*row.cells[0]);
    EXPECT_TRUE(requests().empty());
    EXPECT_EQ(screens->last(EventConst::SYSTEM_MESSAGE_ADD), ClientText::get(CopyMediator::TEXT_SWEEPING));
    // The sweep must end here, or it would hide why the elite cell below stays inert.
    rt::find<MopupBoardMediator>()->setRun(false);

    send(EventConst::COPY_TABBAR_SELECTEDINDEX, 0);
    const auto& elite = board->eliteRows()[0];
    EXPECT_EQ(elite.cells[0]->filters().size(), 1u) << "open without tries: grey";
    tapAt(*elite.cells[0]);
    EXPECT_TRUE(requests().empty());
}

TEST_F(CopyBoard, TheMultiTabWaitsForRow56AndTheTimeLabelsFollowTheWindow) {
    open({});
    ASSERT_TRUE(board->menuTabBar);
    EXPECT_FALSE(board->menuTabBar->getBar(1)->visible());
    EXPECT_EQ(board->multiRows()[0].timeLabel->text(), "") << "outside the window: empty until the next tick";
    // Showing the board advanced the clock by a second. Setting the window again starts from a
    // full 3700 seconds: 3600 + 60 + 40, shown as 01:01:40.
    copies->setWindow(false, 3700);
    copies->onTime();
    EXPECT_EQ(board->multiRows()[0].timeLabel->text(), "距离开放01:01:40");
    copies->setWindow(true, 61);
    copies->onTime();
    EXPECT_EQ(board->multiRows()[2].timeLabel->text(), "开放中,剩余00:01:01");
    // Refilling the rows writes the time at once while the window is open, without waiting for a
    // tick.
    board->update();
    EXPECT_EQ(board->multiRows()[0].timeLabel->text(), "开放中,剩余00:01:01") << "a fill inside the window";
    // This is one second past the 61 that were left. The label stops at zero and keeps its open
    // wording, since only a new setWindow() changes the state here.
    advance(62 * 1000);
    copies->onTime();
    EXPECT_EQ(board->multiRows()[0].timeLabel->text(), "开放中,剩余00:00:00");
}

TEST_F(CopyBoard, TheHallsCopyButtonShowsInTheCityOnceRow55IsOpen) {
    showHud();
    enterGame(openString({45}));
    auto hall = rt::find<TopMediator>();
    ASSERT_TRUE(hall && hall->copyBtn);
    // The button's state is read after this note, so the note is sent again after each change of
    // place or open rows.
    send(EventConst::UPDATE_COPY_BTN_STATE);
    EXPECT_FALSE(hall->copyBtn->visible()) << "outside the city";
    enterCity();
    send(EventConst::UPDATE_COPY_BTN_STATE);
    EXPECT_TRUE(hall->copyBtn->visible());
    // The player is still in the city, so the closed row alone must hide the button.
    guide()->openStr = openString({});
    send(EventConst::UPDATE_COPY_BTN_STATE);
    EXPECT_FALSE(hall->copyBtn->visible()) << "row 55 closed";
}

}  // namespace
}  // namespace hud
