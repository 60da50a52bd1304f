// Contacts and fights in a room: the contact test of team and event rooms
// with its one-second lock (exact request bytes), the solo line and the
// line-up with its camera pan, the fight start and its bounds, the room
// around a fight per room type, and the result clip.
#include "GameLogic/GameConst/EventConst/Equipment.h"
#include "GameLogic/GameConst/EventConst/Fight.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/packet_ops/EventModes.h"
#include "GameLogic/GameConst/packet_ops/WorldBoss.h"
#include "GameMvc/Command/FbSceneCommand/net/RoomFightRequestCmds.h"
#include "RoomFixture.h"
#include "VO/GeneralVO.h"
#include "rt/display/MovieClip.h"
#include "tool/PointTool.h"
#include "view/newScene/AiMonsterRole.h"
#include "view/newScene/AiRole.h"

namespace scenestest {
namespace {

// Builds the expected body of a request that carries one 32-bit number, low byte first: 3 becomes
// 03 00 00 00. The cast to unsigned keeps the shifts well defined for negative values.
nettest::Bytes intBytes(int32_t v) {
    nettest::Bytes out;
    for (int k = 0; k < 4; ++k) out.push_back(uint8_t(uint32_t(v) >> (8 * k)));
    return out;
}

// Builds the expected body of a request that carries a string. The length comes from intBytes and
// is cut to its two low bytes, then the characters follow: "p1" becomes 02 00 70 31. Lengths above
// 65535 would not fit.
nettest::Bytes utfBytes(const std::string& s) {
    nettest::Bytes out = intBytes(int32_t(s.size()));
    out.resize(2);  // an unsigned 16-bit length, low byte first
    for (const char c : s) out.push_back(uint8_t(c));
    return out;
}

// Fixture for contacts and fights. enter() builds the room and the own role, enemy() and monster()
// put roles straight into the lists the contact tests walk, and requests() hands over what was
// sent and empties it, so each check sees only new requests.
class RoomFights : public RoomTest {
protected:
    void SetUp() override {
        RoomTest::SetUp();
        // These four commands turn the room's notifications into request bytes. Without the
        // bindings requests() would stay empty for player and monster contacts.
        bind<S_DBBattleStartCmd>(PacketConst::DB_BATTLE_START_S);
        bind<S_CopyBattleFireCmd>(PacketConst::COPY_BATTLE_FIRE_S);
        bind<S_CopyPVPCmd>(PacketConst::COPY_PVP_S);
        bind<S_CorpsPvpStartCmd>(PacketConst::CORPS_PVP_START_S);
        // The modes' own requests are their commands'; here their names are
        // noted.
        modes = std::make_shared<Recorder>(
            std::vector<std::string>{"CROSS_FIRE_PVP_S", "KILL_ACTION_COPY_PVP_START_S", "RESOURCEWAR_BEGIN_PVP_S"},
            "RoomFightModeNotes");
        // Registered as a mediator, the recorder receives the three mode notifications by name, so
        // a test counts them in modes instead of looking for bytes.
        rt::Facade::getInstance().registerMediator(modes);
    }
    // A room of that type; the own role (seat 4) walks at (x, y).
    void enter(int32_t type, double x = 400, double y = 300) {
        auto r = roomOf(902, type);
        // The corps flag is derived from the type here, so that the room under test does not carry
        // a flag that contradicts its type.
        r->isCorps = RoomVO::corpsType(type);
        enterRoom(1500, r);
        auto vo = std::make_shared<GeneralVO>();
        vo->index2 = "own";
        // Seat 4 is the reason the line and camera sums further down use PointTool::L_Points[4]
        // for the own role.
        vo->seatID = 4;
        own = Role::create<Role>("LC_1", vo);
        own->setPosition(x, y);
        room->equip(*own);
        room->myRole = own;  // off the actor layer: the loop does not walk it
        // State 1 is walking. The contact test ignores an own role in state 0, so a test that
        // starts a fight depends on this.
        own->state = 1;
        // Throws away whatever entering the room sent, so that the first check in a test counts
        // its own requests only.
        requests();
    }
    // The key becomes index2, which is the string the player request carries. A test recognises
    // the chosen enemy by it.
    std::shared_ptr<Role> enemy(const std::string& key, double x, double y) {
        auto vo = std::make_shared<GeneralVO>();
        vo->index2 = key;
        auto r = Role::create<Role>("LC_1", vo);
        r->setPosition(x, y);
        room->enmiterRoles.push_back(r);
        return r;
    }
    // The group index is what the monster request carries as its number; the role itself is an
    // AiMonsterRole, which the fight tests cast back to in order to read its AiState.
    std::shared_ptr<Role> monster(int32_t groupIndex, double x, double y, int32_t order = 0) {
        auto vo = std::make_shared<GeneralVO>();
        vo->index2 = "m" + std::to_string(groupIndex);
        vo->groupIndex = groupIndex;
        vo->indexOrder = order;
        auto r = Role::create<AiMonsterRole>("LF_1", vo);
        r->setPosition(x, y);
        room->monsterRoles.push_back(r);
        return r;
    }
    std::shared_ptr<Role> own;
    std::shared_ptr<Recorder> modes;
};

TEST_F(RoomFights, TheContactTestSendsOneRequestPerLockPlayersFirst) {
    enter(RoomVO::ARMY_FIGHT);  // a team room, not a corps room
    // The own role stands at (400, 300), so both enemies and the monster are within reach at once.
    // The single request then shows the order: players before monsters, and the first in the list
    // before the second.
    auto first = enemy("p1", 420, 300);
    auto second = enemy("p2", 430, 310);
    monster(3, 500, 300);

    own->state = 0;
    room->fightTest();
    EXPECT_TRUE(requests().empty()) << "a standing own role starts nothing";

    own->state = 1;
    room->fightTest();
    auto sent = requests();
    ASSERT_EQ(sent.size(), 1u) << "the lock stops the second enemy and the monster";
    EXPECT_EQ(sent[0].op, 517u);
    EXPECT_EQ(sent[0].body, utfBytes("p1"));
    room->fightTest();
    EXPECT_TRUE(requests().empty()) << "the lock holds for 1000 ms";

    first->setIsShowFight(true);
    // The lock is tried on both sides of its 1000 ms: at 999 it still holds, and the 2 ms that
    // follow bring it to 1001, where it is free.
    advance(999);
    room->fightTest();
    EXPECT_TRUE(requests().empty());
    advance(2);
    own->state = 1;  // the fight mark made nobody stand but the enemy
    room->fightTest();
    sent = requests();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].body, utfBytes("p2")) << "a fight-marked enemy is passed over";

    // Monsters: only one at or ahead of the facing, not fight-marked.
    room->enmiterRoles.clear();
    // The request for "p2" took the lock again, so it has to run out before monsters can be
    // tested.
    advance(1001);
    own->state = 1;
    own->skin()->setScaleX(-1);  // facing left: the monster at 500 stands behind
    room->fightTest();
    EXPECT_TRUE(requests().empty()) << "a monster behind the facing starts nothing";
    own->skin()->setScaleX(1);
    // No time passes between the two tries. The refused monster must therefore not have taken the
    // lock, or this call would send nothing.
    room->fightTest();
    sent = requests();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].op, 537u);
    EXPECT_EQ(sent[0].body, intBytes(3));
}

// Runs one contact per room type. A player sends its key and a monster its group index, while the
// opcode depends on the type: PVE_CROSS uses 28953 and 28936 where JUNK uses 517 and 537.
TEST_F(RoomFights, RequestsFollowTheRoomType) {
    const struct {
        int32_t type;
        bool player;
        uint32_t op;  // 0: a mode's request, recorded as its notification
    } cases[] = {
        {RoomVO::PVE_CROSS, true, 28953},
        {RoomVO::PVE_CROSS, false, 28936},
        {RoomVO::JUNK, true, 517},
        {RoomVO::JUNK, false, 537},
        {RoomVO::KILL_ACTION, true, 0},
        {RoomVO::RESOURCE_BATTLE_PVE, true, 0},
        {RoomVO::RESOURCE_BATTLE_PVP, true, 0},
    };
    for (const auto& c : cases) {
        enter(c.type);
        // The recorder outlives each pass, so its notes are cleared to keep the expected count at
        // one per case.
        modes->notes.clear();
        if (c.player) enemy("p1", 420, 300);
        else monster(2, 500, 300);
        room->fightTest();
        const auto sent = requests();
        if (c.op) {
            ASSERT_EQ(sent.size(), 1u) << c.type;
            EXPECT_EQ(sent[0].op, c.op) << c.type;
            EXPECT_EQ(sent[0].body, c.player ? utfBytes("p1") : intBytes(2)) << c.type;
        } else if (c.type == RoomVO::KILL_ACTION) {
            EXPECT_EQ(modes->count(PacketConst::KILL_ACTION_COPY_PVP_START_S), 1u);
        } else {
            // Both resource battle types use the same notification, so this branch serves two
            // cases of the table.
            EXPECT_EQ(modes->count(PacketConst::RESOURCEWAR_BEGIN_PVP_S), 1u) << c.type;
        }
        // All cases share one room mediator. Leftover roles would be met again in the next case,
        // and a lock still held would swallow its request, hence the two clears and the wait of
        // 1001 ms.
        room->enmiterRoles.clear();
        room->monsterRoles.clear();
        advance(1001);
    }
}

TEST_F(RoomFights, CrossFirePlayersMeetOnlyWithThePvpFlag) {
    enter(RoomVO::CROSS_FIRE);
    auto other = enemy("p1", 420, 300);
    room->fightTest();
    EXPECT_EQ(modes->count(PacketConst::CROSS_FIRE_PVP_S), 0u) << "neither has the flag";
    EXPECT_FALSE(room->contactLocked()) << "a skipped enemy leaves the lock free";
    // Setting the flag on the other player alone is enough; the own role still has none. No wait
    // is needed before the next try, since the refused one left the lock free.
    other->roleStatesInCF[0] = true;
    room->fightTest();
    EXPECT_EQ(modes->count(PacketConst::CROSS_FIRE_PVP_S), 1u);
    EXPECT_TRUE(room->contactLocked());
}

TEST_F(RoomFights, WalkingRightPastTheLineLinesThePartyUpAndPans) {
    enter(RoomVO::ELITE_GATE, 200, 300);
    auto hero = Role::create<AiRole>("LF_1");
    room->heros = {hero};
    auto m = monster(1, 925, 303);
    const double dis = PointTool::L_Points[0].x - PointTool::L_Points[4].x;
    // The line lies left of the monster by the gap between seats 0 and 4 plus the monster range.
    // The own role, in seat 4, stops there so that the party has room to line up in front of it.
    const double line = 925 - dis - PointTool::monsterRange;

    // One pixel short, then five past the line while facing left, then five past facing right:
    // position and facing must both fit before the line-up starts.
    own->setX(line - 1);
    room->alongFightTest();
    EXPECT_FALSE(room->ready) << "short of the line";
    own->setX(line + 5);
    own->skin()->setScaleX(-1);
    room->alongFightTest();
    EXPECT_FALSE(room->ready) << "walking left over the line starts nothing";
    own->skin()->setScaleX(1);
    recorder->notes.clear();
    room->alongFightTest();
    ASSERT_TRUE(room->ready);
    EXPECT_EQ(room->readyFightRole, m);
    EXPECT_TRUE(room->contactLocked());
    const auto enabled = recorder->bodies(EventConst::UNDERGOUNRD_AUTO_FIGHT_BTN_ENABLED);
    EXPECT_EQ(enabled, std::vector<bool>{false});
    // The follower is sent to its place with AiState 5 and marked readyFight. It has to reach
    // AiState 7, sitting, which the test sets by hand further down.
    EXPECT_EQ(hero->AiState, 5);
    EXPECT_TRUE(hero->readyFight);
    EXPECT_FALSE(room->haloVisible());

    // The pan: to own x - seat x + 237 + range / 2 - stage / 2, at 150 px/s.
    const double target =
        std::trunc(own->x() - PointTool::L_Points[4].x + PointTool::DIS_POINT + (PointTool::monsterRange >> 1) - 400);
    EXPECT_FALSE(room->tweenComplete());
    advance(1000);
    // If the target is nearer than 150 px, the pan is over within the first second and rests at
    // the target, hence the minimum. The tolerance of 8 px equals about 53 ms of movement.
    EXPECT_NEAR(room->scrollRect().x, std::min(150.0, target), 8) << "150 px in the first second";
    // Advances by the whole length of the pan although a second has already passed, so the end is
    // surely reached. A target of 300 px would take 2000 ms.
    advance(target / 150 * 1000 + 100);
    EXPECT_TRUE(room->tweenComplete());
    EXPECT_NEAR(room->scrollRect().x, target, 1);

    // Complete: the own role stands and the follower sits.
    own->stand();
    own->state = 0;
    hero->AiState = 7;
    recorder->notes.clear();
    // Empties the requests, so the one found after the next step was sent because pan, own role
    // and follower were all done.
    requests();
    advance(33);
    const auto sent = requests();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].op, 537u);
    EXPECT_EQ(sent[0].body, intBytes(1));
    ASSERT_EQ(recorder->count(EventConst::FIGHT_POINT), 1u);
    const auto points = recorder->bodies(EventConst::FIGHT_POINT)[0];
    const double cameraX = room->scrollRect().x;
    // The fight points are in screen coordinates: world x minus the camera. The own role marks
    // seat 4, so seat 0 is found by taking off the x of seat 4 and adding that of seat 0.
    EXPECT_NEAR(points.leftPointArr[0].x, own->x() - cameraX - PointTool::L_Points[4].x + PointTool::L_Points[0].x,
                0.01);
    EXPECT_NEAR(points.rightPointArr[0].x, 925 - cameraX, 0.01);
    EXPECT_TRUE(room->inFight()) << "requested: the flag is set";
    EXPECT_TRUE(room->ready) << "the flag only: the line-up stays until the fight screen";

    // No fight comes: the request is given up and the room goes on.
    advance(FbSceneMediator::FIGHT_WAIT_LIMIT_MS + 100);
    EXPECT_FALSE(room->inFight());
    EXPECT_FALSE(room->ready);
    // Giving up must also release the follower: AiState returns to 1, the same value monsters take
    // when a fight is left. Otherwise it would remain seated in a room that has moved on.
    EXPECT_EQ(hero->AiState, 1);
}

// The own role starts at 900, already past the line for a monster at 925, so the first call lines
// up. The group then disappears while the pan is still running.
TEST_F(RoomFights, ALineUpForAGroupThatWentEndsWithoutARequest) {
    enter(RoomVO::ELITE_GATE, 900, 300);
    monster(1, 925, 303);
    room->alongFightTest();
    ASSERT_TRUE(room->ready);
    room->removeMonsterByGroupIndex(1);
    // Empties the list as well, so no role is left that a request could be built from.
    room->monsterRoles.clear();
    own->stand();
    // The own role is made to stand, so the line-up cannot be said to wait for it; what is missing
    // is the group alone. Past the time limit the room must be free again, with no request sent.
    own->state = 0;
    advance(FbSceneMediator::LINE_UP_LIMIT_MS + 100);  // the pan is over by now at the latest
    EXPECT_FALSE(room->ready);
    EXPECT_FALSE(room->inFight());
    EXPECT_TRUE(requests().empty());
}

// Enters and leaves a fight once per room type. Hiding the roles and stopping the monsters is
// common to all listed types; which panel is hidden, whether it returns and whether the blood
// display comes back depend on the type.
TEST_F(RoomFights, TheRoomAroundAFightFollowsTheRoomType) {
    const struct {
        int32_t type;
        const char* hidden;  // HIDE_UI entering the fight ("" none)
        bool shownAfter;     // SHOW_UI leaving it
        bool blood;          // SCENE_BLOOD_SHOW_STATE true leaving it
    } cases[] = {
        {RoomVO::PVE_CROSS, "", false, false},
        {RoomVO::PVP_RESOURCE_FIGHT, "", false, true},
        {RoomVO::ELITE_GATE, "", false, false},
        {RoomVO::ARMY_FIGHT, "", false, true},
        {RoomVO::MESS_FIGHT, "", false, true},
        {RoomVO::WORLD_BOSS, "WorldBossMediator", true, false},
        {RoomVO::KILL_ACTION, "", false, false},
        {RoomVO::RESOURCE_BATTLE_PVE, "ResourceBattleInfoMediator", true, true},
        {RoomVO::RESOURCE_BATTLE_PVP, "ResourceBattleInfoMediator", true, true},
        {RoomVO::JUNK_2, "", false, true},
        {RoomVO::CROSS_FIRE, "CrossFireMediator", true, false},
    };
    for (const auto& c : cases) {
        enter(c.type);
        monster(1, 900, 300);
        recorder->notes.clear();
        room->setSceneInFight(true);
        EXPECT_FALSE(room->roleContainer()->visible()) << c.type;
        EXPECT_FALSE(room->mHaloContainer()->visible()) << c.type;
        EXPECT_EQ(own->state, 0) << "the own role stands";
        // AiState -1 stops the monster during the fight and 1 sets it going afterwards. The cast
        // to a reference throws if the role is of another class.
        EXPECT_EQ(dynamic_cast<AiMonsterRole&>(*room->monsterRoles[0]).AiState, -1);
        const auto hides = recorder->bodies(EventConst::HIDE_UI);
        EXPECT_EQ(std::count(hides.begin(), hides.end(), std::string(c.hidden)), *c.hidden ? 1 : 0) << c.type;
        // Compares the whole list, so exactly one note with false is allowed on entering, also in
        // rooms where the blood display stays off afterwards.
        EXPECT_EQ(recorder->bodies(EventConst::SCENE_BLOOD_SHOW_STATE), std::vector<bool>{false}) << c.type;

        recorder->notes.clear();
        room->setSceneInFight(false);
        EXPECT_TRUE(room->roleContainer()->visible()) << c.type;
        // In these three types the halo layer stays hidden after the fight although the roles
        // return, so the two containers must not be switched together when leaving.
        const bool groupHalos =
            c.type != RoomVO::WORLD_BOSS && c.type != RoomVO::KILL_ACTION && c.type != RoomVO::CROSS_FIRE;
        EXPECT_EQ(room->mHaloContainer()->visible(), groupHalos) << c.type;
        EXPECT_EQ(dynamic_cast<AiMonsterRole&>(*room->monsterRoles[0]).AiState, 1);
        EXPECT_EQ(recorder->count(EventConst::SHOW_UI), c.shownAfter ? 1u : 0u) << c.type;
        // A note is expected in every case, even when its value is false: leaving always states
        // the blood display explicitly.
        EXPECT_EQ(recorder->bodies(EventConst::SCENE_BLOOD_SHOW_STATE), std::vector<bool>{c.blood}) << c.type;
    }
}

TEST_F(RoomFights, TheResultClipPlaysItsLabelAndHidesWhenAsked) {
    enter(RoomVO::ELITE_GATE);
    const auto& clip = room->fightResultMC();
    ASSERT_TRUE(clip);
    // The sign of the result picks the label: 0 is "tie", 3 is "win" and -1 is "lose". The second
    // argument asks for the clip to hide by itself after 2000 ms, checked here at 1999 and 2001.
    room->setFightResult(0, true);
    EXPECT_TRUE(clip->visible());
    EXPECT_EQ(clip->currentLabel(), "tie");
    advance(1999);
    EXPECT_TRUE(clip->visible());
    advance(2);
    EXPECT_FALSE(clip->visible());

    room->setFightResult(3, false);
    EXPECT_EQ(clip->currentLabel(), "win");
    advance(5000);
    EXPECT_TRUE(clip->visible()) << "stays until removed";
    room->removeFightResultMC();
    EXPECT_FALSE(clip->visible());
    room->setFightResult(-1, true);
    EXPECT_EQ(clip->currentLabel(), "lose");
    // Removes the clip before its 2000 ms are over. The pending hide has to be cancelled with it,
    // because a leftover one could later hide a newer result too early.
    room->removeFightResultMC();
    advance(3000);
    EXPECT_FALSE(clip->visible()) << "the pending hide went with it";
}

}  // namespace
}  // namespace scenestest
