// The auto-fight driver in a dungeon room: the fortress and world-boss
// modes walk on while monsters stand and click the first door on the
// background layer once when they are gone; the cross-fire mode only
// clicks doors; the stops make the commander stand; the cross-fire panel
// shows the auto state at each start and stop while it is on screen.
#include "AutoFightParts.h"
#include "GameLogic/GameConst/EventConst/Fight.h"
#include "GameLogic/GameConst/EventConst/Rooms.h"
#include "GameLogic/GameConst/packet_ops/EventModes.h"
#include "GameMvc/Command/crossFire/S_CrossFireAutoStateCmd.h"
#include "GameMvc/Mediator/BaseUIMediator.h"
#include "GameMvc/Mediator/crossFire/CrossFireAutoPanel.h"
#include "GameMvc/Mediator/fight/AutoFightSceceManagerMediator.h"
#include "GameMvc/Proxy/FbScene/FBWorldBossProxy.h"
#include "GameMvc/Proxy/crossFire/CrossFireProxy.h"
#include "GameMvc/Proxy/fight/AutoFightProxy.h"
#include "RoomFixture.h"
#include "VO/GeneralVO.h"
#include "rt/display/Sprite.h"
#include "view/newScene/Role.h"

namespace scenestest {
namespace {

using Driver = AutoFightSceceManagerMediator;

// A cross-fire panel that counts its auto-state refreshes; on screen when
// its view is on the stage.
class Panel : public BaseUIMediator, public CrossFireAutoPanel {
public:
    Panel() : BaseUIMediator(CrossFireAutoPanel::NAME) {}
    void changeAutoState() override { ++changes; }
    int changes = 0;
};

class AutoFightRooms : public RoomTest, public AutoFightParts {
protected:
    void SetUp() override {
        RoomTest::SetUp();
        bind<S_CrossFireAutoStateCmd>(PacketConst::CROSS_FIRE_HOOKING_STATE_S);
        registerAutoFight();
        // A solo fortress room (no walk request) 1500 px wide.
        enterRoom(1500, roomOf(902, 6));
        own = figure(300, 300);
        room->myRole = own;
        requests();
    }
    void TearDown() override {
        rt::Tween::killAll();
        RoomTest::TearDown();
    }
    // A standing figure of the room at room (x, y).
    std::shared_ptr<Role> figure(double x, double y) {
        auto r = room->createRole(std::make_shared<GeneralVO>());
        r->setPosition(x, y);
        r->state = 0;
        return r;
    }
    std::shared_ptr<rt::Sprite> addDoor(double x) {
        auto door = rt::make<rt::Sprite>();
        door->setPosition(x, 250);
        room->roleBgContainer()->addChild(door);
        room->doors.push_back(door);
        return door;
    }
    std::vector<std::shared_ptr<rt::DisplayObject>> doorClicks() const {
        return recorder->bodies(EventConst::FB_PORT_DOOR_CLICK_EVENT);
    }
    static void send(const rt::Note<void>& note) { rt::Facade::getInstance().send(note); }

    std::shared_ptr<Role> own;
};

TEST_F(AutoFightRooms, TheFortressWalksOnWhileMonstersStandThenClicksTheFirstDoorOnce) {
    room->monsterRoles.push_back(figure(900, 320));
    send(EventConst::UNDERGOUNRD_AUTO_FIGHT_START);
    EXPECT_TRUE(autoFight->isRun);
    EXPECT_EQ(driver->mode(), Driver::Mode::Fortress);
    EXPECT_EQ(room->tx, 550) << "the first tick, inside the start: 250 px ahead";
    EXPECT_EQ(room->ty, 300);

    // The monsters go; the later door is placed first in the list but
    // stands above the other on the layer.
    room->monsterRoles.clear();
    addDoor(1300);
    auto first = addDoor(1100);
    room->roleBgContainer()->setChildIndex(first.get(), 0);
    advance(1000);
    ASSERT_EQ(doorClicks().size(), 1u);
    EXPECT_EQ(doorClicks()[0], first) << "the first door on the background layer";
    EXPECT_TRUE(driver->clickDoor);
    advance(3000);
    EXPECT_EQ(doorClicks().size(), 1u) << "once";

    // Monsters again clear the mark; the next empty tick clicks again.
    room->monsterRoles.push_back(figure(1200, 320));
    advance(1000);
    EXPECT_FALSE(driver->clickDoor);
    room->monsterRoles.clear();
    advance(1000);
    EXPECT_EQ(doorClicks().size(), 2u);
    EXPECT_EQ(driver->mode(), Driver::Mode::Fortress);

    // The stop: the interval goes and the commander stands.
    own->readyMove(1000, 300, true, {});
    send(EventConst::UNDERGOUNRD_AUTO_FIGHT_STOP);
    EXPECT_FALSE(autoFight->isRun);
    EXPECT_EQ(driver->mode(), Driver::Mode::None);
    EXPECT_EQ(own->state, 0);
}

TEST_F(AutoFightRooms, TicksWaitOutTheLineUpTheFightAndTheBossTimers) {
    struct Case {
        const char* name;
        std::function<void()> hold;
        std::function<void()> release;
    };
    const Case cases[] = {
        // Lining up, the room's frame starts the fight: both end together.
        {"lining up", [this] { room->ready = true; },
         [this] {
             room->ready = false;
             room->setInFight(false);
         }},
        {"in fight",
         [this] {
             room->setInFight(true);
             room->tx = 0;  // entering the fight reports the own role's place as its target
         },
         [this] { room->setInFight(false); }},
        {"death penalty", [this] { boss->setPunishTime(5); }, [this] { boss->setPunishTime(0); }},
        {"opening countdown", [this] { boss->setCountDownTime(9); }, [this] { boss->setCountDownTime(0); }},
    };
    room->monsterRoles.push_back(figure(900, 320));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        own->setPosition(300, 300);
        room->tx = 0;
        c.hold();
        rt::Facade::getInstance().send(EventConst::WORLD_BOSS_AUTO_FIGHT, true);
        advance(2000);
        EXPECT_EQ(room->tx, 0) << "nothing walks";
        EXPECT_EQ(driver->mode(), Driver::Mode::WorldBoss);
        c.release();
        advance(1000);
        EXPECT_EQ(room->tx, 550);
        rt::Facade::getInstance().send(EventConst::WORLD_BOSS_AUTO_FIGHT, false);
        EXPECT_EQ(driver->mode(), Driver::Mode::None);
        own->stand();
    }
}

TEST_F(AutoFightRooms, CrossFireOnlyClicksDoorsAndThePanelFollowsItsState) {
    auto panel = std::make_shared<Panel>();
    rt::Facade::getInstance().registerMediator(panel);
    panel->initUI(rt::make<rt::Sprite>());
    room->monsterRoles.push_back(figure(900, 320));
    auto door = addDoor(1100);

    send(EventConst::CROSS_FIRE_AUTO_RUN_START);
    EXPECT_EQ(driver->mode(), Driver::Mode::CrossFireRoom);
    EXPECT_EQ(room->tx, 0) << "the cross-fire mode never walks";
    EXPECT_EQ(doorClicks(), std::vector<std::shared_ptr<rt::DisplayObject>>{door}) << "monsters or not";
    EXPECT_EQ(panel->changes, 0) << "the panel is not on screen";
    EXPECT_FALSE(autoFight->isRun) << "isRun follows the field and fortress only";

    stage->addChild(panel->viewComponent());
    send(EventConst::CROSS_FIRE_AUTO_RUN_START);
    EXPECT_EQ(panel->changes, 1);
    own->readyMove(1000, 300, true, {});
    requests();
    send(EventConst::CROSS_FIRE_AUTO_RUN_STOP);
    EXPECT_EQ(panel->changes, 2);
    EXPECT_FALSE(cross->isAuto);
    EXPECT_EQ(own->state, 0) << "the role of the active room stands";
    const auto sent = requests();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].op, PacketConst::CROSS_FIRE_HOOKING_STATE);
    EXPECT_EQ(sent[0].body, nettest::Bytes{0});
}

TEST_F(AutoFightRooms, ARoomWithoutMonstersOrDoorsEndsEachRoomMode) {
    struct Case {
        const char* name;
        std::function<void()> start;
        std::string stop;
    };
    const Case cases[] = {
        {"fortress", [] { send(EventConst::UNDERGOUNRD_AUTO_FIGHT_START); }, "UNDERGOUNRD_AUTO_FIGHT_STOP"},
        {"world boss", [] { rt::Facade::getInstance().send(EventConst::WORLD_BOSS_AUTO_FIGHT, true); },
         "WORLD_BOSS_AUTO_FIGHT"},
        {"cross fire", [] { send(EventConst::CROSS_FIRE_AUTO_RUN_START); }, "CROSS_FIRE_AUTO_RUN_STOP"},
    };
    // A door that is listed but no longer on the background layer counts
    // as none.
    auto gone = addDoor(1100);
    room->roleBgContainer()->removeChild(gone);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        recorder->clear();
        c.start();
        EXPECT_EQ(driver->mode(), Driver::Mode::None);
        EXPECT_GE(recorder->count(c.stop), 1u);
        EXPECT_TRUE(doorClicks().empty());
    }
}

}  // namespace
}  // namespace scenestest
