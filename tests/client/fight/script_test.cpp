// The fight script readers, fed by the encoder the test server uses: every
// field of both variants in its order and type, the sorting of effects and
// buffs, and the failures that must leave the stored fight whole.
#include "ConnectedSocket.h"
#include "FightFixture.h"
#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/GameConst/GameConst.boards/Fight.h"
#include "GameLogic/GameConst/GameConst.h"
#include "GameMvc/Command/FbSceneCommand/net/R_CopyBattleFireCmd.h"
#include "GameMvc/Command/FbSceneCommand/net/R_CopyPVPCmd.h"
#include "GameMvc/Command/FightCommand/Net/R_StartFightCmd.h"
#include "GameMvc/Command/FightCommand/Net/S_StartFightCmd.h"
#include "GameMvc/Proxy/SocketProxy.h"
#include "VO/GeneralCore.h"
#include "VO/GeneralFight.h"
#include "VO/GeneralGear.h"
#include "VO/GeneralLook.h"
#include "VO/GeneralPlace.h"
#include "VO/GeneralVOPtr.h"
#include "VO/SkillVO.h"
#include "VO/VocationVO.h"
#include "rt/net/MemorySocket.h"
#include "tool/PointTool.h"

using namespace fighttest;
using fightscript::Action;
using fightscript::Buff;
using fightscript::Effect;
using fightscript::Script;
using fightscript::Talent;

namespace {

// Registers the three reply commands on top of the fixture, so a test drives the readers through
// the facade: encode a script, send it as the reply's packet, then look at the proxy and the
// recorder. oneAction() narrows this to a single action.
class ScriptTest : public FightFixture {
protected:
    void SetUp() override {
        FightFixture::SetUp();
        auto& f = rt::Facade::getInstance();
        f.registerCommand<R_StartFightCmd>(PacketConst::START_FIGHT_R);
        f.registerCommand<R_CopyBattleFireCmd>(PacketConst::COPY_BATTLE_FIRE_R);
        f.registerCommand<R_CopyPVPCmd>(PacketConst::COPY_PVP_R);
    }
    // Reads the script through the reply of its variant.
    void reply(const Script& s) {
        const auto body = fightscript::encode(s);
        auto& f = rt::Facade::getInstance();
        // The notification picks the command and the packet type travels inside the packet, so the
        // two are given as a pair; a variant 2 body sent to START_FIGHT_R would be read with the
        // wrong layout.
        if (s.variant == 2) f.send(PacketConst::COPY_PVP_R, packet(PacketConst::COPY_PVP, body));
        else f.send(PacketConst::START_FIGHT_R, packet(PacketConst::FIGHT, body));
    }
    // The single action of a script with these effects, buffs and talents.
    const FightAttackVO& oneAction(Action a) {
        Script s = twoByTwo();
        // Replaces the action twoByTwo() comes with. The returned reference points into the
        // proxy's list, so it holds only until the next reply; the static empty action lets a
        // failed read end in failed checks and not in an access past the end.
        s.actions = {std::move(a)};
        reply(s);
        EXPECT_EQ(proxy->fightAttackArr.size(), 1u);
        static FightAttackVO none;
        return proxy->fightAttackArr.empty() ? none : proxy->fightAttackArr[0];
    }
};

// A flat copy of an effect with a defaulted ==, so a whole list can be compared at once, order and
// length included.
struct EffectSeen {
    std::string index;
    bool hit;
    uint32_t type;
    int32_t point;
    bool live;
    int32_t phase;
    bool operator==(const EffectSeen&) const = default;
};
std::vector<EffectSeen> seen(const std::vector<FightEffectVO>& list) {
    std::vector<EffectSeen> out;
    for (const auto& e : list) out.push_back({e.index, e.isHit, e.effectType, e.effectPoint, e.isLive, e.displayTime});
    return out;
}

}  // namespace

TEST_F(ScriptTest, FirstVariantReadsEveryFighterFieldAndTheSides) {
    Script s = twoByTwo();
    s.mountId = 3;
    s.mountWeaponLv = 2;
    s.mountDefenseLv = 6;
    s.sides[0].power = -1;  // taken as unsigned
    s.sides[0].lighter = 11;
    s.sides[1].lighter = 12;
    s.sides[0].fighters[0] = {.key = "L1",
                              .id = 7,
                              .templateId = 10101,
                              .name = "我",
                              .level = 12,
                              .hp = 250,
                              .maxHp = 320,
                              .seat = 1,
                              .flag = true,
                              .anger = 40,
                              .maxAnger = 100};
    s.sides[1].fighters[1].id = 7;  // the own general's id on the other side takes the mount too
    s.sides[1].fighters[1].seat = 9;
    s.background = 2;
    reply(s);

    ASSERT_EQ(proxy->fighterArr.size(), 4u);
    const GeneralVO& me = *proxy->fighterArr[0];
    EXPECT_EQ(coreOf(me).index, "L1");
    EXPECT_EQ(coreOf(me).id, 7);
    EXPECT_EQ(coreOf(me).xmlId, 10101);
    EXPECT_EQ(coreOf(me).name, "我");
    EXPECT_EQ(skinIdOf(me), 101) << "looks come from the catalogue";
    ASSERT_TRUE(fightOf(me).vocation);
    EXPECT_EQ(fightOf(me).vocation->id, 1);
    EXPECT_EQ(coreOf(me).lv, 12u);
    EXPECT_EQ(fightOf(me).currentHP, 250);
    EXPECT_EQ(fightOf(me).maxHP, 320);
    // The script's seat 1 becomes seatID 0; in the same way 9 becomes 8 for R2 below.
    EXPECT_EQ(placeOf(me).seatID, 0u);
    EXPECT_EQ(fightOf(me).currentAngry, 40);
    EXPECT_EQ(fightOf(me).maxAngry, 100);
    EXPECT_EQ(placeOf(me).dir, "L");
    EXPECT_EQ(gearOf(me).zippoID, 11);
    // The mount stands once at the head of the script, not with a fighter, and goes to whoever has
    // the own general's id.
    EXPECT_EQ((std::vector<int32_t>{gearOf(me).mountId, gearOf(me).mountWeaponLv, gearOf(me).mountDefenseLv}),
              (std::vector<int32_t>{3, 2, 6}));

    const GeneralVO& tank = *proxy->fighterArr[1];
    EXPECT_EQ(coreOf(tank).index, "L2");
    EXPECT_EQ(placeOf(tank).seatID, 4u);
    EXPECT_EQ(gearOf(tank).mountId, 0) << "only the own general rides";
    const GeneralVO& enemy = *proxy->fighterArr[3];
    EXPECT_EQ(placeOf(enemy).dir, "R");
    EXPECT_EQ(gearOf(enemy).zippoID, 12);
    EXPECT_EQ(placeOf(enemy).seatID, 8u);
    EXPECT_EQ(gearOf(enemy).mountId, 3);

    // -1 read as an unsigned 32-bit number is 4294967295; the 900 is the power twoByTwo() gives
    // the right side.
    EXPECT_EQ(proxy->forceValueDic, (std::map<std::string, uint32_t>{{"L", 4294967295u}, {"R", 900u}}));
    EXPECT_EQ(proxy->backGroundId, 2);
    EXPECT_FALSE(proxy->isPlayAgain);
}

TEST_F(ScriptTest, ASideWithoutFightersHoldsOnlyItsHeader) {
    Script s = twoByTwo();
    // The fighter count of this side is 0, yet its power and lighter are still in the script and
    // must be read: L keeps 1200, and R1 moves up to index 0.
    s.sides[0].fighters.clear();
    s.actions.clear();
    s.background = 5;
    reply(s);
    ASSERT_EQ(proxy->fighterArr.size(), 2u);
    EXPECT_EQ(coreOf(*proxy->fighterArr[0]).index, "R1");
    EXPECT_EQ(proxy->forceValueDic.at("L"), 1200u);
    EXPECT_TRUE(proxy->fightAttackArr.empty());
    EXPECT_EQ(proxy->backGroundId, 5);
}

TEST_F(ScriptTest, ActionKinds) {
    struct Case {
        const char* what;
        int32_t skillId;
        int8_t grenade;
        bool hasSkill;
        uint32_t skill;
        std::string skillName;
    };
    // A skill id of -1 means no skill object at all, while 0 and the unknown 999 both give the row
    // with id 0. The grenade byte is read whatever the skill, as the skill 0 case with grenade 2
    // shows.
    const Case cases[] = {
        {"plain attack", -1, 0, false, 0, ""},          {"grenade throw", -1, 3, false, 0, ""},
        {"known skill", 301, 0, true, 301, "火力压制"}, {"skill 0: a plain attack", 0, 2, true, 0, "无"},
        {"skill without a row", 999, 0, true, 0, "无"},
    };
    for (const Case& c : cases) {
        Action a;
        a.actor = "L2";
        a.skillId = c.skillId;
        a.grenade = c.grenade;
        a.fightBack = true;
        a.bomb = true;
        a.target = "R2";
        a.step = 200;  // stored as unsigned
        const FightAttackVO& got = oneAction(a);
        EXPECT_EQ(got.index, "L2") << c.what;
        EXPECT_EQ(bool(got.skill), c.hasSkill) << c.what;
        if (got.skill) {
            EXPECT_EQ(got.skill->id, c.skill) << c.what;
            EXPECT_EQ(got.skill->name, c.skillName) << c.what;
        }
        EXPECT_EQ(got.grenadeID, c.grenade) << c.what;
        EXPECT_TRUE(got.isFightBack);
        EXPECT_TRUE(got.isBomb);
        EXPECT_EQ(got.skillTarget, "R2");
        EXPECT_EQ(got.step, 200u);
    }
    Action negative;  // a negative grenade byte stays signed
    negative.grenade = -3;
    EXPECT_EQ(oneAction(negative).grenadeID, -3);
}

TEST_F(ScriptTest, EffectsGoToTheListOfTheirPhaseAndMissesToTheHitList) {
    Action a;
    a.actor = "L1";
    // Phase 1 goes to the attack list, 2 to the hit list and 3 to the round-over list; 0 and 4
    // have no list. The miss of R2 is kept although its phase reads as 0, because a miss goes to
    // the hit list whatever its phase.
    a.effects = {
        {.key = "R1", .type = 1, .point = -30, .alive = true, .phase = 2},
        {.key = "R2", .hit = false},
        {.key = "L1", .type = 2, .point = 25, .phase = 1},
        {.key = "R1", .type = 1, .point = -5, .phase = 0},                      // dropped
        {.key = "R2", .type = 0xA1, .point = -70, .alive = false, .phase = 3},  // type as unsigned
        {.key = "R1", .type = 1, .point = -6, .phase = 4},                      // dropped
        {.key = "R2", .type = 4, .point = 0, .phase = 2},
    };
    const FightAttackVO& got = oneAction(a);
    EXPECT_EQ(seen(got.attackEffectArr), (std::vector<EffectSeen>{{"L1", true, 2, 25, true, 1}}));
    // The script's order survives the sorting: the miss stands between the two hits, as it did
    // among the effects. It comes back with type and point 0 and as alive.
    EXPECT_EQ(seen(got.hitEffectArr),
              (std::vector<EffectSeen>{
                  {"R1", true, 1, -30, true, 2}, {"R2", false, 0, 0, true, 0}, {"R2", true, 4, 0, true, 2}}));
    // 0xA1 is 161; read as a signed byte it would be -95.
    EXPECT_EQ(seen(got.roundOverEffectArr), (std::vector<EffectSeen>{{"R2", true, 0xA1, -70, false, 3}}));
    EXPECT_EQ(got.hitEffectArr[1].toString(), "index:R2  isHit:false  effectPoint:0  isLive:true");
}

TEST_F(ScriptTest, BuffsWithoutACatalogueRowAreDroppedAndTalentsRead) {
    Action a;
    a.actor = "L1";
    // Id 9 is dropped alone: the two buffs after it are still read from the right place and move
    // up to 0 and 1. Phase 200 would be -56 as a signed byte.
    a.buffs = {{.key = "R1", .onOff = 1, .id = 9, .phase = 2},    // no row
               {.key = "L1", .onOff = 2, .id = 6, .phase = 200},  // phase as unsigned
               {.key = "R2", .onOff = 1, .id = 1, .phase = 1}};
    a.talents = {{.key = "L1", .type = 23, .phase = 1}, {.key = "R1", .type = -5, .phase = 3}};
    const FightAttackVO& got = oneAction(a);
    ASSERT_EQ(got.buffArr.size(), 2u);
    EXPECT_EQ(got.buffArr[0].id, 6u);
    EXPECT_EQ(got.buffArr[0].index, "L1");
    // displayType takes the script's onOff and displayTime its phase; only the offsets come from
    // the catalogue, by id.
    EXPECT_EQ(got.buffArr[0].displayType, 2);
    EXPECT_EQ(got.buffArr[0].displayTime, 200u);
    EXPECT_EQ(got.buffArr[0].yPos, -50) << "offsets from the buff catalogue";
    EXPECT_EQ(got.buffArr[1].id, 1u);
    EXPECT_EQ(got.buffArr[1].xPos, -30);
    EXPECT_EQ(got.buffArr[1].yPos, -90);
    ASSERT_EQ(got.talentArr.size(), 2u);
    EXPECT_EQ(got.talentArr[0].index, "L1");
    // The talent type keeps its sign, so -5 stays -5, where the effect type and the step are
    // unsigned.
    EXPECT_EQ(got.talentArr[0].type, 23);
    EXPECT_EQ(got.talentArr[0].displayTime, 1);
    EXPECT_EQ(got.talentArr[1].type, -5);
    EXPECT_EQ(got.talentArr[1].displayTime, 3);
}

TEST_F(ScriptTest, AnUnknownTemplateStillConsumesItsFields) {
    Script s = twoByTwo();
    // The records carry no length of their own, so the reader has to take every field of a fighter
    // it cannot look up; stopping early would read R2 from the middle of this record.
    s.sides[1].fighters[0] = {.key = "R1",
                              .id = 30,
                              .templateId = 424242,
                              .name = "无名",
                              .level = 3,
                              .hp = 70,
                              .maxHp = 90,
                              .seat = 3,
                              .anger = 5,
                              .maxAnger = 50};
    reply(s);
    ASSERT_EQ(proxy->fighterArr.size(), 4u);
    const GeneralVO& unknown = *proxy->fighterArr[2];
    EXPECT_EQ(coreOf(unknown).index, "R1");
    EXPECT_EQ(coreOf(unknown).name, "无名");
    EXPECT_EQ(coreOf(unknown).xmlId, 424242);
    EXPECT_EQ(skinIdOf(unknown), 0) << "no looks: the placeholder shows";
    EXPECT_EQ(fightOf(unknown).currentHP, 70);
    EXPECT_EQ(placeOf(unknown).seatID, 2u);
    EXPECT_EQ(fightOf(unknown).maxAngry, 50);
    EXPECT_EQ(coreOf(*proxy->fighterArr[3]).index, "R2") << "the next record stays aligned";
    EXPECT_EQ(proxy->fightAttackArr.size(), 1u);
}

TEST_F(ScriptTest, SecondVariantSidesFollowThePlayerIndex) {
    Script s = twoByTwo();
    s.variant = 2;
    // Here the side comes from the player index: the block whose index is the own one, "me",
    // becomes L wherever it stands. The own block is the second one, so going by position would
    // mix up L and R.
    s.sides[0].playerIndex = "other";
    s.sides[0].power = 500;
    s.sides[0].lighter = 4;
    s.sides[0].mountId = 2;
    s.sides[0].mountWeaponLv = 1;
    s.sides[0].mountDefenseLv = 3;
    // In this variant each block has its own mount, and the hasMount flag says which of its
    // fighters gets it.
    s.sides[0].fighters[0].hasMount = true;
    s.sides[1].playerIndex = "me";
    s.sides[1].power = -2;
    s.sides[1].lighter = 9;
    s.sides[1].mountId = 1;
    s.sides[1].fighters[1].hasMount = true;
    reply(s);
    ASSERT_EQ(proxy->fighterArr.size(), 4u);
    const GeneralVO& first = *proxy->fighterArr[0];
    EXPECT_EQ(placeOf(first).dir, "R") << "the first block is not the player's";
    EXPECT_EQ(gearOf(first).zippoID, 4);
    EXPECT_EQ((std::vector<int32_t>{gearOf(first).mountId, gearOf(first).mountWeaponLv, gearOf(first).mountDefenseLv}),
              (std::vector<int32_t>{2, 1, 3}));
    EXPECT_EQ(gearOf(*proxy->fighterArr[1]).mountId, 0) << "no has-mount flag";
    EXPECT_EQ(placeOf(*proxy->fighterArr[2]).dir, "L");
    EXPECT_EQ(gearOf(*proxy->fighterArr[3]).mountId, 1);
    EXPECT_EQ(gearOf(*proxy->fighterArr[3]).zippoID, 9);
    // The second block is the player's, so its -2 stands under L as 4294967294, and the first
    // block's 500 under R.
    EXPECT_EQ(proxy->forceValueDic, (std::map<std::string, uint32_t>{{"L", 4294967294u}, {"R", 500u}}));

    // Neither block is the player's: both are "R", the second power stays.
    s.sides[1].playerIndex = "third";
    reply(s);
    for (const auto& f : proxy->fighterArr) EXPECT_EQ(placeOf(*f).dir, "R");
    // With both blocks under one key the later write replaces the 500, and no L entry is left over
    // from the reply before.
    EXPECT_EQ(proxy->forceValueDic, (std::map<std::string, uint32_t>{{"R", 4294967294u}}));
}

TEST_F(ScriptTest, TheReaderStopsAtTheEndOfTheScript) {
    auto body = fightscript::encode(twoByTwo());
    const size_t length = body.size();
    // Four bytes that belong to no field; a reader that went on to the end of the packet would
    // take them in, so the position must stop at the script's length.
    body.insert(body.end(), {0xDE, 0xAD, 0xBE, 0xEF});
    auto p = packet(PacketConst::FIGHT, body);
    ASSERT_TRUE(R_StartFightCmd::readFightPacket(*p));
    EXPECT_EQ(p->position(), length);
    EXPECT_TRUE(recorder->notes.empty()) << "the reader itself sends nothing";
}

// Every cut of a script, and counts no body can hold, leave the stored
// fight whole and open no screen.
TEST_F(ScriptTest, AShortBodyOrAnImpossibleCountChangesNothing) {
    Script full = twoByTwo();
    // Differs from the stored fight by a buff, so an action taken from a cut body would show as
    // buffArr no longer being empty.
    full.actions[0].buffs = {{.key = "R1", .id = 1}};
    full.actions[0].talents = {{.key = "L1", .type = 23}};
    full.actions[0].effects.push_back({.key = "R2", .hit = false});
    reply(twoByTwo());
    const auto fighters = proxy->fighterArr;
    const auto powers = proxy->forceValueDic;
    // The first reply opened the screen itself; its notes are cleared so that a note seen later
    // comes from a refused body.
    recorder->notes.clear();
    auto unchanged = [&](const std::string& what) {
        EXPECT_EQ(proxy->fighterArr, fighters) << what;
        EXPECT_EQ(proxy->forceValueDic, powers) << what;
        EXPECT_EQ(proxy->fightAttackArr.size(), 1u) << what;
        EXPECT_EQ(proxy->fightAttackArr[0].buffArr.size(), 0u) << what;
        EXPECT_TRUE(recorder->notes.empty()) << what;
    };

    const auto body = fightscript::encode(full);
    // n counts the bytes kept, from the empty body up to one byte short, so the cut falls at each
    // position once and the whole body is never sent.
    for (size_t n = 0; n < body.size(); ++n) {
        rt::Facade::getInstance().send(PacketConst::START_FIGHT_R,
                                       packet(PacketConst::FIGHT, {body.begin(), body.begin() + long(n)}));
        unchanged("cut at " + std::to_string(n));
    }
    EXPECT_TRUE(trace.contains("R_StartFightCmd: the body of FIGHT (0x0301) ends early"));

    // Read as a signed byte these are -128 and -1, as an unsigned one 128 and 255 with far fewer
    // records following, so either reading must be refused. The override changes the count alone;
    // the real records stay in the body.
    for (uint8_t count : {uint8_t(0x80), uint8_t(0xFF)}) {
        Script s = twoByTwo();
        s.sides[1].fighterCount = count;
        reply(s);
        unchanged("fighter count " + std::to_string(count));
        s = twoByTwo();
        s.actions[0].effectCount = count;
        reply(s);
        unchanged("effect count " + std::to_string(count));
    }
    Script many = twoByTwo();
    many.actionCount = 0x7FFFFFFF;
    reply(many);
    unchanged("action count");
}

TEST_F(ScriptTest, RepliesOpenTheFightScreen) {
    // Set beforehand so that the false after the reply shows it being cleared: a live fight must
    // not open as a replay.
    proxy->isPlayAgain = true;
    reply(twoByTwo());
    EXPECT_FALSE(proxy->isPlayAgain);
    EXPECT_EQ(recorder->order(), (std::vector<std::string>{"SHOW_UI", "ALLOW_KEY_MOVE_ROLE"}));
    const auto* show = recorder->first("SHOW_UI")->body(EventConst::SHOW_UI);
    ASSERT_TRUE(show);
    // Compared by address: the body names the one shared constant, not a copy of it.
    EXPECT_EQ(show->uiConst, &GameConst::FIGHT_CONST);
    EXPECT_EQ(show->event, "FIGHT_INIT");
    EXPECT_FALSE(show->param);
    EXPECT_EQ(*recorder->notes[1].body(EventConst::ALLOW_KEY_MOVE_ROLE), false);

    // The dungeon-room replies centre the seat points on the stage first.
    const double stageWidth = GameConst::STAGE_WIDTH;
    GameConst::STAGE_WIDTH = 800;
    PointTool::monsterRange = 222;
    PointTool::FIGHT_POINT_L = {52, 303};
    for (bool pvp : {false, true}) {
        recorder->notes.clear();
        Script s = twoByTwo();
        s.variant = pvp ? 2 : 1;
        const auto body = fightscript::encode(s);
        if (pvp) rt::Facade::getInstance().send(PacketConst::COPY_PVP_R, packet(PacketConst::COPY_PVP, body));
        else
            rt::Facade::getInstance().send(PacketConst::COPY_BATTLE_FIRE_R,
                                           packet(PacketConst::COPY_BATTLE_FIRE, body));
        // The points must arrive before the screen opens and seats its fighters on them. Unlike
        // the field reply, these two send no ALLOW_KEY_MOVE_ROLE.
        ASSERT_EQ(recorder->order(), (std::vector<std::string>{"FIGHT_POINT", "SHOW_UI"})) << pvp;
        const FightPoints* points = recorder->notes[0].body(EventConst::FIGHT_POINT);
        ASSERT_TRUE(points);
        ASSERT_EQ(points->leftPointArr.size(), 9u);
        // Left start ((800 - 222) >> 1) - 237 = 52, right start (800 + 222) >> 1 = 511.
        EXPECT_EQ(points->leftPointArr[0], (rt::Point{52 + 237, 303}));
        // The sides mirror each other about the middle of the stage: 289 + 511 and 52 + 748 both
        // make 800.
        EXPECT_EQ(points->leftPointArr[8], (rt::Point{52, 303 + 76}));
        EXPECT_EQ(points->rightPointArr[0], (rt::Point{511, 303}));
        EXPECT_EQ(points->rightPointArr[8], (rt::Point{511 + 237, 303 + 76}));
    }
    GameConst::STAGE_WIDTH = stageWidth;
    PointTool::monsterRange = 222;
    PointTool::FIGHT_POINT_L = {};
}

TEST_F(ScriptTest, TheFieldFightRequestSendsTheGroupIndex) {
    nettest::PacketStateGuard guard;
    auto socket = testsupport::connectedSocket();
    rt::Facade::getInstance().registerCommand<S_StartFightCmd>(PacketConst::START_FIGHT_S);

    // Sending a packet uses up an index. Setting the counter back lets the expected packet be
    // built with the same index as the one sent, so the bytes can be compared whole.
    const int id = BasePacket::spIndex;
    rt::Facade::getInstance().send(PacketConst::START_FIGHT_S, int32_t(-2));
    BasePacket::spIndex = id;
    SendPacket expected;
    expected.writeInt(-2);
    EXPECT_EQ(socket->written(), nettest::bytes(*expected.toByteArray(514)));
    rt::find<SocketProxy>()->unInit();
}

// The encoder itself, pinned to the wire layout byte for byte, so that the
// readers and the test server cannot share a mistake.
TEST(FightScriptEncoder, WritesTheWireLayout) {
    Script s;
    s.mountId = 1;
    s.mountWeaponLv = 2;
    s.mountDefenseLv = 3;
    s.sides[0].power = 1000;
    s.sides[0].lighter = 5;
    s.sides[0].fighters = {{.key = "a",
                            .id = 7,
                            .templateId = 10101,
                            .name = "b",
                            .level = 12,
                            .hp = 100,
                            .maxHp = 200,
                            .seat = 3,
                            .anger = 10,
                            .maxAnger = 100}};
    Action a;
    a.actor = "a";
    a.bomb = true;
    a.target = "c";
    a.effects = {{.key = "c", .type = 1, .point = -10, .phase = 2}};
    a.buffs = {{.key = "c", .onOff = 1, .id = 6, .phase = 2}};
    a.step = 5;
    a.talents = {{.key = "a", .type = 23, .phase = 1}};
    s.actions = {a};
    s.background = 3;
    // Numbers are little-endian and a string is its 16-bit length and its bytes: 1000 is E8030000,
    // "a" is 010061, -10 is F6FFFFFF. Anger takes two bytes, hence 0A00 for 10. The second side is
    // an empty header: power, lighter, count 00. The step 05 stands between buffs and talents, and
    // the background comes last.
    EXPECT_EQ(fightscript::encode(s), nettest::hex("01000000 02000000 03000000"
                                                   "E8030000 05000000 01"
                                                   "010061 07000000 75270000 010062 0C000000 64000000 C8000000"
                                                   "03 00 0A00 6400"
                                                   "00000000 00000000 00"
                                                   "01000000"
                                                   "010061 FFFFFFFF 00 00 01 010063"
                                                   "01 010063 01 01 F6FFFFFF 01 02"
                                                   "01 010063 01 06 02"
                                                   "05"
                                                   "01 010061 17 01"
                                                   "03000000"));

    Script p;
    p.variant = 2;
    p.sides[0].playerIndex = "me";
    p.sides[0].mountId = 1;
    p.sides[0].mountWeaponLv = 2;
    p.sides[0].mountDefenseLv = 3;
    p.sides[0].lighter = 4;
    p.sides[0].power = 5;
    p.sides[0].fighters = {{.key = "a",
                            .id = 7,
                            .templateId = 1,
                            .name = "",
                            .hasMount = true,
                            .level = 1,
                            .hp = 1,
                            .maxHp = 1,
                            .seat = 1,
                            .anger = 0,
                            .maxAnger = 0}};
    // The mount moves from the head of the script into each side, after the player index, and the
    // lighter now stands before the power. An empty name is just its length 0000, followed by the
    // has-mount byte. The empty second side still has its index and five numbers; an action count
    // of 0 and background 0 close the script.
    EXPECT_EQ(fightscript::encode(p), nettest::hex("02006D65 01000000 02000000 03000000 04000000 05000000 01"
                                                   "010061 07000000 01000000 0000 01 01000000 01000000 01000000"
                                                   "01 00 0000 0000"
                                                   "0000 00000000 00000000 00000000 00000000 00000000 00"
                                                   "00000000"
                                                   "00000000"));
}
