// The room state and the room entry: the room record's types, the state's
// lookups, and the entry reply read from byte fixtures (start point,
// players shared with the roster, monster groups and target teams, door
// states, an unknown room, a short body).
#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/GameConst/EventConst.h"
#include "GameLogic/GameConst/PacketConst.h"
#include "RoomFixture.h"
#include "TraceCapture.h"
#include "VO/GeneralVO.h"
#include "xmlUtils/GateRoomXmlUtild.h"

namespace scenestest {
namespace {

using Entry = RoomTest;

// Checks the record's type predicates against literal sets over types 0 to 21, then the proxy's
// searches over allRooms. Both predicates are compared as booleans, so a type missing from a set
// must answer false: type 9 is both team and corps, type 10 is team only.
TEST(RoomRecord, TypesAndCapturableFlags) {
    const std::set<int32_t> team = {1, 2, 5, 9, 10, 12, 13, 14, 15, 16};
    const std::set<int32_t> corps = {1, 2, 9};
    for (int32_t type = 0; type <= 21; ++type) {
        EXPECT_EQ(RoomVO::teamType(type), team.count(type) == 1) << type;
        EXPECT_EQ(RoomVO::corpsType(type), corps.count(type) == 1) << type;
    }
    FbSceneProxy proxy;
    // The samples sit on both sides of each change: 0 and 1, 5 and 6, 11 and 12, 21 and 22. A new
    // capturable kind needs an entry here as well as in the count.
    const struct {
        int32_t kind;
        bool counted;
    } flags[] = {{0, false},  {1, true},  {5, true},  {6, false}, {10, false},
                 {11, false}, {12, true}, {21, true}, {22, false}};
    for (const auto& c : flags) {
        auto r = std::make_shared<RoomVO>();
        r->falgType = c.kind;
        r->flagState = 2;
        // The list is replaced on each pass, so the expected count of 1 or 0 comes from this one
        // room and not from earlier kinds.
        proxy.allRooms = {r};
        EXPECT_EQ(proxy.getRoomFlagNumByState(2), c.counted ? 1 : 0) << "flag kind " << c.kind;
        // The room's flagState is 2, so asking for state 1 gives 0 even for a counted kind.
        EXPECT_EQ(proxy.getRoomFlagNumByState(1), 0);
    }
    auto spring = std::make_shared<RoomVO>();
    spring->flagState = 4;
    auto juck = std::make_shared<RoomVO>();
    juck->id = 7;
    juck->falgType = 10;
    juck->flagOccupantID = 33;
    // Both rooms share one list, and each question has to find its own: flagState 4 is set on
    // spring, while kind 10 with occupant 33 is set on juck.
    proxy.allRooms = {juck, spring};
    EXPECT_TRUE(proxy.hotSpringIsOpen());
    EXPECT_TRUE(proxy.isOccupyJuck(33));
    EXPECT_FALSE(proxy.isOccupyJuck(34));
    EXPECT_EQ(proxy.getRoomByRoomId(7), juck);
    EXPECT_FALSE(proxy.getRoomByRoomId(8));
}

// The key is index2, not the object: first and again are two records with the same key "a", so
// adding the second must not lengthen the list.
TEST(RoomRecord, PlayersAreKeptOncePerKey) {
    FbSceneProxy proxy;
    auto first = std::make_shared<GeneralVO>();
    first->index2 = "a";
    auto again = std::make_shared<GeneralVO>();
    again->index2 = "a";
    auto other = std::make_shared<GeneralVO>();
    other->index2 = "b";
    proxy.addRole(first);
    proxy.addRole(other);
    // The repeated key goes in after "b" on purpose. Appending would give three entries, and
    // removing before appending would put other at position 0; replacing in place gives again,
    // other.
    proxy.addRole(again);
    ASSERT_EQ(proxy.roomRoles.size(), 2u) << "a key already there is replaced in its place";
    EXPECT_EQ(proxy.roomRoles[0], again);
    // The move writes through the shared record, so it shows on other directly. The coordinates
    // are stored as given, 10 stays 10, unlike the entry reply, which scales its positions by
    // 0.74.
    proxy.rRoleMove("b", 10, 20);
    EXPECT_EQ(other->x, 10);
    proxy.rRoleMove("zz", 1, 1);  // nothing
    proxy.removeRole("a");
    EXPECT_EQ(proxy.roomRoles, std::vector<GeneralVOPtr>{other});
    EXPECT_FALSE(proxy.getRoleByIndex("a"));
}

// Type 4, room 902, start (1000, 600); `players`; groups 1 (slot 0, index
// 5) and 999 (not in the table); two target teams; door states.
PacketBytes entry(int32_t roomId, const std::vector<PacketBytes>& players, bool withDoors = true) {
    PacketBytes b;
    // The player count is written from the vector, so it agrees with the blocks appended next.
    // Every list in this body is preceded by its count, and a wrong count would shift all the
    // fields behind it.
    b.i8(4).i32(roomId).i32(1000).i32(600).i32(int32_t(players.size()));
    for (const auto& p : players) b.append(p);
    b.i32(2);
    b.i8(0).i32(1).i32(5).boolean(false);
    b.i8(1).i32(999).i32(6).boolean(false);
    b.i32(2);
    // Two member records follow this team header, as its last number says. The mount, 4, belongs
    // to the team; the flag that opens each member record tells whether that member rides it.
    b.text("team-a").i8(1).boolean(true).i32(4).i32(2);
    b.boolean(true).text("甲").i32(10102).i8(2);
    b.boolean(false).text("缺").i32(99999).i8(4);  // no such template: left out
    b.text("team-b").i8(2).boolean(false).i32(0).i32(1);
    b.boolean(false).text("乙").i32(10102).i8(9);
    // Three door states, each an index and a visible flag, out of index order: door 1 shown, door
    // 3 shown, door 2 hidden. Being last, they are what a shortened body loses first.
    if (withDoors) b.i8(3).i8(1).boolean(true).i8(3).boolean(true).i8(2).boolean(false);
    return b;
}

TEST_F(Entry, FillsTheRoomStateAndShowsTheRoomScene) {
    // A teammate already in the roster, under another look.
    auto mate = std::make_shared<TeamMemberVO>();
    // The key "mate" matches a player in the reply, which is how the roster's record is found
    // again. The xmlId of 1 differs from the reply's 10102, so the overwrite can be seen.
    mate->selfGeneral = std::make_shared<GeneralVO>();
    mate->selfGeneral->index2 = "mate";
    mate->selfGeneral->xmlId = 1;
    mate->heros = {std::make_shared<GeneralVO>()};
    roster->addMember(mate);
    state->allRooms = {GateRoomXmlUtild::getRoomDataById(902)};  // the gate list's record of the room
    // Drops what the setup recorded, so the single SHOW_UI and HIDE_UI counted below come from the
    // reply.
    recorder->clear();
    // Three players, one for each path: "mate" is in the roster, "new" gets a fresh record, and
    // "ghost" names a template that does not exist. Position 500 for "mate" becomes 370 after the
    // 0.74 scale.
    reply(28929, entry(902, {roomPlayer("mate", 10102, 12, 500, 400, true), roomPlayer("new", 10102, 3, 100, 100),
                             roomPlayer("ghost", 99999, 3, 0, 0)}));

    ASSERT_TRUE(state->room);
    const RoomVO& r = *state->room;
    EXPECT_EQ(r.id, 902);
    EXPECT_EQ(r.roomType, 4);
    EXPECT_FALSE(r.isTeam);
    EXPECT_FALSE(r.isCorps);
    EXPECT_EQ(r.roleX, 740) << "1000 x 0.74";
    EXPECT_EQ(r.roleY, 444) << "600 x 0.74";
    // Three door states arrived but only two doors exist, because the doors come from the room's
    // own table data and the reply just sets their visibility.
    ASSERT_EQ(r.doors.size(), 2u);
    EXPECT_TRUE(r.doorByIndex(1)->visible);
    EXPECT_FALSE(r.doorByIndex(2)->visible) << "its state says hidden";
    EXPECT_FALSE(r.doorByIndex(3)) << "room 902 has no door 3; its state is ignored";
    EXPECT_NE(state->room, state->allRooms[0]) << "two records of one room";
    EXPECT_FALSE(state->allRooms[0]->doorByIndex(1)->visible) << "door states stay in the room's";
    // The type 4 from the reply is written to the entered room alone; the gate list's record keeps
    // its 0.
    EXPECT_EQ(state->allRooms[0]->roomType, 0);

    ASSERT_EQ(state->roomRoles.size(), 2u) << "a player of an unknown template is left out";
    EXPECT_EQ(state->roomRoles[0], mate->selfGeneral) << "one record shared by roster and room";
    EXPECT_EQ(mate->selfGeneral->lv, 12u);
    EXPECT_EQ(mate->selfGeneral->x, 370);
    EXPECT_EQ(mate->selfGeneral->xmlId, 10102) << "the entry's look";
    EXPECT_TRUE(mate->heros[0]->isFight) << "the member's generals take its fight flag";
    const GeneralVO& fresh = *state->roomRoles[1];
    EXPECT_EQ(fresh.index2, "new");
    EXPECT_EQ(fresh.name, "Pnew");
    EXPECT_EQ(fresh.armyGroup, "铁军");
    EXPECT_EQ(fresh.scaleX, -1);
    EXPECT_EQ(fresh.seatID, 2u);
    EXPECT_EQ(fresh.mountId, 7);
    EXPECT_EQ(fresh.serverName, "s1");

    ASSERT_EQ(state->monsters.size(), 3u) << "group 999 adds none; two target teams follow";
    // The index is the 5 sent with the group, not the group's table id 1. Later requests and
    // lookups use this number.
    EXPECT_EQ(state->monsters[0].front()->groupIndex, 5);
    EXPECT_EQ(state->monsters[0].front()->forceValue, 0);
    // The team sent two members, but the one with template 99999 is dropped, so a group can be
    // smaller than its count in the packet.
    ASSERT_EQ(state->monsters[1].size(), 1u);
    const GeneralVO& a = *state->monsters[1].front();
    EXPECT_EQ(a.groupIndex, 0);
    EXPECT_EQ(a.index2, "team-a");
    EXPECT_EQ(a.seatID, 1u);
    EXPECT_EQ(a.mountId, 4) << "a rider shows the team's mount";
    EXPECT_TRUE(a.isFight);
    // Target teams are numbered downwards from 0: team-a gets 0 and team-b gets -1. This keeps
    // them apart from a monster group with a positive index such as 5.
    EXPECT_EQ(state->monsters[2].front()->groupIndex, -1);
    // Compares addresses: the lookup returns a pointer into the monsters vector, not a copy. Such
    // a pointer is good only until the vector is resized or replaced.
    EXPECT_EQ(state->getMonsterByGroupIndex(0), &state->monsters[1]);

    const auto shows = recorder->named("SHOW_UI");
    ASSERT_EQ(shows.size(), 1u);
    const auto* wrapper = shows[0]->body(EventConst::SHOW_UI);
    ASSERT_TRUE(wrapper);
    EXPECT_EQ(wrapper->uiConst, &GameConst::FB_SCENE_CONST);
    EXPECT_EQ(wrapper->event, "CREATE_FB_SCENE_EVENT");
    ASSERT_TRUE(wrapper->param);
    const auto* carried = wrapper->param->as<RoomVOPtr>();
    ASSERT_TRUE(carried);
    // The scene receives the same shared record that the state holds, so both see later changes to
    // the room.
    EXPECT_EQ(*carried, state->room);
    const auto order = recorder->order();
    EXPECT_EQ(std::count(order.begin(), order.end(), "HIDE_UI"), 1) << "the team board";
}

TEST_F(Entry, AnUnknownRoomOrAShortBodyChangesNothing) {
    auto kept = std::make_shared<GeneralVO>();
    kept->index2 = "kept";
    state->roomRoles = {kept};
    state->monsters = {{kept}};
    // Both names hold the same record, so the later comparisons check identity: even an equal copy
    // put in its place would fail.
    auto before = state->room = roomOf(901, 1);
    recorder->clear();
    testsupport::TraceCapture trace;
    // The player in this body is valid, so if the roles were filled before the room was looked up,
    // "new" would show in roomRoles.
    reply(28929, entry(9999, {roomPlayer("new", 10102, 3, 100, 100)}, false));
    EXPECT_EQ(state->room, before);
    EXPECT_EQ(state->roomRoles, std::vector<GeneralVOPtr>{kept});
    EXPECT_EQ(state->monsters.size(), 1u);
    EXPECT_TRUE(recorder->named("SHOW_UI").empty());
    EXPECT_EQ(trace.count("room 9999 is not in the gate room table"), 1u);

    // Room and player are both valid here, which leaves the missing bytes as the one reason to
    // refuse the reply.
    PacketBytes whole = entry(902, {roomPlayer("new", 10102, 3, 100, 100)});
    PacketBytes cut;
    // Cutting two bytes from the end hits the door states, after the players, groups and teams
    // have already been read. The state must therefore be written only once the whole body has
    // been read, or a late failure would leave it half replaced.
    cut.append(std::vector<uint8_t>(whole.bytes().begin(), whole.bytes().end() - 2));
    reply(28929, cut);
    EXPECT_EQ(state->room, before);
    EXPECT_EQ(state->roomRoles, std::vector<GeneralVOPtr>{kept});
    EXPECT_TRUE(recorder->named("SHOW_UI").empty());
}

}  // namespace
}  // namespace scenestest
