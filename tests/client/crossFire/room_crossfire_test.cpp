// The cross-fire buffs of the room scene on the manual clock with a seeded
// random source: the buff table, the blind countdown, the random walking,
// the own buff kept across rooms, the end of a buff (with the auto run on)
// and the trap hit reader of op 686.
#include "GameLogic/GameConst/EventConst/Fight.h"
#include "GameMvc/Command/crossFire/CrossFireWalkCmds.h"
#include "GameMvc/Command/crossFire/R_CrossFireAttackedCmd.h"
#include "GameMvc/Proxy/crossFire/CrossFireProxy.h"
#include "RoomFixture.h"
#include "VO/PlayerVO.h"
#include "rt/core/Runtime.h"
#include "rt/display/LabelClip.h"
#include "rt/display/MovieClip.h"
#include "rt/text/TextField.h"
#include "view/newScene/Role.h"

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

class RoomCrossFire : public RoomTest {
protected:
    void SetUp() override {
        RoomTest::SetUp();
        auto lib = rt::SkinLibrary::parse(kCrossFireClips, ".");
        ASSERT_TRUE(lib);
        rt::registerSkinLibrary(FbSceneMediator::CF_BLIND_LIBRARY, lib);
        rt::registerSkinLibrary(FbSceneMediator::CF_SLOW_LIBRARY, lib);
        rt::Facade::getInstance().registerProxy(crossFire = std::make_shared<CrossFireProxy>());
        bind<R_CrossFireAttackedCmd>(PacketConst::CROSS_FIRE_FIT_R);
        bind<S_CrossFireWalkCopyCmd>(PacketConst::WALK_CROSS_FIRE_S);
        generals->selfGeneral()->index2 = "own";
        Role::BLACK_LAST_TIME = 5000;
    }
    void TearDown() override {
        room->clearCrossFire();
        Role::BLACK_LAST_TIME = 5000;
        RoomTest::TearDown();
    }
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
    std::shared_ptr<Role> other(const std::string& key) {
        auto g = std::make_shared<GeneralVO>();
        g->index2 = key;
        g->x = 500;
        g->y = 300;
        room->addOtherRole(g);
        return room->getRoleByIndex(key);
    }
    std::string countdown() const {
        auto box = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(room->blindClip);
        auto text = box ? std::dynamic_pointer_cast<rt::TextField>(box->getChildByName("countDown_txt")) : nullptr;
        return text ? text->text() : "-";
    }
    std::shared_ptr<CrossFireProxy> crossFire;
};

TEST_F(RoomCrossFire, TheBuffTable) {
    enter();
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
        auto p = other("p" + std::to_string(c.magic));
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
        EXPECT_FALSE(room->blindClip);
        EXPECT_EQ(crossFire->buffID, -1) << "another player's buff is not the own";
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
    ASSERT_TRUE(room->blindClip);
    EXPECT_EQ(room->blindClip->name(), "blind");
    EXPECT_EQ(room->myRole->state, FbSceneMediator::OUT_OF_ACTION);
    std::vector<std::string> shown = {countdown()};
    for (int i = 0; i < 4; ++i) {
        advance(1000);
        shown.push_back(countdown());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"3", "2", "1", "0", "0"}));
    EXPECT_FALSE(room->cfInterval.running());
    EXPECT_TRUE(room->blindClip) << "the cover stays until the buff ends";
    // Another player's end of buff leaves the own cover.
    other("p1");
    room->removeRolebuff("p1");
    EXPECT_TRUE(room->blindClip);
    room->removeRolebuff("own");
    EXPECT_FALSE(room->blindClip);
    EXPECT_EQ(room->myRole->state, 0);
}

TEST_F(RoomCrossFire, ConfusionWalksTheOwnRoleTwentyOneTimes) {
    rt::Runtime::get().seedRandom(7);
    enter();
    size_t walks = 0;
    requests();
    room->attacked("own", 10, 20);
    EXPECT_TRUE(room->myRole->roleStatesInCF[1]);
    auto count = [&] {
        for (const auto& f : requests())
            if (f.op == 1544) ++walks;
    };
    count();
    EXPECT_LE(walks, 1u);
    for (int i = 0; i < 25; ++i) {
        advance(1000);
        room->myRole->stand();  // each walk starts from a standing role
        count();
    }
    EXPECT_GE(walks, 15u) << "most random points of the open room are walkable";
    EXPECT_LE(walks, 21u);
    EXPECT_FALSE(room->cfInterval.running()) << "one walk at once and twenty more";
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
    room->attacked("own", 4, 0);
    EXPECT_EQ(room->myRole->speed, 3);
    EXPECT_EQ(crossFire->buffID, -1) << "a magic id without a settings record is not kept";
    room->attacked("own", 2, 0);
    EXPECT_EQ(crossFire->buffID, 2);
    // The next cross-fire room gives the own role the buff again.
    enter();
    EXPECT_EQ(room->myRole->colorTransform().blueMultiplier, 3);
    EXPECT_EQ(room->myRole->state, FbSceneMediator::OUT_OF_ACTION);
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
    for (const char* library : {FbSceneMediator::CF_SLOW_LIBRARY, FbSceneMediator::CF_BLIND_LIBRARY}) {
        auto lib = rt::SkinLibrary::load(folder + library + ".xml");
        ASSERT_TRUE(lib) << library;
        rt::registerSkinLibrary(library, lib);
    }
    enter();
    room->attacked("own", 4, 0);
    std::shared_ptr<rt::ClipPlayer> mark;
    for (const auto& child : room->myRole->children())
        if (auto player = std::dynamic_pointer_cast<rt::ClipPlayer>(child)) mark = player;
    ASSERT_TRUE(mark) << "the slowed role wears the mark";
    EXPECT_EQ(mark->y(), -100);
    EXPECT_GT(mark->totalFrames(), 1);
    const int first = mark->clip()->currentFrame();
    advance(200);
    EXPECT_NE(mark->clip()->currentFrame(), first) << "the mark plays";

    room->attacked("own", 5, 3);
    auto cover = std::dynamic_pointer_cast<rt::MovieClip>(room->blindClip);
    ASSERT_TRUE(cover);
    EXPECT_EQ(cover->currentFrame(), cover->totalFrames()) << "the cover stops on its last frame";
    EXPECT_EQ(countdown(), "3");
    advance(1000);
    EXPECT_EQ(countdown(), "2");
    room->removeRolebuff("own");
    EXPECT_FALSE(room->blindClip);
    mark.reset();
    for (const auto& child : room->myRole->children())
        if (auto player = std::dynamic_pointer_cast<rt::ClipPlayer>(child)) mark = player;
    EXPECT_FALSE(mark) << "the end of the buff takes the mark off";
}

TEST_F(RoomCrossFire, TheHitReaderAppliesAndEndsBuffs) {
    enter();
    auto p = other("p1");
    reply(686, PacketBytes().text("p1").boolean(true).boolean(true).boolean(true).i32(6).i8(5));
    EXPECT_TRUE(p->roleStatesInCF[0]);
    reply(686, PacketBytes().text("p1").boolean(false));
    EXPECT_FALSE(p->roleStatesInCF[0]);
    reply(686, PacketBytes().text("p1").boolean(true).boolean(true).boolean(false).i32(6).i8(5));
    EXPECT_FALSE(p->roleStatesInCF[0]) << "the flags disagree: no buff";
    reply(686, PacketBytes().text("p1").boolean(true).boolean(true).boolean(true).i32(6));  // short
    EXPECT_FALSE(p->roleStatesInCF[0]);
}

}  // namespace
}  // namespace scenestest
