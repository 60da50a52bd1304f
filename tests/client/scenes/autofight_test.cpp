// The auto-fight driver on the scenes: the walk-forward search, the field
// mode's start, tick and stop, the room and cross-fire modes that stop
// themselves, and the auto-fight replies with their byte-exact requests.
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "AutoFightParts.h"
#include "GameLogic/GameConst/EventConst/Fight.h"
#include "GameLogic/GameConst/packet_ops/Fight.h"
#include "GameMvc/Command/AutoFightCommand/Net/R_DelayAutoFightCmd.h"
#include "GameMvc/Command/AutoFightCommand/Net/R_OverAutoFightCmd.h"
#include "GameMvc/Command/AutoFightCommand/Net/R_PauseAutoFightCmd.h"
#include "GameMvc/Command/AutoFightCommand/Net/R_StartAutoFightCmd.h"
#include "GameMvc/Command/crossFire/S_CrossFireAutoStateCmd.h"
#include "GameMvc/Mediator/fight/AutoFightSceceManagerMediator.h"
#include "GameMvc/Mediator/newScene/fb/FbSceneMediator.h"
#include "GameMvc/Proxy/FbScene/FBWorldBossProxy.h"
#include "GameMvc/Proxy/crossFire/CrossFireProxy.h"
#include "GameMvc/Proxy/fight/AutoFightProxy.h"
#include "ScenesFixture.h"

namespace scenestest {
namespace {

using Driver = AutoFightSceceManagerMediator;

// ---------------------------------------------------------------- search

struct Search {
    // Each probe in call order, the accepted one included, so the tests can check the path as well
    // as the result.
    std::vector<std::pair<int32_t, int32_t>> tried;
    // Stays empty when the mask accepts no probe.
    std::optional<rt::Point> found;
};

// Runs walkForward with the role at (rx, ry) and the camera's left edge at cx. The mask is wrapped
// so that each probe is logged before it is answered; the probes are screen coordinates, so a mask
// must judge x with the camera already taken off.
Search search(double rx, double ry, double cx, const std::function<bool(int32_t, int32_t)>& mask) {
    Search s;
    s.found = Driver::walkForward(rx, ry, cx, [&](int32_t x, int32_t y) {
        s.tried.emplace_back(x, y);
        return mask(x, y);
    });
    return s;
}

class AutoFightSearch : public ::testing::Test {
protected:
    // The expected numbers below depend on these two globals: 480 is the lowest row a column may
    // reach, and 800 is the column the sweep wraps to.
    void SetUp() override {
        GameConst::STAGE_WIDTH = 800;
        GameConst::STAGE_HEIGHT = 480;
    }
};

// 1000.7 + 250 - 600 = 650.7, cut to 650, and y 320.9 is cut to 320. The first probe is accepted,
// so the log holds just that one.
TEST_F(AutoFightSearch, TheFirstTargetIs250PxAheadOnTheRolesOwnLine) {
    const auto s = search(1000.7, 320.9, 600, [](int32_t, int32_t) { return true; });
    ASSERT_TRUE(s.found);
    EXPECT_EQ(s.tried, (std::vector<std::pair<int32_t, int32_t>>{{650, 320}})) << "truncated, screen x";
}

TEST_F(AutoFightSearch, NearTheRightEndItClimbsDownThenSweepsColumnsLeftwards) {
    // Only x up to 700 and y from 330 are walkable: the column at 770 is
    // refused from 300 down to 480, then 752 and so on to 698.
    const auto s = search(520, 300, 0, [](int32_t x, int32_t y) { return x <= 700 && y >= 330; });
    // Columns 770, 752, 734 and 716 are above 700 and fail on each of their rows. In column 698
    // the rows 300 and 318 fail and 336 is the first one from 330 down, hence (698, 336).
    ASSERT_TRUE(s.found);
    EXPECT_EQ(*s.found, (rt::Point{698, 336}));
    ASSERT_GE(s.tried.size(), 12u);
    EXPECT_EQ(s.tried[0], std::make_pair(770, 300));
    // Rows go down in steps of 18: 300 + 10 * 18 = 480, so a full column takes eleven probes,
    // indexes 0 to 10.
    EXPECT_EQ(s.tried[10], std::make_pair(770, 480)) << "down the column to the bottom";
    EXPECT_EQ(s.tried[11], std::make_pair(752, 300)) << "then the next column from row 300";
}

TEST_F(AutoFightSearch, TheSweepWrapsFromTheLeftEdgeToTheRightOne) {
    // The start is -240 + 250 = 10 at row 470. The next row, 488, is below the stage, so this
    // column gets a single probe; then 10 - 18 = -8 forces the wrap.
    const auto s = search(-240, 470, 0, [](int32_t x, int32_t) { return x > 400; });
    ASSERT_TRUE(s.found);
    ASSERT_EQ(s.tried.size(), 2u);
    EXPECT_EQ(s.tried[0], std::make_pair(10, 470));
    EXPECT_EQ(s.tried[1], std::make_pair(800, 300)) << "x - 18 below 0 wraps to the stage width";
    EXPECT_EQ(*s.found, (rt::Point{800, 300}));
}

TEST_F(AutoFightSearch, NothingAcceptedEndsAfterOneSweepOfTheScreen) {
    const auto s = search(300, 200, 0, [](int32_t, int32_t) { return false; });
    EXPECT_FALSE(s.found);
    // With a mask that refuses everything, the probe count is the only thing that ends the search,
    // so it must equal the bound exactly.
    EXPECT_EQ(int32_t(s.tried.size()), Driver::searchBound());
    std::set<int32_t> columns;
    for (auto [x, y] : s.tried) columns.insert(x);
    // Every 18 px column of the screen was reached at least once.
    for (int32_t x = 0; x <= 800; x += 18) {
        // lower_bound gives the smallest probed column at or right of x; it must lie within the
        // next 18 px. For x = 792 the wrapped column 800 satisfies this.
        const bool near = columns.lower_bound(x) != columns.end() && *columns.lower_bound(x) < x + 18;
        EXPECT_TRUE(near) << "a column near " << x;
    }
}

// ---------------------------------------------------------------- modes

class AutoFightDriver : public ScenesTest, public AutoFightParts {
protected:
    void SetUp() override {
        ScenesTest::SetUp();
        bindSceneCommands();
        bind<R_StartAutoFightCmd>(PacketConst::START_AUTOFIGHT_R);
        bind<R_PauseAutoFightCmd>(PacketConst::PAUST_AUTOFIGHT_R);
        bind<R_OverAutoFightCmd>(PacketConst::QUICK_AUTOFIGHT_R);
        bind<R_DelayAutoFightCmd>(PacketConst::DELAY_AUTOFIGHT_R);
        bind<S_CrossFireAutoStateCmd>(PacketConst::CROSS_FIRE_HOOKING_STATE_S);
        registerAutoFight();
    }
    void TearDown() override {
        // Walks can leave tweens running, so they are killed before the base class takes the scene
        // down.
        rt::Tween::killAll();
        ScenesTest::TearDown();
    }
    // Enters the field and puts the role at a known place. The request queue and the recorder are
    // emptied last, so a test sees only what its own steps cause.
    void enterWalkableField() {
        enterField();
        field->quickOverAutoFight = true;  // no contact fight in the way
        field->myRole->setPosition(400, 330);
        requests();
        recorder->clear();
    }
    // Time passes in scene ticks.
    static void run(double ms) {
        // Moves the clock in whole scene ticks and updates the tweens after each one; a span that
        // is no multiple of TIME_DELAY is rounded up to the next tick.
        for (double t = 0; t < ms; t += BaseSceneMediator::TIME_DELAY) {
            advance(BaseSceneMediator::TIME_DELAY);
            rt::Tween::update();
        }
    }
    // For notes without a body; notes that carry a value, such as WORLD_BOSS_AUTO_FIGHT, go
    // through the facade directly.
    static void send(const rt::Note<void>& note) { rt::Facade::getInstance().send(note); }
};

TEST_F(AutoFightDriver, TheFieldStartWalksAtOnceAndEverySecondUntilTheStop) {
    enterWalkableField();
    ASSERT_TRUE(field->allowKeyBoard());
    // Read before the start, because the walk target is computed from the camera as it stands at
    // that moment.
    const double cameraX = field->scrollRect().x;
    send(EventConst::AUTO_FIGHT_MOVE_START);
    EXPECT_TRUE(autoFight->isRun);
    EXPECT_EQ(driver->mode(), Driver::Mode::Field);
    EXPECT_FALSE(field->allowKeyBoard()) << "the key walk ends";
    // The search works in whole screen pixels and the camera is added back afterwards, so its
    // fraction survives: a camera at 10.5 would give 639 + 10.5 = 649.5, not 650.
    EXPECT_DOUBLE_EQ(field->lastTarget().x, double(int32_t(400 + 250 - cameraX)) + cameraX)
        << "the first tick runs inside the start";

    // In a fight: the ticks walk nothing.
    field->setSceneInFight(true);
    // Taken after the fight begins, so the comparison covers only the three seconds of ticks that
    // follow.
    const auto held = field->lastTarget();
    run(3000);
    EXPECT_EQ(field->lastTarget(), held);
    field->setSceneInFight(false);
    field->myRole->setPosition(900, 330);
    run(1000);
    EXPECT_DOUBLE_EQ(field->lastTarget().x, 1150) << "back to idle: 250 px on";

    send(EventConst::AUTO_FIGHT_MOVE_STOP);
    EXPECT_FALSE(autoFight->isRun);
    EXPECT_EQ(driver->mode(), Driver::Mode::None);
    EXPECT_TRUE(field->allowKeyBoard()) << "the saved key flag comes back";
}

// The start sets isRun even with no field to walk on, but sets up no interval. Entering the field
// does not begin the walk here; it takes another start note.
TEST_F(AutoFightDriver, AStartWithoutAnActiveFieldOnlyMarksTheRun) {
    send(EventConst::AUTO_FIGHT_MOVE_START);
    EXPECT_TRUE(autoFight->isRun);
    EXPECT_EQ(driver->mode(), Driver::Mode::None);
    enterWalkableField();
    send(EventConst::AUTO_FIGHT_MOVE_START);
    EXPECT_EQ(driver->mode(), Driver::Mode::Field) << "the second start, once the field shows, walks";
}

TEST_F(AutoFightDriver, AFieldTickAfterTheFieldIsGoneEndsTheWalkQuietly) {
    enterWalkableField();
    send(EventConst::AUTO_FIGHT_MOVE_START);
    field->clear();
    // Cleared after the field has gone, so the empty order below speaks for the tick alone: it
    // drops the interval without sending a stop note.
    recorder->clear();
    run(1000);
    EXPECT_EQ(driver->mode(), Driver::Mode::None);
    EXPECT_TRUE(autoFight->isRun) << "the next entry's start walks again";
    EXPECT_TRUE(recorder->order().empty());
}

TEST_F(AutoFightDriver, RoomModesStopThemselvesAndShareTheOneInterval) {
    // The room is registered but never entered; setInScene alone decides whether the driver finds
    // an active room.
    auto room = std::make_shared<FbSceneMediator>();
    rt::Facade::getInstance().registerMediator(room);
    struct Case {
        const char* name;
        std::function<void()> start;
        bool roomActive;
        // Empty where no room is active; the count is then not checked.
        std::string stopSent;
        // World boss uses one note name for both start (true) and stop (false), so its count is 2
        // where the other modes give 1.
        size_t sent;
    };
    const Case cases[] = {
        {"fortress, no room", [] { send(EventConst::UNDERGOUNRD_AUTO_FIGHT_START); }, false, "", 0},
        {"fortress, a cleared room without a door", [] { send(EventConst::UNDERGOUNRD_AUTO_FIGHT_START); }, true,
         "UNDERGOUNRD_AUTO_FIGHT_STOP", 1},
        {"world boss, no room", [] { rt::Facade::getInstance().send(EventConst::WORLD_BOSS_AUTO_FIGHT, true); }, false,
         "", 0},
        {"world boss, a cleared room (the start, then its own stop)",
         [] { rt::Facade::getInstance().send(EventConst::WORLD_BOSS_AUTO_FIGHT, true); }, true, "WORLD_BOSS_AUTO_FIGHT",
         2},
        {"cross fire, a cleared room", [] { send(EventConst::CROSS_FIRE_AUTO_RUN_START); }, true,
         "CROSS_FIRE_AUTO_RUN_STOP", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        room->setInScene(c.roomActive);
        recorder->clear();
        c.start();
        EXPECT_EQ(driver->mode(), Driver::Mode::None);
        if (!c.stopSent.empty()) {
            EXPECT_EQ(recorder->count(c.stopSent), c.sent) << "the first tick, inside the start";
        }
    }

    // A world-boss room under the death penalty waits instead.
    room->setInScene(true);
    // The penalty must be set before the start, since the first tick runs inside it and would
    // otherwise end the mode at once in this empty room.
    boss->setPunishTime(5);
    rt::Facade::getInstance().send(EventConst::WORLD_BOSS_AUTO_FIGHT, true);
    EXPECT_EQ(driver->mode(), Driver::Mode::WorldBoss);
    // A door tap's fortress stop ends it: one interval for every mode.
    send(EventConst::UNDERGOUNRD_AUTO_FIGHT_STOP);
    EXPECT_EQ(driver->mode(), Driver::Mode::None);
}

TEST_F(AutoFightDriver, TheCrossFireStopAlwaysTellsTheServer) {
    requests();
    send(EventConst::CROSS_FIRE_AUTO_RUN_STOP);
    auto sent = requests();
    ASSERT_EQ(sent.size(), 1u) << "also when nothing ran";
    EXPECT_EQ(sent[0].op, 576u);
    EXPECT_EQ(sent[0].body, nettest::Bytes{0});

    // In the city the same start note picks the city mode instead of the room mode.
    enterCity();
    send(EventConst::CROSS_FIRE_AUTO_RUN_START);
    EXPECT_TRUE(cross->isAuto);
    EXPECT_EQ(driver->mode(), Driver::Mode::CrossFireCity);
    sent = requests();
    ASSERT_FALSE(sent.empty());
    // The queue was not emptied after entering the city, so only the last request is compared.
    EXPECT_EQ(sent.back().op, 576u);
    EXPECT_EQ(sent.back().body, nettest::Bytes{1});
    // A door tap's fortress stop ends the interval but leaves isAuto on.
    send(EventConst::UNDERGOUNRD_AUTO_FIGHT_STOP);
    EXPECT_EQ(driver->mode(), Driver::Mode::None);
    EXPECT_TRUE(cross->isAuto);
}

// ---------------------------------------------------------------- replies

TEST_F(AutoFightDriver, TheStartReplyInItsOrder) {
    struct Case {
        const char* name;
        int32_t count;
        bool hold;
        std::vector<std::string> order;
    };
    // A held reply skips the start note. A count of -1 still sends the start, then the stop, and
    // hides a panel where the other cases show one.
    const Case cases[] = {
        {"two runs", 2, false, {"HIDE_UI", "AUTO_FIGHT_MOVE_START", "SHOW_UI"}},
        {"held", 2, true, {"HIDE_UI", "SHOW_UI"}},
        {"over, not held", -1, false, {"HIDE_UI", "AUTO_FIGHT_MOVE_START", "AUTO_FIGHT_MOVE_STOP", "HIDE_UI"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        recorder->clear();
        reply(PacketConst::START_AUTOFIGHT, PacketBytes().i32(c.count).boolean(c.hold));
        EXPECT_EQ(autoFight->autoFightNum, c.count);
        std::vector<std::string> got;
        // Keeps the UI notes and names that begin with AUTO_FIGHT_MOVE; other notes may come in
        // between without affecting the order checked.
        for (const auto& n : recorder->order())
            if (n == "HIDE_UI" || n == "SHOW_UI" || n.rfind("AUTO_FIGHT_MOVE", 0) == 0) got.push_back(n);
        EXPECT_EQ(got, c.order);
        EXPECT_EQ(field->rightBackState(), 1);
    }
}

TEST_F(AutoFightDriver, AShortStartReplyChangesNothing) {
    // Differs from the 2 in the reply, so a count stored before the missing boolean is noticed
    // would show.
    autoFight->autoFightNum = 3;
    reply(PacketConst::START_AUTOFIGHT, PacketBytes().i32(2));
    EXPECT_EQ(autoFight->autoFightNum, 3);
    EXPECT_TRUE(recorder->order().empty());
}

TEST_F(AutoFightDriver, TheQuickReplyEndsTheRunAndEmptiesTheField) {
    enterWalkableField();
    send(EventConst::AUTO_FIGHT_MOVE_START);
    reply(PacketConst::QUICK_AUTOFIGHT, PacketBytes());
    EXPECT_EQ(autoFight->autoFightNum, -1);
    EXPECT_FALSE(autoFight->isRun);
    EXPECT_TRUE(field->quickOverAutoFight);
    EXPECT_EQ(driver->mode(), Driver::Mode::None);
}

TEST_F(AutoFightDriver, TheRequestsByteForByte) {
    requests();
    autoFight->startAutoFight(5, -1, 2);
    autoFight->pauseAutoFight();
    autoFight->quickAutoFight();
    // Sends the first 552 itself; the two delay replies below add one each, which makes three.
    autoFight->setIsDelay(false);
    EXPECT_FALSE(autoFight->isDelay());
    // Each delay reply is answered by exactly one op 552.
    reply(PacketConst::DELAY_AUTOFIGHT, PacketBytes());
    reply(PacketConst::DELAY_AUTOFIGHT, PacketBytes());
    const auto sent = requests();
    // One start, one pause, one quick, and three 552. Only the start carries a body: its three
    // arguments as 32-bit integers in call order.
    ASSERT_EQ(sent.size(), 6u);
    EXPECT_EQ(sent[0].op, 393u);
    EXPECT_EQ(sent[0].body, PacketBytes().i32(5).i32(-1).i32(2).bytes());
    const uint32_t empty[] = {394, 395, 552, 552, 552};
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(sent[i + 1].op, empty[i]);
        EXPECT_TRUE(sent[i + 1].body.empty());
    }
}

}  // namespace
}  // namespace scenestest
