// The tutorial's hooks of the scene base, alike in the city and the field:
// walks and their reports, the camera move's duration, figures added (their
// sheet paths), removed, animated (the label-end report, also for a figure
// whose sheet arrives later), blackened, made a tap target, shown and
// talking; and the scene the tutorial addresses.
#include "GameLogic/Event/HudBodies.h"
#include "GameLogic/GameConst/EventConst/Hud.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameMvc/Mediator/StudyMediator.h"
#include "GameMvc/Mediator/newScene/fb/FbSceneMediator.h"
#include "ScenesFixture.h"
#include "StageInput.h"
#include "VO/GeneralVO.h"
#include "rt/tween/Tween.h"
#include "tool/SceneTool.h"
#include "tool/bitmap/BitmapClipCacher.h"
#include "view/newScene/TalkComponent.h"

namespace scenestest {
namespace {

// Runs the tutorial hooks through the scene base, once on the city and once on the field, with the
// bool parameter picking the scene. A case enters the scene, calls a hook, advances the clock and
// then counts the notifications in the recorder, where "STEP_OVER" is the report of a finished
// step. The counts add up within a case unless the recorder is cleared, so later expectations
// include earlier reports. Figures load their sheets asynchronously, and cases that need the
// pictures must settle first.
class GuideHooks : public ScenesTest, public ::testing::WithParamInterface<bool> {
protected:
    // The city or the field, as the case asks.
    BaseSceneMediator& scene() {
        if (GetParam()) return *field;
        return *city;
    }
    void enter() {
        if (GetParam()) enterField();
        else enterCity();
    }
    // Pumps the runtime and moves the clock until the clip cacher has neither running nor queued
    // work. The bound of 3000 rounds, 60 seconds of test time, keeps a sheet that does not load
    // from hanging the run; the assertions after it then fail instead.
    static void settle() {
        auto& cacher = BitmapClipCacher::instance();
        for (int i = 0; i < 3000 && (cacher.busy() || cacher.queued() > 0); ++i) {
            rt::Runtime::get().pump();
            advance(20);
        }
    }
    size_t count(const char* name) const { return recorder->named(name).size(); }
    // A tutorial figure of the scout's sheet.
    std::shared_ptr<Role> scout(const std::string& index = "guideScout", int x = 700, int y = 400) {
        // The index is the name by which the hooks find the figure later, so two figures in one
        // case need different ones.
        auto record = std::make_shared<GeneralVO>();
        record->index = index;
        return scene().addRoleToScene(record, "NPC_20006", x, y);
    }
    // Dispatches the click straight to the figure, past the stage's hit test, so neither the
    // camera position nor a loaded sheet matters.
    static void tapFigure(Role& figure) {
        rt::MouseEvent tap(rt::MouseEvent::CLICK);
        figure.dispatchEvent(tap);
    }
    // State 1 is walking. The clock moves one scene step at a time, and the limit ends the loop
    // for an actor that does not arrive; one that already stands returns at once.
    void walkUntilStill(const std::shared_ptr<Role>& actor, int limit = 400) {
        for (int i = 0; i < limit && actor->state == 1; ++i) advance(BaseSceneMediator::TIME_DELAY);
    }
};

TEST_P(GuideHooks, TheCameraMovesAt150PixelsASecondForAtMostThreeSeconds) {
    struct Case {
        int to;
        double seconds;
    };
    // The time is the distance divided by 150, cut at 3 seconds: 300 takes 2, 600 would take 4 and
    // 1200 would take 8, so both get 3, and -150 takes 1 because the direction does not count.
    for (const Case& c : {Case{300, 2}, Case{600, 3}, Case{1200, 3}, Case{-150, 1}}) {
        SCOPED_TRACE(c.to);
        enter();
        // Each case starts from scroll position 0, so the target is also the distance.
        scene().cameraContainer()->setScrollRect(rt::Rect{0, 0, STAGE_WIDTH, 480});
        scene().moveScreen(c.to);
        ASSERT_TRUE(scene().cameraTween().active());
        advance(c.seconds * 500);
        EXPECT_NEAR(scene().scrollRect().x, c.to / 2.0, 6) << "linear: half way at half the time";
        // Stops 40 ms before the end, where the tween must still run; the next 80 ms carry it 40
        // ms past the end.
        advance(c.seconds * 500 - 40);
        EXPECT_TRUE(scene().cameraTween().active());
        advance(80);
        EXPECT_FALSE(scene().cameraTween().active());
        EXPECT_EQ(scene().scrollRect().x, c.to) << "not held to the picture";
    }
    EXPECT_EQ(count("STEP_OVER"), 0u) << "a camera move reports nothing";
}

TEST_P(GuideHooks, WalksReportTheirArrivalAndWalksThatCannotStartSayNothing) {
    enter();
    auto own = scene().myRole;
    ASSERT_TRUE(own);
    // Within one step of the own role: at once.
    scene().moveRoleByIndex("", int(own->x()) + 2, int(own->y()), true);
    EXPECT_EQ(count("HIDE_MASK"), 1u);
    EXPECT_EQ(count("STEP_OVER"), 1u);
    // Outside the walk mask: nothing starts, nothing is sent.
    scene().moveRoleByIndex("", int(own->x()), 100, true);
    EXPECT_EQ(own->state, 0);
    advance(500);
    EXPECT_EQ(count("HIDE_MASK"), 1u);
    // A figure walks without the camera; without auto only "HIDE_MASK".
    auto figure = scout("guideScout", 700, 400);
    // Remembered so that the figure's walk can be shown to leave the camera alone and the own
    // role's walk to move it.
    const double camera = scene().scrollRect().x;
    scene().moveRoleByIndex("guideScout", 900, 420, false);
    EXPECT_EQ(figure->state, 1);
    walkUntilStill(figure);
    EXPECT_EQ(figure->x(), 900);
    EXPECT_EQ(count("HIDE_MASK"), 2u);
    EXPECT_EQ(count("STEP_OVER"), 1u);
    EXPECT_EQ(scene().scrollRect().x, camera);
    // The own role takes the camera along.
    scene().moveRoleByIndex("", 1200, 400, true);
    walkUntilStill(own);
    EXPECT_EQ(count("STEP_OVER"), 2u);
    EXPECT_GT(scene().scrollRect().x, camera);
}

// The record's visible, isGlow and scaleX values are taken over when the figure is added. The
// mirroring lands on the skin inside the figure.
TEST_P(GuideHooks, AddedFiguresStandInTheRolesListAtSceneCoordinates) {
    enter();
    auto record = std::make_shared<GeneralVO>();
    record->index = "guideJeep";
    record->visible = false;
    record->isGlow = false;
    record->scaleX = -1;
    // Taken before the call, because an added figure must join the general list of roles without
    // entering the lists of players or NPCs.
    const size_t players = scene().players.size(), npcs = scene().npcs.size();
    auto jeep = scene().addRoleToScene(record, "guide_Jeep", 640, 410);
    ASSERT_TRUE(jeep);
    EXPECT_EQ(jeep->position(), (rt::Point{640, 410})) << "no 0.74 scaling";
    EXPECT_FALSE(jeep->visible());
    EXPECT_FALSE(jeep->isGlow);
    EXPECT_EQ(jeep->skin()->scaleX(), -1);
    EXPECT_EQ(jeep->url(), GameConst::SWF_URL + "guide/guide_jeep") << "lower-cased under the sheet root";
    EXPECT_EQ(jeep->aStar->maxTry(), BaseSceneMediator::PATH_TRIES);
    EXPECT_EQ(jeep->hitTestZone, scene().hotZone());
    EXPECT_NE(std::find(scene().roles.begin(), scene().roles.end(), jeep), scene().roles.end());
    EXPECT_EQ(scene().players.size(), players);
    EXPECT_EQ(scene().npcs.size(), npcs);
    EXPECT_EQ(scene().getRoleByIndex("guideJeep"), jeep);

    // An unknown index is ignored and leaves the other figures in place.
    scene().removeRoleFromScene("nobody");
    EXPECT_TRUE(jeep->parent());
    // Removal has to take the figure off the display, mark it removed and drop it from the list;
    // one left in the list could still be found by its index.
    scene().removeRoleFromScene("guideJeep");
    EXPECT_FALSE(jeep->parent());
    EXPECT_TRUE(jeep->removed());
    EXPECT_EQ(std::find(scene().roles.begin(), scene().roles.end(), jeep), scene().roles.end());
}

// The prefix at the start of the name decides: "guideNPC_7" goes to the guide folder although it
// contains NPC. An "NPC_" name is also lower-cased, an "ms_" name takes its trailing number as a
// folder, and a name without a known prefix stays as it is.
TEST(GuideFigurePath, NamesTakeTheirFolders) {
    struct Case {
        const char* name;
        const char* path;
    };
    for (const Case& c :
         {Case{"guide_Jeep", "guide/guide_Jeep"}, Case{"NPC_20006", "npc/npc_20006"},
          Case{"ms_Tank_3", "mount/3/ms_Tank_3"}, Case{"guideNPC_7", "guide/guideNPC_7"}, Case{"LF_2", "LF_2"}})
        EXPECT_EQ(SceneTool::guideFigurePath(c.name), c.path) << c.name;
}

TEST_P(GuideHooks, AnAnimationReportsItsFirstLabelEndOnlyWhenListenedFor) {
    enter();
    auto figure = scout();
    settle();
    ASSERT_TRUE(figure->g_skin);
    ASSERT_TRUE(figure->g_skin->hasLabel("stand"));
    // The arguments after the label are the number of plays, the frame rate and whether the end is
    // to be reported. The first call does not listen, so three seconds of playing send nothing.
    scene().rolePlayFrame("guideScout", "stand", 2, 12, false);
    advance(3000);
    EXPECT_EQ(count("STEP_OVER"), 0u);
    // With -1 the label keeps repeating, which gives it several ends within the five seconds below
    // and shows that the listener fires once.
    scene().rolePlayFrame("guideScout", "stand", -1, 12, true);
    EXPECT_EQ(figure->g_skin->frameRate(), 12);
    EXPECT_EQ(figure->g_skin->playingLabel(), "stand");
    advance(5000);
    EXPECT_EQ(count("STEP_OVER"), 1u) << "one report, however often the label ends";
}

TEST_P(GuideHooks, AFigureWhoseSheetHasNotArrivedPlaysWhenItDoes) {
    enter();
    auto figure = scout();
    ASSERT_FALSE(figure->g_skin) << "the sheet is still loading";
    scene().rolePlayFrame("guideScout", "stand", 1, 12, true);
    // The request is held by the scene until the figure has its clip, together with its wish for a
    // report.
    EXPECT_EQ(scene().waitingPlays(), 1u);
    settle();
    // One further scene step, in which the scene can find the arrived sheet and start the held
    // animation.
    advance(BaseSceneMediator::TIME_DELAY);
    ASSERT_TRUE(figure->g_skin);
    EXPECT_EQ(scene().waitingPlays(), 0u);
    advance(3000);
    EXPECT_EQ(count("STEP_OVER"), 1u);
    // A figure that goes first takes its waiting animation with it.
    auto other = scout("late");
    scene().rolePlayFrame("late", "stand", 1, 12, true);
    scene().removeRoleFromScene("late");
    advance(BaseSceneMediator::TIME_DELAY);
    EXPECT_EQ(scene().waitingPlays(), 0u);
}

TEST_P(GuideHooks, ATapTargetWalksTheOwnRoleBesideItOnceAndReportsAfterTheBar) {
    struct Case {
        int delay, offsetX, offsetY;
        double dx, dy;
    };
    // With both offsets zero the own role stops 120 to the left and 10 below the figure, at (780,
    // 390). Other offsets are added as given, so 60 and -20 lead to (960, 360).
    for (const Case& c : {Case{0, 0, 0, -120, 10}, Case{2000, 60, -20, 60, -20}}) {
        SCOPED_TRACE(c.delay);
        enter();
        recorder->clear();
        auto figure = scout("guideScout", 900, 380);
        EXPECT_FALSE(scene().sceneRoleAddClick("", c.delay, c.offsetX, c.offsetY)) << "the own role is no target";
        ASSERT_EQ(scene().sceneRoleAddClick("guideScout", c.delay, c.offsetX, c.offsetY), figure);
        EXPECT_TRUE(figure->buttonMode());
        tapFigure(*figure);
        // The first tap already ends the figure's life as a button, before the walk is over.
        EXPECT_FALSE(figure->buttonMode());
        auto own = scene().myRole;
        EXPECT_EQ(own->walkTarget(), (rt::Point{900 + c.dx, 380 + c.dy}));
        walkUntilStill(own);
        if (c.delay <= 0) {
            EXPECT_EQ(count("STEP_OVER"), 1u);
            EXPECT_EQ(count("START_PROGRESS"), 0u);
        } else {
            // With a delay the arrival only asks for a progress bar; the step is not finished
            // until the bar runs its end function.
            EXPECT_EQ(count("STEP_OVER"), 0u);
            const auto bars = recorder->named("START_PROGRESS");
            ASSERT_EQ(bars.size(), 1u);
            const auto* bar = bars[0]->body(EventConst::START_PROGRESS);
            ASSERT_TRUE(bar && bar->endFun);
            EXPECT_EQ(bar->time, 2000u);
            // Calls the end function by hand in place of a bar that has run its 2000 ms.
            bar->endFun();
            EXPECT_EQ(count("STEP_OVER"), 1u);
        }
        // A second tap does nothing more.
        tapFigure(*figure);
        walkUntilStill(own);
        EXPECT_EQ(count("STEP_OVER"), 1u);
    }
}

TEST_P(GuideHooks, VisibilityTalkAndTheBlackState) {
    enter();
    auto figure = scout();
    scene().sceneRoleVisible("guideScout", false);
    EXPECT_FALSE(figure->visible());
    scene().sceneRoleVisible("guideScout", true);
    EXPECT_TRUE(figure->visible());
    scene().sceneRoleTalk("guideScout", "跟我来!");
    ASSERT_TRUE(figure->talkComponent());
    EXPECT_TRUE(figure->talkComponent()->parent());
    scene().sceneRoleTalk("guideScout", "");
    // An empty text takes the bubble down; whether the component itself is kept does not matter
    // here.
    EXPECT_FALSE(figure->talkComponent() && figure->talkComponent()->parent());
    scene().blackMyRole();
    EXPECT_GT(scene().myRole->blackEndTime(), 0);
}

// The parameter becomes the suffix of the test name, so a failure names the scene it happened in.
INSTANTIATE_TEST_SUITE_P(CityAndField, GuideHooks, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Field" : "City"; });

// Neither scene has been entered at first, so the registered room answers. The pointers are cast
// to the hook interface because that is the type in which the current scene is handed out.
TEST_F(ScenesTest, TheTutorialAddressesTheActiveCityElseTheFieldElseTheRoom) {
    auto room = std::make_shared<FbSceneMediator>();
    rt::Facade::getInstance().registerMediator(room);
    EXPECT_EQ(StudyMediator::currentScene(), std::static_pointer_cast<SceneGuideHooks>(room));
    enterField();
    EXPECT_EQ(StudyMediator::currentScene(), std::static_pointer_cast<SceneGuideHooks>(field));
    enterCity();
    field->clear();
    EXPECT_EQ(StudyMediator::currentScene(), std::static_pointer_cast<SceneGuideHooks>(city));
    // The room takes the switches; 0 takes its result clip away.
    room->setFightResult(1, false);
    room->resultMcVisible(0);
    EXPECT_FALSE(room->fightResult());
    // The room returns no figure for a tap target, so a caller must be ready for an empty pointer.
    EXPECT_FALSE(room->sceneRoleAddClick("x", 0, 0, 0));
}

}  // namespace
}  // namespace scenestest
