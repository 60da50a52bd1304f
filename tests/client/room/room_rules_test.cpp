// The room type table (RoomRules.tsv) holds its invariants, the room modes
// it names are the ones the build registered, and the room scene makes the
// mode of its record's type.
#include <algorithm>
#include <set>
#include <string>

#include "GameLogic/GameConst/packet_ops/Fight.h"
#include "GameLogic/GameConst/packet_ops/Rooms.h"
#include "GameMvc/Mediator/crossFire/CrossFireRoomMode.h"
#include "GameMvc/Mediator/newScene/fb/RoomMode.h"
#include "RoomFixture.h"
#include "VO/newSence/RoomRule.h"
#include "VO/newSence/RoomVO.h"

namespace scenestest {
namespace {

TEST(RoomRules, EachTypeHasOneRowAndATypeTheTableLacksTakesRowZero) {
    const auto rows = RoomRule::all();
    ASSERT_FALSE(rows.empty());
    // Row zero must stay first and have type 0, since of() falls back to it.
    EXPECT_EQ(rows.front().type, 0);
    std::set<std::string> names;
    for (size_t i = 0; i < rows.size(); ++i) {
        if (i > 0) {
            EXPECT_LT(rows[i - 1].type, rows[i].type) << "rows in type order, each type once";
        }
        EXPECT_TRUE(names.insert(rows[i].name).second) << rows[i].name;
        // Compares addresses: of() must return the row of the table itself. The local rows is
        // therefore a view of that storage; if all() returned copies, this would fail for each
        // row.
        EXPECT_EQ(&RoomRule::of(rows[i].type), &rows[i]);
        EXPECT_EQ(RoomVO::teamType(rows[i].type), rows[i].team) << rows[i].name;
        EXPECT_EQ(RoomVO::corpsType(rows[i].type), rows[i].corps) << rows[i].name;
    }
    // Numbers below, between and beyond the table's types. A new type that takes one of them has
    // to leave this list.
    for (int32_t missing : {-1, 3, 19, 21, 1000}) {
        EXPECT_EQ(&RoomRule::of(missing), &rows.front()) << missing;
        EXPECT_FALSE(RoomVO::teamType(missing)) << missing;
    }
}

TEST(RoomRules, CorpsRoomsAreTeamRoomsOfTheCopyRequests) {
    for (const RoomRule& r : RoomRule::all()) {
        SCOPED_TRACE(r.name);
        ASSERT_TRUE(r.door && r.exit);
        // Corps implies team, but not the reverse: the other branch holds the solo rooms and any
        // team room that is not a corps room.
        if (r.corps) {
            EXPECT_TRUE(r.team);
            // The request fields point at the PacketConst names, so a row is checked by the
            // constant's address, not by its text. A null field means the row names no such
            // request, which is why pve is tested before it is compared below.
            EXPECT_EQ(r.walk, &PacketConst::COPY_WALK_S);
            EXPECT_EQ(r.door, &PacketConst::COPY_TRANSMIT_S);
            EXPECT_EQ(r.exit, &PacketConst::COPY_EXIT_S);
            EXPECT_EQ(r.pvp, &PacketConst::COPY_PVP_S);
            EXPECT_EQ(r.pve, &PacketConst::COPY_BATTLE_FIRE_S);
        } else {
            EXPECT_NE(r.walk, &PacketConst::COPY_WALK_S);
            EXPECT_EQ(r.exit, &PacketConst::DB_EXIT_S);
            EXPECT_NE(r.pvp, &PacketConst::COPY_PVP_S);
            if (r.pve) {
                EXPECT_EQ(r.pve, &PacketConst::DB_BATTLE_START_S);
            }
        }
    }
}

TEST(RoomRules, TeamRoomsReportWalksAndMeetByContactSoloRoomsFightByLines) {
    for (const RoomRule& r : RoomRule::all()) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(r.pvp != nullptr, r.pve != nullptr) << "the contact test asks for players and monsters";
        if (r.team) {
            EXPECT_TRUE(r.walk && r.contacts());
            EXPECT_FALSE(r.lineTest);
            EXPECT_FALSE(r.halos) << "a shared room shows no line-up halos";
            EXPECT_FALSE(r.followers);
        } else {
            EXPECT_EQ(r.door, &PacketConst::DB_PORT_S);
            EXPECT_EQ(r.teamList, RoomRule::Shown::No);
            EXPECT_FALSE(r.blood);
            // A solo row may also meet by contact. The line test is demanded, and a walk request
            // forbidden, for the solo rows that do not.
            if (!r.contacts()) {
                EXPECT_TRUE(r.lineTest) << "a solo room without contacts fights by its lines";
                EXPECT_FALSE(r.walk) << "only rooms that meet by contact report walks";
            }
        }
    }
}

TEST(RoomRules, BoxesAndLeaveQuestionsAreWhole) {
    for (const RoomRule& r : RoomRule::all()) {
        SCOPED_TRACE(r.name);
        // Comparing two bools checks both directions: a Request box names its request, and a row
        // with another kind of box names none.
        EXPECT_EQ(r.box == RoomRule::Box::Request, r.boxRequest != nullptr);
        EXPECT_EQ(r.boxByIndex, r.box != RoomRule::Box::Treasure)
            << "the boxes the server drops are named by index, treasures by id";
        EXPECT_EQ(r.leaveText != 0, r.leaveWhen != RoomRule::LeaveWhen::Never);
        // This holds one way: a pause needs a question to go with it, while a question may come
        // without a pause.
        if (r.leavePause) {
            EXPECT_NE(r.leaveText, 0u);
        }
        if (r.leaveWhen == RoomRule::LeaveWhen::Mode) {
            EXPECT_STRNE(r.mode, "") << "the mode answers the question";
        }
    }
}

TEST(RoomRules, FlagHoldsLineFightsAndPanelsAreWhole) {
    for (const RoomRule& r : RoomRule::all()) {
        SCOPED_TRACE(r.name);
        EXPECT_TRUE(r.flagHold) << "a flag of any room takes a hold request";
        // The rules from here on hold one way. A row with the line test may have no line fight,
        // and a row with the Mess or Gather goal may show another info panel.
        if (r.lineFight) {
            EXPECT_TRUE(r.lineTest) << "only the line test asks for a line fight";
        }
        if (r.info == RoomRule::Info::Mess) {
            EXPECT_EQ(r.goal, RoomRule::Goal::Mess);
        }
        if (r.info == RoomRule::Info::Gather) {
            EXPECT_EQ(r.goal, RoomRule::Goal::Gather);
        }
        if (r.arrows || r.corpsLeader) {
            EXPECT_TRUE(r.team) << "the waiting rooms' arrows and the corps flag belong to shared rooms";
        }
    }
}

TEST(RoomRules, EveryModeARowNamesIsRegisteredAndEveryRegisteredModeIsNamed) {
    // A set, because several rows may name the same mode; rows with an empty name are left out.
    // Since the whole sets are compared, a new mode and the row that names it have to come in the
    // same change.
    std::set<std::string> named;
    for (const RoomRule& r : RoomRule::all())
        if (*r.mode) named.insert(r.mode);
    const auto registered = roommodes::classNames();
    EXPECT_EQ(named, std::set<std::string>(registered.begin(), registered.end()));
    EXPECT_TRUE(roommodes::make("")) << "a type without a mode keeps the common rules";
}

// A suite name of its own, as googletest does not let TEST and TEST_F share one: this test needs a
// room scene, while the table tests run without it.
class RoomModes : public RoomTest {};

TEST_F(RoomModes, TheSceneMakesTheModeOfItsRecordsType) {
    enterRoom(1500, roomOf(920, RoomVO::CROSS_FIRE));
    // A plain pointer, kept to compare with the second call while the room stays. It is not used
    // after setRoomVo, when the scene moves on to another mode.
    RoomMode* crossFire = &room->mode();
    EXPECT_TRUE(dynamic_cast<CrossFireRoomMode*>(crossFire));
    EXPECT_EQ(&room->mode(), crossFire) << "one mode while the room lasts";
    EXPECT_EQ(&room->rule(), &RoomRule::of(RoomVO::CROSS_FIRE));

    room->setRoomVo(roomOf(902, RoomVO::ELITE_GATE));
    EXPECT_FALSE(dynamic_cast<CrossFireRoomMode*>(&room->mode())) << "the next room's type, the next mode";
    // Here the record changes without a call to setRoomVo, so mode() itself has to notice that the
    // type is no longer the one its mode was made for.
    room->roomVo = roomOf(921, RoomVO::CROSS_FIRE);
    EXPECT_TRUE(dynamic_cast<CrossFireRoomMode*>(&room->mode())) << "a record set directly is followed too";
}

}  // namespace
}  // namespace scenestest
