// Doors, portals, treasures and leaving a room: the door views by kind, the
// tap block, the approach search, the door and exit requests of every room
// type (exact bytes where a writer exists), the leave table's confirmations,
// the portal effects, and the treasure openings with their break-offs, on
// the scenes' mask (walkable x 30 .. w - 30, y 240 .. 479).
#include <algorithm>

#include "GameLogic/Event/AlertOptions.h"
#include "GameLogic/Event/HudBodies.h"
#include "GameLogic/Event/RoomDoorBody.h"
#include "GameLogic/GameConst/EventConst/Fight.h"
#include "GameLogic/GameConst/EventConst/Hud.h"
#include "GameLogic/GameConst/EventConst/Rooms.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/EventConst/Story.h"
#include "GameLogic/GameConst/packet_ops/Rooms.h"
#include "GameLogic/GameConst/packet_ops/Scenes.h"
#include "GameLogic/GameConst/packet_ops/Teams.h"
#include "GameLogic/GameConst/packet_ops/WorldBoss.h"
#include "GameMvc/Command/FbSceneCommand/net/RoomPresenceCmds.h"
#include "GameMvc/Command/FbSceneCommand/net/S_CopyExitCmd.h"
#include "GameMvc/Command/FbSceneCommand/net/S_CopyTransmitCmd.h"
#include "GameMvc/Command/FbSceneCommand/net/S_DBExitCmd.h"
#include "GameMvc/Command/FbSceneCommand/net/S_DBPortCmd.h"
#include "GameMvc/Command/newSceneCommand/Net/R_RemoveTreasureCmd.h"
#include "GameMvc/Proxy/junk/JunkProxy.h"
#include "GameMvc/Proxy/newScene/ArmyJunkProxy.h"
#include "GameMvc/Proxy/newScene/SceneTreasureProxy.h"
#include "RoomFixture.h"
#include "VO/GeneralVO.h"
#include "rt/core/Event.h"
#include "rt/display/MovieClip.h"
#include "rt/display/Sprite.h"
#include "rt/text/TextField.h"
#include "tool/ClientTextSeam.h"
#include "view/newScene/DoorComponent.h"
#include "view/newScene/EffectSprite.h"
#include "view/newScene/Role.h"
#include "view/newScene/TreasureComponent.h"

namespace scenestest {
namespace {

// The body that a door request must have: the room id in four bytes, lowest first, then the door's
// index. Room 902 is 0x386, so with door 2 the bytes are 86 03 00 00 02. The id is made unsigned
// before it is shifted, so a negative one would shift as plain bits.
nettest::Bytes doorBytes(int32_t room, uint8_t door) {
    nettest::Bytes out;
    for (int k = 0; k < 4; ++k) out.push_back(uint8_t(uint32_t(room) >> (8 * k)));
    out.push_back(door);
    return out;
}

// The body of a treasure reply (kept out of line: gcc's overflow warning
// misreads the first insert into an empty byte list when inlined).
[[gnu::noinline]] PacketBytes treasureId(int32_t id) { return PacketBytes().i32(id); }

// Drives doors, exits and treasures on a room with a walkable mask. Requests are seen in two ways:
// as bytes through requests() where a writer is bound, and as notifications through modeRequests
// for those named in its list.
class RoomDoors : public RoomTest {
protected:
    void SetUp() override {
        RoomTest::SetUp();
        // These writers turn the notifications into packets. Without them requests() would stay
        // empty and the operation numbers in the tables below could not be checked.
        bind<S_DBPortCmd>(PacketConst::DB_PORT_S);
        bind<S_CopyTransmitCmd>(PacketConst::COPY_TRANSMIT_S);
        bind<S_DBExitCmd>(PacketConst::DB_EXIT_S);
        bind<S_CopyExitCmd>(PacketConst::COPY_EXIT_S);
        // These two handle packets from the server, which the tests feed in with reply().
        bind<R_RemoveTreasureCmd>(PacketConst::TREASURE_OPEN_R);
        bind<R_TransportEffectCmd>(PacketConst::TRANSPORT_EFFECT_R);
        auto& f = rt::Facade::getInstance();
        // Kept as members because the tests set their state by hand, for instance the gathers left
        // or the pending treasure list.
        f.registerProxy(treasures = std::make_shared<SceneTreasureProxy>());
        f.registerProxy(junk = std::make_shared<JunkProxy>());
        f.registerProxy(gathering = std::make_shared<ArmyJunkProxy>());
        // Requests whose writers belong to the modes: their notifications.
        modeRequests = std::make_shared<Recorder>(
            std::vector<std::string>{"TRANSPORT_EFFECT_S", "DB_PORT_S", "COPY_TRANSMIT_S", "RES_DROP_BOX_GET_S",
                                     "BR_DROP_BOX_GET_S", "CORPSGATHER_GATHER_S", "FORTRESS_OPENL_PANEL_S"},
            "RoomDoorsModeRequests");
        // A second recorder beside the fixture's, under its own name, so the order of mode
        // requests can be compared without the other notes in between. DB_PORT_S and
        // COPY_TRANSMIT_S are in its list and have a writer as well, so they show up in both
        // places.
        f.registerMediator(modeRequests);
    }

    // A room of that type, the own role standing at (x, y) on the mask.
    void enter(int32_t type, double x = 300, double y = 300, int width = 1500) {
        // Can be called again within a test to start over in a room of another type. Proxies and
        // the roster are not touched here, so what a row sets on them is still set in the next one
        // unless the test undoes it.
        auto r = roomOf(902, type);
        r->isCorps = RoomVO::corpsType(type);
        enterRoom(width, r);
        auto vo = std::make_shared<GeneralVO>();
        vo->index2 = "own";
        own = standOwnRole(vo, x, y);
        // Taking the requests and emptying both recorders makes each count after enter() start
        // from zero.
        requests();
        recorder->notes.clear();
        modeRequests->notes.clear();
    }
    // Goes through the room's own createDoor and returns the view it put last in doors. The result
    // is null if that view is no DoorComponent, which the door kinds test checks first.
    std::shared_ptr<DoorComponent> door(int32_t index, int32_t dType, int32_t x, int32_t y, bool visible = true) {
        auto d = std::make_shared<DoorVO>();
        d->index = index;
        d->dType = dType;
        d->x = x;
        d->y = y;
        d->visible = visible;
        room->createDoor(d);
        return std::dynamic_pointer_cast<DoorComponent>(room->doors.back());
    }
    // Goes through the stage in stage coordinates, so whatever lies under the point gets it and
    // the floor may get it too. click() below hands the event straight to one object and depends
    // on no position.
    void tap(double x, double y) {
        stage->pointerDown(x, y);
        stage->pointerUp(x, y);
    }
    static void click(rt::DisplayObject& target) {
        rt::MouseEvent e(rt::MouseEvent::CLICK, true);
        target.dispatchEvent(e);
    }
    // Steps the clock until the own role stands (bounded).
    void walkOut() {
        // State 1 is walking. The bound is 400 steps of 33 ms, 13.2 s of the manual clock; a role
        // still walking then ends the loop without a failure, so the tests check the arrival's
        // effect themselves.
        for (int i = 0; i < 400 && own->state == 1; ++i) advance(33);
    }
    // id and index are separate on purpose, since some room types ask by one and some by the
    // other. With openType 0 the tests expect a progress bar on arrival, with 1 the request at
    // once.
    TreasureVOPtr treasure(int32_t id, int32_t index, int32_t openType, int32_t x = 600, int32_t y = 350) {
        auto t = std::make_shared<TreasureVO>();
        t->id = id;
        t->index = index;
        t->openType = openType;
        t->x = x;
        t->y = y;
        return t;
    }
    // The list is left with the proxy first, because createTreasure takes the pending treasures
    // from there.
    void place(std::vector<TreasureVOPtr> list) {
        treasures->treasures = std::move(list);
        room->createTreasure();
    }
    // Runs the yes of the last alert, when there is one; its text id (0 without).
    uint32_t answerYes() {
        // Works on its own list of alerts, so notes that the yes handler sends do not disturb it.
        // The newest alert is the one answered. A result of 0 means nothing was asked and nothing
        // was run, which is how the table below writes a room without a question.
        const auto alerts = recorder->bodies(EventConst::SHOW_ALERT);
        if (alerts.empty()) return 0;
        if (alerts.back().yesFun) alerts.back().yesFun();
        return alerts.back().id;
    }

    std::shared_ptr<Role> own;
    std::shared_ptr<SceneTreasureProxy> treasures;
    std::shared_ptr<JunkProxy> junk;
    std::shared_ptr<ArmyJunkProxy> gathering;
    std::shared_ptr<Recorder> modeRequests;
};

// The frame does not tell a portal: kinds 6 and 10 both show frame 6, but only kind 6 stands among
// the actors, has a tooltip and carries a label. Kind 13 shows frame 9, so the kind is not simply
// the frame number either.
TEST_F(RoomDoors, DoorKindsShowTheirFramesAndPortalsStandAmongTheActors) {
    enter(4);
    const struct {
        int32_t dType;
        int frame;
        bool portal;
        uint32_t label;
    } cases[] = {{1, 1, false, 0},   {2, 2, false, 0},   {3, 3, false, 0},  {4, 4, false, 0},
                 {5, 5, true, 9026}, {6, 6, true, 9027}, {10, 6, false, 0}, {13, 9, false, 0}};
    int32_t index = 0;
    for (const auto& c : cases) {
        auto view = door(++index, c.dType, 300, 300);
        ASSERT_TRUE(view && view->skin()) << c.dType;
        EXPECT_EQ(view->skin()->currentFrame(), c.frame) << c.dType;
        // The two checks together put each view in exactly one layer: portals in the actors'
        // container, the rest in the one behind it.
        EXPECT_EQ(view->parent() == room->roleContainer().get(), c.portal) << c.dType;
        EXPECT_EQ(view->parent() == room->roleBgContainer().get(), !c.portal) << c.dType;
        // A portal must also be in the room's list of actors, once; another door must not be
        // there.
        EXPECT_EQ(std::count(room->roles.begin(), room->roles.end(), view), c.portal ? 1 : 0) << c.dType;
        EXPECT_EQ(view->hasTooltip(), c.portal) << c.dType;
        if (c.label) {
            auto label = std::dynamic_pointer_cast<rt::TextField>(view->skin()->getChildByName("nameLabel"));
            ASSERT_TRUE(label) << c.dType;
            EXPECT_EQ(label->text(), ClientText::get(c.label)) << c.dType;
        }
    }
    EXPECT_EQ(room->doors.size(), std::size(cases));
    EXPECT_EQ(room->oneDoor(), room->doors[0]) << "the first door on the door layer";
    // A right door past the stage's edge moves left by the overshoot.
    auto right = door(9, 2, 900, 300);
    // The box is in the door's own coordinates, so adding x gives its right edge. If the box ended
    // 100 px right of the origin, the door would stand at STAGE_WIDTH - 100.
    const auto box = right->getBounds(right.get());
    EXPECT_DOUBLE_EQ(right->x() + box.x + box.width, STAGE_WIDTH);
    auto hidden = door(10, 1, 400, 300, false);
    EXPECT_FALSE(hidden->visible());
    // An open-port record: the door of that slot takes it.
    auto opened = std::make_shared<DoorVO>(*hidden->doorVo());
    opened->visible = true;
    // The copied record keeps index 10, which is how the door is found. The view then holds the
    // new record itself, not its values copied into the old one, as the pointer comparison below
    // shows.
    room->updataDoor(opened);
    EXPECT_TRUE(hidden->visible());
    EXPECT_EQ(hidden->doorVo(), opened);
}

// One table: the door request and the exit request of every room type,
// with the leave table's confirmation (answered yes) and the team rooms'
// roster reset.
TEST_F(RoomDoors, DoorAndLeaveRequestsByRoomType) {
    // confirm is the text id of the question, 0 where leaving is immediate. Door and exit do not
    // go in pairs: types 10 and 13 share the door operation of type 1 but leave with 545.
    const struct {
        int32_t type;
        uint32_t doorOp, exitOp, confirm;
    } cases[] = {
        {1, 28930, 28934, 0}, {2, 28930, 28934, 0}, {9, 28930, 28934, 865}, {10, 28930, 545, 0},  {13, 28930, 545, 0},
        {5, 544, 545, 10009}, {12, 544, 545, 865},  {14, 544, 545, 8238},   {15, 544, 545, 8238}, {16, 544, 545, 0},
        {4, 544, 545, 0},     {6, 544, 545, 0},     {7, 544, 545, 0},       {8, 544, 545, 0},     {11, 544, 545, 0},
        {17, 544, 545, 0},    {18, 544, 545, 0},    {20, 544, 545, 0},
    };
    for (const auto& c : cases) {
        // The approach point lies 20 px below the door's origin, so a door at (600, 300) is
        // approached at (600, 320). The role is already there, and the request goes out within the
        // click without a walk.
        enter(c.type, 600, 320);
        auto view = door(2, 2, 600, 300);
        room->portDoorClick(view);  // the own role stands on the approach point
        auto sent = requests();
        ASSERT_EQ(sent.size(), 1u) << c.type;
        EXPECT_EQ(sent[0].op, c.doorOp) << c.type;
        EXPECT_EQ(sent[0].body, doorBytes(902, 2)) << c.type;
        // One member, so that an empty roster after leaving can only mean it was reset.
        roster->teamMemberList.push_back(std::make_shared<TeamMemberVO>());
        recorder->notes.clear();
        room->outFb();
        // Has to come before the requests are read: where a question is asked, the exit is sent
        // only by its yes handler.
        EXPECT_EQ(answerYes(), c.confirm) << c.type;
        sent = requests();
        ASSERT_FALSE(sent.empty()) << c.type;
        EXPECT_EQ(sent[0].op, c.exitOp) << c.type;
        EXPECT_TRUE(sent[0].body.empty()) << c.type;
        const bool team = RoomVO::teamType(c.type);
        EXPECT_EQ(roster->teamMemberList.empty(), team) << "the roster resets in team rooms: " << c.type;
        EXPECT_EQ(recorder->bodies(EventConst::FB_SET_HIDE_OTHER_EVENT),
                  team ? std::vector<bool>{true} : std::vector<bool>{})
            << c.type;
        const auto pauses = recorder->bodies(EventConst::TASK_SEARCH_FOR_PAUSE);
        ASSERT_FALSE(pauses.empty()) << c.type;
        // Only the last value counts. A question pauses tracing first, so an earlier true is
        // allowed as long as a false follows it.
        EXPECT_FALSE(pauses.back()) << "tracing goes on after leaving: " << c.type;
        // Rooms that are not team rooms keep the member, and it must not reach the next row.
        roster->teamMemberList.clear();
    }
}

TEST_F(RoomDoors, LeavingAsksOnlyWhereTheRoomsStateSaysSoAndNoStopsTracing) {
    enter(8);
    room->outFb();
    EXPECT_EQ(requests().size(), 1u) << "no monsters: at once";
    EXPECT_EQ(recorder->count(EventConst::SHOW_ALERT), 0u);
    enter(1);
    // Type 1 leaves without a question in the table above. A started game is what makes it ask
    // here, with the same text as type 9.
    roster->gameStart = true;
    room->outFb();
    auto alerts = recorder->bodies(EventConst::SHOW_ALERT);
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].id, 865u);
    EXPECT_TRUE(alerts[0].isMask && alerts[0].hasNoBtn);
    EXPECT_EQ(recorder->bodies(EventConst::TASK_SEARCH_FOR_PAUSE), std::vector<bool>{true}) << "paused first";
    EXPECT_TRUE(requests().empty()) << "nothing before the answer";
    // Refusing sends the stop of tracing and still no exit request, so the player stays in the
    // room.
    alerts[0].noFun();
    EXPECT_EQ(recorder->count(EventConst::TASK_SEARCH_FOR_STOP), 1u);
    EXPECT_TRUE(requests().empty());
    // The started flag is still set, so this shows that the end of the game outweighs it.
    roster->isEnd = true;
    recorder->notes.clear();
    room->outFb();
    EXPECT_EQ(recorder->count(EventConst::SHOW_ALERT), 0u) << "an ended game leaves at once";
    EXPECT_EQ(requests().size(), 1u);
    enter(16);
    // The open gathering gives type 16 a question; the table above has none for it.
    gathering->isOpen = true;
    room->outFb();
    EXPECT_EQ(answerYes(), 8125u);
    enter(6);
    room->outFb();
    // The exit itself is not in this recorder's list, so the panel request is the only entry. The
    // packet check below covers the exit.
    EXPECT_EQ(modeRequests->order(), std::vector<std::string>{"FORTRESS_OPENL_PANEL_S"}) << "after the exit";
    EXPECT_EQ(requests().size(), 1u);
    enter(10);
    room->outFb();
    EXPECT_EQ(recorder->count(EventConst::SHOW_ALERT), 0u);
    EXPECT_EQ(recorder->count(EventConst::UN_GRAY), 1u);
    const auto hidden = recorder->bodies(EventConst::HIDE_UI);
    // Looked up rather than compared as a list, because other screens may be hidden on the way out
    // as well.
    EXPECT_NE(std::find(hidden.begin(), hidden.end(), "WorldBossMediator"), hidden.end());
    EXPECT_NE(std::find(hidden.begin(), hidden.end(), "WorldBossPunishMediator"), hidden.end());
    EXPECT_EQ(requests().at(0).op, 545u);
}

// First the tap block at its exact limit, then each state that refuses a door, one at a time.
TEST_F(RoomDoors, ADoorTapIsBlockedFor500MsAndRefusedWhileLinedUpOrOutOfAction) {
    enter(4);
    auto view = door(1, 1, 700, 300);
    tap(700, 250);
    EXPECT_EQ(recorder->count(EventConst::FB_PORT_DOOR_CLICK_EVENT), 1u);
    EXPECT_EQ(recorder->count(EventConst::UNDERGOUNRD_AUTO_FIGHT_STOP), 1u);
    EXPECT_EQ(own->state, 1) << "the own role walks to the door";
    EXPECT_FALSE(room->moveLock()) << "the tap did not reach the floor";
    // The tap at 499 ms is swallowed and the one at 500 ms counts, so a blocked tap does not start
    // the 500 ms again.
    advance(499);
    tap(700, 250);
    EXPECT_EQ(recorder->count(EventConst::FB_PORT_DOOR_CLICK_EVENT), 1u) << "blocked";
    advance(1);
    tap(700, 250);
    EXPECT_EQ(recorder->count(EventConst::FB_PORT_DOOR_CLICK_EVENT), 2u);
    walkOut();
    const auto sent = requests();
    // Two taps were accepted but one request is sent: the second order takes the place of the
    // first, and only its arrival passes the door.
    ASSERT_EQ(sent.size(), 1u) << "a solo room reports no walk; the last order's arrival passes the door";
    EXPECT_EQ(sent[0].op, 544u);

    // Each row sets one state. The last one captures view by reference because the loop makes a
    // new door for every row, and it must hide that one and not the door from above.
    const struct {
        const char* what;
        std::function<void()> set;
    } refusals[] = {
        {"lined up", [this] { room->ready = true; }},
        {"in a fight", [this] { room->setInFight(true); }},
        {"out of action", [this] { own->state = FbSceneMediator::OUT_OF_ACTION; }},
        {"hidden door", [&view] { view->setVisible(false); }},
    };
    for (const auto& r : refusals) {
        // The role stands on the approach point of a door at (700, 300). Without the refusal the
        // click would send its request at once, so an empty list means something here.
        enter(4, 700, 320);
        // The row before may have left either flag set; both are cleared so that each row tests
        // its own state alone.
        room->ready = false;
        room->setInFight(false);
        view = door(1, 1, 700, 300);
        r.set();
        room->portDoorClick(view);
        EXPECT_TRUE(requests().empty()) << r.what;
        EXPECT_NE(own->state, 1) << r.what;
    }
}

TEST_F(RoomDoors, ABlockedApproachPointMovesTowardTheRoleThenDownAndIsBounded) {
    enter(4, 300, 300);
    // Both coordinates are off the mask, which begins at x 30 and y 240. One step of 20 px brings
    // 12 to 32 and 220 to 240, the first point that can be walked on.
    auto view = door(1, 1, 12, 200);  // approach (12, 220): left of the mask and above the floor
    room->portDoorClick(view);
    ASSERT_EQ(own->state, 1);
    EXPECT_EQ(room->tx, 32) << "20 px toward the own role";
    EXPECT_EQ(room->ty, 240) << "one row down";
    walkOut();
    const auto sent = requests();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].op, 544u);

    // Nothing walkable within the bound: no walk, no request, one line.
    room->clear();
    // The same room again on a picture with no walkable point, put together by hand because the
    // clear above took the old one away.
    room->setBG(blockedClip(1500));
    room->setRoomVo(roomOf(902, 4));
    room->myRole = own;
    // The role still tests its steps against the old picture's mask, so it is given the new one.
    // Its state goes back to standing, so that the check below shows whether the click made it
    // walk.
    own->hitTestZone = room->hotZone();
    own->state = 0;
    auto blocked = door(1, 1, 700, 300);
    room->portDoorClick(blocked);
    EXPECT_NE(own->state, 1);
    EXPECT_TRUE(requests().empty());
}

TEST_F(RoomDoors, APortalSendsItsKindFirstAndTheNextRoomPlaysItsArrivalOnce) {
    enter(4, 600, 320);
    // Set so that the zero below proves the reset on passing the door.
    room->timeIndex = 12;
    auto portal = door(3, 5, 600, 300);
    room->portDoorClick(portal);
    EXPECT_EQ(modeRequests->order(), (std::vector<std::string>{"TRANSPORT_EFFECT_S", "DB_PORT_S"}));
    EXPECT_EQ(modeRequests->bodies(PacketConst::TRANSPORT_EFFECT_S), std::vector<int32_t>{5});
    // The kind passed through is kept in the scene across the room change. createPassEffect in the
    // next room uses it up and sets it to 0, which is why the second call adds nothing.
    EXPECT_EQ(room->doorPassType, 5);
    EXPECT_EQ(room->timeIndex, 0);
    // The next room, with a blue portal of its own.
    enter(4);
    // Another index than the portal left behind: the arrival is matched by kind, not by slot.
    auto arrival = door(1, 5, 400, 300);
    room->createPassEffect();
    EXPECT_EQ(room->doorPassType, 0);
    ASSERT_EQ(arrival->numChildren(), 2) << "the skin and the effect";
    auto effect = std::dynamic_pointer_cast<EffectSprite>(arrival->getChildAt(1));
    ASSERT_TRUE(effect);
    EXPECT_EQ(effect->url(), "passeffect1");
    room->createPassEffect();
    EXPECT_EQ(arrival->numChildren(), 2) << "once";
    // The red portal's effect stands on the near layer at the last red portal.
    door(2, 6, 500, 300);
    // Two red portals, the later one at x 900, so that the effect's place tells which was chosen.
    door(4, 6, 900, 320);
    room->doorPassEffect(6, false);
    ASSERT_EQ(room->nearContainer()->numChildren(), 1);
    auto red = std::dynamic_pointer_cast<EffectSprite>(room->nearContainer()->getChildAt(0));
    ASSERT_TRUE(red);
    EXPECT_EQ(red->url(), "passeffect");
    EXPECT_DOUBLE_EQ(red->x(), 900);
    room->doorPassEffect(2, true);
    EXPECT_EQ(room->nearContainer()->numChildren(), 1) << "other kinds play nothing";
    // Another player's pass reaches the shown room from the server; a short
    // packet plays nothing.
    reply(0x7015, PacketBytes().i32(6));
    EXPECT_EQ(room->nearContainer()->numChildren(), 2);
    // One byte where the kind needs four; the count must stay at 2.
    reply(0x7015, PacketBytes().i8(6));
    EXPECT_EQ(room->nearContainer()->numChildren(), 2);
}

TEST_F(RoomDoors, TreasuresReplaceEachOtherAndAFarOneStandsAtTheTreasurePoint) {
    enter(4);
    // The point is on the mask, which reaches to x 1470 in this room, and yet the view is moved to
    // (814, 407). A treasure counts as far before the walkable part ends.
    place({treasure(7, 0, 0, 1450, 300)});
    ASSERT_EQ(room->treasureComponentArr.size(), 1u);
    EXPECT_EQ(room->treasureComponentArr[0]->x(), 814);
    EXPECT_EQ(room->treasureComponentArr[0]->y(), 407);
    EXPECT_FALSE(treasures->treasures) << "the pending list is emptied";
    auto first = room->treasureComponentArr[0];
    // Only the first of the two lies inside the range that nearTreasure prefers. In the next list
    // the single one at (300, 300) lies outside it and is returned all the same.
    place({treasure(8, 0, 0, 600, 450), treasure(9, 0, 0, 300, 300)});
    ASSERT_EQ(room->treasureComponentArr.size(), 2u);
    EXPECT_FALSE(first->parent()) << "a new list replaces every view";
    EXPECT_EQ(std::count(room->roles.begin(), room->roles.end(), first), 0);
    EXPECT_EQ(room->nearTreasure(), room->treasureComponentArr[0]) << "inside 500 < x < 750, 400 < y < 550";
    place({treasure(9, 0, 0, 300, 300)});
    EXPECT_EQ(room->nearTreasure(), room->treasureComponentArr[0]) << "else the first";
    room->clear();
    EXPECT_TRUE(room->treasureComponentArr.empty());
    EXPECT_FALSE(room->nearTreasure());
}

// An ordinary treasure: walk, the 3000 ms bar, its end sends the request;
// the server's report opens the box and ends the bar.
TEST_F(RoomDoors, AnOrdinaryTreasureOpensThroughTheProgressBarAndTheServersReport) {
    enter(4);
    place({treasure(7, 0, 0, 600, 350)});
    auto box = room->treasureComponentArr[0];
    click(*box);
    ASSERT_EQ(own->state, 1);
    walkOut();
    const auto bars = recorder->bodies(EventConst::START_PROGRESS);
    ASSERT_EQ(bars.size(), 1u);
    EXPECT_EQ(bars[0].time, 3000u);
    EXPECT_TRUE(room->progressRunning);
    EXPECT_EQ(room->selfOpenId, 7);
    // Takes whatever the walk may have sent, so the next read holds only what the end of the bar
    // sends.
    requests();
    // Called by hand: the test has the bar's notification but no bar that would run it down. From
    // here on the box takes no more taps, while the opening still counts as running until the
    // server's report.
    bars[0].endFun();
    auto sent = requests();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].op, 536u);
    EXPECT_EQ(sent[0].body, (nettest::Bytes{7, 0, 0, 0}));
    EXPECT_FALSE(box->tappable);
    reply(536, treasureId(7));  // the treasure reply reaches the room: no field is active
    EXPECT_FALSE(room->progressRunning);
    EXPECT_EQ(recorder->count(EventConst::STOP_PROGRESS), 1u);
}

TEST_F(RoomDoors, WalkingAwayBreaksTheOpeningOffWithTheRoomTypesNotice) {
    for (const auto& [type, text] : {std::pair{4, 362u}, std::pair{13, 8119u}, std::pair{16, 362u}}) {
        enter(type);
        // With no gathers left, type 13 would refuse the pile at the tap and no bar would start.
        // The other types are given the same value without harm to their case.
        junk->gatherLeft = 3;
        place({treasure(7, 5, 0, 600, 350)});
        click(*room->treasureComponentArr[0]);
        walkOut();
        ASSERT_TRUE(room->progressRunning) << type;
        ASSERT_EQ(recorder->count(EventConst::START_PROGRESS), 1u) << type;
        // Clears the start of the gathering, so that only what the break-off sends is counted.
        modeRequests->notes.clear();
        ASSERT_TRUE(room->myRoleMove(300, 300)) << type;
        EXPECT_FALSE(room->progressRunning) << type;
        EXPECT_EQ(recorder->count(EventConst::STOP_PROGRESS), 1u) << type;
        EXPECT_EQ(recorder->bodies(EventConst::SYSTEM_MESSAGE_ADD).back(), ClientText::get(text)) << type;
        const auto gathers = modeRequests->bodies(PacketConst::CORPSGATHER_GATHER_S);
        // Type 16 alone tells the server, with start false; the other two end the bar on this side
        // with just a message.
        EXPECT_EQ(gathers.size(), type == 16 ? 1u : 0u) << type;
        if (!gathers.empty()) {
            EXPECT_FALSE(gathers[0].start);
        }
    }
}

TEST_F(RoomDoors, IndexKeyedRoomsAskByIndexAndTheirReportsRemoveByIndex) {
    const struct {
        int32_t type;
        const char* request;
    } cases[] = {
        {14, "RES_DROP_BOX_GET_S"}, {15, "RES_DROP_BOX_GET_S"}, {9, "BR_DROP_BOX_GET_S"}, {16, "CORPSGATHER_GATHER_S"}};
    for (const auto& c : cases) {
        enter(c.type);
        // Both have id 7 and differ only in their index. A request or a removal by id could not
        // tell them apart, and the first would be taken for the second.
        place({treasure(7, 41, 1, 600, 350), treasure(7, 42, 1, 700, 350)});
        click(*room->treasureComponentArr[1]);
        walkOut();
        ASSERT_EQ(modeRequests->order(), std::vector<std::string>{c.request}) << "at once on arrival: " << c.type;
        // The gathering's body has a start flag beside the index, while the other requests carry
        // the index alone, so each is read by its own type.
        if (c.type == 16) {
            const auto g = modeRequests->bodies(PacketConst::CORPSGATHER_GATHER_S).at(0);
            EXPECT_TRUE(g.start);
            EXPECT_EQ(g.index, 42);
        } else if (c.type == 9) {
            EXPECT_EQ(modeRequests->bodies(PacketConst::BR_DROP_BOX_GET_S), std::vector<int32_t>{42});
        } else {
            EXPECT_EQ(modeRequests->bodies(PacketConst::RES_DROP_BOX_GET_S), std::vector<int32_t>{42});
        }
        EXPECT_TRUE(room->treasureComponentArr[1]->tappable) << "an instant one keeps taking taps";
        // In these rooms the argument is the index from the server's report. Removing 42 must
        // leave 41 standing.
        room->openTreasure(42);
        ASSERT_EQ(room->treasureComponentArr.size(), 1u) << c.type;
        EXPECT_EQ(room->treasureComponentArr[0]->data()->index, 41) << "by index, not by id";
    }
}

TEST_F(RoomDoors, TheJunkGameRefusesAPileAndTheTapWalksToThePoint) {
    // Each row has one reason to refuse: a current card already set, no gathers left, or a hand at
    // 21. Only the first also makes the control panel shine.
    const struct {
        int32_t suit, point, left, hand;
        uint32_t text;
        bool shine;
    } cases[] = {{1, 5, 3, 0, 8120, true}, {0, 0, 0, 0, 8117, false}, {0, 0, 3, 21, 8118, false}};
    for (const auto& c : cases) {
        enter(13);
        junk->currentCardSuit = c.suit;
        junk->currentCardPoint = c.point;
        junk->gatherLeft = c.left;
        junk->currentPoint = c.hand;
        place({treasure(7, 5, 0, 600, 350)});
        auto pile = room->treasureComponentArr.at(0);
        // Carries a point 10 px above the pile, so that the walk's target shows whether it came
        // from the tap or from the treasure's own place.
        rt::MouseEvent click(rt::MouseEvent::CLICK, true, 600, 340);
        pile->dispatchEvent(click);
        // The refused pile lets the event pass on, and that is what makes the floor walk the role.
        // Stopping it there would leave the player standing.
        EXPECT_FALSE(click.propagationStopped()) << c.text;
        EXPECT_EQ(recorder->bodies(EventConst::SYSTEM_MESSAGE_ADD).at(0), ClientText::get(c.text)) << c.text;
        EXPECT_EQ(recorder->count(EventConst::JUNK_CONTROL_PANEL_SHINE), c.shine ? 1u : 0u) << c.text;
        EXPECT_EQ(own->state, 1) << "the tap walks to the point: " << c.text;
        EXPECT_EQ(room->tx, 600);
        EXPECT_EQ(room->ty, 340);
        walkOut();
        // Reaching the point is not the same as opening the pile: no bar starts even though the
        // role ends up beside it.
        EXPECT_EQ(recorder->count(EventConst::START_PROGRESS), 0u) << c.text;
        advance(400);
    }
}

TEST_F(RoomDoors, TheServerTimedGatheringAndStopProgress) {
    enter(16);
    // The argument is in seconds, so 4 gives a bar of 4000 ms. It has no end handler: when the
    // time is up the client asks for nothing, as the server keeps the time itself.
    room->severProgress(4);
    ASSERT_EQ(recorder->bodies(EventConst::START_PROGRESS).at(0).time, 4000u);
    EXPECT_FALSE(recorder->bodies(EventConst::START_PROGRESS).at(0).endFun);
    // Set by hand so that the one stop below has two things to end, the bar and the flag's
    // opening. Each sends its own STOP_PROGRESS.
    room->flagOpening = true;
    room->stopProgress();
    EXPECT_FALSE(room->progressRunning);
    EXPECT_FALSE(room->flagOpening);
    EXPECT_EQ(recorder->count(EventConst::STOP_PROGRESS), 2u) << "the bar and the flag hold";
    ASSERT_EQ(modeRequests->bodies(PacketConst::CORPSGATHER_GATHER_S).size(), 1u);
    recorder->notes.clear();
    room->stopProgress();
    EXPECT_EQ(recorder->count(EventConst::STOP_PROGRESS), 0u) << "nothing runs";
    // A room change ends the own opening with the room.
    room->severProgress(2);
    // The clear has to end the bar itself, as no stopProgress is called here. Otherwise the next
    // room would start with an opening still marked as running.
    room->clear();
    EXPECT_FALSE(room->progressRunning);
}

}  // namespace
}  // namespace scenestest
