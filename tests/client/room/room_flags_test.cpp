// The room flag and the flag and resource rules: the hold request by room
// type (exact bytes), the hold reply's bar and its release in a fight, the
// flag states with their owner marks and texts, the hold effect, the goal
// text table and the resource totals.
#include "GameLogic/Event/HudBodies.h"
#include "GameLogic/GameConst/EventConst/Hud.h"
#include "GameLogic/GameConst/EventConst/Rooms.h"
#include "GameLogic/GameConst/packet_ops/Teams.h"
#include "GameLogic/GameConst/packet_ops/WorldBoss.h"
#include "GameMvc/Command/FbSceneCommand/net/FlagRuleCmds.h"
#include "GameMvc/Command/resouceBattle/ResourceBattleFlagHoldCmd.h"
#include "RoomFixture.h"
#include "VO/GeneralVO.h"
#include "rt/text/TextField.h"
#include "view/newScene/FlagComponent.h"
#include "view/newScene/Role.h"
#include "xmlUtils/InfoXmlUtild.h"

namespace scenestest {
namespace {

// Expected wording is looked up by id in the client table, so these tests pin which id is chosen
// and not the wording itself.
std::string text(uint32_t id) { return InfoXmlUtild::getClientInfo(id); }

// Each test enters a room, feeds a server packet through reply or acts on the scene, then reads
// the result from the room list, the roster, the scene or the recorded notes. The packets reach
// the scene only through the commands bound in SetUp.
class RoomFlags : public RoomTest {
protected:
    void SetUp() override {
        RoomTest::SetUp();
        bind<S_FlagHoldCmd>(PacketConst::FLAG_HOLD_S);
        bind<S_CorpsGatherRequestHoldFlagCmd>(PacketConst::CORPS_GATHER_REQUEST_HOLD_FLAG_S);
        bind<S_ResourceBattleFlagHoldCmd>(PacketConst::RES_FLAG_HOLD_S);
        bind<R_UpdataFlagStateCmd>(PacketConst::FLAG_STATE_R);
        bind<R_FlagHoldCmd>(PacketConst::FLAG_HOLD_R);
        bind<R_ResourceRefreshCmd>(PacketConst::RESOURCE_REFRESH_R);
        bind<R_ResourceUpdataCmd>(PacketConst::CORPS_RESOURCE_UPDATE_R);
        // OPEN_FLAG_TIME is static and a hold reply overwrites it, so it is put back before and
        // after each test. Otherwise the 8000 left by one test would leak into the next.
        FbBaseSceneMediator::OPEN_FLAG_TIME = 10000;
    }
    void TearDown() override {
        FbBaseSceneMediator::OPEN_FLAG_TIME = 10000;
        RoomTest::TearDown();
    }
    // Rooms 901 to 903 in the gate list, 903 with a flag of that type; the
    // scene in room 903 of that room type with the own role at (500, 300).
    void enterFlagRoom(int32_t type, int32_t flagType = 1) {
        state->allRooms.clear();
        for (int32_t id : {901, 902, 903}) {
            auto r = roomOf(id, type);
            // Room 901 gets neither flag type nor flag point; 902 and 903 share the same ones.
            if (id != 901) {
                r->falgType = flagType;
                r->flagPoint = {592, 296};
            }
            state->allRooms.push_back(r);
        }
        // The current room is the very object in the list, not a copy, so a change to entry 2 is
        // also a change to the room on show.
        state->room = state->allRooms[2];
        enterRoom(1500, state->room);
        auto vo = std::make_shared<GeneralVO>();
        vo->index2 = "own";
        own = Role::create<Role>("LC_1", vo);
        own->setPosition(500, 300);
        own->state = 0;
        // The walk zone and the screen component come from the built scene, so enterRoom has to
        // run before the role is set up.
        own->hitTestZone = room->hotZone();
        own->screenComp = room->component();
        room->addRole(own);
        room->myRole = own;
        room->createFlag(state->room);
        // Taking the requests empties the queue, and the notes are cleared too, so a test counts
        // only what it causes itself after the entry.
        requests();
        recorder->notes.clear();
    }
    static PacketBytes flagState(int32_t roomId, uint8_t s, int32_t occupant = 0, const std::string& name = "") {
        PacketBytes b;
        b.i32(roomId).i8(int8_t(s));
        // Only state 3 carries an occupant id and a name. For states 0, 1 and 2 the body ends
        // after the room id and the state byte, and the last two arguments are ignored.
        if (s == 3) b.i32(occupant).text(name);
        return b;
    }
    std::shared_ptr<Role> own;
};

TEST_F(RoomFlags, HoldRequestFollowsTheRoomType) {
    struct Case {
        int32_t type;
        uint32_t op;
    } cases[] = {{2, 28964}, {1, 28964}, {14, 753}, {15, 753}, {16, 563}};
    for (const auto& c : cases) {
        enterFlagRoom(c.type);
        room->sendFlagHold(true);
        room->sendFlagHold(false);
        const auto sent = requests();
        ASSERT_EQ(sent.size(), 2u) << c.type;
        EXPECT_EQ(sent[0].op, c.op) << c.type;
        EXPECT_EQ(sent[0].body, nettest::Bytes{1}) << c.type;
        EXPECT_EQ(sent[1].body, nettest::Bytes{0}) << c.type;
    }
}

// Follows one hold from end to end: tap, walk, request on arrival, reply that starts the bar, and
// the flag state that ends it.
TEST_F(RoomFlags, TapWalksToTheFlagAndAsksThere) {
    enterFlagRoom(2);
    ASSERT_TRUE(room->flag);
    EXPECT_EQ(room->flag->x(), 592);
    rt::MouseEvent tap(rt::MouseEvent::CLICK);
    room->flag->dispatchEvent(tap);
    EXPECT_EQ(room->tx, 592);
    // The flag stands at (592, 296), so the walk target is 296 + 20 = 316.
    EXPECT_EQ(room->ty, 316) << "20 px below the flag";
    // Enough time for the role to walk from (500, 300) to the target; the request goes out only
    // once it is there.
    advance(10000);
    auto sent = requests();
    bool asked = false;
    // Searches all the requests instead of expecting exactly one, so others sent during the walk
    // do not matter.
    for (const auto& f : sent) asked = asked || (f.op == 28964 && f.body == nettest::Bytes{1});
    EXPECT_TRUE(asked) << "the hold request on arrival";

    // The reply's byte is in seconds: 8 becomes 8000 ms and replaces the default 10000, and the
    // bar runs for the same time.
    reply(28964, PacketBytes().i8(8));
    EXPECT_EQ(FbBaseSceneMediator::OPEN_FLAG_TIME, 8000);
    const auto bars = recorder->bodies(EventConst::START_PROGRESS);
    ASSERT_EQ(bars.size(), 1u);
    EXPECT_EQ(bars[0].time, 8000u);
    EXPECT_TRUE(room->flag->isOpening);
    room->flag->dispatchEvent(tap);
    EXPECT_EQ(room->ty, 316);
    EXPECT_EQ(room->tx, 592) << "a tap during the hold does nothing";

    recorder->notes.clear();
    // Room 903 is the one on show, so its state reaches the visible flag and ends the hold.
    reply(28963, flagState(903, 1));
    EXPECT_FALSE(room->flag->isOpening) << "the server decided the hold";
    EXPECT_EQ(recorder->count(EventConst::STOP_PROGRESS), 1u);
    EXPECT_EQ(room->flag->state(), 1);
}

TEST_F(RoomFlags, HoldReplyInAFightGivesTheHoldUp) {
    struct Case {
        int32_t type;
        uint32_t op;
    } cases[] = {{2, 28964}, {15, 753}, {16, 563}};
    for (const auto& c : cases) {
        enterFlagRoom(c.type);
        room->setInFight(true);
        // Drops whatever entering the fight may have sent or noted, so the single request counted
        // below is the answer to the reply.
        requests();
        recorder->notes.clear();
        // The reply has the same opcode for all three room types, while the release it triggers
        // uses the opcode of the room's type.
        reply(28964, PacketBytes().i8(5));
        const auto sent = requests();
        ASSERT_EQ(sent.size(), 1u) << c.type;
        EXPECT_EQ(sent[0].op, c.op) << c.type;
        EXPECT_EQ(sent[0].body, nettest::Bytes{0}) << c.type;
        EXPECT_EQ(recorder->count(EventConst::START_PROGRESS), 0u) << c.type;
        room->setInFight(false);
    }
}

// The rows run in order on one room and build on each other: state 0 expects 1 only because the
// row before it left 1 there. In state 3 the occupant id is compared with selfTeam, here 1, so
// occupant 1 gives mark 1 and occupant 7 gives mark 2.
TEST_F(RoomFlags, FlagStatesSetTheOwnerMarks) {
    enterFlagRoom(2);
    roster->selfTeam = 1;
    RoomVO& other = *state->allRooms[1];
    struct Case {
        const char* what;
        PacketBytes body;
        int32_t owner;
    } cases[] = {
        {"side 1 is the own side", flagState(902, 1), 1},
        {"state 0 keeps the mark", flagState(902, 0), 1},
        {"side 2", flagState(902, 2), 2},
        {"occupied by the own side", flagState(902, 3, 1, "<b>铁军</b>"), 1},
        {"occupied by another", flagState(902, 3, 7, "敌军"), 2},
    };
    for (const auto& c : cases) {
        reply(28963, c.body);
        EXPECT_EQ(other.flagowner, c.owner) << c.what;
    }
    EXPECT_EQ(other.flagOccupant, "敌军");
    EXPECT_EQ(other.flagOccupantID, 7);
    EXPECT_EQ(room->flag->state(), 0) << "another room's state leaves the shown flag alone";
    reply(28963, flagState(999, 3, 1, "x"));  // a room the list lacks: nothing
    // Still the 3 from the last row, so the packet for the unknown room 999 did not touch this
    // one.
    EXPECT_EQ(other.flagState, 3);
}

TEST_F(RoomFlags, OccupantNamesAreEscapedAndSideTextsColoured) {
    enterFlagRoom(2);
    roster->selfTeam = 2;
    reply(28963, flagState(903, 3, 5, "<i>x</i>"));
    EXPECT_EQ(room->flag->label().find("<i>"), std::string::npos) << "no markup from the server";
    EXPECT_NE(room->flag->label().find("&lt;i&gt;"), std::string::npos);
    EXPECT_NE(room->flag->label().find("#00ccff"), std::string::npos);
    // The arguments are the state, the occupant's name and the own side. With own side 2, state 2
    // is green with text 825 and state 1 is red with text 824.
    EXPECT_EQ(FlagComponent::stateText(2, "", 2), "<font color='#00ff00'>" + text(825) + "</font>");
    EXPECT_EQ(FlagComponent::stateText(1, "", 2), "<font color='#ff0000'>" + text(824) + "</font>");
    // State 4 gives an empty string, unlike the unknown state 9 below, which falls back to the
    // white text 823.
    EXPECT_EQ(FlagComponent::stateText(4, "", 2), "");
    EXPECT_EQ(FlagComponent::stateText(9, "", 2), "<font color='#ffffff'>" + text(823) + "</font>");
}

TEST_F(RoomFlags, HoldEffectPlaysTwiceWhenBothTestsHold) {
    enterFlagRoom(16);
    roster->selfTeam = 3;
    reply(28963, flagState(903, 3, 9, "军团"));
    // Occupant 9 is not the own side, so neither play comes from the occupant id.
    EXPECT_EQ(room->flagEffectPlays, 2) << "state 3 equals the own side number 3";
    roster->selfTeam = 1;
    reply(28963, flagState(903, 1));
    // The count runs on from 2: state 1 equals own side 1 but is not state 3, so only one play is
    // added.
    EXPECT_EQ(room->flagEffectPlays, 3);
    // The state matches the own side again, so only the room id keeps the effect from playing.
    reply(28963, flagState(902, 1));
    EXPECT_EQ(room->flagEffectPlays, 3) << "not for another room";
}

TEST_F(RoomFlags, FlagOfType11TakesNoTaps) {
    enterFlagRoom(2, 11);
    ASSERT_TRUE(room->flag);
    EXPECT_FALSE(room->flag->mouseEnabled());
}

TEST_F(RoomFlags, GoalTextFollowsTheTable) {
    enterFlagRoom(2);
    roster->selfTeam = 1;
    // Clearing first means the result is the note from this very call. The "(none)" fallback keeps
    // a missing note apart from one with empty text.
    auto goal = [&] {
        recorder->notes.clear();
        room->setTargetText();
        return recorder->last(EventConst::TARGET_TEXT_SHOW).value_or("(none)");
    };
    EXPECT_EQ(goal(), "") << "before the start";
    roster->gameStart = true;
    EXPECT_EQ(goal(), text(5005)) << "no flag held";
    // The states are written straight into the room list, and the goal is worked out from them at
    // each call. With own side 1, two rooms in state 1 make two against none; turning one to state
    // 2 makes it one each.
    state->allRooms[1]->flagState = 1;
    state->allRooms[2]->flagState = 1;
    EXPECT_EQ(goal(), text(5006)) << "two against none";
    state->allRooms[2]->flagState = 2;
    EXPECT_EQ(goal(), text(5007)) << "one against one";
    room->setInFight(true);
    EXPECT_EQ(goal(), "") << "during a fight";
    // The fight must end here, or the goals checked below would come out empty.
    room->setInFight(false);

    struct Case {
        int32_t type, rType;
        uint32_t id;
    } cases[] = {{1, 0, 5001}, {9, 4, 5004}, {9, 0, 5002}, {16, 0, 5008}};
    for (const auto& c : cases) {
        enterRoom(1500, roomOf(903, c.type, c.rType));
        EXPECT_EQ(goal(), text(c.id)) << c.type;
    }
    roster->resource1 = roster->resource2 = 0;
    enterRoom(1500, roomOf(903, 5));
    EXPECT_EQ(goal(), text(5010));
    // Own side 1 now leads 20 to 0, which changes the text from 5010 to 5011.
    roster->resource1 = 20;
    EXPECT_EQ(goal(), text(5011));
    enterRoom(1500, roomOf(903, 4));
    // An empty text and not "(none)": a room type without a goal still sends the note, which
    // blanks the text.
    EXPECT_EQ(goal(), "");
}

TEST_F(RoomFlags, TheArmyBattlesResourcePointsAreMadeOnceAndLabelledBySide) {
    enterFlagRoom(RoomVO::ARMY_FIGHT, 0);
    // On side 2 the names have to be swapped: point 0 belongs to team 1, the other side, and so
    // takes the second name, while point 1 takes the first.
    roster->selfTeam = 2;
    roster->armyTeamName = {"<b>铁军</b>", "钢盔"};  // the own side's name, then the other's
    room->addResourceComp(state->room);
    room->addResourceComp(state->room);  // a second build relabels the same two
    const auto points = room->resourcePoints();
    ASSERT_EQ(points.size(), 2u);
    const auto& first = points[0];
    const auto& second = points[1];
    EXPECT_EQ(first->x(), 296);
    EXPECT_EQ(second->x(), 2515);
    EXPECT_EQ(second->y(), 333);
    EXPECT_EQ(first->data.index, 1);
    EXPECT_EQ(first->type(), FlagComponent::RESOURCE_POINT);
    EXPECT_NE(first->label().find("#df0000"), std::string::npos) << "team 1 is the other side";
    EXPECT_NE(first->label().find("钢盔"), std::string::npos) << "team 1's name";
    EXPECT_NE(second->label().find("#00ff00"), std::string::npos);
    EXPECT_EQ(second->label().find("<b>"), std::string::npos) << "the own side's name is escaped";
    EXPECT_EQ(first->parent(), room->roleContainer().get());
    EXPECT_EQ(std::count(room->roles.begin(), room->roles.end(), first), 1) << "once among the actors";
    // A tap on the other side's point walks 5 px below it and collects there.
    rt::MouseEvent tap(rt::MouseEvent::CLICK);
    first->dispatchEvent(tap);
    EXPECT_EQ(room->tx, 296);
    // The points stand at y 333, and 333 + 5 = 338.
    EXPECT_EQ(room->ty, 338);
    advance(10000);
    EXPECT_EQ(recorder->count("CORPS_RESOURCE_COLLECT_S"), 1u);
    // Other room kinds have no resource points.
    enterFlagRoom(2);
    room->addResourceComp(state->room);
    EXPECT_TRUE(room->resourcePoints().empty());
}

// The points outlive a room of the battle: after the teardown and the next
// fighting room's build they are the same two, and a tap still walks there.
TEST_F(RoomFlags, TheArmyBattlesResourcePointsKeepTheirTapsInTheNextRoom) {
    enterFlagRoom(RoomVO::ARMY_FIGHT, 0);
    room->addResourceComp(state->room);
    // This copy is compared with the list after the next build, which must hold the same two
    // objects and not just equal ones.
    const auto before = room->resourcePoints();
    ASSERT_EQ(before.size(), 2u);
    room->clear();
    EXPECT_FALSE(before[0]->parent()) << "the teardown takes them off";
    enterFlagRoom(RoomVO::ARMY_FIGHT, 0);
    room->addResourceComp(state->room);
    EXPECT_EQ(room->resourcePoints(), before);
    EXPECT_EQ(before[0]->parent(), room->roleContainer().get());
    rt::MouseEvent tap(rt::MouseEvent::CLICK);
    before[0]->dispatchEvent(tap);
    EXPECT_EQ(room->tx, 296);
    EXPECT_EQ(room->ty, 338);
}

// What a room type shows outside fights: the call-for-help button of the
// flag battle, the free-for-all's and the gathering's info panels; a fight
// hides the button.
TEST_F(RoomFlags, ModePanelsShowOutsideFightsInTheirRoomsOnly) {
    const struct {
        int32_t type;
        bool help, mess, gather;
    } cases[] = {
        {RoomVO::PVP_RESOURCE_FIGHT, true, false, false},
        {RoomVO::MESS_FIGHT, false, true, false},
        {RoomVO::JUNK_2, false, false, true},
        {RoomVO::ARMY_FIGHT, false, false, false},
    };
    for (const auto& c : cases) {
        // One scene serves all the rows, so each row also shows that the panel of the room before
        // it is gone.
        SCOPED_TRACE(c.type);
        enterFlagRoom(c.type);
        room->modeTimersInFight(false);
        EXPECT_EQ(room->callHelpShown(), c.help);
        EXPECT_EQ(room->messFightInfoShown(), c.mess);
        EXPECT_EQ(room->armyJunkInfoShown(), c.gather);
        room->modeTimersInFight(true);
        EXPECT_FALSE(room->callHelpShown());
    }
}

// The totals carry over from row to row. Side 1 sets resource1, while 2, 0 and 3 all set
// resource2, so resource1 stays at 40 after the first row.
TEST_F(RoomFlags, ResourceTotalsBySide) {
    enterFlagRoom(5);
    struct Case {
        uint8_t side;
        int32_t total, r1, r2;
    } cases[] = {{1, 40, 40, 0}, {2, 30, 40, 30}, {0, 12, 40, 12}, {3, 9, 40, 9}};
    for (const auto& c : cases) {
        // This packet has the total before the side; the one with opcode 690 below has the side
        // before each total.
        reply(28965, PacketBytes().i32(c.total).i8(int8_t(c.side)));
        EXPECT_EQ(roster->resource1, c.r1) << int(c.side);
        EXPECT_EQ(roster->resource2, c.r2) << int(c.side);
    }
    // The side byte decides where a total goes, not its position: side 2 comes first here, yet its
    // 70 lands in resource2.
    reply(690, PacketBytes().i8(2).i32(70).i8(1).i32(80));
    EXPECT_EQ(roster->resource1, 80);
    EXPECT_EQ(roster->resource2, 70);
    reply(690, PacketBytes().i8(1).i32(5));  // short: neither total changes
    EXPECT_EQ(roster->resource1, 80);
}

}  // namespace
}  // namespace scenestest
