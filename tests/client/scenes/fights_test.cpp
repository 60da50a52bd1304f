// The field's fights (the walk-in trigger, the line-up and its camera
// glide, the seat points and the request, the bound of the line-up, the
// outcomes on the field), its formation halos and the formation reply that
// moves them, and its treasure boxes.
#include <cmath>

#include "GameLogic/Event/HudBodies.h"
#include "GameLogic/Event/TeamBodies.h"
#include "GameLogic/GameConst/EventConst.h"
#include "GameLogic/GameConst/EventConst/Hud.h"
#include "GameLogic/GameConst/PacketConst.h"
#include "GameLogic/GameConst/packet_ops/Generals.h"
#include "GameMvc/Command/FightCommand/Net/R_FormationInfoCmd.h"
#include "GameMvc/Command/FightCommand/Net/R_QuitFightCmd.h"
#include "GameMvc/Command/FightCommand/Net/S_StartFightCmd.h"
#include "GameMvc/Command/newSceneCommand/Net/R_AddTreasureCmd.h"
#include "GameMvc/Command/newSceneCommand/Net/R_RemoveTreasureCmd.h"
#include "GameMvc/Mediator/StudyCalls.h"
#include "GameMvc/Mediator/StudyMediator.h"
#include "GameMvc/Mediator/department/hometown/HometownFormationMediator.h"
#include "GameMvc/Mediator/fight/ForamtionMediator.h"
#include "GameMvc/Proxy/department/FormationProxy.h"
#include "GameMvc/Proxy/fight/AutoFightProxy.h"
#include "GameMvc/Proxy/guide/TaskGuideProxy.h"
#include "GameMvc/Proxy/newScene/SceneTreasureProxy.h"
#include "NoteRecorder.h"
#include "ScenesFixture.h"
#include "TraceCapture.h"
#include "VO/GeneralVO.h"
#include "VO/PlayerVO.h"
#include "rt/assets/AssetQueue.h"
#include "rt/core/Runtime.h"
#include "rt/display/MovieClip.h"
#include "rt/display/Shape.h"
#include "rt/io/Files.h"
#include "rt/skin/SkinLibrary.h"
#include "rt/skin/SkinRegistry.h"
#include "rt/text/TextField.h"
#include "rt/tween/Tween.h"
#include "tool/PointTool.h"
#include "view/fight/TopBarComponent.h"
#include "view/newScene/AiRole.h"
#include "view/newScene/GoArrowScript.h"
#include "view/newScene/HaloCell.h"
#include "view/newScene/TreasureComponent.h"
#include "xmlUtils/GeneralXmlUtild.h"
#include "xmlUtils/InfoXmlUtild.h"

namespace scenestest {
namespace {

// The fixtures build on one another: a field with two monster groups, then halos on it, then the
// formation reply, then the seat drag; the treasure tests branch off from the first. A test places
// the own role, moves the clock in scene ticks and feeds in server replies. It then reads the
// outcome from the field, from the recorded notifications and from the requests written to the
// socket. Set-up empties the recorder, so the counts start at zero for the test. Positions are
// worked out from the seat tables of PointTool relative to the own role, so a change to those
// tables or to monsterRange moves many expected values.
const std::string kRes = std::string(GAME_SOURCE_DIR) + "/res/";
constexpr double OWN_SEAT_X = 118, OWN_SEAT_Y = 38;           // PointTool::L_Points[4]
// The front column stands at 237 in the seat table, 119 ahead of the own seat at 118. With the own
// role at 656 that column is at 775, which is 150 short of the group's first figure at 925.
constexpr double TRIGGER_X = 925 - 150 - (237 - OWN_SEAT_X);  // group 0, monsterRange 150: 656

// A monster of the given group. The groupIndex is the number the fight request carries to the
// server; it is independent of the group's place in the field's list, which curGroupId() counts
// from 0.
GeneralVOPtr member(int32_t group, int32_t index, uint32_t seat) {
    auto g = GeneralXmlUtild::createGeneralSimplifyById(10102);
    g->groupID = group;
    g->groupIndex = index;
    g->seatID = seat;
    g->forceValue = 900;
    return g;
}

// A field with three monsters: two in the first group (index 11) and one in the second (index 12),
// with the commander on seat index 4. Cases that need a fresh field call TearDown() and SetUp()
// themselves.
class FieldFights : public ScenesTest {
protected:
    // The range and the commander's seat are set before the field is entered and the monsters
    // placed, so the first fight point comes out at 925 - 150 = 775. The last two lines drop the
    // requests and notes of the set-up itself; without them the tests that expect exactly one
    // request would count too many.
    void SetUp() override {
        ScenesTest::SetUp();
        bindSceneCommands();
        bind<S_StartFightCmd>(PacketConst::START_FIGHT_S);
        bind<R_QuitFightCmd>(PacketConst::QUIT_FIGHT_R);
        bind<R_AddTreasureCmd>(PacketConst::TREASURE_ADD_R);
        bind<R_RemoveTreasureCmd>(PacketConst::TREASURE_OPEN_R);
        rt::Facade::getInstance().registerProxy(treasures = std::make_shared<SceneTreasureProxy>());
        PointTool::monsterRange = 150;
        generals->selfGeneral()->seatID = 4;
        enterField();
        field->initMonster({{member(1, 11, 0), member(1, 11, 4)}, {member(2, 12, 1)}});
        requests();
        recorder->clear();
    }
    // Tweens and monsterRange are static and outlive the fixture. Running tweens are killed while
    // the field still exists, and the range is set to 222 so that the 150 used here does not reach
    // other tests.
    void TearDown() override {
        rt::Tween::killAll();
        PointTool::monsterRange = 222;
        ScenesTest::TearDown();
    }
    // One scene tick with the tweens.
    static void tick(int n = 1) {
        // The clock moves first and the tweens after it, so a camera glide is brought up to the
        // time the scene has just reached.
        for (int i = 0; i < n; ++i) {
            advance(BaseSceneMediator::TIME_DELAY);
            rt::Tween::update();
        }
    }
    // Ticks until the condition holds (bounded); false when it never did.
    template <class F>
    static bool tickUntil(F done, int limit = 1000) {
        // The condition is tested before the first tick, so one that already holds costs no time.
        // After the last tick it is tested once more, so a change made by tick number limit still
        // counts.
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            tick();
        }
        return done();
    }
    // Places the own role without a walk. The state is set to -1, neither the standing 0 nor the
    // walking 1, so that stand() does not start from what the role was doing before.
    void standAt(double x, double y) {
        field->myRole->setPosition(x, y);
        field->myRole->state = -1;
        field->myRole->stand();
    }
    // Left edge of the visible part of the field. Subtracting it from a field position gives the
    // screen position.
    double cameraX() const { return field->scrollRect().x; }
    // The id must not belong to a follower already on the field: addMyHero() adds no second one,
    // and the last entry returned here would then be some other actor.
    std::shared_ptr<AiRole> follower(int32_t id, uint32_t seat) {
        auto g = GeneralXmlUtild::createGeneralSimplifyById(10102);
        g->id = id;
        g->seatID = seat;
        field->addMyHero(g);
        return field->heros.back();
    }
    // Walks right from (x, 341) until the field lines up.
    void walkIntoGroup(double fromX) {
        // The walk goes 200 to the right, so from 600 it leads to 800, well past the trigger line
        // at 656. A failed assertion leaves this helper but not the test that called it.
        standAt(fromX, 341);
        field->myRole->readyMove(fromX + 200, 341, true);
        ASSERT_TRUE(tickUntil([&] { return field->ready; }));
    }

    std::shared_ptr<SceneTreasureProxy> treasures;
};

TEST_F(FieldFights, WalkingRightTheFrontColumnTriggersAtMonsterRangeBeforeTheGroup) {
    ASSERT_TRUE(field->curFightPoint());
    EXPECT_EQ(field->curFightPoint()->x, 925 - 150);
    EXPECT_EQ(field->curFightPoint()->y, 303);

    standAt(600, 341);
    field->myRole->readyMove(800, 341, true);
    double before = 0;
    // The position is noted as long as the field is not ready, so before ends as the last one
    // without a line-up. Together with the position after the loop it encloses the trigger line:
    // before < 656 <= x < 656 + speed.
    ASSERT_TRUE(tickUntil([&] {
        if (!field->ready) before = field->myRole->x();
        return field->ready;
    }));
    EXPECT_LT(before, TRIGGER_X) << "no line-up before the line";
    EXPECT_GE(field->myRole->x(), TRIGGER_X);
    EXPECT_LT(field->myRole->x(), TRIGGER_X + field->myRole->speed) << "the first tick past the line";
    EXPECT_EQ(field->fightGate(), field->monsterGroups()[0].front());
    EXPECT_EQ(recorder->named("READY_TO_FIHGT").size(), 1u);
    // The keys are locked from the line-up on, so the player cannot walk out of it.
    EXPECT_FALSE(field->allowKeyBoard());

    // Facing left past the line: nothing.
    FieldFights::TearDown();
    // The first half left the field in its line-up, so the second half needs a new one. This
    // second set-up is taken down by the test framework as usual.
    SetUp();
    standAt(720, 341);
    // At 720 the front column would reach 839, beyond the 775 of the fight point, so the position
    // alone would trigger. What keeps the field quiet is the direction of the walk.
    field->myRole->readyMove(680, 341, true);
    tick(20);
    EXPECT_FALSE(field->ready);
}

TEST_F(FieldFights, TheLineUpGlidesTheCameraAt150PixelsASecondThenAsksForTheFight) {
    walkIntoGroup(600);
    const double x = field->myRole->x(), y = field->myRole->y();
    const double from = cameraX();
    // The camera aims at the middle between the two front lines. For x = 656 the own front column
    // is at 775 and half the range leads to 850; less half of the 800 wide view this gives 450. A
    // camera centred on the role, at x - 400, has 194 to glide, about 1.3 s at 150 a second.
    const double target = x - OWN_SEAT_X + 237 + (150 >> 1) - 400;
    const double seconds = std::abs(target - from) / FieldMediator::GLIDE_SPEED;
    EXPECT_FALSE(field->tweenComplete());
    EXPECT_TRUE(field->myRole->readyFight);

    // Half of the glide's time in whole ticks, so the camera must be strictly between its start
    // and its target.
    tick(int(seconds * 1000 / 2 / BaseSceneMediator::TIME_DELAY));
    EXPECT_GT(cameraX(), from);
    EXPECT_LT(cameraX(), target);
    EXPECT_TRUE(recorder->named("FIGHT_POINT").empty()) << "the fight waits for the glide";

    ASSERT_TRUE(tickUntil([&] { return field->sceneInFight(); }));
    EXPECT_DOUBLE_EQ(cameraX(), target);
    EXPECT_FALSE(field->ready);

    // The seat points: the own side from the own role's seat, the other
    // from the group's first figure, both in screen coordinates.
    const auto points = recorder->named("FIGHT_POINT");
    ASSERT_EQ(points.size(), 1u);
    const FightPoints* p = points[0]->body(EventConst::FIGHT_POINT);
    ASSERT_TRUE(p);
    ASSERT_EQ(p->leftPointArr.size(), 9u);
    ASSERT_EQ(p->rightPointArr.size(), 9u);
    for (size_t s = 0; s < 9; ++s) {
        // Screen position is field position less the camera. With x = 656 and the camera at 450
        // the own role appears at 206 and the group's first figure at 475; the other seats are
        // offsets from these two. The vertical values carry no camera term.
        EXPECT_DOUBLE_EQ(p->leftPointArr[s].x, x - target - OWN_SEAT_X + PointTool::L_Points[s].x) << s;
        EXPECT_DOUBLE_EQ(p->leftPointArr[s].y, y - OWN_SEAT_Y + PointTool::L_Points[s].y) << s;
        EXPECT_DOUBLE_EQ(p->rightPointArr[s].x, 925 - target + PointTool::R_Points[s].x) << s;
        EXPECT_DOUBLE_EQ(p->rightPointArr[s].y, 303 + PointTool::R_Points[s].y) << s;
    }
    EXPECT_EQ(p->leftPointArr[4].x, x - target) << "the own role's seat is where it stands";
    const auto order = recorder->order();
    // The seat points go out before the request is made, so the places of both sides are known by
    // the time the fight is asked for.
    EXPECT_LT(std::find(order.begin(), order.end(), "FIGHT_POINT"), std::find(order.begin(), order.end(), "FIGHT_S"));
    const auto sent = requests();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].op, 514);
    // The group index 11 as a 32-bit value with the low byte first. The group's place in the list
    // would have been 0.
    EXPECT_EQ(sent[0].body, (nettest::Bytes{11, 0, 0, 0})) << "the group index";
    EXPECT_EQ(fights->currentGate, field->monsterGroups()[0].front());
}

// The line-up waits for its followers, and one that never arrives would hold the fight for ever.
// After LINE_UP_LIMIT_MS the field puts it on its seat and goes on; the follower's AiState goes
// from 5 during the approach to 7 once placed.
TEST_F(FieldFights, AFollowerThatCannotReachItsSeatHoldsTheFightOnlyUntilTheBound) {
    auto stuck = follower(2001, 7);
    stuck->speed = 0;  // never arrives anywhere
    walkIntoGroup(600);
    EXPECT_EQ(stuck->AiState, 5);
    const double start = rt::Runtime::get().nowMs();
    ASSERT_TRUE(tickUntil([&] { return field->sceneInFight(); }, 400));
    // The start time is read after the tick that began the line-up, so the measured wait may be up
    // to one tick shorter than the limit.
    EXPECT_GE(rt::Runtime::get().nowMs() - start, FieldMediator::LINE_UP_LIMIT_MS - BaseSceneMediator::TIME_DELAY);
    EXPECT_EQ(stuck->AiState, 7);
    // The stuck follower cannot have walked here: it is set to seat 7 as counted from the own
    // role, which itself stands on seat 4.
    EXPECT_DOUBLE_EQ(stuck->x(), field->myRole->x() - OWN_SEAT_X + PointTool::L_Points[7].x);
    EXPECT_DOUBLE_EQ(stuck->y(), field->myRole->y() - OWN_SEAT_Y + PointTool::L_Points[7].y);
    EXPECT_EQ(recorder->named("FIGHT_S").size(), 1u);
}

// The walk leads from 600 toward 900, across the line at 656 where the first group would have
// triggered. With the groups cleared there is nothing to line up for, and the flag for the quick
// finish does not bring a request either.
TEST_F(FieldFights, NoRequestAfterAQuickFinishAndNoGroupToLineUpFor) {
    field->quickOverAutoFight = true;
    field->clearCell();
    standAt(600, 341);
    field->myRole->readyMove(900, 341, true);
    tick(40);
    EXPECT_FALSE(field->ready);
    EXPECT_TRUE(recorder->named("FIGHT_S").empty());
    EXPECT_TRUE(field->monsterGroups().empty());
}

TEST_F(FieldFights, OutcomesOnTheField) {
    struct Case {
        int32_t end;
        const char* label;
        size_t monstersLeft;
        int group;
        double triggerX;
        double stepBack;
    };
    // A win takes away the two monsters of the first group, leaving 3 - 2 = 1, and moves on to the
    // second group, whose figure at 1295 gives the fight point 1145. After a tie or a defeat the
    // group stays, and with it the point at 775. The end code is also the byte sent in the reply.
    const Case cases[] = {
        {1, "win", 1, 1, 1295 - 150, 0},
        {0, "tie", 3, 0, 925 - 150, 0},
        {-1, "lose", 3, 0, 925 - 150, FieldMediator::STEP_BACK},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // The framework has already run SetUp() once, so each round begins by taking that field
        // down. Otherwise a round would inherit the monsters and the position of the previous one.
        FieldFights::TearDown();
        SetUp();
        auto hero = follower(2001, 1);
        walkIntoGroup(600);
        ASSERT_TRUE(tickUntil([&] { return field->sceneInFight(); }));
        const double x = field->myRole->x();
        reply(516, PacketBytes().i8(int8_t(c.end)));  // the end reply

        auto clip = std::dynamic_pointer_cast<rt::MovieClip>(field->viewContainer()->getChildByName("fightResultMC"));
        ASSERT_TRUE(clip);
        EXPECT_TRUE(clip->visible());
        EXPECT_EQ(clip->currentFrameLabel(), c.label);
        EXPECT_EQ(field->monsters().size(), c.monstersLeft);
        EXPECT_EQ(field->curGroupId(), c.group);
        EXPECT_EQ(field->curFightPoint()->x, c.triggerX);
        EXPECT_DOUBLE_EQ(field->myRole->x(), x - c.stepBack);
        EXPECT_FALSE(field->myRole->readyFight);
        // The follower must be out of the fight states, 5 and 7. Which of the states 0, 1 and 2 it
        // is in depends on how far it has got, so all three are accepted.
        EXPECT_EQ(hero->AiState == 1 || hero->AiState == 0 || hero->AiState == 2, true);
        if (c.end < 0) {
            EXPECT_DOUBLE_EQ(hero->x(), field->myRole->x());
            EXPECT_DOUBLE_EQ(cameraX(), field->myRole->x() - 400) << "re-centred";
        }
        // 1999 ms and then 2 ms more enclose the 2000 ms for which the result clip shows.
        advance(1999);
        EXPECT_TRUE(clip->visible());
        advance(2);
        EXPECT_FALSE(clip->visible()) << "2000 ms";
        // The next step to the right: a draw lines up again for the same
        // group; a win waits for the next group's line.
        field->myRole->readyMove(field->myRole->x() + 30, field->myRole->y(), true);
        // The 30 to the right are enough for the tie, since the role still stands past 656. After
        // a win the next line is at 1145 - 119 = 1026, far ahead. After a defeat the step back has
        // put the role far enough away that the short walk starts nothing.
        tick(10);
        EXPECT_EQ(field->ready || field->sceneInFight(), c.end == 0);
    }
}

// The field's go arrow runs frames 2 to 26 three times, then rests 2 s on
// frame 27 and starts again; it used to jump back to frame 2 for ever.
TEST_F(FieldFights, GoArrowRunsThreeTimesThenRestsTwoSeconds) {
    const auto& arrow = field->goMC();
    ASSERT_TRUE(arrow && field->goScript());
    ASSERT_EQ(arrow->totalFrames(), 27);
    arrow->setVisible(true);
    arrow->gotoAndPlay(1);
    // Turns the playhead by hand until the script rests, and counts a frame lower than the last
    // one as a jump back. Three runs have two jumps between them, hence the 2. The bound of 500
    // steps ends the loop if the script never rests; three runs of 27 frames stay far below it.
    const auto cycle = [&] {
        int jumps = 0, steps = 0, frame = arrow->currentFrame();
        while (!field->goScript()->resting() && steps++ < 500) {
            arrow->advancePlayhead();
            if (arrow->currentFrame() < frame) ++jumps;
            frame = arrow->currentFrame();
        }
        return jumps;
    };
    EXPECT_EQ(cycle(), 2) << "three runs";
    EXPECT_EQ(arrow->currentFrame(), 27);
    EXPECT_FALSE(arrow->isPlaying());
    advance(2000);
    EXPECT_TRUE(arrow->isPlaying()) << "frame 2 again after 2 s";
    EXPECT_EQ(cycle(), 2) << "the cycle repeats";
}

// removeMonster() takes the group's number, counted from 1. The arrow stays after the first group
// because another one lies ahead. With both beaten curGroupId() is 2, one past the last place in
// the list.
TEST_F(FieldFights, BeatingTheLastGroupHidesTheGoArrow) {
    field->removeMonster(1);
    EXPECT_TRUE(field->goMC()->visible());
    field->removeMonster(2);
    EXPECT_TRUE(field->monsters().empty());
    EXPECT_FALSE(field->goMC()->visible());
    EXPECT_EQ(field->curGroupId(), 2);
}

// The formation guide of the two guide gates (seat 3 on 101011208, seat 5
// on 101021201): while the gate is the newest one, no auto-fight runs and
// the commander stands on another seat, the line-up shows the start button
// at the bottom centre, the top bar and an arrow over the seat's halo
// instead of asking for the fight; its start button asks. A defeat there
// shows the start and back buttons side by side; the back button leaves.
TEST_F(FieldFights, TheGuideGatesShowTheFormationGuideBeforeAFightAndAfterADefeat) {
    struct Case {
        const char* name;
        uint32_t gate, newest;
        uint32_t ownSeat;
        bool autoFight;
        int guideSeat;  // -1: no guide, the fight is asked for at once
    };
    // The first two rows meet all the conditions. Each of the other four breaks one of them: the
    // commander already on the seat, a newer gate reached, an auto-fight running, or a gate that
    // has no guide. All four must then ask for the fight without showing the button.
    const Case cases[] = {
        {"gate 101011208", FieldMediator::GUIDE_GATE_SEAT_3, FieldMediator::GUIDE_GATE_SEAT_3, 4, false, 3},
        {"gate 101021201", FieldMediator::GUIDE_GATE_SEAT_5, FieldMediator::GUIDE_GATE_SEAT_5, 4, false, 5},
        {"the commander on the seat", FieldMediator::GUIDE_GATE_SEAT_3, FieldMediator::GUIDE_GATE_SEAT_3, 3, false, -1},
        {"a newer gate reached", FieldMediator::GUIDE_GATE_SEAT_5, FieldMediator::GUIDE_GATE_SEAT_5 + 1, 4, false, -1},
        {"an auto-fight runs", FieldMediator::GUIDE_GATE_SEAT_5, FieldMediator::GUIDE_GATE_SEAT_5, 4, true, -1},
        {"another gate", FieldMediator::GUIDE_GATE_SEAT_3 - 1, FieldMediator::GUIDE_GATE_SEAT_3 - 1, 4, false, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FieldFights::TearDown();
        SetUp();
        // The gate, the newest gate, the seat and the auto-fight proxy are put in after SetUp(),
        // which would otherwise reset them, and before the walk, since the line-up decides by
        // them.
        auto gate = std::make_shared<FieldVO>();
        gate->id = c.gate;
        field->setFieldVo(gate);
        gates->setMaxGate(1, 2, int32_t(c.newest));
        generals->selfGeneral()->seatID = c.ownSeat;
        auto autoFight = std::make_shared<AutoFightProxy>();
        autoFight->isRun = c.autoFight;
        rt::Facade::getInstance().registerProxy(autoFight);
        walkIntoGroup(600);
        // Whichever comes first ends the wait, the fight or the button; the case then decides
        // which one was right. The five ticks after it give a request sent too early the time to
        // show up.
        ASSERT_TRUE(tickUntil([&] { return field->sceneInFight() || field->startFightBtn()->visible(); }));
        tick(5);
        auto sent = requests();
        if (c.guideSeat < 0) {
            ASSERT_EQ(sent.size(), 1u);
            EXPECT_EQ(sent[0].op, 514) << "the fight is asked for at once";
            EXPECT_FALSE(field->startFightBtn()->visible());
            continue;
        }
        EXPECT_TRUE(sent.empty()) << "the guide first";
        const auto& start = field->startFightBtn();
        EXPECT_TRUE(start->visible());
        EXPECT_FALSE(field->backCityBtn()->visible());
        EXPECT_DOUBLE_EQ(start->x(), (field->stageWidth() - start->width()) / 2) << "at the bottom centre";
        EXPECT_TRUE(field->topBarComponent()->visible());
        EXPECT_TRUE(field->arrow()->visible());
        // The halo container moves with the own role, so the arrow's place is the container's
        // position plus the seat's offset.
        const rt::Point seat = PointTool::L_Points[size_t(c.guideSeat)];
        EXPECT_DOUBLE_EQ(field->arrow()->x(), field->haloContainer()->x() + seat.x) << "over the seat's halo";
        EXPECT_FALSE(recorder->named(EventConst::HIDE_MAINUI.name).empty());

        // Start: the fight is asked for, the guide goes.
        rt::MouseEvent tap(rt::MouseEvent::CLICK);
        // The click stands for the player's tap. Asking for the fight also clears the guide, so
        // the button and the arrow are gone before any reply arrives.
        start->dispatchEvent(tap);
        sent = requests();
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].op, 514);
        EXPECT_FALSE(start->visible());
        EXPECT_FALSE(field->arrow()->visible());

        // A defeat: start and back side by side at the bottom, the arrow again.
        reply(516, PacketBytes().i8(-1));
        EXPECT_TRUE(start->visible());
        ASSERT_TRUE(field->backCityBtn()->visible());
        // The right edge of the start button lies left of the back button and both have the same
        // height on the screen, so the two do not overlap.
        EXPECT_LT(start->x() + start->width(), field->backCityBtn()->x());
        EXPECT_DOUBLE_EQ(start->y(), field->backCityBtn()->y());
        EXPECT_TRUE(field->arrow()->visible());
        EXPECT_TRUE(field->sceneInFight()) << "the field waits for the guide";
        // Back: the way to the city (asked first while monsters remain).
        recorder->clear();
        rt::MouseEvent back(rt::MouseEvent::CLICK);
        field->backCityBtn()->dispatchEvent(back);
        // Leaving may first raise a question to the player or go straight to the check for the
        // town. Either note shows that the back button took the way out.
        EXPECT_FALSE(recorder->named(EventConst::SHOW_ALERT.name).empty() &&
                     recorder->named("CHECK_GOTO_TOWN_ABLE_S").empty());
    }
}

// ---------------------------------------------------------------- halos

class FieldHalos : public FieldFights {
protected:
    // Adds the halo skin to the field of fights. The monsters are removed first, because a role
    // that walks to its row could otherwise start a line-up in the middle of a halo test.
    void SetUp() override {
        FieldFights::SetUp();
        field->clearCell();  // no group to walk into
        auto loader = rt::AssetQueue::get().create(rt::AssetKind::Skin, HaloCell::LOADER,
                                                   rt::pathToFileUrl(kRes + "assets/swf/scene/halo.xml"));
        loader->load();
        // At most 200 rounds of 5 ms, one second of test time. The loop also ends when the load
        // fails, and the assertion after it then reports the failure instead of letting the tests
        // run without rings and numbers.
        for (int i = 0; i < 200 && !loader->completed() && !loader->failed(); ++i) {
            rt::Runtime::get().pump();
            advance(5);
        }
        ASSERT_TRUE(loader->completed());
    }
    // Nine rows for the seat indexes 0 to 8, where a null general marks an empty seat. The rows
    // are built in seat order, so rows[seat] is the row of that seat; a seat above 8 must not be
    // passed in.
    static std::vector<FormationRow> lineUp(const std::vector<std::pair<uint32_t, int32_t>>& seats) {
        std::vector<FormationRow> rows;
        for (uint32_t s = 0; s < 9; ++s) rows.push_back({s, nullptr});
        for (auto [seat, id] : seats) {
            auto g = std::make_shared<GeneralVO>();
            g->id = id;
            g->seatID = seat;
            rows[seat].general = g;
        }
        return rows;
    }
    // Searches by seat index and not by position, because a line-up may leave out seats: with the
    // seats 1, 4, 7 and 8 listed, the cell of seat 4 is the second one. Null means that the seat
    // has no halo.
    std::shared_ptr<HaloCell> cell(uint32_t seat) const {
        for (const auto& c : field->haloCells())
            if (c->seatIndex == seat) return c;
        return nullptr;
    }
};

TEST_F(FieldHalos, OccupiedSeatsAreNumberedInSeatOrderAndFollowALineUpChange) {
    auto rows = lineUp({{7, 2002}, {1, 1001}, {4, 2001}});
    // Handed over from seat 8 down to seat 0, so the check after initHalo() shows that the field
    // sorts the caller's own rows.
    std::reverse(rows.begin(), rows.end());
    field->initHalo(rows);
    EXPECT_EQ(rows.front().seatIndex, 0u) << "sorted in place";
    ASSERT_EQ(field->haloCells().size(), 9u);
    EXPECT_FALSE(field->haloVisible());
    // The number expected on each seat, 0 for none: the occupied seats 1, 4 and 7 get 1, 2 and 3.
    // The general's id plays no part, as seat 7 holds 2002 and seat 4 holds 2001. An occupied seat
    // shows its number and hides the ring, an empty one the other way round.
    const int number[9] = {0, 1, 0, 0, 2, 0, 0, 3, 0};
    for (uint32_t s = 0; s < 9; ++s) {
        SCOPED_TRACE(s);
        auto c = cell(s);
        ASSERT_TRUE(c && c->ring() && c->number());
        EXPECT_EQ(c->x(), PointTool::L_Points[s].x);
        EXPECT_EQ(c->y(), PointTool::L_Points[s].y);
        EXPECT_EQ(c->canShowNum(), number[s] > 0);
        EXPECT_EQ(c->number()->visible(), number[s] > 0);
        EXPECT_EQ(c->ring()->visible(), number[s] == 0);
        if (number[s]) {
            EXPECT_EQ(c->number()->currentFrame(), number[s]);
        }
    }
    // The general of seat 1 moves to seat 0: it becomes number 1.
    auto moved = lineUp({{0, 1001}, {4, 2001}, {7, 2002}});
    field->updataHalo(moved);
    EXPECT_EQ(cell(0)->number()->currentFrame(), 1);
    EXPECT_TRUE(cell(0)->canShowNum());
    EXPECT_FALSE(cell(1)->canShowNum());
    EXPECT_EQ(cell(4)->number()->currentFrame(), 2);
    // A seat missing from the line-up loses its cell.
    auto six = lineUp({{0, 1001}});
    // Keeps the rows of the seats 0 to 5, so the cells of 6, 7 and 8 have to go.
    six.resize(6);
    field->updataHalo(six);
    EXPECT_EQ(field->haloCells().size(), 6u);
    EXPECT_FALSE(cell(8));
}

TEST_F(FieldHalos, TheHighlightPlaysOnceAndIdleStopsItOnFrameOne) {
    auto rows = lineUp({{3, 1001}});
    field->initHalo(rows);
    auto c = cell(3);
    c->setState(false);
    EXPECT_TRUE(c->ring()->isPlaying());
    EXPECT_TRUE(c->ring()->visible());
    EXPECT_FALSE(c->number()->visible());
    // The ring is moved to frame 5 by hand. Had the second setState(false) started the highlight
    // again, the frame would no longer be 5.
    c->ring()->gotoAndPlay(5);
    c->setState(false);
    EXPECT_EQ(c->ring()->currentFrame(), 5) << "a second highlight leaves it running";
    c->setState(true);
    EXPECT_EQ(c->ring()->currentFrame(), 1);
    EXPECT_FALSE(c->ring()->isPlaying());
    EXPECT_TRUE(c->number()->visible());
}

TEST_F(FieldHalos, AStandingRoleSettlesOnItsRowThenTheHalosShowWithTheDragArmed) {
    auto rows = lineUp({{4, 1001}, {7, 2001}});
    field->initHalo(rows);
    auto hero = follower(2001, 7);
    // The row's line is 340 and the role settles within 10 of it, from 330 to 350. At 352 it
    // stands 2 outside, so the first tick makes it walk.
    standAt(700, 352);
    tick();
    EXPECT_EQ(field->myRole->state, 1) << "off its row's line (340): it walks";
    EXPECT_FALSE(field->haloVisible());
    ASSERT_TRUE(tickUntil([&] { return field->myRole->state == 0; }));
    EXPECT_GE(field->myRole->y(), 330);
    EXPECT_LE(field->myRole->y(), 350);
    EXPECT_DOUBLE_EQ(field->myRole->x(), 700) << "straight up";
    ASSERT_TRUE(tickUntil([&] { return field->haloVisible(); }));
    EXPECT_EQ(hero->AiState, 4) << "the halos wait for the follower";
    // The container is offset by the own seat, 118 and 38, so the halo of seat 4 lies exactly
    // under the commander and the others around him.
    EXPECT_DOUBLE_EQ(field->haloContainer()->x(), field->myRole->x() - OWN_SEAT_X);
    EXPECT_DOUBLE_EQ(field->haloContainer()->y(), field->myRole->y() - OWN_SEAT_Y);
    EXPECT_TRUE(field->myRole->isShowJob());
    const auto armed = recorder->named("FORMATION_INIT");
    ASSERT_FALSE(armed.empty());
    const auto* body = armed.back()->body(EventConst::FORMATION_INIT);
    ASSERT_TRUE(body);
    // The followers come first and the own role last.
    ASSERT_EQ(body->roleArr.size(), 2u);
    EXPECT_EQ(body->roleArr[0], hero);
    EXPECT_EQ(body->roleArr[1], field->myRole);
    EXPECT_EQ(body->haloArr.size(), 9u);
    EXPECT_DOUBLE_EQ(body->lineupCellStartPoint.x, field->haloContainer()->x());

    recorder->clear();
    // A single tick of a new walk is enough to hide the halos, and the drag is disarmed along with
    // them. Otherwise actors could be dragged to halos that no longer match their places.
    field->myRole->readyMove(500, 340, true);
    tick();
    EXPECT_FALSE(field->haloVisible()) << "a walk hides them";
    EXPECT_FALSE(recorder->named("FORMATION_UNINIT").empty());
}

TEST_F(FieldHalos, NoHalosWhileASeatFallsOutsideTheWalkMask) {
    auto rows = lineUp({{4, 1001}, {8, 2001}});
    field->initHalo(rows);
    // The container's left edge is 140 - 118 = 22. Even with the role right on its row the halos
    // stay hidden, because one listed seat out of reach is enough to hold back all of them.
    standAt(140, 340);  // seat 8 lies at x 22, left of the walkable band
    tick(30);
    EXPECT_FALSE(field->haloVisible());
    EXPECT_FALSE(field->haloReady());
}

// The formation reply through the socket: rows by seat number, the roster's
// generals seated and fighting, followers added and removed, the halos
// numbered after the new line-up. A body cut short changes nothing.
class FormationReply : public FieldHalos {
protected:
    void SetUp() override {
        FieldHalos::SetUp();
        bind<R_FormationInfoCmd>(PacketConst::FORMATION_INFO_R);
        // Three generals can be seated, the player's own 1001 and the two made here, but at first
        // only the player fights. The difference between the two lists is what lets a reply add
        // followers.
        GeneralInfosProxy::GeneralList roster{generals->selfGeneral()};
        for (int32_t id : {1002, 1003}) {
            auto g = GeneralXmlUtild::createGeneralSimplifyById(10102);
            g->id = id;
            g->index = std::to_string(id);
            roster.push_back(g);
        }
        generals->setTeamGeneralArr(roster);
        generals->setGeneralArr(GeneralInfosProxy::GeneralList{generals->selfGeneral()});
        recorder->clear();
    }
    // Rows of (seat number, general id).
    void formation(const std::vector<std::pair<int8_t, int32_t>>& rows) {
        // A signed byte with the number of rows, then for each row a byte for the seat and a
        // 32-bit id: four rows make 1 + 4 x 5 = 21 bytes. Seats are counted from 1 here and from 0
        // in the client, and the id -1 stands for an empty seat.
        PacketBytes body;
        body.i8(int8_t(rows.size()));
        for (auto [seat, id] : rows) body.i8(seat).i32(id);
        reply(260, body);
    }
    std::vector<int32_t> fighting() const {
        std::vector<int32_t> ids;
        for (const auto& g : *generals->generalArr()) ids.push_back(g->id);
        return ids;
    }
    std::vector<int32_t> heroIds() const {
        std::vector<int32_t> ids;
        for (const auto& h : field->heros) ids.push_back(h->role()->id);
        return ids;
    }
    // The stored rows in their stored order, with 0 as the id of a row without a general.
    std::vector<std::pair<uint32_t, int32_t>> stored() const {
        std::vector<std::pair<uint32_t, int32_t>> rows;
        for (const auto& r : fights->formationArr) rows.emplace_back(r.seatIndex, r.general ? r.general->id : 0);
        return rows;
    }
    // Gives 0 both for a seat without a halo and for a halo without a number. Where the difference
    // matters, the test asks cell() as well.
    int numberAt(uint32_t seat) const {
        auto c = cell(seat);
        return c && c->canShowNum() ? c->number()->currentFrame() : 0;
    }
};

TEST_F(FormationReply, SeatsTheRosterAddsAndRemovesFollowersAndTheHalosFollow) {
    // The player on seat 5, 1002 on seat 2, an empty seat 9 and an id the
    // roster does not hold on seat 8 (its seat stays empty).
    formation({{5, 1001}, {2, 1002}, {9, -1}, {8, 4242}});
    // Wire seats 2, 5, 8 and 9 become the indexes 1, 4, 7 and 8. The unknown id 4242 and the -1
    // both end as a row without a general.
    EXPECT_EQ(stored(), (std::vector<std::pair<uint32_t, int32_t>>{{1, 1002}, {4, 1001}, {7, 0}, {8, 0}}))
        << "stored and sorted by seat";
    EXPECT_EQ(fighting(), (std::vector<int32_t>{1001, 1002})) << "the player first";
    EXPECT_EQ(generals->selfGeneral()->seatID, 4u);
    EXPECT_EQ(generals->getTeamGeneralById(1002)->seatID, 1u);
    EXPECT_EQ(heroIds(), (std::vector<int32_t>{1002}));
    ASSERT_EQ(recorder->named("ADD_HERO_ROLE").size(), 1u) << "the player's own actor is no follower";
    ASSERT_EQ(field->haloCells().size(), 4u);
    EXPECT_EQ(numberAt(1), 1);
    EXPECT_EQ(numberAt(4), 2);
    EXPECT_EQ(numberAt(7), 0);
    EXPECT_EQ(numberAt(8), 0);

    // 1003 joins on seat 1, 1002 moves to seat 7: the numbers follow.
    recorder->clear();
    formation({{1, 1003}, {5, 1001}, {8, 1002}, {9, -1}});
    // The fighting list puts the player first and then follows the seats: 1003 on index 0, 1002 on
    // index 7. The followers on the field keep the order in which they joined, so 1002 stays ahead
    // of 1003 there, and its change of seat neither adds nor removes an actor.
    EXPECT_EQ(fighting(), (std::vector<int32_t>{1001, 1003, 1002}));
    EXPECT_EQ(heroIds(), (std::vector<int32_t>{1002, 1003}));
    EXPECT_EQ(recorder->named("ADD_HERO_ROLE").size(), 1u);
    EXPECT_TRUE(recorder->named("REMOVE_HERO_ROLE").empty());
    EXPECT_EQ(field->haloCells().size(), 4u);
    EXPECT_FALSE(cell(1)) << "a seat no longer listed loses its halo";
    EXPECT_EQ(numberAt(0), 1);
    EXPECT_EQ(numberAt(4), 2);
    EXPECT_EQ(numberAt(7), 3);

    // 1003 leaves; a seat number outside 1 to 9 is dropped.
    recorder->clear();
    formation({{5, 1001}, {8, 1002}, {0, 1003}, {10, -1}});
    // The row that would seat 1003 names seat 0 and is dropped, so 1003 is in no valid row any
    // more and leaves the fight and the field. The dropped seat 10 leaves no row either: two of
    // the four rows are stored.
    EXPECT_EQ(fighting(), (std::vector<int32_t>{1001, 1002}));
    EXPECT_EQ(heroIds(), (std::vector<int32_t>{1002}));
    const auto removed = recorder->named("REMOVE_HERO_ROLE");
    ASSERT_EQ(removed.size(), 1u);
    EXPECT_EQ(*removed.front()->body(EventConst::REMOVE_HERO_ROLE), 1003);
    EXPECT_EQ(stored(), (std::vector<std::pair<uint32_t, int32_t>>{{4, 1001}, {7, 1002}}));

    // Cut short: two rows announced, one sent.
    PacketBytes cut;
    // The count says two rows, but after one row of five bytes the body ends. The one complete row
    // would have seated 1003 alone, so the unchanged lists show that nothing is applied before the
    // whole body has been read.
    cut.i8(2).i8(1).i32(1003);
    reply(260, cut);
    EXPECT_EQ(fighting(), (std::vector<int32_t>{1001, 1002}));
    EXPECT_EQ(stored(), (std::vector<std::pair<uint32_t, int32_t>>{{4, 1001}, {7, 1002}}));

    // No rows: nobody fights, the halos go.
    formation({});
    EXPECT_TRUE(fighting().empty());
    EXPECT_TRUE(heroIds().empty());
    EXPECT_TRUE(field->haloCells().empty());
}

// One general on several seats, as a faulty server may send it: the first
// seat is the general's, the others stay empty, and the general has one
// follower.
TEST_F(FormationReply, AGeneralOnSeveralSeatsHasOneSeatAndOneFollower) {
    testsupport::TraceCapture traces;
    // The order of the rows decides, not the lower seat: 1001 is named for seat 5 first and keeps
    // index 4, although seat 1 follows. Two further rows for 1002 and one for 1001 make the three
    // traces counted below, and each of those three seats is stored empty.
    formation({{5, 1001}, {2, 1002}, {3, 1002}, {7, 1002}, {9, 1003}, {1, 1001}});
    EXPECT_EQ(fighting(), (std::vector<int32_t>{1001, 1002, 1003}));
    EXPECT_EQ(stored(),
              (std::vector<std::pair<uint32_t, int32_t>>{{0, 0}, {1, 1002}, {2, 0}, {4, 1001}, {6, 0}, {8, 1003}}));
    EXPECT_EQ(generals->getTeamGeneralById(1002)->seatID, 1u);
    EXPECT_EQ(heroIds(), (std::vector<int32_t>{1002, 1003}));
    EXPECT_EQ(recorder->named("ADD_HERO_ROLE").size(), 2u);
    EXPECT_EQ(traces.count("is seated already"), 3u);
    EXPECT_TRUE(recorder->named("SHOW_ALERT").empty()) << "a seated general is no missing one";

    // A follower asked for twice stays one.
    field->addMyHero(generals->getTeamGeneralById(1003));
    EXPECT_EQ(heroIds(), (std::vector<int32_t>{1002, 1003}));
}

// ---------------------------------------------------------------- formation drag

// The seat drag on the field (ForamtionMediator armed with the followers,
// the own role and the halos), the formation reply that moves the actors,
// and the team board's formation tab that the reply redraws.
// What the drag sent, as "in seat,id" for a seat request and the name of
// anything else; the recorder is emptied.
std::vector<std::string> take(testsupport::NoteRecorder& notes) {
    std::vector<std::string> out;
    for (const auto& n : notes.notes) {
        // The seat in the request is counted from 1 as on the wire, so a drop on seat index 3
        // reads "in 4,...".
        if (const auto* in = n.body(PacketConst::FORMATION_IN_S))
            out.push_back("in " + std::to_string(in->seat) + "," + std::to_string(in->generalId));
        else out.push_back(n.name);
    }
    notes.clear();
    return out;
}

// Arms the drag in the way the game does, through the field, once the halos show. The actors are
// moved by setting their position, and the mouse events carry only the press and the release.
class FormationDrag : public FormationReply {
protected:
    void SetUp() override {
        FormationReply::SetUp();
        auto& f = rt::Facade::getInstance();
        drag = std::make_shared<ForamtionMediator>();
        drag->setStage(stage.get());
        f.registerMediator(drag);
        // A second recorder beside the one of the base fixture, limited to four notifications. An
        // empty list from take() therefore means none of these four, not complete silence.
        notes = std::make_shared<testsupport::NoteRecorder>(
            std::vector<std::string>{std::string(PacketConst::FORMATION_IN_S.name),
                                     std::string(EventConst::OVER_STUDY.name),
                                     std::string(EventConst::FORMATION_NO_DRAGIN.name),
                                     std::string(EventConst::FORMATION_START_DRAGIN.name)},
            "DragNotes");
        f.registerMediator(notes);
        f.registerProxy(std::make_shared<TaskGuideProxy>());
        // The player on seat index 4, 1002 on 1, empty seats 3 and 8.
        formation({{5, 1001}, {2, 1002}, {4, -1}, {9, -1}});
        ASSERT_EQ(field->heros.size(), 1u);
        hero = field->heros[0];
        // The own role stands on its row and the halos show: the field arms
        // the drag.
        standAt(700, 352);
        // Both conditions are needed: the halos give the seats their final place, and the drag
        // takes presses only after the field has sent it FORMATION_INIT.
        ASSERT_TRUE(tickUntil([&] { return field->haloVisible() && drag->hasInit(); }));
        // Read after the wait, because the container moves with the own role, which has just
        // walked from 352 to its row. The follower is then put exactly on its seat, so that its
        // way back after a drop can be compared to the digit.
        origin = {field->haloContainer()->x(), field->haloContainer()->y()};
        place(*hero, 1);
        take(*notes);
    }
    rt::Point seatPoint(uint32_t seat) const {
        return {origin.x + PointTool::L_Points[seat].x, origin.y + PointTool::L_Points[seat].y};
    }
    void place(Role& role, uint32_t seat) {
        const rt::Point p = seatPoint(seat);
        role.setPosition(p.x, p.y);
    }
    void press(Role& role) {
        rt::MouseEvent down(rt::MouseEvent::MOUSE_DOWN, true);
        role.dispatchEvent(down);
    }
    void release(Role& role) {
        rt::MouseEvent up(rt::MouseEvent::MOUSE_UP, true);
        role.dispatchEvent(up);
    }
    // Presses the actor, carries it over that seat for a tick of the drag
    // timer and lets it go there.
    void dragTo(Role& role, uint32_t seat) {
        // The order matters: the press starts the drag timer, the timer's tick finds the halo
        // under the actor, and the release acts on what was found. The actor therefore has to be
        // in place before the clock moves.
        press(role);
        place(role, seat);
        advance(ForamtionMediator::DRAG_TICK_MS);
        release(role);
    }
    void guide9() {
        auto guide = rt::find<TaskGuideProxy>();
        ASSERT_TRUE(guide);
        guide->setCurrentGuideID(9);
    }

    std::shared_ptr<ForamtionMediator> drag;
    std::shared_ptr<testsupport::NoteRecorder> notes;
    std::shared_ptr<AiRole> hero;
    rt::Point origin;
};

TEST_F(FormationDrag, ADropOnAnotherSeatAsksAndTheReplyMovesTheActors) {
    ASSERT_TRUE(drag->hasInit());
    // An empty body, with no actors and no halos. If a second arming replaced the first, the press
    // that follows would not start a drag.
    FormationInitBody again;
    rt::Facade::getInstance().send(EventConst::FORMATION_INIT, again);
    EXPECT_EQ(drag->seatObjet(), std::nullopt) << "a second arming changes nothing";

    press(*hero);
    EXPECT_TRUE(drag->dragging());
    EXPECT_TRUE(drag->dragTimerRunning());
    EXPECT_DOUBLE_EQ(drag->dragePoint().x, seatPoint(1).x);
    place(*hero, 3);
    advance(ForamtionMediator::DRAG_TICK_MS);
    for (const auto& halo : field->haloCells()) {
        SCOPED_TRACE(halo->seatIndex);
        EXPECT_EQ(halo->ring()->isPlaying(), halo->seatIndex == 3) << "only the halo under the actor lights";
    }
    release(*hero);
    EXPECT_FALSE(drag->dragging());
    EXPECT_FALSE(drag->dragTimerRunning());
    // Seat index 3 goes out as seat number 4. The drop only asks: the actor returns to its old
    // seat, and it is the server's reply that moves it.
    EXPECT_EQ(take(*notes), (std::vector<std::string>{"in 4,1002"}));
    EXPECT_TRUE(drag->changeFormation);
    EXPECT_DOUBLE_EQ(hero->x(), seatPoint(1).x) << "back on its seat until the reply";
    EXPECT_DOUBLE_EQ(hero->y(), seatPoint(1).y);

    // The reply: 1002 on seat index 3, and the actor goes there.
    formation({{5, 1001}, {4, 1002}, {2, -1}, {9, -1}});
    // The reply names wire seat 4 for 1002, which is index 3 again, and the actor now stands at
    // that seat's point. The drag's own record and the lit ring are cleared with it.
    EXPECT_DOUBLE_EQ(hero->x(), seatPoint(3).x);
    EXPECT_DOUBLE_EQ(hero->y(), seatPoint(3).y);
    EXPECT_EQ(drag->seatObjet(), std::nullopt);
    for (const auto& halo : field->haloCells()) EXPECT_FALSE(halo->ring()->isPlaying());
}

TEST_F(FormationDrag, OwnSeatOutsideTheHalosAndDisarmingSendNothing) {
    dragTo(*hero, 1);
    EXPECT_TRUE(take(*notes).empty()) << "its own seat";
    EXPECT_FALSE(drag->changeFormation);
    EXPECT_EQ(drag->seatObjet(), std::nullopt);

    press(*hero);
    // 600 to the right and 200 below the halos' origin, where no halo lies. The actor still has to
    // come back to its seat instead of staying where it was let go.
    hero->setPosition(origin.x + 600, origin.y + 200);
    release(*hero);
    EXPECT_TRUE(take(*notes).empty()) << "outside every halo";
    EXPECT_DOUBLE_EQ(hero->x(), seatPoint(1).x);

    // Disarmed: no drag, and the reply leaves the actors to the scene.
    rt::Facade::getInstance().send(EventConst::FORMATION_UNINIT);
    EXPECT_FALSE(drag->hasInit());
    press(*hero);
    EXPECT_FALSE(drag->dragging()) << "a disarmed actor does not drag";
    // The reply has two effects that do not depend on each other. The seat of 1002 changes to
    // index 3 in the roster in either case, while the drag moves actors only as long as it is
    // armed.
    formation({{5, 1001}, {4, 1002}, {2, -1}, {9, -1}});
    EXPECT_EQ(drag->seatObjet(), std::nullopt) << "disarmed: no seat points to move actors to";
    EXPECT_EQ(generals->getTeamGeneralById(1002)->seatID, 3u) << "the formation itself is taken";
}

// Under guide 9 only a follower on seat index 1 counts, and that drop ends
// the guide's step.
TEST_F(FormationDrag, GuideNineTakesOnlyAFollowerOnSeatIndexOne) {
    struct Case {
        const char* what;
        bool self;
        uint32_t from, to;
        std::vector<std::string> expected;
    };
    // A follower's press sends FORMATION_START_DRAGIN, the commander's does not. The one accepted
    // drop asks for wire seat 2, which is index 1, and then ends the step; each refused drop
    // answers with FORMATION_NO_DRAGIN and sends no request.
    const Case cases[] = {
        {"a follower onto seat index 1", false, 3, 1, {"FORMATION_START_DRAGIN", "in 2,1002", "OVER_STUDY"}},
        {"a follower onto another seat", false, 3, 8, {"FORMATION_START_DRAGIN", "FORMATION_NO_DRAGIN"}},
        {"a follower onto its own seat", false, 3, 3, {"FORMATION_START_DRAGIN", "FORMATION_NO_DRAGIN"}},
        {"the commander onto seat index 1", true, 4, 1, {"FORMATION_NO_DRAGIN"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The follower starts on seat index 3 for these drags.
        hero->role()->seatID = c.from;
        Role& actor = c.self ? static_cast<Role&>(*field->myRole) : static_cast<Role&>(*hero);
        place(actor, c.from);
        // Set again for each case, because the accepted drop of the first one puts the guide's id
        // back to 0.
        guide9();
        dragTo(actor, c.to);
        EXPECT_EQ(take(*notes), c.expected);
        const bool finished = c.expected.size() == 3;
        EXPECT_EQ(StudyCalls::currentGuideID(), finished ? 0 : 9);
        // The flag follows the seats and not the guide's verdict: it is also set for a drop on
        // another seat that the guide refuses, and stays unset for a drop on the actor's own seat.
        EXPECT_EQ(drag->changeFormation, c.from != c.to);
    }
}

// The formation reply ends the drag step of guide 7 only with two fighting
// generals and a general in the eighth row, and that of guide 20011 on
// any formation; other guides and steps are left alone.
TEST_F(FormationReply, TheFormationGuidesEndTheirDragStep) {
    struct Case {
        const char* what;
        int32_t guide, stepType;
        std::vector<std::pair<int8_t, int32_t>> rows;
        bool ends;
    };
    // All nine seats in order, so the eighth row is that of seat number 8. It holds 1002, and with
    // 1001 on seat 5 exactly two generals fight.
    const std::vector<std::pair<int8_t, int32_t>> nine = {{1, -1}, {2, -1}, {3, -1},   {4, -1}, {5, 1001},
                                                          {6, -1}, {7, -1}, {8, 1002}, {9, -1}};
    // The rows around the first vary one condition each: the number of rows, the number of
    // generals, the eighth row and the step's type. In the second case 1002 does sit on seat 8,
    // but as the second of two rows, so there is no eighth row to look at.
    const Case cases[] = {
        {"guide 7, two fighting, a general in row 8", 7, 99, nine, true},
        {"guide 7, fewer than eight rows", 7, 99, {{5, 1001}, {8, 1002}}, false},
        {"guide 7, three fighting",
         7,
         99,
         {{1, 1003}, {2, -1}, {3, -1}, {4, -1}, {5, 1001}, {6, -1}, {7, -1}, {8, 1002}, {9, -1}},
         false},
        {"guide 7, row 8 empty",
         7,
         99,
         {{1, 1002}, {2, -1}, {3, -1}, {4, -1}, {5, 1001}, {6, -1}, {7, -1}, {8, -1}, {9, -1}},
         false},
        {"guide 7 on another step", 7, 98, nine, false},
        {"guide 20011, any formation", 20011, 99, {{5, 1001}}, true},
        {"another guide", 9, 99, nine, false},
    };
    auto& f = rt::Facade::getInstance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh proxy without a running guide takes the reply that resets the line-up, so that
        // reply cannot end a step. The guide under test goes into a second proxy afterwards, and
        // the recorder is cleared just before the reply that counts.
        f.registerProxy(std::make_shared<TaskGuideProxy>());
        formation({{5, 1001}});
        auto guide = std::make_shared<TaskGuideProxy>();
        f.registerProxy(guide);
        auto step = std::make_shared<YoungGuideVO>();
        step->type = c.stepType;
        guide->addStep(step, 0);
        guide->setRun(true);
        guide->setCurrentGuideID(c.guide);
        recorder->clear();
        formation(c.rows);
        EXPECT_EQ(recorder->named("OVER_STUDY").size(), c.ends ? 1u : 0u);
        EXPECT_EQ(guide->currentGuideID(), c.ends ? 0 : c.guide);
    }
}

TEST_F(FormationReply, TheBuiltFormationTabFollowsTheReply) {
    auto lib = rt::SkinLibrary::load(kRes + "skins/hometownSwf.xml");
    ASSERT_TRUE(lib);
    rt::registerSkinLibrary("hometownSwf", lib);
    auto& f = rt::Facade::getInstance();
    auto formationProxy = std::make_shared<FormationProxy>();
    // The 4 is the limit shown after the slash in the tab's count. With three generals seated the
    // text ends in "3/4".
    formationProxy->curFormationNum = 4;
    f.registerProxy(formationProxy);
    auto tab = std::make_shared<HometownFormationMediator>();
    f.registerMediator(tab);
    // A reply can arrive before the board has handed the tab its page. It must pass without a
    // component to draw into, and the tab must still work after init().
    formation({{5, 1001}});
    EXPECT_FALSE(tab->hasComponent()) << "not before the board hands it its page";

    auto skin = std::dynamic_pointer_cast<rt::Sprite>(rt::createSkin("hometownSwf", "hometownSkin"));
    ASSERT_TRUE(skin);
    tab->init(std::dynamic_pointer_cast<rt::Sprite>(skin->getChildByName("tabSelect0")));
    // Wire seats 5, 2 and 9 fill the tab's places 4, 1 and 8. Place 4 must hold the very object of
    // the player's general, not an equal copy.
    formation({{5, 1001}, {2, 1002}, {9, 1003}});
    EXPECT_EQ(tab->seatArr()[1]->data()->id, 1002);
    EXPECT_EQ(tab->seatArr()[8]->data()->id, 1003);
    EXPECT_EQ(tab->seatArr()[4]->data(), generals->selfGeneral());
    EXPECT_EQ(tab->seatArr()[0]->data(), nullptr);
    auto* count = dynamic_cast<rt::TextField*>(tab->formationNumText().get());
    ASSERT_TRUE(count);
    EXPECT_EQ(count->text(), InfoXmlUtild::getClientInfo(45) + "3/4");
}

// ---------------------------------------------------------------- treasures

class FieldTreasures : public FieldFights {
protected:
    // The monsters are cleared so that a walk to a box cannot end in a line-up. The two skins are
    // registered before a box is placed, since a box takes its look from them.
    void SetUp() override {
        FieldFights::SetUp();
        field->clearCell();  // no group to walk into
        for (int skin : {3, 15}) {
            auto lib = rt::SkinLibrary::load(kRes + "assets/swf/treasure/treasure" + std::to_string(skin) + ".xml");
            ASSERT_TRUE(lib);
            rt::registerSkinLibrary("treasure_" + std::to_string(skin), lib);
        }
    }
    static PacketBytes id(int32_t v) { return PacketBytes().i32(v); }
    void tapBox(const std::shared_ptr<TreasureComponent>& box) {
        rt::MouseEvent click(rt::MouseEvent::CLICK, true);
        box->dispatchEvent(click);
    }
    // Ticks until the own role stands.
    void arrive() {
        ASSERT_TRUE(tickUntil([&] { return field->myRole->state == 0; }));
    }
    // Null while no bar has been started. The pointer leads into the recorded note, so it must not
    // be used after the recorder has been cleared.
    const ProgressBody* lastBar() const {
        auto bars = recorder->named("START_PROGRESS");
        return bars.empty() ? nullptr : bars.back()->body(EventConst::START_PROGRESS);
    }
};

TEST_F(FieldTreasures, ATappedBoxIsOpenedAfterTheBarAndLeavesAfterItsOpening) {
    reply(535, id(4));
    ASSERT_EQ(field->treasures().size(), 1u);
    auto box = field->treasures()[0];
    EXPECT_EQ(field->treasureDisplay, box);
    EXPECT_EQ(box->x(), 592) << "800 x 0.74";
    EXPECT_EQ(box->y(), 303);
    // The demo's box shows on a field's first screen (800 wide at the
    // least) and above the HUD's menu bar, whose buttons stand 86 above the
    // bottom edge (res/skins/mainUISwf.xml).
    const rt::Rect shown = box->getBounds(field->roleContainer().get());
    // The box must end left of 800 and above 480 - 86 = 394, so it is neither cut off by the first
    // screen nor covered by the menu bar.
    EXPECT_LT(shown.right(), 800);
    EXPECT_LT(shown.bottom(), 480 - 86);
    EXPECT_FALSE(treasures->treasures) << "placed, the pending list is empty";
    ASSERT_TRUE(box->look());
    EXPECT_EQ(box->parent(), field->roleContainer().get());

    // The box is at 592, so from 1000 the role has 408 to walk and the tap cannot open it on the
    // spot.
    standAt(1000, 420);
    tapBox(box);
    EXPECT_EQ(field->myRole->state, 1) << "it walks to the box";
    arrive();
    const ProgressBody* bar = lastBar();
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->time, 3000u);
    EXPECT_TRUE(field->treasureOpening);
    EXPECT_TRUE(requests().empty());
    // The test calls the bar's end function itself in place of a real progress bar. The request
    // goes out there and not with the tap, and from then on the box no longer takes taps, so it
    // cannot be asked for twice.
    bar->endFun();
    const auto sent = requests();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].op, 536);
    EXPECT_EQ(sent[0].body, (nettest::Bytes{4, 0, 0, 0}));
    EXPECT_FALSE(box->tappable);

    // The server's answer releases the opening state and starts the opening animation. The box
    // stays listed until the animation has run out.
    reply(536, id(4));
    EXPECT_FALSE(field->treasureOpening);
    EXPECT_EQ(box->look()->currentFrameLabel(), "open");
    EXPECT_FALSE(box->nameText() && box->nameText()->parent());
    // Up to 200 rounds of 40 ms, 8 s at most. Nothing else moves the clip in the test, so the
    // playhead is advanced by hand, and the look is fetched anew each round because it may be
    // gone.
    for (int i = 0; i < 200 && !box->removed(); ++i) {
        advance(40);
        rt::Runtime::get().pump();
        if (auto look = box->look()) look->advancePlayhead();
    }
    EXPECT_TRUE(box->removed());
    EXPECT_TRUE(field->treasures().empty());
}

TEST_F(FieldTreasures, ATapOnTheGroundDuringTheBarCancelsAndTheBoxStaysTappable) {
    reply(535, id(4));
    auto box = field->treasures()[0];
    // Standing on the box itself, the role needs no walk, so the bar starts within the tap.
    standAt(box->x(), box->y());
    tapBox(box);
    ASSERT_TRUE(lastBar()) << "within one step: at once";
    // A tap on the ground counts as a wish to walk away: it stops the bar, tells the player so and
    // sends no request. The box must become tappable again, or it could not be opened any more.
    rt::MouseEvent ground(rt::MouseEvent::CLICK, true, 300, 400);
    field->cameraContainer()->dispatchEvent(ground);
    EXPECT_FALSE(field->treasureOpening);
    EXPECT_EQ(recorder->named("STOP_PROGRESS").size(), 1u);
    EXPECT_EQ(recorder->named("FOLLOW_MOUSE_SYSTEM_MESSAGE_ADD").size(), 1u);
    EXPECT_TRUE(requests().empty());
    EXPECT_TRUE(box->tappable);
    // Without this, lastBar() would find the bar of the first tap and the final check would pass
    // even if the second tap did nothing.
    recorder->clear();
    standAt(box->x(), box->y());
    tapBox(box);
    EXPECT_TRUE(lastBar()) << "tappable again";
}

// A tap on a box takes the tutorial's current highlight away.
TEST_F(FieldTreasures, ATapOnABoxClearsTheTutorialsHighlight) {
    auto study = std::make_shared<StudyMediator>();
    rt::Facade::getInstance().registerMediator(study);
    study->setComponent(rt::make<rt::Sprite>());
    study->init();
    auto s = std::make_shared<YoungGuideVO>();
    s->desc = "打开宝箱";
    study->startStep1(s);
    // Puts a blocker up first, so that the None checked below is a change made by the tap and not
    // the state from the start.
    study->fullBlocker();
    reply(535, id(4));
    auto box = field->treasures()[0];
    standAt(box->x(), box->y());
    tapBox(box);
    EXPECT_EQ(study->blocker(), StudyMediator::Blocker::None);
    EXPECT_FALSE(study->currentTaskGuide());
    EXPECT_TRUE(lastBar()) << "the box opens all the same";
}

TEST_F(FieldTreasures, PlacementRules) {
    // Beyond the picture width - 100: the first treasure point.
    reply(535, id(5));
    ASSERT_EQ(field->treasures().size(), 1u);
    EXPECT_EQ(field->treasures()[0]->x(), 814);
    EXPECT_EQ(field->treasures()[0]->y(), 407);
    // A further announcement keeps the earlier box openable.
    reply(535, id(4));
    ASSERT_EQ(field->treasures().size(), 2u);
    EXPECT_EQ(field->treasureDisplay, field->treasures()[1]);
    // The field finds the box by the id in the answer. treasureDisplay points to the newer box at
    // this moment, yet it is the earlier one that opens.
    reply(536, id(5));
    EXPECT_EQ(field->treasures()[0]->look()->currentFrameLabel(), "open");
    // An unknown id places nothing; an open answer for no box does nothing.
    reply(535, id(999));
    reply(536, id(999));
    EXPECT_EQ(field->treasures().size(), 2u);

    // Outside a field only the last announcement waits.
    field->clear();
    EXPECT_TRUE(field->treasures().empty());
    reply(535, id(5));
    reply(535, id(4));
    ASSERT_TRUE(treasures->treasures);
    ASSERT_EQ(treasures->treasures->size(), 1u);
    EXPECT_EQ((*treasures->treasures)[0]->id, 4);
    enterField();
    // Places the box that waited in the proxy. A single box with id 4 shows that the replaced
    // announcement does not come back.
    field->createTreasure();
    ASSERT_EQ(field->treasures().size(), 1u);
    EXPECT_EQ(field->treasures()[0]->data()->id, 4);
}

}  // namespace
}  // namespace scenestest
