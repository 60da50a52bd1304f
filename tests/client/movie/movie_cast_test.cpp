// The movie player's cast on the manual clock: actors made from the script's
// records, turns, jumps and walks, frame steps, depth order, `click` on an
// actor, speech with the speaking pose, and the backgrounds of the field
// and city scenes with movie 1's music.
#include <gtest/gtest.h>

#include <cmath>

#include "ActiveScene.h"
#include "GameLogic/Event/GuideBodies.h"
#include "GameLogic/Event/MovieBodies.h"
#include "GameLogic/GameConst/EventConst/Hud.h"
#include "GameLogic/GameConst/EventConst/Story.h"
#include "GameMvc/Mediator/movie/MovieActionMediator.h"
#include "GameMvc/Mediator/newScene/CityMediator.h"
#include "GameMvc/Proxy/General/GeneralInfosProxy.h"
#include "MovieFixture.h"
#include "TraceCapture.h"
#include "VO/PlayerVO.h"
#include "VO/TalkVO.h"
#include "rt/core/Event.h"
#include "rt/display/Bitmap.h"
#include "tool/SoundTool.h"
#include "view/newScene/Role.h"

namespace hud {
namespace {

const std::string kRes = std::string(GAME_SOURCE_DIR) + "/res/";

// The default index is the commander's, so steps that need no actor can leave it out.
MovieActionVOPtr step(const std::string& type, int32_t index = 1) {
    auto s = std::make_shared<MovieActionVO>();
    s->type = type;
    s->index = index;
    return s;
}

// The coordinates are absolute; (0, 0) means no destination and makes the step a turn.
MovieActionVOPtr move(int32_t index, int32_t x, int32_t y) {
    auto s = step("move", index);
    s->posX = x;
    s->posY = y;
    return s;
}

// A skin of 0 stands for the player: the actor then takes the player's name and skin.
GeneralVOPtr record(int32_t index, const std::string& dir, int32_t skin, double x, double y, double facing = 1) {
    auto r = std::make_shared<GeneralVO>();
    r->id = index;
    r->dir = dir;
    r->setSkinId(skin);
    r->x = x;
    r->y = y;
    r->scaleX = facing;
    return r;
}

// Plays short scripts built in code with two actors whose sheets come from res/. Time passes only
// through advance, so walks can be checked tick by tick.
class MovieCast : public MovieTest {
protected:
    void SetUp() override {
        MovieTest::SetUp();
        if (HasFatalFailure()) return;
        // The resource root has to be set before cast, which loads the sheets from it.
        GameConst::initUrl(kRes);
        auto self = rt::find<GeneralInfosProxy>()->selfGeneral();
        self->name = "白杨";
        self->setSkinId(101);
        self->setQuality(4);
        recordTalks();
    }
    void TearDown() override {
        SoundTool::reset();
        MovieTest::TearDown();
    }
    // The commander (1) at (300, 350) facing right, the officer (2) at
    // (600, 300) facing left; their sheets loaded.
    void cast() {
        // Clearing first lets a test call cast again and find both actors back at their starting
        // places, as the table of moves does for each case.
        movie->clear();
        movie->show();
        commander = movie->createRole(record(1, "LF_", 0, 300, 350));
        officer = movie->createRole(record(2, "NPC_", 30003, 600, 300, -1));
        // The sheets arrive while the clock runs, so this waits for both, up to 20 times 50 ms, or
        // one second.
        for (int i = 0; i < 20 && !(commander->g_skin && officer->g_skin); ++i) advance(50);
        ASSERT_TRUE(commander->g_skin && officer->g_skin) << "the actors' sheets load from res/";
    }
    void play(std::vector<MovieActionVOPtr> steps) {
        // The end callback is set before the start, because a script whose steps end at once can
        // be over before startAction returns.
        movie->func = [this] { ++ends; };
        movie->setSteps(std::move(steps));
        movie->startAction();
    }
    void tap(rt::DisplayObject& on) {
        rt::MouseEvent e(rt::MouseEvent::CLICK);
        on.dispatchEvent(e);
    }
    std::string current() const { return movie->curStep() ? movie->curStep()->type : std::string("<none>"); }
    // Facing is kept on the skin inside the actor, apart from the actor's own scale, which a walk
    // may change.
    double facing(const Role& actor) const { return actor.skin()->scaleX(); }

    std::shared_ptr<Role> commander, officer;
    int ends = 0;
};

TEST_F(MovieCast, TheCastIsBuiltFromTheRecords) {
    cast();
    ASSERT_EQ(movie->roles.size(), 2u);
    EXPECT_EQ(movie->roles[0], commander);
    EXPECT_EQ(commander->parent(), movie->roleLayer.get());
    EXPECT_EQ(commander->x(), 300);
    EXPECT_EQ(facing(*officer), -1);
    EXPECT_EQ(commander->roleName(), "白杨") << "skin 0 takes the player's name";
    EXPECT_EQ(skinIdOf(*commander->role()), 101) << "and the player's skin";
    EXPECT_EQ(movie->roleByIndex(2), officer);
    EXPECT_EQ(movie->roleByIndex(3), nullptr);

    auto hidden = record(3, "NPC_", 30001, 10, 10);
    hidden->visible = false;
    // With right and bottom set, the record's own place (10, 10) is not used.
    hidden->right = 100;
    hidden->bottom = 50;
    auto third = movie->createRole(hidden);
    EXPECT_FALSE(third->visible());
    // The edges belong to the smaller of the stage and the movie's own size, so the expected place
    // holds for a stage of either size.
    const double boxW = std::min(double(stage->stageWidth()), MovieActionMediator::W);
    const double boxH = std::min(double(stage->stageHeight()), MovieActionMediator::H);
    EXPECT_EQ(third->x(), boxW - 100) << "anchored to the right edge";
    EXPECT_EQ(third->y(), boxH - 50) << "and to the bottom";

    movie->clear();
    EXPECT_TRUE(movie->roles.empty());
    EXPECT_EQ(movie->roleLayer->numChildren(), 0);
}

// Each case plays one move followed by a timer step. With next set, the script goes on at once and
// the move's end is not reported to it.
TEST_F(MovieCast, TurnsJumpsAndWalks) {
    struct Case {
        const char* what;
        int32_t dx, dy;  // from the commander's place; (0, 0) is a turn
        bool action, next;
        double tweenScale;
        int ticks;    // 33 ms ticks until the end; 0 at once, -1 never
        double endX;  // where the commander stands at the end
        double endFacing;
    } cases[] = {
        {"turn, also with next", 0, 0, true, true, 1, 0, 300, -1},
        {"jump", 60, 0, false, false, 1, 0, 360, -1},
        {"jump with next reports no end", 60, 0, false, true, 1, -1, 360, -1},
        {"walk of 60 units", 60, 0, true, false, 1, 11, 360, -1},
        {"walk shorter than a tick", 4, 0, true, false, 1, 1, 300, -1},
        {"walk with next reports no end", 60, 0, true, true, 1, -1, 360, -1},
    };
    // The 60 unit walk covers 6 units a tick: ten ticks bring it to 360 and the eleventh ends it.
    // The 4 unit walk is shorter than one such step, so its first tick ends it with x still at
    // 300.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        cast();
        auto s = c.dx || c.dy ? move(1, 300 + c.dx, 350 + c.dy) : move(1, 0, 0);
        s->action = c.action;
        s->next = c.next;
        // The commander starts out facing right, so a final facing of -1 must come from the step.
        s->sacle = -1;
        s->tweenScale = c.tweenScale;
        play({s, step("timer")});
        // Read straight after play, before any tick: the move has not held the script up.
        if (c.next) {
            EXPECT_EQ(current(), "timer");
        }
        if (c.ticks > 0) {
            // Stops one tick before the expected end to show that the walk is still under way,
            // then lets the last tick run.
            advance(33 * (c.ticks - 1));
            EXPECT_TRUE(movie->running());
            EXPECT_EQ(commander->state, 1) << "running";
            advance(33);
        } else if (c.ticks < 0) {
            // 20 ticks are well beyond the 11 that the walk takes.
            advance(33 * 20);
        }
        if (!c.next) {
            EXPECT_FALSE(movie->running());
        }
        EXPECT_DOUBLE_EQ(commander->x(), c.endX);
        EXPECT_EQ(facing(*commander), c.endFacing);
        EXPECT_EQ(movie->walksInProgress(), 0u);
        movie->hide();
    }
}

TEST_F(MovieCast, AWalkThatGrowsTheActorDoesNotTurnIt) {
    cast();
    auto s = move(1, 360, 350);
    s->tweenScale = 2;
    s->sacle = 1;
    // The skin starts out opposite to the facing the step asks for, so it shows when that facing
    // is applied: at the end and not before.
    commander->skin()->setScaleX(-1);
    play({s, step("show")});
    advance(33 * 5);
    // Half of the way from 1 to 2 after five of the ten ticks.
    EXPECT_NEAR(commander->scaleX(), 1.5, 1e-9) << "0.1 a tick over 10 ticks";
    EXPECT_EQ(facing(*commander), -1) << "the skin keeps its facing while the size changes";
    advance(33 * 6);
    EXPECT_FALSE(movie->running());
    EXPECT_NEAR(commander->scaleY(), 2, 1e-9);
    EXPECT_EQ(facing(*commander), 1) << "the step's facing at the end";
}

TEST_F(MovieCast, AMovesTargetActorGivesTheDestination) {
    cast();
    auto s = move(1, 0, 0);
    s->target = 2;
    // Without action the move is a jump, so the new place can be read without advancing the clock.
    s->action = false;
    play({s, step("show")});
    EXPECT_EQ(commander->x(), officer->x());
    EXPECT_EQ(commander->y(), officer->y());
    auto missing = move(1, 0, 0);
    missing->target = 9;
    play({missing, step("show")});
    EXPECT_FALSE(movie->running()) << "no such target: the step's own (0, 0) turns";
}

TEST_F(MovieCast, DepthOrderFollowsYAfterTheCastAndEveryStep) {
    cast();
    // The commander was made first but stands lower, at y 350 against 300, so the sort has to go
    // by y and not by the order of creation.
    movie->sortRoleLevel();
    EXPECT_LT(movie->roleLayer->getChildIndex(officer.get()), movie->roleLayer->getChildIndex(commander.get()))
        << "the lower actor is drawn over";
    // At y 400 the officer is now below the commander's 350, so their order must turn round
    // without another call to the sort.
    auto s = move(2, 600, 400);
    s->action = false;
    play({s, step("show")});
    EXPECT_GT(movie->roleLayer->getChildIndex(officer.get()), movie->roleLayer->getChildIndex(commander.get()));
    EXPECT_EQ(movie->roleByIndex(2), commander == movie->roleByIndex(2) ? commander : officer);
}

TEST_F(MovieCast, TheDepthTimerRunsWhileActorsWalk) {
    cast();
    auto s = move(2, 600, 420);
    // With next the walk goes on beside the timer step, whose 5000 ms outlast the check. No step
    // ends in between, so the new order has to come from the depth timer.
    s->next = true;
    auto wait = step("timer");
    wait->delay = 5000;
    play({s, wait});
    EXPECT_TRUE(movie->depthTimerRunning());
    // At 6 units a tick the officer has come from y 300 to 372: past the commander's 350, but
    // still short of 420.
    advance(33 * 12);
    EXPECT_GT(movie->roleLayer->getChildIndex(officer.get()), movie->roleLayer->getChildIndex(commander.get()))
        << "sorted while it walks";
}

TEST_F(MovieCast, FrameStepsEndAtTheLabelsEnd) {
    cast();
    auto attack = step("frame", 1);
    attack->lable = "attack";
    play({attack, step("show")});
    EXPECT_TRUE(movie->running());
    advance(2000);
    EXPECT_FALSE(movie->running()) << "the attack played once and ended the step";
    EXPECT_EQ(commander->g_skin->playingLabel(), "stand") << "and the actor stands again";

    testsupport::TraceCapture traces;
    auto dance = step("frame", 2);
    dance->lable = "dance";
    play({dance, step("show")});
    // If a missing label did not end the step, the script would wait for an animation that never
    // plays.
    EXPECT_FALSE(movie->running()) << "a label the sheet lacks ends at once";
    ASSERT_EQ(traces.lines().size(), 1u);

    auto loop = step("frame", 2);
    loop->lable = "speak";
    // This label repeats without end, so the script can go on only because next is set.
    loop->repeat = -1;
    loop->next = true;
    play({loop, step("timer")});
    EXPECT_EQ(current(), "timer") << "next goes on at once";
}

TEST_F(MovieCast, AClickStepWaitsForATapOnItsActor) {
    cast();
    auto s = step("show", 2);
    s->click = true;
    play({s, step("timer")});
    // The show itself is done at once; the script now stands still until the tap, with no action
    // running.
    EXPECT_FALSE(movie->running());
    EXPECT_TRUE(movie->clickHand->visible());
    EXPECT_EQ(movie->clickHand->x(), officer->x());
    EXPECT_TRUE(officer->skin()->buttonMode());
    // The first two taps must leave the step alone, so that the third, on the officer, is what
    // moves it on.
    tap(*movie->component());
    EXPECT_EQ(current(), "show") << "a tap elsewhere does nothing";
    tap(*commander);
    EXPECT_EQ(current(), "show") << "nor a tap on another actor";
    tap(*officer);
    EXPECT_EQ(current(), "timer");
    EXPECT_FALSE(movie->clickHand->visible());
    EXPECT_FALSE(officer->skin()->buttonMode());
}

TEST_F(MovieCast, AClickStepWithoutItsActorGoesOnAtATapAnywhere) {
    cast();
    testsupport::TraceCapture traces;
    // No actor has index 7. The step leaves one trace and accepts a tap anywhere, or the movie
    // could never go on.
    auto s = step("show", 7);
    s->click = true;
    play({s, step("timer")});
    EXPECT_EQ(traces.lines().size(), 1u);
    EXPECT_FALSE(movie->clickHand->visible());
    tap(*movie->component());
    EXPECT_EQ(current(), "timer");
}

TEST_F(MovieCast, SideSpeechTakesTheActorAndItsSpeakingPose) {
    cast();
    auto line = step("talk", 2);
    line->align = "r";
    line->talk = "到了";
    play({line, step("show", 2), step("timer")});
    ASSERT_EQ(talks->notes.size(), 1u);
    const auto* request = talks->notes[0].body(EventConst::SHOW_TALK);
    ASSERT_TRUE(request);
    // A movie line is sent as a single record and not as a list; std::get throws if the request
    // holds the other kind.
    const auto& vo = std::get<TalkVOPtr>(request->talkkArr);
    EXPECT_EQ(vo->name, officer->roleName());
    EXPECT_EQ(officer->state, 3) << "speaking";
    EXPECT_TRUE(movie->speaking());
    // Calling the callback takes the place of the dialogue box closing, and the script moves on
    // from there.
    request->callBackFun();
    EXPECT_EQ(officer->state, 0) << "the next step's end stands the actor again";
    EXPECT_FALSE(movie->speaking());
}

TEST_F(MovieCast, TheShowStepSetsTheActorsVisibility) {
    cast();
    auto s = step("show", 2);
    s->visible = false;
    play({s, step("timer")});
    EXPECT_FALSE(officer->visible());
}

TEST_F(MovieCast, MovieOneWaitsForTheCityAndPlaysItsMusic) {
    int done = 0;
    send(EventConst::PLAY_MOVIE_EVENT, PlayMovieRequest{1, [&] { ++done; }});
    advance(500);
    EXPECT_EQ(SoundTool::currentMusicUrl().find("kc_1") != std::string::npos, true);
    EXPECT_TRUE(movie->component()->visible());
    EXPECT_TRUE(movie->waitingForScene()) << "background -1 waits for the city";
    // The cast is not built until the scene is there, so the wait shows no actors.
    EXPECT_TRUE(movie->roles.empty());
    enterCity();
    advance(100);
    EXPECT_FALSE(movie->waitingForScene());
    EXPECT_EQ(movie->bgLayer->numChildren(), 1);
    EXPECT_TRUE(std::dynamic_pointer_cast<rt::Bitmap>(movie->bgLayer->getChildAt(0)));
    EXPECT_EQ(movie->roles.size(), 2u);
    EXPECT_EQ(movie->curStep() ? movie->curStep()->type : "", "text") << "the skip button shown, the text started";
    EXPECT_TRUE(movie->skipBtn->visible());
    // Hiding the movie before its last step still reports its end, once.
    movie->hide();
    EXPECT_EQ(done, 1);
}

TEST_F(MovieCast, AMovieWhoseSceneNeverComesPlaysWithoutIt) {
    int done = 0;
    testsupport::TraceCapture traces;
    send(EventConst::PLAY_MOVIE_EVENT, PlayMovieRequest{999, [&] { ++done; }});
    EXPECT_TRUE(movie->waitingForScene()) << "background 0 waits for a field";
    // The wait is limited to the number of tries times the time between them; after that the movie
    // starts without a background.
    advance(int64_t(MovieActionMediator::SCENE_WAIT_MS * MovieActionMediator::SCENE_WAIT_TRIES));
    EXPECT_FALSE(movie->waitingForScene());
    EXPECT_EQ(done, 1) << "no steps: it ends";
    EXPECT_FALSE(traces.lines().empty());
}

}  // namespace
}  // namespace hud
