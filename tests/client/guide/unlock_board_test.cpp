// The feature-unlock board on the HUD in the city: the GM line "open N"
// presents entry N as the mount button's feature (intro, tap hint beside
// yes, the icon's flight to the grow-up entry, "SET_OPEN_LV" 1700 ms after
// yes; pictures of the board and of the icon in flight go to the build
// folder), the end actions by owner on the manual clock, the destinations,
// and the one presentation per row of a run.
#include <gtest/gtest.h>

#include <set>

#include "GameLogic/GameConst/EventConst/Hud.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/packet_ops/Session.h"
#include "GameMvc/Command/GuideCommand/SelfOpenLvCmd.h"
#include "GameMvc/Mediator/OpenSystemBoardMediator.h"
#include "GameMvc/Mediator/main/RightBottomMediator.h"
#include "GameMvc/Mediator/main/TopMediator.h"
#include "HudFixture.h"
#include "StageInput.h"
#include "rt/assets/PictureLoader.h"
#include "rt/core/Event.h"
#include "rt/display/LabelClip.h"
#include "rt/skin/SkinRegistry.h"
#include "rt/text/TextField.h"
#include "view/guide/GuideTipEffectUtil.h"
#include "view/main/ActivityItem.h"

namespace hud {
namespace {

// Bag, grenades, the chat and task bar, technology, mounts; no team.
const std::set<int> kOpen = {2, 3, 6, 7, 10, 57};

// Runs the real board inside the real HUD. Tests hand it rows through present() or by
// notification, move the clock with advance(), and read the outcome from two running totals:
// `called` for the continuation and ends() for the logged end notification. Neither total is set
// back within a test, so a test with several presentations compares against values read
// beforehand.
class UnlockBoard : public HudTest {
protected:
    void SetUp() override {
        start(800, 480);
        rt::registerSkinLibrary("openSystemSwf",
                                rt::SkinLibrary::load(std::string(GAME_SOURCE_DIR) + "/res/skins/openSystemSwf.xml"));
        showHud();
        enterGame(openString(kOpen));
        enterCity();
        // The log is registered after the city is entered, so whatever showHud(), enterGame() and
        // enterCity() send of these three names is not in its counts. Registered earlier, the
        // exact counts in the tests would depend on the way into the city.
        notes = std::make_shared<NoteLog>(
            std::vector<std::string>{EventConst::SHOW_MAINUI, EventConst::NEXT_MAP_SYSTEM_NEXT,
                                     EventConst::SET_OPEN_LV},
            "UnlockBoardNotes");
        rt::Facade::getInstance().registerMediator(notes);
        board = rt::find<OpenSystemBoardMediator>();
        bar = rt::find<RightBottomMediator>();
        ASSERT_TRUE(board && bar);
    }
    // The tip effect is a singleton that outlives a test. A hint still running from one test would
    // make isRunning() true in the next, so it is reset before the HUD is taken down.
    void TearDown() override {
        GuideTipEffectUtil::instance().reset();
        HudTest::TearDown();
    }
    // Presents the row, plays the intro and waits for yes.
    void present(OpenLvRow row) {
        // `introduces` holds pointers, and the parameter `row` ends with this call. The row is
        // therefore copied into the board's own gmRow first, and the pointer is taken to that
        // copy.
        board->gmRow = row;
        board->introduces = {&board->gmRow};
        board->backFun = [this] { ++called; };
        send(EventConst::SHOW_UI, OpenSystemBoardMediator::showing());
        advance(2000);
        // A failing ASSERT here leaves present() but not the test that called it, so later
        // expectations still run and may fail as a consequence. Look at this failure first.
        ASSERT_EQ(board->phase(), OpenSystemBoardMediator::Phase::Waiting);
    }
    void yes() { testsupport::tapOn(*stage, *board->yesBtn()); }
    // Counts the end actions by the one notification they send. It grows over the whole test, one
    // for each presentation that has ended.
    size_t ends() const { return notes->count(EventConst::NEXT_MAP_SYSTEM_NEXT); }
    // Fills one of the row's two address pairs and leaves the other unset: with `tween` the pair
    // tweenTarget and tweenMediator, without it target and mediator. flyingTo("techBtn",
    // "RightBottomMediator") uses the first pair. introduceID 2 gives the board an existing entry
    // to show.
    static OpenLvRow flyingTo(const char* target, const char* owner, bool tween = true) {
        OpenLvRow row;
        row.introduceID = 2;
        if (tween) {
            row.tweenTarget = target;
            row.tweenMediator = owner;
        } else {
            row.target = target;
            row.mediator = owner;
        }
        return row;
    }
    // The object's own origin in stage coordinates, the same space as board->destination(), so the
    // two can be compared directly.
    rt::Point stagePoint(const rt::DisplayObject& o) const { return o.localToGlobal({0, 0}); }

    std::shared_ptr<NoteLog> notes;
    std::shared_ptr<OpenSystemBoardMediator> board;
    std::shared_ptr<RightBottomMediator> bar;
    int called = 0;
};

// One presentation from end to end. After yes the clock goes 1000, 699, 1 and 340 ms, which stops
// at 1699 (nothing sent yet), 1700 (end actions) and 2040 (icon gone).
TEST_F(UnlockBoard, TheGmLinePresentsAFeatureAndFliesItsIconToTheMountButton) {
    send(PacketConst::GM_SEND_MESSAGE_S, std::string("open 2"));
    ASSERT_TRUE(board->isStage());
    EXPECT_EQ(board->bgType(), BoardFrame::Bare);
    EXPECT_FALSE(board->isMask());
    EXPECT_EQ(board->phase(), OpenSystemBoardMediator::Phase::Intro);
    ASSERT_TRUE(board->intro());
    EXPECT_EQ(board->intro()->parent(), board->viewComponent().get());
    EXPECT_DOUBLE_EQ(board->intro()->frameRate(), 4);
    EXPECT_FALSE(board->imgMc()->stage()) << "the picture waits for the intro";
    ASSERT_TRUE(board->entry());
    EXPECT_EQ(board->entry()->id, 2);
    EXPECT_EQ(board->gmRow.introduceID, 0) << "presented once";
    EXPECT_EQ(board->targetOwner(), "RightBottomMediator");
    EXPECT_EQ(board->flightTarget(), bar->growUpBtn) << "the mount button stands in the grow-up group";
    EXPECT_NE(board->picture()->url().find("openSystem/2.j"), std::string::npos);
    EXPECT_NE(board->icon()->url().find("map/icon/2.p"), std::string::npos);

    advance(2000);
    ASSERT_EQ(board->phase(), OpenSystemBoardMediator::Phase::Waiting);
    EXPECT_FALSE(board->intro()->parent());
    ASSERT_TRUE(board->imgMc()->parent());
    EXPECT_EQ(board->imgMc()->parent()->name(), "mc");
    EXPECT_EQ(board->icon()->x(), 253);
    EXPECT_EQ(board->icon()->y(), 36);
    EXPECT_NE(board->talkText()->text().find("晋升军衔"), std::string::npos);
    testsupport::writeStagePicture(*stage, std::string(GAME_BINARY_DIR) + "/unlock_board_800x480.png");

    // Beside yes: the tap hint, and the board stays.
    testsupport::tapAt(*stage, 20, 20);
    EXPECT_TRUE(GuideTipEffectUtil::instance().isRunning());
    EXPECT_TRUE(board->isStage());
    // SHOW_MAINUI goes out with yes, where the count becomes 1. A tap elsewhere must leave it at
    // 0, or the HUD would come back under a board that is still waiting.
    EXPECT_EQ(notes->count(EventConst::SHOW_MAINUI), 0u);
    advance(600);

    // Read before the tap, so the expected destination does not depend on what yes does to the
    // HUD.
    const rt::Point entry = stagePoint(*bar->growUpBtn);
    yes();
    EXPECT_FALSE(board->isStage());
    EXPECT_EQ(notes->count(EventConst::SHOW_MAINUI), 1u);
    EXPECT_EQ(board->phase(), OpenSystemBoardMediator::Phase::Flying);
    ASSERT_TRUE(board->icon()->parent());
    // The board has already left the stage at this point. The icon has to hang on a container of
    // the main screen to stay in view during its flight.
    EXPECT_EQ(board->icon()->parent(), main->interActiveContainer.get());
    EXPECT_DOUBLE_EQ(board->destination().x, entry.x - 23);
    EXPECT_DOUBLE_EQ(board->destination().y, entry.y);

    advance(1000);
    testsupport::writeStagePicture(*stage, std::string(GAME_BINARY_DIR) + "/unlock_flight_800x480.png");
    EXPECT_EQ(ends(), 0u);
    advance(699);
    EXPECT_EQ(ends(), 0u);
    advance(1);
    EXPECT_EQ(ends(), 1u) << "the menu bar opens its button while the icon arrives";
    // The body false asks for a run that is not silent, so a feature opened for the first time is
    // presented with its effect instead of just appearing.
    EXPECT_EQ(notes->bodiesAs<bool>(EventConst::SET_OPEN_LV), std::vector<bool>{false});
    ASSERT_TRUE(board->icon()->parent()) << "still flying";
    // 1700 + 340 = 2040 ms after yes. The extra 40 ms leave room for the frame on which the flight
    // is found to be over.
    advance(340);
    EXPECT_FALSE(board->icon()->parent());
    EXPECT_EQ(board->phase(), OpenSystemBoardMediator::Phase::Over);
}

TEST_F(UnlockBoard, EndActionsComeByOwner) {
    // One owner per case. afterYes is also the flag for a flight: 0 means that no target is found
    // and that the end actions must come within the tap itself, without any step of the clock.
    struct Case {
        const char* name;
        OpenLvRow row;
        int64_t afterYes;  // ms from yes to the end actions
        int64_t frame;     // the flight ends on the first frame after its end
    };
    const Case cases[] = {
        {"menu bar", flyingTo("techBtn", "RightBottomMediator"), 1700, 1},
        {"activity hall", flyingTo("challengeBtn", "TopMediator", false), 1800, 1},
        {"HUD", flyingTo("selfInfoComponent.forceValueMc", "MainUIMediator", false), 2000, 40},
        {"no control", OpenLvRow{}, 0, 0},
        {"screen without a view", flyingTo("menuTabBar.tab1", "GrenadeMediator"), 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        present(c.row);
        EXPECT_EQ(board->flightTarget() != nullptr, c.afterYes > 0);
        // Both totals carry over from the cases before, so each case checks for an increase of
        // exactly one.
        const size_t before = ends();
        const int calls = called;
        yes();
        if (c.afterYes > 0) {
            // Stops 1 ms short and then steps by `frame`. The menu bar goes 1699 + 1 = 1700. The
            // HUD case goes 1999 + 40 = 2039, because its end actions wait for the frame that
            // finishes the flight.
            advance(c.afterYes - 1);
            EXPECT_EQ(ends(), before);
            EXPECT_EQ(called, calls);
            advance(c.frame);
        }
        EXPECT_EQ(ends(), before + 1);
        EXPECT_EQ(called, calls + 1) << "the continuation runs once";
        // Shows that nothing fires a second time, and lets the icon of a flying case arrive before
        // the next case reuses the board.
        advance(1000);
        EXPECT_EQ(ends(), before + 1);
        EXPECT_EQ(called, calls + 1);
    }
}

// Three flights on one board. Each expected point is read before yes, and the 2500 ms after the
// first two let their flights finish, so that the next present() does not cut one short.
TEST_F(UnlockBoard, DestinationsByOwnerAndVisibility) {
    // The activity hall's controls: the HUD's all-activities button, 14 left.
    present(flyingTo("challengeBtn", "TopMediator", false));
    const rt::Point all = stagePoint(*hud()->activityAllBtn);
    yes();
    EXPECT_DOUBLE_EQ(board->destination().x, all.x - 14);
    EXPECT_DOUBLE_EQ(board->destination().y, all.y);
    advance(2500);

    // A hidden menu-bar button: where the bar will put it, 23 left.
    ASSERT_FALSE(bar->teamBtn->visible());
    present(flyingTo("teamBtn", "RightBottomMediator"));
    // A hidden button's present position says nothing about its later slot.
    // getTargetOpenPosition() answers in the coordinates of the button's parent, so the parent
    // converts the point to the stage.
    const rt::Point open = bar->teamBtn->parent()->localToGlobal(bar->getTargetOpenPosition(bar->teamBtn));
    yes();
    EXPECT_DOUBLE_EQ(board->destination().x, open.x - 23);
    EXPECT_DOUBLE_EQ(board->destination().y, open.y);
    advance(2500);

    // A visible HUD control: its own place.
    present(flyingTo("selfInfoComponent.forceValueMc", "MainUIMediator", false));
    ASSERT_TRUE(board->flightTarget());
    // Set by hand so that the case for a visible control is taken whatever state the HUD left it
    // in.
    board->flightTarget()->setVisible(true);
    const rt::Point force = stagePoint(*board->flightTarget());
    yes();
    EXPECT_DOUBLE_EQ(board->destination().x, force.x - 23);
    EXPECT_DOUBLE_EQ(board->destination().y, force.y);
}

TEST_F(UnlockBoard, ARowIsPresentedOncePerRun) {
    int steps = 0;
    send(EventConst::SELF_OPEN_LV, SelfOpenLvBody{7, [&] { ++steps; }});  // technology: introduction 1
    ASSERT_TRUE(board->isStage());
    // Index 7 belongs to row 10 of the table. The board works on the table's own row, not on a
    // copy, and zeroes its introduceID, which is what keeps the second send below from presenting
    // it again.
    EXPECT_EQ(GameConst::OPEN_LV_ARR[10].introduceID, 0);
    advance(2000);
    yes();
    advance(2000);
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(ends(), 1u);

    send(EventConst::SELF_OPEN_LV, SelfOpenLvBody{7, [&] { ++steps; }});
    EXPECT_FALSE(board->isStage());
    EXPECT_EQ(steps, 2) << "nothing left to present: the step goes on at once";
    // Two runs from two senders: the first false comes from the end actions of the presentation,
    // the second from the command itself, which had nothing to present.
    EXPECT_EQ(notes->bodiesAs<bool>(EventConst::SET_OPEN_LV), (std::vector<bool>{false, false}));
}

TEST_F(UnlockBoard, ANewPresentationDuringAFlightEndsTheOneBefore) {
    present(flyingTo("selfInfoComponent.forceValueMc", "MainUIMediator", false));  // ends with its flight
    yes();
    advance(1000);
    ASSERT_EQ(board->phase(), OpenSystemBoardMediator::Phase::Flying);
    int second = 0;
    // gmRow and backFun are overwritten while the first icon is still in the air. That `called`
    // still reaches 1 shows that the board no longer depends on backFun for a flight under way.
    board->gmRow = flyingTo("techBtn", "RightBottomMediator");
    board->introduces = {&board->gmRow};
    board->backFun = [&] { ++second; };
    send(EventConst::SHOW_UI, OpenSystemBoardMediator::showing());
    EXPECT_EQ(called, 1) << "the first continuation, at once";
    EXPECT_EQ(second, 0);
    EXPECT_EQ(ends(), 1u);
    advance(2000);
    yes();
    // The second row goes to the menu bar, so 1700 ms are enough. The first continuation must stay
    // at 1: it was settled when the second presentation began.
    advance(1700);
    EXPECT_EQ(called, 1);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(ends(), 2u);
}

TEST_F(UnlockBoard, AnEntryWithoutARowShowsTheBareBoardAndEndsAsUsual) {
    OpenLvRow row = flyingTo("mountBtn", "RightBottomMediator");
    // No entry has the number 99. Text and picture stay empty, but the row still has a target, so
    // the flight takes place and the end actions keep the menu bar's 1700 ms.
    row.introduceID = 99;
    present(row);
    EXPECT_FALSE(board->entry());
    EXPECT_EQ(board->talkText()->text(), "");
    EXPECT_EQ(board->picture()->url(), "");
    yes();
    advance(1700);
    EXPECT_EQ(ends(), 1u);
    EXPECT_EQ(called, 1);
}

TEST_F(UnlockBoard, ThePictureShowsHowMuchHasArrived) {
    send(PacketConst::GM_SEND_MESSAGE_S, std::string("open 1"));
    ASSERT_EQ(board->phase(), OpenSystemBoardMediator::Phase::Intro);
    const auto& yesBtn = *board->yesBtn();
    EXPECT_DOUBLE_EQ(board->percentText()->x(), yesBtn.x() + yesBtn.width() / 2);
    EXPECT_DOUBLE_EQ(board->percentText()->y(), yesBtn.y() - 130);
    EXPECT_EQ(board->picture()->parent(), board->imgMc().get());
    // The picture needs the lower child index. Above the yes button it would cover it once loaded.
    EXPECT_LT(board->imgMc()->getChildIndex(board->picture().get()),
              board->imgMc()->getChildIndex(board->yesBtn().get()));
    // The clock stands still in this test, and the loader's events are made by hand: 3700 of 10000
    // gives "37%", and COMPLETE clears the text.
    rt::ProgressEvent step(rt::ProgressEvent::PROGRESS, 3700, 10000);
    board->picture()->dispatchEvent(step);
    EXPECT_EQ(board->percentText()->text(), "37%");
    board->picture()->dispatchEvent(rt::Event::COMPLETE);
    EXPECT_EQ(board->percentText()->text(), "");

    struct Case {
        double loaded, total;
        const char* text;
    };
    // The percentage is cut, not rounded: 999 of 1000 is 99.9 and shows "99%", so "100%" appears
    // when all has arrived. A total of 0 gives an empty text instead of a division by zero.
    for (const Case c :
         {Case{0, 100, "0%"}, Case{1, 3, "33%"}, Case{999, 1000, "99%"}, Case{100, 100, "100%"}, Case{50, 0, ""}})
        EXPECT_EQ(OpenSystemBoardMediator::percent(c.loaded, c.total), c.text) << c.loaded << "/" << c.total;
}

}  // namespace
}  // namespace hud
