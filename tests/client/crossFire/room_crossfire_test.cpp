// The cross-fire buffs of the room scene on the manual clock with a seeded
// random source: the buff table, the blind countdown, the random walking,
// the own buff kept across rooms, the end of a buff (with the auto run on),
// the trap hit reader of op 686 (its two flags for the own player) and the
// panel's leave from a room.
#include <stdexcept>

#include "GameLogic/GameConst/EventConst/Fight.h"
#include "GameMvc/Command/crossFire/CrossFireReplies.h"
#include "GameMvc/Command/crossFire/CrossFireWalkCmds.h"
#include "GameMvc/Command/crossFire/R_CrossFireAttackedCmd.h"
#include "GameMvc/Mediator/crossFire/CrossFireMediator.h"
#include "GameMvc/Mediator/crossFire/CrossFireRoomMode.h"
#include "GameMvc/Proxy/crossFire/CrossFireProxy.h"
#include "RoomFixture.h"
#include "TraceCapture.h"
#include "VO/PlayerVO.h"
#include "VO/newSence/DoorVO.h"
#include "rt/core/Runtime.h"
#include "rt/display/BitmapData.h"
#include "rt/display/LabelClip.h"
#include "rt/display/MovieClip.h"
#include "rt/skin/SkinRegistry.h"
#include "rt/text/TextField.h"
#include "view/crossFire/GhostEffect.h"
#include "view/crossFire/Magic.h"
#include "view/newScene/Role.h"
#include "xmlUtils/GameConfigUtild.h"

namespace scenestest {
namespace {

const char* kCrossFireClips = R"(<?xml version="1.0" encoding="utf-8"?>
<skins name="crossfire" version="1">
  <clip class="CrossFireMaskEffect" autoPlay="false">
    <frame><shape><rect width="800" height="480" fill="#000000" fillAlpha="0.5"/></shape></frame>
    <frame><shape><rect width="800" height="480" fill="#000000" fillAlpha="0.9"/></shape>
      <text name="countDown_txt" x="380" y="200" width="40" height="30" size="20" color="#ffffff"></text></frame>
  </clip>
  <clip class="Crossfire_4_Buff" autoPlay="false">
    <frame><shape><rect width="20" height="20" fill="#40a0ff"/></shape></frame>
    <frame><shape><rect width="20" height="20" fill="#80c0ff"/></shape></frame>
  </clip>
</skins>)";

// Puts a cross-fire mode on top of the room fixture. Roles are addressed by their index2 key:
// "own" is the player, and other() adds players under keys of the test's choice.
class RoomCrossFire : public RoomTest {
protected:
    void SetUp() override {
        RoomTest::SetUp();
        auto lib = rt::SkinLibrary::parse(kCrossFireClips, ".");
        ASSERT_TRUE(lib);
        // One library holds both clips, so it is registered under both names the mode asks for.
        rt::registerSkinLibrary(CrossFireRoomMode::CF_BLIND_LIBRARY, lib);
        rt::registerSkinLibrary(CrossFireRoomMode::CF_SLOW_LIBRARY, lib);
        // A new proxy for each test, so buffID starts at -1 and no buff is carried over from the
        // test before.
        rt::Facade::getInstance().registerProxy(crossFire = std::make_shared<CrossFireProxy>());
        bind<R_CrossFireAttackedCmd>(PacketConst::CROSS_FIRE_FIT_R);
        bind<S_CrossFireWalkCopyCmd>(PacketConst::WALK_CROSS_FIRE_S);
        generals->selfGeneral()->index2 = "own";
        // This is a static shared by all roles and tests. It is set here and again in TearDown, so
        // a test that changes it cannot affect another.
        Role::BLACK_LAST_TIME = 5000;
    }
    void TearDown() override {
        // The buffs are cleared while the room still exists; the base TearDown comes after.
        room->clearCrossFire();
        Role::BLACK_LAST_TIME = 5000;
        RoomTest::TearDown();
    }
    // The room's cross-fire mode (the room entered).
    CrossFireRoomMode& buffs() const {
        auto* mode = room->modeAs<CrossFireRoomMode>();
        // Throwing turns a wrong room into a clear test failure where a null mode would otherwise
        // be dereferenced.
        if (!mode) throw std::logic_error("not in a cross-fire room");
        return *mode;
    }
    // Enters room 920 of type 20 with the own role at (700, 300). A second call plays the move to
    // the next cross-fire room, which the test of the kept buff relies on.
    void enter() {
        auto r = roomOf(920, 20);
        r->roleX = 700;
        r->roleY = 300;
        state->allRooms = {r};
        state->room = r;
        enterRoom(2000, r);
        room->createMyRole(r);
        room->setInScene(true);
    }
    // Adds a standing player at (500, 300) and returns the role the room made for that key.
    std::shared_ptr<Role> other(const std::string& key) {
        auto g = std::make_shared<GeneralVO>();
        g->index2 = key;
        g->x = 500;
        g->y = 300;
        room->addOtherRole(g);
        return room->getRoleByIndex(key);
    }
    // Gives "-" when there is no cover or no text field on its current frame, which keeps a
    // missing countdown apart from one that shows "0".
    std::string countdown() const {
        auto box = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(buffs().blindClip);
        auto text = box ? std::dynamic_pointer_cast<rt::TextField>(box->getChildByName("countDown_txt")) : nullptr;
        return text ? text->text() : "-";
    }
    std::shared_ptr<CrossFireProxy> crossFire;
};

TEST_F(RoomCrossFire, TheBuffTable) {
    enter();
    // Each row gives a magic id and what it leaves on a role. Id 4 halves the speed from 6 to 3,
    // id 13 raises it to 9 and hides the role, and id 2 tints and freezes it.
    struct Case {
        int32_t magic;
        double red, green, blue, alpha;
        double speed;
        bool frozen, pvp, confused, visible, effect;
    } cases[] = {
        {1, 1, 1, 1, 1, 6, true, false, false, true, false},
        {2, 1, 2, 3, 0.8, 6, true, false, false, true, false},
        {3, 1, 1, 1, 1, 6, true, false, false, true, false},
        {4, 1, 1, 1, 1, 3, false, false, false, true, true},
        {6, 5, 1, 1, 1, 6, false, true, false, true, false},
        {10, 3, 3, 1, 1, 6, false, false, true, true, false},
        {13, 1, 1, 1, 1, 9, false, false, false, false, false},
        {5, 1, 1, 1, 1, 6, false, false, false, true, false},  // another player's blind: nothing
        {7, 1, 1, 1, 1, 6, false, false, false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.magic);
        // Each row gets a role of its own, named after the id, so no row can inherit a tint or a
        // speed from the one before.
        auto p = other("p" + std::to_string(c.magic));
        // The state is set to 0 first, so that being out of action afterwards can only come from
        // the buff.
        p->state = 0;
        room->attacked(p->role()->index2, c.magic, 3);
        const auto& ct = p->colorTransform();
        EXPECT_EQ(ct.redMultiplier, c.red);
        EXPECT_EQ(ct.greenMultiplier, c.green);
        EXPECT_EQ(ct.blueMultiplier, c.blue);
        EXPECT_EQ(ct.alphaMultiplier, c.alpha);
        EXPECT_EQ(p->speed, c.speed);
        EXPECT_EQ(p->state == FbSceneMediator::OUT_OF_ACTION, c.frozen);
        EXPECT_EQ(p->roleStatesInCF[0], c.pvp);
        EXPECT_EQ(p->roleStatesInCF[1], c.confused);
        EXPECT_EQ(p->visible(), c.visible);
        // The cover belongs to the own player's screen. The row for id 5, which would blind the
        // own role, must not bring it up for someone else.
        EXPECT_FALSE(buffs().blindClip);
        EXPECT_EQ(crossFire->buffID, -1) << "another player's buff is not the own";
        // The removal takes no magic id, so one call has to undo every kind: colour, speed, state,
        // visibility, both flags and the stored buff id.
        room->removeRolebuff(p->role()->index2);
        EXPECT_TRUE(p->colorTransform().isIdentity());
        EXPECT_EQ(p->speed, Role::SPEED);
        EXPECT_NE(p->state, FbSceneMediator::OUT_OF_ACTION);
        EXPECT_TRUE(p->visible());
        EXPECT_FALSE(p->roleStatesInCF[0] || p->roleStatesInCF[1]);
        EXPECT_EQ(p->role()->buffId, -1);
    }
    EXPECT_EQ(Role::BLACK_LAST_TIME, 5000) << "the long silhouette is the hit role's own";
}

TEST_F(RoomCrossFire, BlindCountdownOnTheOwnRole) {
    enter();
    room->attacked("own", 5, 3);
    ASSERT_TRUE(buffs().blindClip);
    EXPECT_EQ(buffs().blindClip->name(), "blind");
    EXPECT_EQ(room->myRole->state, FbSceneMediator::OUT_OF_ACTION);
    // The first reading is taken before the clock moves, so the list starts with the full 3. Four
    // seconds follow, one more than the countdown needs, and the last two readings are both 0.
    std::vector<std::string> shown = {countdown()};
    for (int i = 0; i < 4; ++i) {
        advance(1000);
        shown.push_back(countdown());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"3", "2", "1", "0", "0"}));
    EXPECT_FALSE(buffs().cfInterval.running());
    EXPECT_TRUE(buffs().blindClip) << "the cover stays until the buff ends";
    // Another player's end of buff leaves the own cover.
    other("p1");
    room->removeRolebuff("p1");
    EXPECT_TRUE(buffs().blindClip);
    room->removeRolebuff("own");
    EXPECT_FALSE(buffs().blindClip);
    EXPECT_EQ(room->myRole->state, 0);
}

TEST_F(RoomCrossFire, ConfusionWalksTheOwnRoleTwentyOneTimes) {
    // The walk targets are random, so a fixed seed makes the run repeatable.
    rt::Runtime::get().seedRandom(7);
    enter();
    size_t walks = 0;
    // Throws away the requests of entering the room; from here on just the walks are counted.
    requests();
    room->attacked("own", 10, 20);
    EXPECT_TRUE(room->myRole->roleStatesInCF[1]);
    // Adds the requests of op 1544 since the last call to the total. Reading them also removes
    // them, so no walk is counted twice.
    auto count = [&] {
        for (const auto& f : requests())
            if (f.op == 1544) ++walks;
    };
    count();
    // The first walk is tried at once, but its random point may not be walkable. Zero is therefore
    // allowed as well as one.
    EXPECT_LE(walks, 1u);
    // Twenty-five seconds outlast the duration of 20, so the upper limit of 21 also shows that the
    // walking stops by itself.
    for (int i = 0; i < 25; ++i) {
        advance(1000);
        room->myRole->stand();  // each walk starts from a standing role
        count();
    }
    EXPECT_GE(walks, 15u) << "most random points of the open room are walkable";
    EXPECT_LE(walks, 21u);
    EXPECT_FALSE(buffs().cfInterval.running()) << "one walk at once and twenty more";
    // The confused role takes no walk order from a floor tap; the end of the
    // buff gives the taps back.
    auto tapFloor = [&] {
        advance(1000);
        room->myRole->stand();
        stage->pointerDown(500, 300);
        stage->pointerUp(500, 300);
        const size_t before = walks;
        count();
        return walks - before;
    };
    EXPECT_EQ(tapFloor(), 0u);
    room->removeRolebuff("own");
    EXPECT_EQ(tapFloor(), 1u);
}

TEST_F(RoomCrossFire, OwnBuffIsKeptAcrossRoomsAndTheEndRestartsTheAutoRun) {
    enter();
    // Id 7 leaves the own role without a kept buff, so the proxy still holds -1 after the hit.
    room->attacked("own", 7, 0);
    EXPECT_EQ(crossFire->buffID, -1) << "a magic id without a settings record is not kept";
    room->attacked("own", 4, 0);
    EXPECT_EQ(room->myRole->speed, 3);
    EXPECT_EQ(crossFire->buffID, 4);
    // A new hit replaces the kept id: 2 takes the place of 4, and only 2 should come back in the
    // next room.
    room->attacked("own", 2, 0);
    EXPECT_EQ(crossFire->buffID, 2);
    // The next cross-fire room gives the own role the buff again.
    enter();
    // A blue multiplier of 3 and the frozen state are the marks of id 2, so they show that the
    // room applied the kept buff without a new hit.
    EXPECT_EQ(room->myRole->colorTransform().blueMultiplier, 3);
    EXPECT_EQ(room->myRole->state, FbSceneMediator::OUT_OF_ACTION);
    // With the auto run on, the end of the buff must also start the running again, and exactly
    // once.
    crossFire->isAuto = true;
    room->removeRolebuff("own");
    EXPECT_EQ(crossFire->buffID, -1);
    EXPECT_TRUE(room->myRole->colorTransform().isIdentity());
    EXPECT_EQ(room->myRole->state, 0);
    EXPECT_EQ(recorder->count(EventConst::CROSS_FIRE_AUTO_RUN_START), 1u);
}

// The shipped clips of the slow and the blind buffs, as their loader
// groups register them.
TEST_F(RoomCrossFire, TheShippedSlowAndBlindClipsPlay) {
    const std::string folder = std::string(GAME_SOURCE_DIR) + "/res/assets/swf/crossfire/";
    for (const char* library : {CrossFireRoomMode::CF_SLOW_LIBRARY, CrossFireRoomMode::CF_BLIND_LIBRARY}) {
        auto lib = rt::SkinLibrary::load(folder + library + ".xml");
        ASSERT_TRUE(lib) << library;
        // Takes the place of the inline clips that SetUp registered under the same name, so the
        // rest of the test runs on the shipped art.
        rt::registerSkinLibrary(library, lib);
    }
    enter();
    room->attacked("own", 4, 0);
    std::shared_ptr<rt::ClipPlayer> mark;
    // The mark is found by its type, as it is the clip player among the children of the role.
    for (const auto& child : room->myRole->children())
        if (auto player = std::dynamic_pointer_cast<rt::ClipPlayer>(child)) mark = player;
    ASSERT_TRUE(mark) << "the slowed role wears the mark";
    EXPECT_EQ(mark->y(), -100);
    EXPECT_GT(mark->totalFrames(), 1);
    // The frame is remembered and not assumed, because the clip may already have moved on from its
    // first one.
    const int first = mark->clip()->currentFrame();
    advance(200);
    EXPECT_NE(mark->clip()->currentFrame(), first) << "the mark plays";

    room->attacked("own", 5, 3);
    auto cover = std::dynamic_pointer_cast<rt::MovieClip>(buffs().blindClip);
    ASSERT_TRUE(cover);
    EXPECT_EQ(cover->currentFrame(), cover->totalFrames()) << "the cover stops on its last frame";
    EXPECT_EQ(countdown(), "3");
    advance(1000);
    EXPECT_EQ(countdown(), "2");
    room->removeRolebuff("own");
    EXPECT_FALSE(buffs().blindClip);
    // The old pointer would keep the mark alive and make the last check fail, so it is dropped
    // before the children are searched again.
    mark.reset();
    for (const auto& child : room->myRole->children())
        if (auto player = std::dynamic_pointer_cast<rt::ClipPlayer>(child)) mark = player;
    EXPECT_FALSE(mark) << "the end of the buff takes the mark off";
}

TEST_F(RoomCrossFire, TheHitReaderAppliesAndEndsBuffs) {
    enter();
    auto p = other("p1");
    // The body is the role's key, a flag for start or end, the two hit flags, the magic id and the
    // seconds as one byte. Id 6 sets the first of the two role flags.
    reply(686, PacketBytes().text("p1").boolean(true).boolean(true).boolean(true).i32(6).i8(5));
    EXPECT_TRUE(p->roleStatesInCF[0]);
    // With the first flag false the body stops there, and the buff on that role ends.
    reply(686, PacketBytes().text("p1").boolean(false));
    EXPECT_FALSE(p->roleStatesInCF[0]);
    reply(686, PacketBytes().text("p1").boolean(true).boolean(true).boolean(false).i32(6).i8(5));
    EXPECT_FALSE(p->roleStatesInCF[0]) << "the flags disagree: no buff";
    // The seconds are missing here. The flags agree and would grant the buff, so it is the short
    // body alone that keeps it off.
    reply(686, PacketBytes().text("p1").boolean(true).boolean(true).boolean(true).i32(6));  // short
    EXPECT_FALSE(p->roleStatesInCF[0]);
}

// The hit reader's two flags for the own player: the effect lands when they
// agree, the notice is tip1 exactly when the second is set.
TEST_F(RoomCrossFire, TheHitFlagsForTheOwnPlayer) {
    enter();
    // The expected notices come from the settings record of id 2, so the test does not depend on
    // their wording.
    auto magic = GameConfigUtild::getMagicVO(2);
    ASSERT_TRUE(magic);
    // The buff is applied for true/true and false/false. The notice follows the second flag alone,
    // so false/true shows tip1 although nothing was applied.
    struct Case {
        bool a, b, applied;
        std::string tip;
    } cases[] = {{true, true, true, magic->tip1},
                 {true, false, false, magic->tip2},
                 {false, true, false, magic->tip1},
                 {false, false, true, magic->tip2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.a) + std::to_string(c.b));
        recorder->notes.clear();
        reply(686, PacketBytes().text("own").boolean(true).boolean(c.a).boolean(c.b).i32(2).i8(4));
        EXPECT_EQ(recorder->bodies(EventConst::SYSTEM_MESSAGE_ADD), std::vector<std::string>{c.tip});
        // Id 2 triples the blue channel, which serves as the sign that the effect landed.
        EXPECT_EQ(room->myRole->colorTransform().blueMultiplier == 3, c.applied);
        EXPECT_EQ(crossFire->buffID, c.applied ? 2 : -1);
        // Brings the role back to no tint and the proxy to -1. Without it, a row that applies the
        // buff would make the next row look applied too.
        room->removeRolebuff("own");
    }
    // Another player's hit floats nothing; an id the settings do not list
    // floats nothing either and is not kept.
    auto p = other("p1");
    recorder->notes.clear();
    reply(686, PacketBytes().text("p1").boolean(true).boolean(true).boolean(true).i32(2).i8(4));
    // Id 8 has no settings record, so there is no notice to show and no id to keep.
    reply(686, PacketBytes().text("own").boolean(true).boolean(true).boolean(true).i32(8).i8(4));
    EXPECT_TRUE(recorder->bodies(EventConst::SYSTEM_MESSAGE_ADD).empty());
    // The other player still gets the effect itself; only the notice is reserved for the own
    // player.
    EXPECT_EQ(p->colorTransform().blueMultiplier, 3);
    EXPECT_EQ(crossFire->buffID, -1);
    // The PvP mark (effect 6) marks the own role, floats its notice and is
    // kept for the next room.
    auto mark = GameConfigUtild::getMagicVO(6);
    ASSERT_TRUE(mark);
    reply(686, PacketBytes().text("own").boolean(true).boolean(true).boolean(true).i32(6).i8(4));
    EXPECT_EQ(recorder->bodies(EventConst::SYSTEM_MESSAGE_ADD), std::vector<std::string>{mark->tip1});
    EXPECT_TRUE(room->myRole->roleStatesInCF[0]);
    EXPECT_EQ(crossFire->buffID, 6);
}

// The seconds are a signed byte: a negative duration counts nothing.
TEST_F(RoomCrossFire, TheHitSecondsAreSigned) {
    enter();
    // The byte for -1 would read as 255 if taken as unsigned, and the cover would count from
    // there. Read as signed, it shows 0 and starts no interval, though the cover still appears.
    reply(686, PacketBytes().text("own").boolean(true).boolean(true).boolean(true).i32(5).i8(-1));
    ASSERT_TRUE(buffs().blindClip);
    EXPECT_EQ(countdown(), "0");
    EXPECT_FALSE(buffs().cfInterval.running());
}

// Adds the panel to the room fixture. It is built by hand from the shipped skin, without the
// SHOW_UI path, and a test decides with showPanel() when it is on the stage.
class RoomCrossFirePanel : public RoomCrossFire {
protected:
    void SetUp() override {
        RoomCrossFire::SetUp();
        auto lib = rt::SkinLibrary::load(std::string(GAME_SOURCE_DIR) + "/res/skins/crossfireSwf.xml");
        ASSERT_TRUE(lib);
        rt::registerSkinLibrary("crossfireSwf", lib);
        panel = std::make_shared<CrossFireMediator>();
        rt::Facade::getInstance().registerMediator(panel);
        panel->initUI(rt::createSkin("crossfireSwf", "CrossFireSkin"));
        ASSERT_TRUE(panel->viewComponent());
    }
    void TearDown() override {
        // The panel leaves the facade before the room is torn down, so it receives none of the
        // notes the teardown may send.
        rt::Facade::getInstance().removeMediator(CrossFireMediator::NAME);
        RoomCrossFire::TearDown();
    }
    void showPanel() {
        if (auto box = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(panel->viewComponent()))
            if (!box->stage()) stage->addChild(box);
    }
    std::shared_ptr<CrossFireMediator> panel;
};

TEST_F(RoomCrossFirePanel, TheCloseInsideTheRoomLeavesIt) {
    enter();
    showPanel();
    // Set directly, without a hit, to show that the leave resets it to -1.
    crossFire->buffID = 2;
    recorder->notes.clear();
    // Called directly and not through the close button. Inside a room it also sends the quit
    // event, which the close outside a room does not.
    panel->closeHandler();
    EXPECT_EQ(recorder->count(EventConst::QUIT_FB_OUT_EVENT), 1u);
    EXPECT_EQ(recorder->count(EventConst::CROSS_FIRE_AUTO_RUN_STOP), 1u);
    EXPECT_EQ(recorder->bodies(EventConst::HIDE_UI), std::vector<std::string>{CrossFireMediator::NAME});
    EXPECT_EQ(crossFire->buffID, -1);
}

// A room of another type built while the panel shows ends the event and
// keeps the new room: no leave, the scene stays in the room it builds.
TEST_F(RoomCrossFirePanel, ARoomOfAnotherTypeEndsTheEventAndStays) {
    enter();
    showPanel();
    recorder->notes.clear();
    requests();
    // The same note is sent first in the cross-fire room, where it must change nothing, so the
    // later result can only come from the change of room type.
    rt::Facade::getInstance().send(EventConst::FB_RES_LOADED);
    EXPECT_EQ(recorder->count(EventConst::CROSS_FIRE_AUTO_RUN_STOP), 0u) << "a cross-fire room keeps the panel";

    auto junk = roomOf(921, RoomVO::JUNK);
    state->allRooms = {junk};
    // The state has to name the new room before it is entered and before the note is sent, so that
    // the panel finds the other type when it looks.
    state->room = junk;
    enterRoom(2000, junk);
    room->setInScene(true);
    rt::Facade::getInstance().send(EventConst::FB_RES_LOADED);  // as the room builder sends it
    EXPECT_EQ(recorder->count(EventConst::CROSS_FIRE_AUTO_RUN_STOP), 1u);
    EXPECT_EQ(recorder->bodies(EventConst::HIDE_UI).size(), 1u);
    EXPECT_EQ(recorder->count(EventConst::QUIT_FB_OUT_EVENT), 0u);
    EXPECT_TRUE(requests().empty()) << "no exit request";
    // The room entered last is still the current one, and in the scene: the event ended without
    // taking the player out.
    EXPECT_EQ(room->roomVo, junk);
    EXPECT_TRUE(room->inScene());
}

// Trap clips of three kinds: 9 and 13 with a hit area of 40 x 40 at
// (-20, -20), 11 without one.
const char* kTrapClips = R"(<?xml version="1.0" encoding="utf-8"?>
<skins name="traps" version="1">
  <clip class="Crossfire_9" totalFrames="3">
    <shape name="mine"><circle radius="16" fill="#806040"/></shape>
    <shape name="hitArea_mc" x="-20" y="-20"><rect width="40" height="40" fill="#ff0000"/></shape>
  </clip>
  <clip class="Crossfire_13" totalFrames="2">
    <shape name="ghost"><circle radius="16" fill="#c0c0ff"/></shape>
    <shape name="hitArea_mc" x="-20" y="-20"><rect width="40" height="40" fill="#ff0000"/></shape>
  </clip>
  <clip class="Crossfire_11" totalFrames="2">
    <shape name="box"><rect width="30" height="30" fill="#40a040"/></shape>
  </clip>
</skins>)";

// Adds traps to the room. A trap looks up its art by the name "crossfire_" plus its kind, so the
// one inline library is registered under three such names.
class RoomCrossFireTrap : public RoomCrossFire {
protected:
    void SetUp() override {
        RoomCrossFire::SetUp();
        auto lib = rt::SkinLibrary::parse(kTrapClips, ".");
        ASSERT_TRUE(lib);
        for (const char* group : {"crossfire_9", "crossfire_11", "crossfire_13"}) rt::registerSkinLibrary(group, lib);
    }
    // The room of the enter() with that trap, its first door at doorX.
    std::shared_ptr<Magic> placed(int32_t kind, double doorX = 1500) {
        auto vo = std::make_shared<MagicVO>();
        vo->type = kind;
        vo->x = 300;
        vo->y = 300;
        auto door = std::make_shared<DoorVO>();
        // Only the x of the first door matters to these tests: it decides which way a trap of kind
        // 13 faces.
        door->x = int32_t(doorX);
        auto r = roomOf(920, 20);
        r->roleX = 700;
        r->roleY = 300;
        r->doors = {door};
        state->allRooms = {r};
        state->room = r;
        enterRoom(2000, r);
        room->createMyRole(r);
        room->setInScene(true);
        crossFire->magicVO = vo;  // after the clearing of the room before
        // Builds the trap from the record just stored on the proxy, so the record has to be in
        // place before this call.
        room->createMagic();
        auto* mode = dynamic_cast<CrossFireRoomMode*>(&room->mode());
        // The result is null when the room has no cross-fire mode, and the callers check it before
        // use.
        return mode ? mode->magic() : nullptr;
    }
    // Counts the trap hits sent since the last look at the requests. It empties the list, so a
    // second call in a row gives 0.
    size_t hits() {
        size_t n = 0;
        for (const auto& f : requests())
            if (f.op == 686) ++n;
        return n;
    }
};

TEST_F(RoomCrossFireTrap, KindNineStandsStillAndGoesOffOnceAfterItsSecondFrame) {
    auto magic = placed(9);
    ASSERT_TRUE(magic && magic->built());
    EXPECT_EQ(magic->parent(), room->roleContainer().get());
    EXPECT_EQ(magic->x(), 300);
    EXPECT_EQ(magic->scaleX(), 1);
    ASSERT_TRUE(magic->hitArea_mc());
    EXPECT_FALSE(magic->hitArea_mc()->visible());
    advance(200);
    EXPECT_EQ(magic->currentFrame(), 1) << "it waits on frame 1";
    EXPECT_FALSE(magic->mouseEnabled());
    requests();
    // The trap stands at (300, 300) and its hit area reaches from 280 to 320 both ways, so (310,
    // 290) is inside it.
    room->myRole->setPosition(310, 290);
    advance(40);  // one turn of the room loop
    EXPECT_TRUE(magic->isCheckingCollision);
    EXPECT_EQ(magic->currentFrame(), 2);
    // Read 40 ms after the step, when the clip is on frame 2 but the request is still due. The sum
    // with the later count must be one, and this part of it zero.
    const size_t atOnce = hits();
    advance(100);
    EXPECT_EQ(atOnce + hits(), 1u) << "op 686 once, 50 ms after frame 2";
    EXPECT_EQ(atOnce, 0u);
    // Steps out of the hit area and back in, which would set the trap off again if it were still
    // armed.
    room->myRole->setPosition(700, 300);
    advance(100);
    room->myRole->setPosition(300, 300);
    advance(100);
    EXPECT_EQ(hits(), 0u) << "the item goes off once";
}

TEST_F(RoomCrossFireTrap, PlacementByKind) {
    // The mirror depends on the door: at 500 it lies left of 800 and the clip is flipped, at 900
    // it is not.
    auto ghost = placed(13, 500);
    ASSERT_TRUE(ghost);
    EXPECT_EQ(ghost->scaleX(), -1) << "the first door lies left of 800";
    ghost = placed(13, 900);
    ASSERT_TRUE(ghost);
    EXPECT_EQ(ghost->scaleX(), 1);
    auto box = placed(11);
    ASSERT_TRUE(box && box->built());
    EXPECT_TRUE(box->mouseEnabled()) << "kind 11 takes taps";
    EXPECT_FALSE(box->hitArea_mc());
    requests();
    // This point is inside the drawn box, which covers 300 to 330 both ways. The walk still sends
    // nothing, since the check needs a hit area and this clip has none.
    room->myRole->setPosition(310, 310);
    advance(100);
    EXPECT_EQ(hits(), 0u) << "without a hit area walking sets nothing off";
    // The teardown takes the item and the record away.
    room->mode().cleared(*room);
    EXPECT_FALSE(box->parent());
    EXPECT_FALSE(box->magicVO());
    EXPECT_FALSE(crossFire->magicVO);
}

// The server's trap item (op 548) stands at the reply's point (server units
// x 0.74) in place of the one before; kind 0 or a kind the settings lack
// leaves the room without one; a short body changes nothing.
TEST_F(RoomCrossFireTrap, TheServerPlacesTheTrapItem) {
    // Bound here because the shared set-up binds only the hit and the walk commands.
    bind<R_CrossFireItemRefreshCmd>(PacketConst::CROSS_FIRE_ITEM_REFRESH_R);
    enter();
    auto* mode = dynamic_cast<CrossFireRoomMode*>(&room->mode());
    ASSERT_TRUE(mode);
    // The point is scaled on arrival: 500 x 0.74 is 370 and 400 x 0.74 is 296.
    reply(548, PacketBytes().i32(9).i32(500).i32(400));
    auto first = mode->magic();
    ASSERT_TRUE(first && first->built());
    EXPECT_EQ(first->magicVO()->type, 9);
    // The item and the proxy hold the same record, not two equal ones.
    EXPECT_EQ(first->magicVO(), crossFire->magicVO);
    EXPECT_EQ(first->x(), 370);
    EXPECT_EQ(first->y(), 296);
    EXPECT_EQ(first->parent(), room->roleContainer().get());

    reply(548, PacketBytes().i32(13).i32(100).i32(400));
    auto second = mode->magic();
    ASSERT_TRUE(second && second != first);
    EXPECT_FALSE(first->parent()) << "the item before leaves";
    EXPECT_EQ(second->magicVO()->type, 13);
    // The y is missing, so the reply is dropped whole and the item already standing there stays.
    reply(548, PacketBytes().i32(11).i32(100));  // short
    EXPECT_EQ(mode->magic(), second);
    for (int32_t kind : {0, 77}) {
        SCOPED_TRACE(kind);
        // An item is placed again before each of the two kinds, so there is something for the
        // second reply to take away.
        reply(548, PacketBytes().i32(13).i32(100).i32(400));
        reply(548, PacketBytes().i32(kind).i32(100).i32(400));
        EXPECT_FALSE(mode->magic());
        EXPECT_FALSE(crossFire->magicVO);
    }
}

TEST_F(RoomCrossFireTrap, TheSameRecordTwiceBuildsNothingMore) {
    auto magic = placed(9);
    ASSERT_TRUE(magic && magic->built());
    const auto clip = magic->clip();
    // Neither the record it already has nor a null one may rebuild the clip or drop the record;
    // the clip is compared by identity.
    magic->setMagicVO(magic->magicVO());
    magic->setMagicVO(nullptr);
    EXPECT_EQ(magic->clip(), clip);
    EXPECT_TRUE(magic->magicVO());
    // A kind without a loader shows nothing, with one line (a library not
    // loaded yet is no missing art).
    auto none = std::make_shared<Magic>();
    auto vo = std::make_shared<MagicVO>();
    vo->type = 77;
    // The capture has to be in place before the record is set, since the line is written during
    // that call.
    testsupport::TraceCapture lines;
    none->setMagicVO(vo);
    EXPECT_FALSE(none->built());
    EXPECT_EQ(lines.lines().size(), 1u) << lines.text();
    EXPECT_TRUE(lines.contains("no loader named crossfire_77")) << lines.text();
}

// The shipped trap items of every kind the settings list, as their loaders
// register them: each library reads without a diagnostic line and builds;
// all but the tapped crate have a hidden hit area; kinds 3, 4 and 9 wait on
// frame 1; kind 5 is centred on the stage. The libraries of kinds 4 and 5
// keep the marks of their effects.
TEST_F(RoomCrossFireTrap, TheShippedTrapsBuild) {
    const std::string folder = std::string(GAME_SOURCE_DIR) + "/res/assets/swf/crossfire/";
    std::vector<int32_t> kinds;
    // Probes the settings by id up to 40 and compares the whole list, so a kind that is added or
    // removed within that range fails here and has to be looked at.
    for (int32_t kind = 1; kind <= 40; ++kind)
        if (GameConfigUtild::getMagicVO(kind)) kinds.push_back(kind);
    EXPECT_EQ(kinds, (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 9, 10, 11, 12, 13}));
    for (int32_t kind : kinds) {
        SCOPED_TRACE(kind);
        const std::string group = "crossfire_" + std::to_string(kind);
        std::shared_ptr<rt::SkinLibrary> lib;
        {
            // The capture ends with this block, so only the lines of loading the library count,
            // not those of building the trap.
            testsupport::TraceCapture lines;
            lib = rt::SkinLibrary::load(folder + group + ".xml");
            EXPECT_TRUE(lines.lines().empty()) << "the library reads without a diagnostic: " << lines.text();
        }
        ASSERT_TRUE(lib);
        rt::registerSkinLibrary(group, lib);
        // Each kind gets a freshly entered room, so no trap of the kind before is left standing.
        auto magic = placed(kind);
        ASSERT_TRUE(magic && magic->built());
        EXPECT_EQ(bool(magic->hitArea_mc()), kind != Magic::TAPPED_KIND);
        if (magic->hitArea_mc()) {
            EXPECT_FALSE(magic->hitArea_mc()->visible());
        }
        EXPECT_EQ(magic->mouseEnabled(), kind == Magic::TAPPED_KIND);
        // In 200 ms a playing clip has left frame 1, which separates it from the kinds that wait
        // to be set off.
        advance(200);
        EXPECT_EQ(magic->currentFrame() == 1, kind == 3 || kind == 4 || kind == 9);
        if (kind == CrossFireRoomMode::SCREEN_KIND) {
            const rt::Rect bounds = magic->getBounds(magic.get());
            EXPECT_GE(bounds.width, double(GameConst::STAGE_WIDTH)) << "the haze covers the screen";
            // Half of the extra width becomes the x. With bounds of 1000 and a stage of 800, for
            // example, it would be 100; the cast to int drops fractions first.
            EXPECT_EQ(magic->x(), double((int(bounds.width) - int(GameConst::STAGE_WIDTH)) / 2));
        }
    }
    EXPECT_TRUE(rt::createSkin(CrossFireRoomMode::CF_SLOW_LIBRARY, CrossFireRoomMode::CF_SLOW_CLIP));
    EXPECT_TRUE(rt::createSkin(CrossFireRoomMode::CF_BLIND_LIBRARY, CrossFireRoomMode::CF_BLIND_CLIP));
}

// The trail fades once per listed role and tick; taking one role off
// clears the picture.
TEST_F(RoomCrossFire, TheGhostTrailFadesPerRoleAndClearsOnRemoval) {
    // The effect is one shared instance. It is reset before and after the test, so no roles or
    // pixels pass between tests.
    GhostEffect::reset();
    auto& ghost = GhostEffect::instance();
    auto layer = rt::make<rt::Sprite>();
    auto a = rt::make<rt::Sprite>(), b = rt::make<rt::Sprite>();
    ghost.register_(a, *layer);
    // Registering the same role twice counts once, as the two roles listed after three calls show.
    ghost.register_(a, *layer);
    ghost.register_(b, *layer);
    EXPECT_EQ(ghost.roleCount(), 2u);
    EXPECT_EQ(ghost.sprite()->parent(), layer.get());
    auto& pixels = *ghost.bitmapData();
    pixels.setPixel32(5, 5, 0xffffffff);
    ghost.start();
    // 45 ms cover the tick at 30 ms but not the next one at 60 ms.
    advance(45);  // one 30 ms tick
    // The alpha is cut to a whole number after each fade: 255 x 0.85 gives 216, and 216 x 0.85
    // gives 183. A single fade by the product of both would give 184.
    EXPECT_EQ(pixels.getPixel32(5, 5) >> 24, uint32_t(uint32_t(255 * 0.85) * 0.85)) << "two roles, two fades";
    ghost.removeEffect(a.get());
    EXPECT_EQ(ghost.roleCount(), 1u);
    // The pixel goes to 0 although the second role is still listed: the removal wipes the whole
    // picture, not one role's share.
    EXPECT_EQ(pixels.getPixel32(5, 5), 0u);
    // The pixel is set again, because the first removal cleared it and the next check needs
    // something that could be lost.
    pixels.setPixel32(5, 5, 0xffffffff);
    ghost.removeEffect(a.get());
    EXPECT_NE(pixels.getPixel32(5, 5), 0u) << "a role not listed clears nothing";
    // Drops the role still listed and stops the ticking in one call.
    ghost.destory();
    EXPECT_EQ(ghost.roleCount(), 0u);
    EXPECT_FALSE(ghost.running());
    GhostEffect::reset();
}

}  // namespace
}  // namespace scenestest
