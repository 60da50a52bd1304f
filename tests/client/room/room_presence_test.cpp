// The room's presence protocol: players joining and leaving with the room
// shown and while it is being built, the monster removals (the room state
// keeps its groups), a boss for another room, the gate clear, looks and
// mounts of other players, and the empty exit requests.
#include "GameMvc/Command/FbSceneCommand/net/RoomPresenceCmds.h"
#include "GameMvc/Command/FbSceneCommand/net/S_CopyExitCmd.h"
#include "GameMvc/Command/FbSceneCommand/net/S_DBExitCmd.h"
#include "RoomFixture.h"
#include "VO/GeneralVO.h"
#include "view/newScene/Role.h"
#include "xmlUtils/FieldXmlUtild.h"

namespace scenestest {
namespace {

// Binds the presence packets to their commands, so reply() takes the path of a server packet:
// bytes, command, then the state with its records and the room with its figures. The tests look at
// both sides, because some packets change the state, some the scene and some both.
class RoomPresence : public RoomTest {
protected:
    void SetUp() override {
        RoomTest::SetUp();
        bind<R_CopyAddHeroCmd>(PacketConst::COPY_ADD_HERO_R);
        bind<R_CopyRemoveHeroCmd>(PacketConst::COPY_REMOVE_HERO_R);
        bind<R_CopyRemoveMonsterTeamCmd>(PacketConst::COPY_REMOVE_MT_R);
        bind<R_CopyRemoveTargetCmd>(PacketConst::COPY_REMOVE_TARGET_R);
        bind<R_CopyRemoveAllTargetCmd>(PacketConst::COPY_REMOVE_ALL_TARGET_R);
        bind<R_CopyAddBossCmd>(PacketConst::COPY_ADD_BOSS_R);
        bind<R_CopyAllGateCmd>(PacketConst::COPY_ALL_GATES_R);
        bind<R_CopyGateClearCmd>(PacketConst::COPY_GATE_CLEAR_R);
        bind<R_CopyOpenPortCmd>(PacketConst::COPY_OPEN_PORT_R);
        bind<R_DressUpdateToOthersCmd>(PacketConst::DRESS_UPDATE_TO_OTHERS_R);
        bind<R_MountUpdataToOthersCmd>(PacketConst::MOUNT_UPDATE_TO_OTHERS_R);
        bind<S_DBExitCmd>(PacketConst::DB_EXIT_S);
        bind<S_CopyExitCmd>(PacketConst::COPY_EXIT_S);
        bind<S_TransportEffectCmd>(PacketConst::TRANSPORT_EFFECT_S);
        bind<S_CopyCardInfoCmd>(PacketConst::COPY_CARD_INFO_S);
        // The scene and the state share this one record, as the commands reach the current room
        // through either. Its id, 902, is the one a boss packet must carry to be accepted below.
        auto r = roomOf(902, RoomVO::JUNK);
        enterRoom(1500, r);
        state->room = r;
    }
    // The key is what a removal by name (0x7128) looks for, and groupIndex what a removal by group
    // (0x7109) looks for.
    static GeneralVOPtr monsterOf(const std::string& key, int32_t groupIndex) {
        auto g = std::make_shared<GeneralVO>();
        g->index2 = key;
        g->groupIndex = groupIndex;
        g->visible = true;
        return g;
    }
};

TEST_F(RoomPresence, PlayersJoinAndLeaveTheShownRoomAndOnlyTheStateDuringABuild) {
    ASSERT_TRUE(room->inScene());
    // The same join and leave run twice. With isCreating false the state and the scene both get
    // p3; with it true the state alone does. The leave must clear both sides either way.
    for (const bool creating : {false, true}) {
        room->isCreating = creating;
        reply(0x7104, roomPlayer("p3", 10102, 20, 1000, 500));
        ASSERT_TRUE(state->getRoleByIndex("p3")) << creating;
        EXPECT_EQ(state->getRoleByIndex("p3")->x, 740) << "server 1000 x 0.74";
        EXPECT_EQ(room->getRoleByIndex("p3") != nullptr, !creating) << creating;
        reply(0x7105, PacketBytes().text("p3"));
        EXPECT_FALSE(state->getRoleByIndex("p3")) << creating;
        EXPECT_FALSE(room->getRoleByIndex("p3")) << creating;
    }
    room->isCreating = false;
    // A player who joins again keeps one record and one figure, both of the
    // new record; the leave takes them.
    reply(0x7104, roomPlayer("p5", 10102, 20, 1000, 500));
    // The same key with another level and place; level 21 afterwards shows that the new record
    // took the old one's place and was not dropped.
    reply(0x7104, roomPlayer("p5", 10102, 21, 600, 500));
    // Counts in the container itself, because getRoleByIndex gives one figure and would not reveal
    // a second one left on the stage. Children that are no Role, or have no record, are passed
    // over.
    const auto figures = [&] {
        size_t n = 0;
        for (const auto& child : room->roleContainer()->children())
            if (auto* r = dynamic_cast<Role*>(child.get()); r && r->role() && r->role()->index2 == "p5") ++n;
        return n;
    };
    EXPECT_EQ(figures(), 1u);
    EXPECT_EQ(state->roomRoles.size(), 1u);
    // Compares the record objects: a figure still tied to the old record would miss later changes
    // to the one in the state.
    EXPECT_EQ(room->getRoleByIndex("p5")->role(), state->getRoleByIndex("p5"));
    EXPECT_EQ(state->getRoleByIndex("p5")->lv, 21u);
    reply(0x7105, PacketBytes().text("p5"));
    EXPECT_EQ(figures(), 0u);
    reply(0x7104, roomPlayer("p4", 99999, 20, 1000, 500));
    EXPECT_FALSE(state->getRoleByIndex("p4")) << "a template the catalogue lacks drops the packet";
    EXPECT_FALSE(room->getRoleByIndex("p4"));
    reply(0x7105, PacketBytes().text("nobody"));  // changes nothing
    EXPECT_TRUE(state->roomRoles.empty());
}

TEST_F(RoomPresence, MonsterRemovalsChangeTheSceneOnly) {
    // Two monsters in group 1 and a single one, t1, with index -1, so three figures. Removing
    // group 1 leaves one, and 0x7128 then takes t1 by its key.
    state->monsters = {{monsterOf("a", 1), monsterOf("a", 1)}, {monsterOf("t1", -1)}};
    state->monsters[1][0]->indexOrder = 1;
    room->createMonster();
    ASSERT_EQ(room->monsterNum(), 3);
    reply(0x7109, PacketBytes().i32(1));
    EXPECT_EQ(room->monsterNum(), 1);
    EXPECT_EQ(state->monsters.size(), 2u) << "the state keeps its groups until the next entry";
    reply(0x7109, PacketBytes().i32(7));
    EXPECT_EQ(room->monsterNum(), 1) << "an unknown group changes nothing";
    reply(0x7128, PacketBytes().text("t1"));
    EXPECT_EQ(room->monsterNum(), 0);
    // Makes the figures again from the groups the state kept, so that 0x7129 has something to
    // remove.
    room->createMonster();
    reply(0x7129, PacketBytes());
    EXPECT_EQ(room->monsterNum(), 0) << "every figure goes, ordinary groups too";
    EXPECT_EQ(state->monsters.size(), 2u);
}

TEST_F(RoomPresence, ABossOnlyJoinsTheCurrentRoom) {
    // The body opens with the room id. The second i32 names the group in the table, and the third
    // is the index its monsters then carry as groupIndex, here 9.
    reply(746, PacketBytes().i32(903).i8(1).i32(1).i32(9).boolean(false));
    EXPECT_TRUE(state->monsters.empty()) << "another room's boss";
    reply(746, PacketBytes().i32(902).i8(1).i32(1).i32(9).boolean(false));
    ASSERT_EQ(state->monsters.size(), 1u);
    EXPECT_EQ(state->monsters[0].front()->groupIndex, 9);
    EXPECT_GE(room->monsterNum(), 1);
    // The table decides how many monsters the group has, so the number is read here, not written
    // down. Sending index 9 again must leave it as it is, not double it.
    const int32_t shown = room->monsterNum();
    reply(746, PacketBytes().i32(902).i8(1).i32(1).i32(9).boolean(false));
    EXPECT_EQ(state->monsters.size(), 1u) << "a group of an index the room holds replaces it";
    EXPECT_EQ(room->monsterNum(), shown);
    // Index 10 is new to the room, so the size of 1 cannot come from replacing group 9.
    reply(746, PacketBytes().i32(902).i8(1).i32(424242).i32(10).boolean(false));
    EXPECT_EQ(state->monsters.size(), 1u) << "a group the table lacks adds nothing";
}

TEST_F(RoomPresence, TheGateClearLooksAndMountsChangeOnlyWhatIsThere) {
    auto gate = roomOf(903, RoomVO::JUNK);
    // Gate 903 is in the list but is not the current room, 902, so the clear has to find it by its
    // id.
    state->allRooms = {gate};
    reply(0x7118, PacketBytes().i32(903));
    EXPECT_TRUE(gate->isClear);
    reply(0x7118, PacketBytes().i32(904));  // not in the list: nothing

    reply(0x7104, roomPlayer("p3", 10102, 20, 1000, 500));
    auto record = state->getRoleByIndex("p3");
    ASSERT_TRUE(record);
    reply(390, PacketBytes().text("p3").i32(5));
    EXPECT_EQ(record->mountId, 5);
    reply(390, PacketBytes().text("nobody").i32(6));
    EXPECT_EQ(record->mountId, 5);
    // Read before the packet with the unknown template, so the check needs no fixed skin number.
    const int32_t skin = skinIdOf(*record);
    reply(410, PacketBytes().text("p3").i32(99999));
    EXPECT_EQ(skinIdOf(*record), skin) << "a template the catalogue lacks leaves the look";
    reply(410, PacketBytes().text("p3").i32(10301));
    EXPECT_EQ(record->xmlId, 10301);
    // The look changed inside the record: the figure must still be there and hold the same object,
    // not a new one.
    auto figure = room->getRoleByIndex("p3");
    ASSERT_TRUE(figure);
    EXPECT_EQ(figure->role(), record);
}

TEST_F(RoomPresence, ExitAndPortalRequestsWriteTheirBodies) {
    // Takes away whatever entering the room has sent, so the next call returns the four requests
    // of this test.
    requests();
    rt::Facade::getInstance().send(PacketConst::DB_EXIT_S);
    rt::Facade::getInstance().send(PacketConst::COPY_EXIT_S);
    rt::Facade::getInstance().send(PacketConst::TRANSPORT_EFFECT_S, int32_t(6));
    rt::Facade::getInstance().send(PacketConst::COPY_CARD_INFO_S, CardInfoRequest{"华北一区", "p9"});
    const auto sent = requests();
    ASSERT_EQ(sent.size(), 4u);
    EXPECT_EQ(sent[0].op, 545u);
    EXPECT_TRUE(sent[0].body.empty());
    EXPECT_EQ(sent[1].op, 28934u);
    EXPECT_TRUE(sent[1].body.empty());
    EXPECT_EQ(sent[2].op, 28693u);
    // An int32 is written as four bytes, lowest first.
    EXPECT_EQ(sent[2].body, (nettest::Bytes{6, 0, 0, 0}));
    EXPECT_EQ(sent[3].op, 28950u);
    // Each text is a two-byte length, lowest byte first, then its UTF-8 bytes. Four characters of
    // three bytes give 12, 0; "p9" gives 2, 0 and its two letters.
    nettest::Bytes card{12, 0};
    for (char c : std::string("华北一区")) card.push_back(uint8_t(c));
    for (const uint8_t c : {uint8_t(2), uint8_t(0), uint8_t('p'), uint8_t('9')}) card.push_back(c);
    EXPECT_EQ(sent[3].body, card);
}

// Rooms 901 and 903 of the sample fortress; 777 is not in the gate room
// table. Flags: 903 held by side 2 (the own side here), 777 occupied (read
// and dropped), 901 occupied by the own side.
TEST_F(RoomPresence, TheGateListKeepsKnownRoomsInOrderWithTheirFlags) {
    // With the own side at 2, flagowner is relative to the player: 903, held by side 2, gets 1,
    // and 901, whose entry names side 1, gets 2.
    roster->selfTeam = 2;
    PacketBytes b;
    b.i32(9).i32(50);
    // Two counted lists follow the two header numbers: rooms with their bool, then flags by room
    // id. A flag of state 3 carries an i32 and a name more than one of state 2, so the entry of
    // 777 must be read to its end although the room is dropped.
    b.i8(3).i32(903).boolean(true).i32(777).boolean(false).i32(901).boolean(false);
    b.i8(3);
    b.i32(903).i8(2);
    b.i32(777).i8(3).i32(2).text("甲队");
    b.i32(901).i8(3).i32(1).text("乙队");
    reply(0x7117, b);
    ASSERT_EQ(state->allRooms.size(), 2u);
    EXPECT_EQ(state->allRooms[0]->id, 903);
    EXPECT_FALSE(state->allRooms[0]->isClear) << "the bool says not cleared";
    EXPECT_EQ(state->allRooms[0]->flagState, 2);
    EXPECT_EQ(state->allRooms[0]->flagowner, 1) << "the own side";
    EXPECT_EQ(state->allRooms[1]->id, 901);
    EXPECT_TRUE(state->allRooms[1]->isClear);
    EXPECT_EQ(state->allRooms[1]->flagState, 3);
    EXPECT_EQ(state->allRooms[1]->flagOccupant, "乙队") << "read correctly after the missing room's entry";
    EXPECT_EQ(state->allRooms[1]->flagowner, 2);
    EXPECT_FALSE(state->allRooms[0]->isIn);
    // Looks field 9, the packet's first number, up in the same table, so the test holds whether or
    // not the table has that field.
    const auto field = FieldXmlUtild::createFieldById(9);
    ASSERT_EQ(fieldState->currentField != nullptr, field != nullptr) << "the current field is the record of field 9";
    if (field) {
        EXPECT_EQ(fieldState->currentField->id, 9u);
    }
}

TEST_F(RoomPresence, OpenPortsChangeTheCurrentRoomsDoorsAndNothingWithoutARoom) {
    auto one = std::make_shared<DoorVO>();
    one->index = 1;
    auto two = std::make_shared<DoorVO>();
    two->index = 2;
    two->visible = true;
    state->room->doors = {one, two};
    // A count, then pairs of door index and bool. The two doors are sent opposite values, so each
    // index has to find its own door.
    reply(0x7107, PacketBytes().i8(2).i8(1).boolean(true).i8(2).boolean(false));
    EXPECT_TRUE(one->visible);
    EXPECT_FALSE(two->visible);
    // The doors are reached through state->room. With it null the packet has no door to hide, and
    // door 1 keeps the value of the packet before.
    state->room = nullptr;
    reply(0x7107, PacketBytes().i8(1).i8(1).boolean(false));
    EXPECT_TRUE(one->visible) << "no room: ignored";
}

}  // namespace
}  // namespace scenestest
