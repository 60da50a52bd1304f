// The team roster: the three member records read from byte fixtures (a
// dropped hero, seats, both sides' records), the roster's lookups and
// labels, the countdown deadlines on the manual clock and the reset.
#include "GameMvc/Command/InstanceCommand/Net/TeamMemberRecords.h"
#include "RoomFixture.h"
#include "VO/PlayerVO.h"
#include "VO/gameInstance/InstanceTeamVO.h"
#include "tool/TimeTool.h"

namespace scenestest {
namespace {

using Roster = RoomTest;

// A team member record of player `key` (general 70, template 10102) with
// two heroes (7: template 10102, 8: a template the catalogue lacks) and
// the seats given.
PacketBytes teamMember(const std::string& key, bool leader, const std::vector<std::pair<int8_t, int32_t>>& seats) {
    PacketBytes b;
    // The order of these writes is the wire layout: leader flag, key, server, name, level, ready
    // flag, honour, VIP level and army group. The reader goes by position only, so a field added
    // or moved here has to change in readMemberFromByte as well.
    b.boolean(leader).text(key).text("s1").text("铁壁").i16(31).boolean(true).i32(900).i8(4).text("军团");
    b.i32(70).i32(10102).i8(3);
    // A count, then id, template and equipment effect for each hero. Hero 8 takes as many bytes as
    // hero 7, so the reader must consume all of them before it can drop the hero.
    b.i8(2).i32(7).i32(10102).i8(1).i32(8).i32(99999).i8(2);
    b.i8(int8_t(seats.size()));
    for (const auto& [seat, id] : seats) b.i8(seat).i32(id);
    return b;
}

TEST_F(Roster, TheTeamMemberRecordDropsAnUnknownHeroAndSeatsItsGenerals) {
    // Seats count from 1 on the wire and from 0 in seatID: general 70 goes from 1 to 0 and hero 7
    // from 3 to 2. Seat 2 names hero 8, which is dropped, so its pair has to be read and ignored.
    PacketBytes body = teamMember("A12", true, {{1, 70}, {3, 7}, {2, 8}});
    body.i32(4242);  // what follows the record
    RecvPacket p = body.packet(1);
    auto m = R_TeamAddMemberCmd::readMemberFromByte(p);
    ASSERT_TRUE(m && m->selfGeneral);
    EXPECT_EQ(p.readInt(), 4242) << "the next field starts at the right byte";
    EXPECT_TRUE(m->isLeader);
    EXPECT_TRUE(m->isReady);
    EXPECT_EQ(m->sever, "s1");
    EXPECT_EQ(m->honour, 900);
    const auto& g = *m->selfGeneral;
    EXPECT_EQ(g.index2, "A12");
    EXPECT_EQ(g.name, "铁壁");
    EXPECT_EQ(g.lv, 31u);
    EXPECT_EQ(g.id, 70) << "the general id replaces the template's";
    EXPECT_EQ(g.vipLevel, 4);
    EXPECT_EQ(g.armyGroup, "军团");
    EXPECT_EQ(g.equipEffect, 3);
    EXPECT_EQ(g.seatID, 0u) << "seat 1";
    ASSERT_EQ(m->heros.size(), 1u) << "the hero of the unknown template is dropped";
    // A hero's key is the player's key with the hero id joined on: "A12" and 7 give "A127".
    EXPECT_EQ(m->heros[0]->index2, "A127");
    EXPECT_EQ(m->heros[0]->equipEffect, 1);
    EXPECT_EQ(m->heros[0]->seatID, 2u);
    EXPECT_EQ(m->getGeneralById(7), m->heros[0]);
    EXPECT_FALSE(m->getGeneralById(8));
}

TEST_F(Roster, TheTwoSideAndCorpsGatherRecordsReadInOnePass) {
    PacketBytes two;
    // After the key, name and level, the numbers 3, 5, 70 and 9 come back as die, kill, honour and
    // resource. The general's id 55 stands ahead of its template.
    two.text("B1").text("乙").i16(20).i16(3).i16(5).i32(70).i16(9).i8(2).text("团").i32(55).i32(10102).i8(1);
    two.text("C1").text("丙").i16(21).i8(1).text("").i32(56).i32(99999).i8(0);
    // Both records share one packet, so the second reads correctly only if the first reader stops
    // exactly at its end. The check for 0 bytes left does the same for the second.
    RecvPacket p = two.packet(1);
    auto b = R_TeamInit1Cmd::readMember(p);
    auto c = R_TeamCorpsgatherInitCmd::readMember(p);
    ASSERT_TRUE(b && c);
    EXPECT_EQ(b->die, 3);
    EXPECT_EQ(b->kill, 5);
    EXPECT_EQ(b->honour, 70);
    EXPECT_EQ(b->resource, 9);
    EXPECT_EQ(b->selfGeneral->id, 55);
    EXPECT_TRUE(b->heros.empty());
    EXPECT_EQ(c->selfGeneral->index2, "C1") << "an unknown template gives a blank general";
    EXPECT_EQ(c->selfGeneral->lv, 21u);
    // The shorter record carries no honour, so the field keeps its default.
    EXPECT_EQ(c->honour, 0);
    EXPECT_EQ(p.bytesAvailable(), 0u);
}

TEST_F(Roster, LookupsReadinessAndTheLeaderFirstModel) {
    EXPECT_TRUE(roster->isAllReady()) << "an empty side";
    auto member = [](const std::string& key, bool leader, bool isReady) {
        auto m = std::make_shared<TeamMemberVO>();
        m->selfGeneral = std::make_shared<GeneralVO>();
        m->selfGeneral->index2 = key;
        m->isLeader = leader;
        m->isReady = isReady;
        return m;
    };
    auto a = member("a", false, true), b = member("b", false, false), lead = member("1001", true, false);
    // The twin has a's key but is on the other side and is added first, so a lookup in order of
    // arrival would return the wrong member.
    auto twin = member("a", false, false);
    roster->addEnmiter(twin);
    roster->addMember(a);
    roster->addMember(lead);
    EXPECT_EQ(roster->getMemberByIndex("a"), a) << "the own side first";
    EXPECT_TRUE(twin->isEnmiter);
    // The leader is not ready here, and neither is the twin: readiness asks neither the leader nor
    // the other side. Adding b, an ordinary member who is not ready, turns the answer.
    EXPECT_TRUE(roster->isAllReady());
    roster->addMember(b);
    EXPECT_FALSE(roster->isAllReady());
    EXPECT_EQ(roster->teamMemberListModel().front(), lead) << "the leader first though he came second";
    // The model is a reordered copy; the stored list keeps the order of arrival.
    EXPECT_EQ(roster->teamMemberList.front(), a);
    generals->selfGeneral()->index2 = "1001";
    EXPECT_TRUE(roster->meIsLeader());
    roster->removeMember(b);
    // The twin's key equals a's, so a removal by key would take a out and leave one member instead
    // of two.
    roster->removeMember(twin);  // not on this side: nothing
    EXPECT_EQ(roster->teamMemberList.size(), 2u);
    EXPECT_EQ(roster->enmiterMemberList.size(), 1u);

    roster->kick("a");
    roster->kick("");
    auto sent = requests();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].op, 28948u);
    // The key goes out as a 16-bit length, low byte first, and then its bytes. An empty key is
    // still sent, but with no body at all rather than a length of 0.
    EXPECT_EQ(sent[0].body, (nettest::Bytes{1, 0, 'a'}));
    EXPECT_TRUE(sent[1].body.empty());
}

TEST_F(Roster, SidesNamesAndColours) {
    roster->armyTeamName = {"own", "other"};
    // armyTeamName is kept by side number while teamName puts the player's side first, so the pair
    // swaps for side 2 and stays as it is for side 1.
    roster->selfTeam = 2;
    EXPECT_EQ(roster->teamName(), (std::vector<std::string>{"other", "own"}));
    EXPECT_NE(roster->myTeamStr().find("#00ff00"), std::string::npos);
    EXPECT_NE(roster->enminerTeamStr().find("#ff0000"), std::string::npos);
    EXPECT_EQ(roster->getColorStrByTeam("x", 2), "<font color='#00ff00'>x</font>");
    EXPECT_EQ(roster->getColorStrByTeam("x", 1), "<font color='#ff0000'>x</font>");
    roster->selfTeam = 1;
    EXPECT_EQ(roster->teamName(), (std::vector<std::string>{"own", "other"}));
}

TEST_F(Roster, CountdownsAreDeadlinesOnTheRunClockAndTheResetKeepsSome) {
    advance(1500);            // t = 1.5 s
    roster->setLastTime(10);  // deadline trunc(11.5) = 11
    EXPECT_EQ(roster->lastTime(), 10) << "read at once it shows the whole count: ceil(9.5)";
    advance(600);  // t = 2.1
    // The deadline 11 less 2.1 leaves 8.9, which rounds up to 9.
    EXPECT_EQ(roster->lastTime(), 9);
    roster->setUpdateTime(5);
    // Unlike setLastTime, which takes a duration, this field holds a moment on the run clock:
    // second 4.
    roster->waitStartTime = 4;
    advance(800);  // t = 2.9
    EXPECT_EQ(roster->getWaitStartTimeStr1(), "2") << "ceil(1.1)";
    // 4 less 4.9 is negative, and the label stops at 0.
    advance(2000);  // t = 4.9, the start has passed
    EXPECT_EQ(roster->getWaitStartTimeStr1(), "0");
    EXPECT_EQ(roster->getWaitStartTimeStr(), TimeTool::getTimeStr8(0, true));
    advance(10000);
    EXPECT_EQ(roster->lastTime(), 0);
    EXPECT_EQ(roster->getlastTimeStr(), TimeTool::getTimeStr3(0, true));

    roster->setUpdateTime(30);
    roster->isUpdate = true;
    roster->award1 = 5;
    roster->selfTeam = 2;
    roster->isMatch = roster->gameStart = roster->isEnd = true;
    roster->armyTeamName = {"a"};
    roster->setLastTime(100);
    roster->addMember(std::make_shared<TeamMemberVO>());
    // Every field was given a value other than its default, so both halves of the reset show. The
    // countdown, match flags, side, names and members go; the update deadline, start time,
    // isUpdate and award1 stay, and the next user of the roster finds them until they are set
    // again.
    roster->uinit();
    EXPECT_EQ(roster->lastTime(), 0);
    EXPECT_FALSE(roster->isMatch || roster->gameStart || roster->isEnd);
    EXPECT_EQ(roster->selfTeam, 0);
    EXPECT_TRUE(roster->teamMemberList.empty() && roster->armyTeamName.empty());
    EXPECT_GE(roster->updateTime(), 29) << "kept";
    EXPECT_EQ(roster->waitStartTime, 4);
    EXPECT_TRUE(roster->isUpdate);
    EXPECT_EQ(roster->award1, 5);
}

TEST(InstanceTeam, ARoomEntryStartsAsNoRoom) {
    InstanceTeamVO room;
    // An untouched entry is known by state 3, not by 0, although its type does start at 0.
    EXPECT_EQ(room.state, 3u);
    EXPECT_EQ(room.type, 0u);
}

}  // namespace
}  // namespace scenestest
