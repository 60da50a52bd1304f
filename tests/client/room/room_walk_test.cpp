// Walking in a room: the walk request of each room type (exact bytes), the
// tap routing (the lock, a role over a door, a drag's end, the world-boss
// block), the walk order's refusals and break-offs, the position
// correction on the scenes' mask (walkable x 30 .. w - 30, y 240 .. 479),
// and the relayed walks of other players.
#include "GameLogic/GameConst/EventConst/Fight.h"
#include "GameLogic/GameConst/EventConst/Hud.h"
#include "GameLogic/GameConst/EventConst/Rooms.h"
#include "GameLogic/GameConst/EventConst/Story.h"
#include "GameLogic/GameConst/packet_ops/Rooms.h"
#include "GameMvc/Command/FbSceneCommand/net/RoomWalkCmds.h"
#include "GameMvc/Command/crossFire/CrossFireWalkCmds.h"
#include "GameMvc/Command/killAction/KillActionWalkCmds.h"
#include "GameMvc/Command/resouceBattle/ResourceBattleWalkCmds.h"
#include "GameMvc/Command/worldBoss/net/WorldBossWalkCmds.h"
#include "GameMvc/Mediator/fight/ForamtionMediator.h"
#include "RoomFixture.h"
#include "VO/GeneralVO.h"
#include "rt/display/Sprite.h"
#include "view/newScene/Role.h"

namespace scenestest {
namespace {

// Signed 32-bit integers as the request bodies write them.
nettest::Bytes ints(const std::vector<int32_t>& values) {
    nettest::Bytes out;
    for (int32_t v : values)
        for (int k = 0; k < 4; ++k) out.push_back(uint8_t(uint32_t(v) >> (8 * k)));
    return out;
}

class RoomWalk : public RoomTest {
protected:
    void SetUp() override {
        RoomTest::SetUp();
        bind<S_CopyWalkCmd>(PacketConst::COPY_WALK_S);
        bind<R_CopyWalkCmd>(PacketConst::COPY_WALK_R);
        bind<S_WalkScene5Cmd>(PacketConst::WALK_SCENE5_S);
        bind<R_WalkScene5Cmd>(PacketConst::WALK_SCENE5_R);
        bind<R_WalkTb5Cmd>(PacketConst::WALK_TB5_R);
        bind<S_WalkWorldBossCmd>(PacketConst::WALK_WORLD_BOSS_S);
        bind<R_WalkWorldBossCmd>(PacketConst::WALK_WORLD_BOSS_R);
        bind<S_WalkKillActionCmd>(PacketConst::WALK_KILL_ACTION_S);
        bind<R_WalkKillActionCmd>(PacketConst::WALK_KILL_ACTION_R);
        bind<S_ResourceBattleWalkCmd>(PacketConst::WALK_RESOURCEWAY_S);
        bind<R_ResourceBattleWalkCmd>(PacketConst::WALK_RESOURCEWAY_R);
        bind<S_CrossFireWalkCopyCmd>(PacketConst::WALK_CROSS_FIRE_S);
        bind<R_CrossFireWalkCopyCmd>(PacketConst::WALK_CROSS_FIRE_R);
    }

    // A room of that type, the own role standing at (x, y) on the mask.
    void enter(int32_t type, double x = 300, double y = 300, int width = 1500) {
        auto r = roomOf(902, type);
        r->isCorps = RoomVO::corpsType(type);
        enterRoom(width, r);
        own = figure("own", x, y);
        room->myRole = own;
        requests();
    }
    std::shared_ptr<Role> figure(const std::string& key, double x, double y) {
        auto vo = std::make_shared<GeneralVO>();
        vo->index2 = key;
        auto r = Role::create<Role>("LC_1", vo);
        r->setPosition(x, y);
        r->state = 0;
        r->hitTestZone = room->hotZone();
        r->screenComp = room->component();
        room->addRole(r);
        return r;
    }
    void tap(double x, double y) {
        stage->pointerDown(x, y);
        stage->pointerUp(x, y);
    }
    std::shared_ptr<Role> own;
};

// Every room type's walk request for a walk from (300, 300) to (600, 400):
// 600 / 0.74 = 810.8, 400 / 0.74 = 540.5, 300 / 0.74 = 405.4.
TEST_F(RoomWalk, EachRoomTypeSendsItsOwnRequestWithExactBytes) {
    const std::vector<int32_t> full = {810, 540, 405, 405};
    const std::vector<int32_t> targetOnly = {810, 540};
    const struct {
        int32_t type;
        uint32_t op;  // 0: nothing is sent
        bool start;
    } cases[] = {
        {1, 28931, false}, {2, 28931, false}, {9, 28931, false}, {5, 1538, true},  {13, 1538, true}, {10, 1540, true},
        {18, 1540, true},  {12, 1541, true},  {14, 1542, true},  {15, 1542, true}, {20, 1544, true}, {4, 0, false},
        {6, 0, false},     {7, 0, false},     {8, 0, false},     {11, 0, false},   {17, 0, false},
    };
    for (const auto& c : cases) {
        enter(c.type);
        ASSERT_TRUE(room->myRoleMove(600, 400)) << c.type;
        const auto sent = requests();
        if (c.op == 0) {
            EXPECT_TRUE(sent.empty()) << "a solo room of type " << c.type << " sends no walk";
            continue;
        }
        ASSERT_EQ(sent.size(), 1u) << c.type;
        EXPECT_EQ(sent[0].op, c.op) << c.type;
        EXPECT_EQ(sent[0].body, ints(c.start ? full : targetOnly)) << c.type;
    }
}

TEST_F(RoomWalk, RequestsCutTowardZeroAndTheCorpsBattleNamesItsOwn) {
    rt::Facade::getInstance().send(PacketConst::WALK_SCENE5_S, ::RoomWalk{{-7.9, 12.99}, -1, {0.5, -0.5}});
    auto sent = requests();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].body, ints({-7, 12, 0, 0}));
    enter(16);
    ASSERT_TRUE(room->myRoleMove(600, 400));
    ASSERT_EQ(recorder->named(PacketConst::WALK_CORPS_BATTLE_S.name).size(), 1u);
    const auto* walk =
        recorder->named(PacketConst::WALK_CORPS_BATTLE_S.name)[0]->body(PacketConst::WALK_CORPS_BATTLE_S);
    EXPECT_EQ(walk->facing, 1);
    EXPECT_NEAR(walk->target.x, 600 / 0.74, 1e-9) << "not cut before the writer";
}

TEST_F(RoomWalk, AFloorTapWalksOnceThenTheLockHolds330MsEvenAfterARefusal) {
    enter(5);
    tap(100, 100);  // off the mask: refused, but the lock starts
    EXPECT_TRUE(room->moveLock());
    EXPECT_TRUE(requests().empty());
    EXPECT_FALSE(room->mouseMc()->visible());
    tap(600, 400);
    EXPECT_EQ(own->state, 0) << "locked";
    advance(329);
    tap(600, 400);
    EXPECT_EQ(own->state, 0);
    advance(1);
    tap(600, 400);
    EXPECT_EQ(own->state, 1);
    EXPECT_EQ(room->tx, 600);
    EXPECT_EQ(room->cx, 300);
    EXPECT_TRUE(room->mouseMc()->visible());
    EXPECT_EQ(requests().size(), 1u);
    EXPECT_EQ(recorder->named(EventConst::TASK_SEARCH_FOR_STOP.name).size(), 2u) << "the refused tap and the walk";
    // Arriving hides the marker.
    for (int i = 0; i < 300 && own->state == 1; ++i) advance(33);
    room->moveOverHandler();
    EXPECT_FALSE(room->mouseMc()->visible());
}

TEST_F(RoomWalk, TapsAreRefusedWhileLinedUpInFightOrOutOfAction) {
    const std::function<void()> states[] = {
        [this] { room->ready = true; },      [this] { room->setInFight(true); }, [this] { own->state = 99; },
        [this] { room->allowMove = false; }, [this] { room->myRole.reset(); },
    };
    for (const auto& set : states) {
        enter(5);
        set();
        requests();  // entering a fight reports the own role's place itself
        tap(600, 400);
        EXPECT_NE(own->state, 1);
        EXPECT_TRUE(requests().empty());
        EXPECT_FALSE(room->moveLock()) << "a refused tap before routing sets no lock";
        advance(400);
    }
}

TEST_F(RoomWalk, ATapOnARoleGoesThroughAVisibleDoorUnderItOrEndsADrag) {
    enter(5, 300, 300);
    auto door = rt::make<rt::Sprite>();
    door->graphics().beginFill(0xff0000);
    door->graphics().drawRect(0, 0, 120, 200);
    door->setPosition(550, 250);
    room->roleBgContainer()->addChild(door);
    room->doors = {door};
    auto mate = figure("mate", 600, 400);

    tap(600, 390);  // on the mate, inside the door
    ASSERT_EQ(recorder->named(EventConst::FB_PORT_DOOR_CLICK_EVENT.name).size(), 1u);
    EXPECT_EQ(recorder->named(EventConst::UNDERGOUNRD_AUTO_FIGHT_STOP.name).size(), 1u);
    EXPECT_EQ(own->state, 0) << "no walk follows";
    EXPECT_TRUE(requests().empty());

    auto formation = std::make_shared<ForamtionMediator>();
    rt::Facade::getInstance().registerMediator(formation);
    formation->changeFormation = true;
    tap(600, 390);
    EXPECT_FALSE(formation->changeFormation) << "the tap only ended the drag";
    EXPECT_EQ(recorder->named(EventConst::FB_PORT_DOOR_CLICK_EVENT.name).size(), 1u);

    door->setVisible(false);
    tap(600, 390);
    EXPECT_EQ(recorder->named(EventConst::FB_PORT_DOOR_CLICK_EVENT.name).size(), 1u) << "a hidden door";
    EXPECT_EQ(own->state, 0);
}

TEST_F(RoomWalk, TheWorldBossBlockHoldsTapsAtScreenX321) {
    enter(10, 100, 300);
    room->createBlock();
    room->createBlock();  // once
    EXPECT_EQ(room->roleBgContainer()->numChildren(), 1);
    EXPECT_EQ(room->block()->x(), 327);
    EXPECT_EQ(room->block()->y(), 169);
    tap(700, 400);
    EXPECT_EQ(room->tx, 321);
    EXPECT_EQ(own->state, 1);

    // The block fades out in 1 s, then goes; taps are free at once.
    const auto block = room->block();
    room->removeBlock();
    EXPECT_FALSE(room->blockStands());
    advance(500);
    rt::Runtime::get().pump();
    EXPECT_TRUE(block->parent()) << "still fading";
    advance(600);
    rt::Runtime::get().pump();
    EXPECT_FALSE(block->parent());
    room->removeBlock();  // nothing
}

TEST_F(RoomWalk, AnOrderWithinOneStepRunsTheArrivalAndSendsNothing) {
    enter(5);
    int arrived = 0;
    EXPECT_FALSE(room->myRoleMove(303, 300, [&] { ++arrived; }));
    EXPECT_EQ(arrived, 1);
    EXPECT_TRUE(requests().empty());
    EXPECT_FALSE(room->mouseMc()->visible());
}

// A resource point of the army battle: the tap stops there, the own role
// walks to 5 px below it and, on arrival, collects at the other team's
// point and hands in at its own; a point of another flag type only walks.
TEST_F(RoomWalk, AResourcePointTapWalksBelowItThenCollectsOrHandsIn) {
    roster->selfTeam = 2;
    const struct {
        int32_t type, index;
        const char* sent;  // nullptr: nothing on arrival
    } cases[] = {
        {7, 1, "CORPS_RESOURCE_COLLECT_S"},
        {7, 2, "CORPS_RESOURCE_HAND_IN_S"},
        {3, 1, nullptr},
    };
    for (const auto& c : cases) {
        enter(5, 300, 300);
        recorder->clear();
        auto point = rt::make<rt::Sprite>();
        point->setPosition(300, 297);  // within one step: the arrival runs at once
        rt::Event tap("click", true);
        room->reCompClickHandler(tap, *point, c.type, c.index);
        EXPECT_TRUE(tap.propagationStopped());
        EXPECT_EQ(room->tx, 300);
        EXPECT_EQ(room->ty, 302);
        const size_t collect = recorder->count("CORPS_RESOURCE_COLLECT_S"),
                     handIn = recorder->count("CORPS_RESOURCE_HAND_IN_S");
        EXPECT_EQ(collect + handIn, c.sent ? 1u : 0u) << c.type << "/" << c.index;
        if (c.sent) {
            EXPECT_EQ(recorder->count(c.sent), 1u) << c.index;
        }
    }
    // A point further off: the walk goes first, the request on arrival.
    enter(5, 300, 300);
    recorder->clear();
    auto far = rt::make<rt::Sprite>();
    far->setPosition(500, 330);
    rt::Event tap("click", true);
    room->reCompClickHandler(tap, *far, 7, 1);
    EXPECT_EQ(room->ty, 335);
    EXPECT_EQ(recorder->count("CORPS_RESOURCE_COLLECT_S"), 0u);
    advance(3000);
    EXPECT_EQ(recorder->count("CORPS_RESOURCE_COLLECT_S"), 1u);
    // Refused while lining up: no walk, no request.
    room->ready = true;
    recorder->clear();
    room->reCompClickHandler(tap, *far, 7, 1);
    advance(3000);
    EXPECT_EQ(recorder->count("CORPS_RESOURCE_COLLECT_S"), 0u);
}

TEST_F(RoomWalk, AWalkBreaksOffAnOpeningAndAFlagHold) {
    enter(13);
    room->progressRunning = true;
    ASSERT_TRUE(room->myRoleMove(600, 400));
    EXPECT_FALSE(room->progressRunning);
    EXPECT_EQ(recorder->named(EventConst::STOP_PROGRESS.name).size(), 1u);
    ASSERT_EQ(recorder->named(EventConst::SYSTEM_MESSAGE_ADD.name).size(), 1u);

    enter(5);
    room->flagOpening = true;
    ASSERT_TRUE(room->myRoleMove(600, 400));
    EXPECT_FALSE(room->flagOpening);
    EXPECT_EQ(recorder->named(EventConst::STOP_PROGRESS.name).size(), 2u);
    EXPECT_EQ(recorder->named(EventConst::SYSTEM_MESSAGE_ADD.name).size(), 2u);

    enter(4);  // a solo room keeps its flag state: nothing was sent
    room->flagOpening = true;
    ASSERT_TRUE(room->myRoleMove(600, 400));
    EXPECT_TRUE(room->flagOpening);
}

TEST_F(RoomWalk, ThePositionCorrectionMovesOntoTheMaskAndWalksOn) {
    enter(5, 300, 300);
    ASSERT_TRUE(room->myRoleMove(600, 400));
    reply(1539, PacketBytes().i32(311).i32(311));  // (230, 230): 240 is walkable, 250 the first step there
    EXPECT_EQ(own->y(), 250);
    EXPECT_EQ(own->x(), 230);
    EXPECT_EQ(room->cy, 250);
    EXPECT_EQ(own->walkTarget(), (rt::Point{600, 400})) << "walks on to the last target";

    reply(1539, PacketBytes().i32(10).i32(500));  // x 7: no row of the column is walkable
    EXPECT_EQ(own->x(), 230) << "dropped";
    ASSERT_TRUE(room->walkable(300, 460));
    EXPECT_FALSE(room->walkable(300, 480));
    // From below 500 the point moves up, and turns down again under 500:
    // on a mask that ends at 479 it swings between 480 and 500 until the
    // 31 moves are spent, and is dropped.
    room->synchornizeToServer(300, 900);
    EXPECT_EQ(own->y(), 250);
    room->synchornizeToServer(300, 470);
    EXPECT_EQ(own->y(), 470) << "a walkable point is taken as it is";
}

TEST_F(RoomWalk, RelayedWalksMoveTheFigureUnlessTheRoomIsBeingBuilt) {
    enter(5);
    auto p2 = figure("p2", 400, 300);
    auto vo = std::make_shared<GeneralVO>();
    vo->index2 = "p2";
    state->roomRoles = {vo};
    const auto walk = PacketBytes().text("p2").i32(1000).i32(500);
    room->isCreating = true;
    reply(28931, walk);
    EXPECT_EQ(vo->x, 740) << "the state follows";
    EXPECT_NE(p2->state, 1);
    room->isCreating = false;
    for (uint16_t op : {28931, 1538, 1540, 1541, 1542, 1544}) {
        p2->stand();
        p2->setPosition(400, 300);
        reply(op, walk);
        EXPECT_EQ(p2->state, 1) << op;
        EXPECT_EQ(p2->walkTarget(), (rt::Point{740, 370})) << op;
    }
    reply(1538, PacketBytes().text("nobody").i32(1000).i32(500));  // nothing
    reply(1538, PacketBytes().text("p2"));                         // short: nothing
}

}  // namespace
}  // namespace scenestest
