// The room maps, the goal banner and the death board: the mini-map's cells
// and their rule, the count marks, the call-for-help signal and its
// restart, the picture fetched once per name, the enlarged map's holder
// and its tap; the banner's requests before its library; the death
// countdown on the manual clock.
#include "GameLogic/GameConst/EventConst/Rooms.h"
#include "GameLogic/GameConst/EventConst/Scenes.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameMvc/Command/DisplayCommand/ChangeDisplayListCmd.h"
#include "GameMvc/Command/DisplayCommand/HideUICmd.h"
#include "GameMvc/Command/DisplayCommand/ShowUICmd.h"
#include "GameMvc/Mediator/MainMediator.h"
#include "GameMvc/Mediator/newScene/fb/FbDeathMediator.h"
#include "GameMvc/Mediator/newScene/fb/FullNavigationMapMediator.h"
#include "GameMvc/Mediator/newScene/fb/NavigationMapMediator.h"
#include "GameMvc/Mediator/newScene/fb/TargetTextMediator.h"
#include "GameMvc/Proxy/guide/TaskGuideProxy.h"
#include "RoomFixture.h"
#include "StageInput.h"
#include "rt/assets/AssetQueue.h"
#include "rt/assets/PictureLoader.h"
#include "rt/display/MovieClip.h"
#include "rt/display/Sprite.h"
#include "rt/skin/SkinPart.h"
#include "rt/text/TextField.h"
#include "tool/IosTool.h"
#include "tool/StringTool.h"
#include "view/GameRoot.h"
#include "xmlUtils/InfoXmlUtild.h"

namespace scenestest {
namespace {

// The screen root with its layers and the screen commands, so that boards
// open and close as in the game.
class Layers : public GameRoot {
public:
    // The layers exist as soon as the object does, so SetUp can put the root on the stage and hand
    // it to MainMediator without a further call.
    Layers() { addLayers(); }
};

// Base of the suites whose boards open by SHOW_UI. It adds a layered root to the stage of RoomTest
// and binds the three display commands, so a test sends an event and then looks at the mediator,
// with no call to a command of its own. A suite that needs more overrides SetUp and calls this one
// first.
class LayeredRoom : public RoomTest {
protected:
    void SetUp() override {
        RoomTest::SetUp();
        auto& f = rt::Facade::getInstance();
        root = rt::make<Layers>();
        stage->addChild(root);
        f.registerProxy(std::make_shared<TaskGuideProxy>());
        f.registerMediator(std::make_shared<MainMediator>(MainMediator::NAME, root));
        f.registerCommand<ShowUICmd>(EventConst::SHOW_UI);
        f.registerCommand<HideUICmd>(EventConst::HIDE_UI);
        f.registerCommand<ChangeDisplayListCmd>(EventConst::ADD_OR_REMOVE);
    }
    std::shared_ptr<Layers> root;
};

class RoomMaps : public LayeredRoom {
protected:
    void SetUp() override {
        LayeredRoom::SetUp();
        auto lib = rt::SkinLibrary::load(std::string(GAME_SOURCE_DIR) + "/res/skins/fullNavigationMapSwf.xml");
        // A failed load returns from SetUp here, and googletest then skips the test's body, so no
        // test runs with mini and full still null.
        ASSERT_TRUE(lib);
        rt::registerSkinLibrary("fullNavigationMapSwf", lib);
        auto& f = rt::Facade::getInstance();
        // The assignment inside the argument keeps a typed pointer to the very object the facade
        // receives; the tests drive the registered mediators, not copies.
        f.registerMediator(mini = std::make_shared<NavigationMapMediator>());
        f.registerMediator(full = std::make_shared<FullNavigationMapMediator>());
        // The mini-map gets its skin by hand, so a test can fill it with initData without entering
        // a room. The enlarged map has no such step: its view comes with SHOW_UI in openFull.
        mini->init1(rt::createSkin("fbSceneSwf", "MapSkin"));
    }
    // Builds a record with the fields the map tests vary. The flag kind goes into both sourceFlag
    // and falgType, so a test gives it once. Owner 0 means nobody holds the flag; 1 and 2 are the
    // two holders. mapRoom(902, 40, 10, 2, 0) is a room at (40, 10) with a kind 2 flag nobody
    // holds.
    static RoomVOPtr mapRoom(int32_t id, double x, double y, int32_t flagKind = 0, int32_t owner = 0) {
        auto r = std::make_shared<RoomVO>();
        r->id = id;
        r->mPoint = {x, y};
        r->sourceFlag = flagKind;
        r->falgType = flagKind;
        r->flagowner = owner;
        return r;
    }
    // The index counts the cells made, not the records given: a record without a map point gets no
    // cell, and the ones after it move up by one.
    SmallMapCell& cell(size_t i) { return *mini->fullCellArr().at(i); }
    // Opens the enlarged map through the event that LayeredRoom binds, then settles, so the board
    // is up before the caller looks at its view.
    void openFull() {
        rt::Facade::getInstance().send(EventConst::SHOW_UI, UIConstWrapper(&GameConst::FULL_NAVIGATIONMAP));
        settle();
    }

    std::shared_ptr<NavigationMapMediator> mini;
    std::shared_ptr<FullNavigationMapMediator> full;
};

TEST_F(RoomMaps, CellsFollowTheRuleOnEveryChange) {
    // One record for each case of the rule: no flag, a kind 1 flag with holder 1, and a negative
    // x, which stands for "not on the map" although y is 20.
    auto plain = mapRoom(901, 100, 80), flagged = mapRoom(903, 300, 80, 1, 1), hidden = mapRoom(905, -1, 20);
    mini->initData({plain, flagged, hidden});
    ASSERT_EQ(mini->fullCellArr().size(), 2u) << "a room without a map point has no cell";
    EXPECT_EQ(cell(0).view->x(), 100);
    EXPECT_TRUE(cell(0).monsterFlag->visible()) << "monsters remain";
    EXPECT_FALSE(cell(0).sourceFlag->visible());
    EXPECT_FALSE(cell(1).monsterFlag->visible()) << "a room with a flag counts as cleared";
    EXPECT_TRUE(cell(1).sourceFlag->visible());
    EXPECT_FALSE(cell(0).teamFlag->visible());
    EXPECT_FALSE(cell(0).glowSp->visible());

    // The steps run in order on one map, and each row gives the whole state after its change. So
    // monster0 stays false in the last row, because 901 was cleared in the row before. Room 999
    // matches no cell, yet entering it still takes the self mark off 903.
    struct Case {
        const char* what;
        std::function<void()> change;
        bool self0, self1, monster0;
    } cases[] = {
        {"entering 901", [&] { mini->changeRoomIsIn(901); }, true, false, true},
        {"moving on to 903", [&] { mini->changeRoomIsIn(903); }, false, true, true},
        {"901 cleared", [&] { mini->changeRoomIsClear(901); }, false, true, false},
        {"a room without a cell", [&] { mini->changeRoomIsIn(999); }, false, false, false},
    };
    for (const auto& c : cases) {
        c.change();
        EXPECT_EQ(cell(0).selfFlag->visible(), c.self0) << c.what;
        EXPECT_EQ(cell(1).selfFlag->visible(), c.self1) << c.what;
        EXPECT_EQ(cell(0).monsterFlag->visible(), c.monster0) << c.what;
        EXPECT_FALSE(cell(1).monsterFlag->visible()) << c.what;
    }
}

TEST_F(RoomMaps, FlagMarksPulseInTheirHoldersColour) {
    auto a = mapRoom(901, 10, 10, 1, 0), b = mapRoom(902, 40, 10, 2, 0);
    mini->initData({a, b});
    EXPECT_EQ(mini->glowList(0).size(), 2u) << "nobody holds either flag";
    // The owner is written to the record first. changeSource then stores its second argument as
    // flagState and moves the mark: list 0 falls from 2 marks to 1 while list 1 gets its first.
    // After the same two steps for 902, list 0 is empty.
    a->flagowner = 1;
    mini->changeSource(901, 1);
    EXPECT_EQ(a->flagState, 1);
    EXPECT_EQ(mini->glowList(1).size(), 1u);
    EXPECT_EQ(mini->glowList(0).size(), 1u) << "the mark left the list it was in";
    b->flagowner = 2;
    mini->changeSource(902, 2);
    EXPECT_EQ(mini->glowList(2).size(), 1u);
    EXPECT_EQ(mini->glowList(0).size(), 0u);
    EXPECT_EQ(cell(1).sourceFlag->currentFrame(), 2) << "the frame is the flag kind";
    EXPECT_FALSE(cell(0).sourceFlag->filters().empty()) << "the mark pulses";
}

TEST_F(RoomMaps, CountMarksShowANumberFromTwo) {
    mini->initData({mapRoom(901, 10, 10)});
    // Team and enemy marks keep one rule, so one table serves both: 0 hides the mark, 1 shows it
    // with an empty text, and from 2 the number is written.
    struct Case {
        int32_t n;
        bool shown;
        std::string text;
    } cases[] = {{0, false, ""}, {1, true, ""}, {2, true, "2"}, {7, true, "7"}};
    for (const auto& c : cases) {
        mini->showTeamFlag(901, c.n);
        EXPECT_EQ(cell(0).teamFlag->visible(), c.shown) << c.n;
        EXPECT_EQ(cell(0).teamCount_txt->text(), c.text) << c.n;
        mini->showEnemyFlag(901, c.n);
        EXPECT_EQ(cell(0).enemyFlag->visible(), c.shown) << c.n;
        EXPECT_EQ(cell(0).enemyCount_txt->text(), c.text) << c.n;
    }
    // A monster count reaches beyond the mark: 0 also sets isClear on the cell's record.
    mini->showMonsterFlag(901, 0);
    EXPECT_TRUE(cell(0).vo->isClear);
    EXPECT_FALSE(cell(0).monsterFlag->visible());
    mini->showMonsterFlag(901, 3);
    EXPECT_TRUE(cell(0).monsterFlag->visible()) << "monsters came back";
    // The monster count goes to the enemy text field. The loop left "7" there and
    // showMonsterFlag(901, 3) replaces it, so the two calls share the field and the last one
    // decides what it says.
    EXPECT_EQ(cell(0).enemyCount_txt->text(), "3") << "the later call's count";
}

TEST_F(RoomMaps, CallForHelpGlowsAndRestarts) {
    mini->initData({mapRoom(901, 10, 10)});
    // The unknown room comes first, while the button has no filters yet; after a real signal an
    // empty list could no longer be expected.
    mini->glowRoomCell(999);
    EXPECT_TRUE(mini->maxBtn()->filters().empty()) << "no cell, no signal";
    mini->glowRoomCell(901);
    EXPECT_TRUE(cell(0).glowSp->visible());
    EXPECT_FALSE(mini->maxBtn()->filters().empty());
    // Each of these steps is 4200 ms. The second call comes 4200 ms into the signal, and the glow
    // is checked at 8400 ms, which is 4200 ms after the restart. The last 7000 ms bring that to
    // 11200 ms, by when it has ended. The steps prove a restart as long as one signal lasts more
    // than 4200 ms and less than 8400 ms.
    advance(0.7 * 1000 * 6);
    mini->glowRoomCell(901);  // a second call before the first ends restarts it
    advance(0.7 * 1000 * 6);
    EXPECT_TRUE(cell(0).glowSp->visible()) << "the restarted signal still runs";
    advance(0.7 * 1000 * 10);
    EXPECT_FALSE(cell(0).glowSp->visible()) << "the signal ends with its glow";
}

TEST_F(RoomMaps, PictureIsFetchedOncePerName) {
    mini->load("mm_fortress");
    ASSERT_TRUE(mini->picture());
    settle();
    ASSERT_TRUE(mini->picture()->content()) << "the shipped map picture loads";
    // Kept to compare after the second load: the same content, with loading() false, means the
    // picture was neither fetched again nor replaced.
    const auto first = mini->picture()->content();
    mini->load("mm_fortress");
    EXPECT_FALSE(mini->picture()->loading()) << "the same name is not fetched again";
    EXPECT_EQ(mini->picture()->content(), first);
    mini->load("mm_missing");
    EXPECT_TRUE(mini->picture()->loading()) << "a new name is fetched";
    // Lets the fetch of the missing name come to its end inside the test.
    settle();
}

TEST_F(RoomMaps, EnlargedMapHoldsTheCellsAndWalksOnATap) {
    mini->initData({mapRoom(901, 100, 80), mapRoom(902, 300, 80)});
    // The order matters: the cells are made before the board opens and the picture is asked for
    // after. The enlarged map must therefore take over cells that already exist, and accept a
    // picture that comes late. Only the mini-map is given the records.
    openFull();
    auto* board = full->viewContainer();
    ASSERT_TRUE(board);
    EXPECT_EQ(board->getChildAt(1), full->holder()) << "the holder is the skin's second child";
    EXPECT_EQ(full->cells().size(), 2u) << "the cells show before the picture";
    mini->load("mm_fortress");
    settle();
    ASSERT_TRUE(full->picture()) << "the picture arrives under the cells";
    // Children are drawn from index 0 upwards, so the picture at 0 lies behind the two cells;
    // together they are the three children counted next.
    EXPECT_EQ(full->holder()->getChildAt(0), full->picture());
    EXPECT_EQ(full->holder()->numChildren(), 3);
    full->changeRoomIsIn(902);
    EXPECT_TRUE(full->cells()[1]->selfFlag->visible());
    EXPECT_FALSE(full->cells()[0]->selfFlag->visible());

    // A scale of 2 shows that the tap is converted before it is sent. With the board at (100, 50),
    // the tap lands at stage point (300, 200) and the event must carry (600, 400).
    IosTool::pointScale = 2;
    // Drops what opening the board and loading the picture recorded, so the size check below
    // counts the tap alone.
    recorder->notes.clear();
    testsupport::tapAt(*stage, board->x() + 200, board->y() + 150);
    const auto walks = recorder->bodies(EventConst::CHAT_BORDER_CLICK_EVENT);
    ASSERT_EQ(walks.size(), 1u);
    EXPECT_EQ(walks[0].x, (board->x() + 200) * 2);
    EXPECT_EQ(walks[0].y, (board->y() + 150) * 2);
    // Hidden by hand first; otherwise its being visible at the end would not prove that the close
    // shows it.
    mini->viewComponent()->setVisible(false);
    testsupport::tapOn(*stage, *rt::skinPart(board, "closeBtn", "test"));
    // The notes were not cleared since the walk, so the 1 is that earlier tap and the close
    // control added none.
    EXPECT_EQ(recorder->count(EventConst::CHAT_BORDER_CLICK_EVENT), 1u) << "the close control only closes";
    EXPECT_FALSE(full->isStage());
    EXPECT_TRUE(mini->viewComponent()->visible()) << "closing shows the mini-map again";
}

TEST_F(RoomMaps, MiniMapShowsByRoomType) {
    // The type alone does not decide: type 1 shows the map with rType 0 and hides it with rType 1.
    // The rows run on the same mediators, so each entry must also undo the one before: 9/0 has to
    // bring back the map that 1/1 hid.
    struct Case {
        int32_t type, rType;
        bool shown;
    } cases[] = {{2, 0, true}, {1, 0, true}, {1, 1, false}, {9, 0, true}, {4, 0, false}, {5, 0, false}};
    for (const auto& c : cases) {
        enterRoom(1500, roomOf(903, c.type, c.rType));
        EXPECT_EQ(mini->viewComponent()->visible(), c.shown) << c.type << "/" << c.rType;
        EXPECT_EQ(room->navigationMapDisplayObjectVisible(), c.shown);
    }
    // The last row left the mini-map hidden, yet it is still a child of the room's view. Hiding
    // and removing are separate states, and clear does the second.
    EXPECT_EQ(mini->viewComponent()->parent(), room->viewContainer()) << "the room carries the mini-map";
    room->clear();
    EXPECT_FALSE(mini->viewComponent()->parent()) << "the clear takes it off";
}

// ---------------------------------------------------------------- the banner

class RoomBanner : public LayeredRoom {};

TEST_F(RoomBanner, RequestsBeforeTheLibraryEndWithTheLast) {
    // Takes the library away and queues it as a pending asset, so the calls below come before the
    // banner's skin can be made.
    rt::unregisterSkinLibrary("fbSceneSwf");
    rt::AssetQueue::get().create(rt::AssetKind::Skin, "fbSceneSwf",
                                 std::string(GAME_SOURCE_DIR) + "/res/skins/fbSceneSwf.xml");
    auto banner = std::make_shared<TargetTextMediator>();
    rt::Facade::getInstance().registerMediator(banner);
    banner->show("");
    EXPECT_FALSE(banner->waiting()) << "a hide before any banner does nothing";
    banner->show("A");
    banner->show("B");
    banner->show("");
    EXPECT_TRUE(banner->waiting());
    settle();
    // The banner is built when the library arrives even if the last request was a hide. That is
    // why a banner without a parent is expected here, not a null one.
    ASSERT_TRUE(banner->banner()) << "the library arrived";
    EXPECT_FALSE(banner->banner()->parent()) << "the last request, a hide, holds";
    // With the library there, show works at once: the text and the parent are checked without
    // another settle.
    banner->show("攻占军旗");
    EXPECT_EQ(banner->labelText()->text(), "攻占军旗");
    ASSERT_TRUE(banner->banner()->parent());
    EXPECT_EQ(banner->banner()->y(), TargetTextMediator::Y);
    banner->show("");
    EXPECT_FALSE(banner->banner()->parent());
}

// ---------------------------------------------------------------- the death board

class RoomDeath : public LayeredRoom {
protected:
    void SetUp() override {
        LayeredRoom::SetUp();
        rt::Facade::getInstance().registerMediator(board = std::make_shared<FbDeathMediator>());
    }
    // The freeze reply's way: the board, then its count.
    void freeze(int32_t seconds) {
        // The counts of GRAY and UN_GRAY in a test start from this call, not from entering the
        // suite.
        recorder->notes.clear();
        rt::Facade::getInstance().send(
            EventConst::SHOW_UI, UIConstWrapper(&GameConst::FB_DEATH_CONST, EventConst::SHOW_FB_DEATH_EVENT, seconds));
        // These pumps let the board open while its count still stands at the first number:
        // freeze(3) is followed by a check for 3.
        for (int i = 0; i < 5; ++i) rt::Runtime::get().pump();
    }
    // A missing field gives "(none)", so a comparison fails with a readable text instead of
    // dereferencing null.
    std::string shown() const { return board->countText() ? board->countText()->text() : std::string("(none)"); }
    // Builds the text from the client info entry, so new wording in the table needs no change
    // here. For n = 3 the entry's "{x}" becomes "3".
    std::string expected(int n) const {
        return StringTool::replace(InfoXmlUtild::getClientInfo(FbDeathMediator::TEXT_COUNT), "{x}", std::to_string(n));
    }
    std::shared_ptr<FbDeathMediator> board;
};

TEST_F(RoomDeath, CountsDownAndUngreysOnce) {
    // The whole run on the clock: 3 at the start, 2 after a second, 2 again from startCount(2), 1
    // a second later, and closed at the tick after that.
    freeze(3);
    ASSERT_TRUE(board->isStage());
    EXPECT_EQ(recorder->count(EventConst::GRAY), 1u);
    EXPECT_EQ(shown(), expected(3));
    advance(1000);
    EXPECT_EQ(shown(), expected(2));
    board->startCount(2);  // a new event restarts the count
    EXPECT_EQ(shown(), expected(2));
    EXPECT_EQ(recorder->count(EventConst::GRAY), 1u) << "the scene stays grey";
    advance(1000);
    EXPECT_EQ(shown(), expected(1));
    EXPECT_TRUE(board->isStage());
    advance(1000);
    EXPECT_FALSE(board->isStage()) << "closed at the tick that would show 0";
    EXPECT_EQ(recorder->count(EventConst::UN_GRAY), 1u);
    // A timer that outlived the board could send UN_GRAY again, so three more seconds pass before
    // the second count.
    advance(3000);
    EXPECT_EQ(recorder->count(EventConst::UN_GRAY), 1u);
}

TEST_F(RoomDeath, AnyRemovalStopsTheCount) {
    freeze(5);
    // The board goes by HIDE_UI with seconds left, not by its own last tick. The ungrey and the
    // stop must therefore hang on the removal itself, whoever asks for it.
    rt::Facade::getInstance().send(EventConst::HIDE_UI, std::string(FbDeathMediator::NAME));  // a result board
    EXPECT_EQ(recorder->count(EventConst::UN_GRAY), 1u);
    EXPECT_FALSE(board->counting());
    EXPECT_FALSE(board->countText()) << "a new field is made for the next count";
}

TEST_F(RoomDeath, NoSecondsTakesTheBoardDown) {
    // freeze clears the notes in each round, so the zero counts belong to this value. A count that
    // does not start must not grey the scene, and must not send an ungrey for it either.
    for (int n : {0, -2}) {
        freeze(n);
        EXPECT_FALSE(board->isStage()) << n;
        EXPECT_EQ(recorder->count(EventConst::GRAY), 0u) << n;
        EXPECT_EQ(recorder->count(EventConst::UN_GRAY), 0u) << n;
    }
}

}  // namespace
}  // namespace scenestest
