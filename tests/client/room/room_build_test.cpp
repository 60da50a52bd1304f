// The room builder as the notifications it sends, in order, and the calls
// it makes on the scene; the follower rule; the city and field entries
// leaving a room.
#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/GameConst/EventConst.h"
#include "GameMvc/Proxy/FbScene/FBWorldBossProxy.h"
#include "GameMvc/Proxy/crossFire/CrossFireProxy.h"
#include "RoomFixture.h"
#include "VO/GeneralCore.h"
#include "VO/GeneralVOPtr.h"
#include "tool/SoundTool.h"
#include "xmlUtils/GateRoomXmlUtild.h"

namespace scenestest {
namespace {

// The room scene with its later parts' hooks written down.
struct HookedRoom : FbSceneMediator {
    // One string per hook call in call order. The tests compare the whole list, so an extra call
    // fails them as surely as a missing one. It is cleared by hand wherever only the next entry's
    // calls matter.
    std::vector<std::string> calls;
    void createDoor(const DoorVOPtr& d) override { calls.push_back("door " + std::to_string(d->index)); }
    void createMyRole(const RoomVOPtr&) override { calls.push_back("myRole"); }
    void createMyHero() override { calls.push_back("heros"); }
    // Returns no actor, so the builder has to go on to the players and later steps without one.
    std::shared_ptr<NpcRole> createNpc(const GeneralVOPtr& npc) override {
        calls.push_back("npc " + std::to_string(coreOf(*npc).id));
        return nullptr;
    }
    void createPlayer() override { calls.push_back("players"); }
    void createMonster() override { calls.push_back("monsters"); }
    void createFlag(const RoomVOPtr&) override { calls.push_back("flag"); }
    void createTreasure() override { calls.push_back("treasure"); }
    void initHalo(const std::vector<FormationRow>&) override { calls.push_back("halo"); }
    void endLastTime() override { calls.push_back("endLastTime"); }
    void endWaitStratTime() override { calls.push_back("endWaitStratTime"); }
    void clearEscape() override { calls.push_back("clearEscape"); }
};

// Swaps the fixture's room scene for the recording one, so the real entry commands drive it while
// its hooks only write down that they were reached.
class Build : public RoomTest {
protected:
    void SetUp() override {
        RoomTest::SetUp();
        auto& f = rt::Facade::getInstance();
        // The name is freed first and the recording scene registered under it. The base's room
        // pointer then follows, so fixture helpers that use it and tests that use hooked speak of
        // the same object.
        f.removeMediator(FbSceneMediator::NAME);
        f.registerMediator(hooked = std::make_shared<HookedRoom>());
        room = hooked;
        hooked->initUI(rt::createSkin("fbSceneSwf", "FbSceneSkin"));
        stage->addChild(hooked->viewComponent());
    }
    // Flattens the recorded notes to strings that can be compared in one go. A HIDE_UI note
    // carries the screen it hides, as in "HIDE_UI CityMediator", so that hiding the wrong screen
    // fails the order check too.
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const auto& n : recorder->notes) {
            // The frame loop's line-up notices run from setBG on; they are
            // not the builder's.
            if (n.name == EventConst::FORMATION_UNINIT.name || n.name == EventConst::FORMATION_INIT.name) continue;
            // The typed body is null for a note of another name, which then goes in by its name
            // alone.
            const auto* screen = n.body(EventConst::HIDE_UI);
            out.push_back(screen ? n.name + " " + *screen : n.name);
        }
        return out;
    }
    // Room 902 of the sample fortress as the entry makes it, of that type.
    RoomVOPtr entered(int32_t type) {
        // The room data is always that of 902, so a later entry in the same test finds its picture
        // loaded whatever its type. The team flag is derived again from the type, since the
        // changed type may not agree with what the data held.
        auto r = GateRoomXmlUtild::getRoomDataById(902);
        r->roomType = type;
        r->isTeam = RoomVO::teamType(type);
        state->room = r;
        return r;
    }
    std::shared_ptr<HookedRoom> hooked;
};

// The part of the sequence that starts once the picture is there. It is the same whether the
// picture was downloaded or already loaded; the notes of the wait come before it and are added by
// the test that has a wait.
const std::vector<std::string> kBuilt = {"HIDE_UI MapGateMediator",
                                         "OTHER_INFO",  // the field's clear
                                         "OTHER_INFO",  // the city's clear
                                         "OTHER_INFO",  // the room's own clear before its new picture
                                         "fbResLoaded",
                                         "FREE_REBIRTH_COUNT_SHOW",
                                         "SCENE_BLOOD_SHOW_STATE",  // inFight set to whether a fight plays
                                         "TARGET_TEXT_SHOW",        // and the room's goal with it
                                         "LOADBAR_VISIBLE",
                                         "HIDE_UI FieldMediator",
                                         "HIDE_UI CityMediator",
                                         "START_BTN_STATE_UPDATA_EVENT",
                                         "UPDATA_NPC_TASK_STATE",
                                         "UPDATE_GET_AWARD_BTN_STATE",
                                         "UPDATE_VIP_EXP_BTN_STATE",
                                         "UPDATE_FIRST_RECHARGE_BTN_STATE",
                                         "UPDATE_WONDERFUL_ACTIVITY_BTN_STATE",
                                         "UPDATE_OPENWELFARE_BTN_STATE",
                                         "NEXT_MAP_SYSTEM_STATE",
                                         "TASK_BUST_SHOW",
                                         "MAIN_ACTIVITYALLBTN_VISIBLE",
                                         "UPDATE_WAR_BIBLE_BTN_STATE"};

// Two entries in a row: the first has to download its picture and shows the two halves of the
// build, the second finds it loaded and is built within the send itself.
TEST_F(Build, TheBuilderWaitsForThePictureThenKeepsItsOrder) {
    enterCity();
    auto r = entered(RoomVO::ELITE_GATE);
    // Drops the notes of the city entry, which would otherwise stand in front of the expected
    // list.
    recorder->clear();
    rt::Facade::getInstance().send(EventConst::CREATE_FB_SCENE_EVENT, r);
    EXPECT_TRUE(hooked->isCreating) << "across the picture's download";
    EXPECT_TRUE(city->inScene()) << "the city stays until the picture is there";
    // Lets the download end; the second half of the build runs in here.
    settle();
    // (The builder's own notifications reach the recorder before the
    // follow-up itself does.)
    std::vector<std::string> expected = {"REMOVE_ALLBOARD", "LOADBAR_VISIBLE", "CREATE_FB_SCENE_EVENT",
                                         "LOADBAR_PROGRESS"};
    // Four notes of the wait and the 22 of the build, 26 in all, compared as one list so that
    // order, repeats and extras count.
    expected.insert(expected.end(), kBuilt.begin(), kBuilt.end());
    EXPECT_EQ(names(), expected);
    // Doors come first and the halo last. None of the three leaving hooks is in the list, so a
    // first build from the city does not run them.
    EXPECT_EQ(hooked->calls, (std::vector<std::string>{"door 1", "door 2", "myRole", "heros", "npc 1008", "players",
                                                       "monsters", "flag", "treasure", "halo"}));
    EXPECT_FALSE(hooked->isCreating);
    EXPECT_TRUE(hooked->inScene());
    EXPECT_FALSE(city->inScene());
    // The same object, not an equal one: the scene keeps the room it was sent.
    EXPECT_EQ(hooked->roomVo, r);
    EXPECT_TRUE(hooked->sortRole());
    EXPECT_EQ(SoundTool::currentMusicUrl(), r->musicUrl);
    const auto rebirth = recorder->named("FREE_REBIRTH_COUNT_SHOW");
    EXPECT_FALSE(*rebirth[0]->body(EventConst::FREE_REBIRTH_COUNT_SHOW)) << "only a team dungeon shows it";
    const auto* keep = recorder->named("REMOVE_ALLBOARD")[0]->body(EventConst::REMOVE_ALLBOARD);
    // Asserted, since the entries are indexed next. The boards are compared by address, so each
    // must be the constant itself.
    ASSERT_EQ(keep->entries.size(), 2u);
    EXPECT_EQ(std::get<const BoardDescriptor*>(keep->entries[0]), &GameConst::UNDERGROUND_AUTOFIGHT_BOARD_CONST);
    EXPECT_EQ(std::get<const BoardDescriptor*>(keep->entries[1]), &GameConst::FULL_NAVIGATIONMAP);

    // The next entry, its picture loaded: built at once, the old room gone.
    hooked->calls.clear();
    // Type 1 is a team type, the opposite of the first entry in both respects checked below: it
    // has no followers and it shows the rebirth count.
    auto next = entered(RoomVO::PVE_CROSS);
    recorder->clear();
    // No settle follows. With the picture loaded, all that is checked below must have happened
    // before the send returns.
    rt::Facade::getInstance().send(EventConst::CREATE_FB_SCENE_EVENT, next);
    auto got = names();
    ASSERT_GE(got.size(), 2u);
    EXPECT_EQ(got[0], "REMOVE_ALLBOARD");
    EXPECT_EQ(got[1], "HIDE_UI MapGateMediator") << "no load bar for a loaded picture";
    EXPECT_EQ(std::count(hooked->calls.begin(), hooked->calls.end(), "heros"), 0) << "no followers in type 1";
    EXPECT_TRUE(*recorder->named("FREE_REBIRTH_COUNT_SHOW")[0]->body(EventConst::FREE_REBIRTH_COUNT_SHOW));
    EXPECT_EQ(hooked->roomVo, next);
}

// Covers the two types that differ at the ends of the sequence: one in the boards it keeps at the
// start, the other in the steps it adds at the end.
TEST_F(Build, TheFreeForAllKeepsItsSearchBoardAndTheMazeStartsItsAutoFight) {
    auto mess = entered(RoomVO::MESS_FIGHT);
    recorder->clear();
    rt::Facade::getInstance().send(EventConst::CREATE_FB_SCENE_EVENT, mess);
    settle();
    // One entry here, held as a mediator name, where the elite gate keeps two held as board
    // descriptors; std::get throws if the entry holds the other kind.
    const auto* keep = recorder->named("REMOVE_ALLBOARD")[0]->body(EventConst::REMOVE_ALLBOARD);
    ASSERT_EQ(keep->entries.size(), 1u);
    EXPECT_EQ(std::get<std::string>(keep->entries[0]), "MessFightSearchBoardMediator");

    auto maze = entered(RoomVO::ARMT_MAZE);
    recorder->clear();
    rt::Facade::getInstance().send(EventConst::CREATE_FB_SCENE_EVENT, maze);
    // The recorder hears the entry event only after the builder has run, so that event is the last
    // note and the builder's own last step stands at size - 2.
    const auto got = recorder->order();
    ASSERT_GE(got.size(), 2u);
    EXPECT_EQ(got[got.size() - 2], "UNDERGOUNRD_AUTO_FIGHT_START") << "the builder's last step";
    const auto shows = recorder->named("SHOW_UI");
    ASSERT_EQ(shows.size(), 1u);
    const auto* award = shows[0]->body(EventConst::SHOW_UI);
    EXPECT_EQ(award->uiConst, &GameConst::JACKAL_AWARD_CONST);
    EXPECT_EQ(award->isTween, std::optional<bool>(false));
}

// Each row enters a room with the two mode flags set beforehand. The last row leaves the auto-run
// flag on in an elite gate, which shows that the room type decides and not the flag alone.
TEST_F(Build, TheModesOwnStepsFollowTheRoomAsItIsBuilt) {
    auto& f = rt::Facade::getInstance();
    auto boss = std::make_shared<FBWorldBossProxy>();
    auto crossFire = std::make_shared<CrossFireProxy>();
    f.registerProxy(boss);
    f.registerProxy(crossFire);
    // bossFought and autoRun are the state before the entry; block and autoRunStarts are what must
    // be seen after it.
    struct Case {
        const char* what;
        int32_t type;
        bool bossFought, autoRun;
        bool block;
        size_t autoRunStarts;
    } cases[] = {
        {"a world boss not fought yet stands behind its block", RoomVO::WORLD_BOSS, false, false, true, 0},
        {"a world boss under fire has none", RoomVO::WORLD_BOSS, true, false, false, 0},
        {"the cross-fire auto-run starts again", RoomVO::CROSS_FIRE, false, true, false, 1},
        {"a cross-fire room without it starts nothing", RoomVO::CROSS_FIRE, false, false, false, 0},
        {"another type has neither", RoomVO::ELITE_GATE, false, true, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Both flags are written in every row, so none carries over from the row before.
        boss->worldBossHasFight = c.bossFought;
        crossFire->isAuto = c.autoRun;
        auto r = entered(c.type);
        recorder->clear();
        f.send(EventConst::CREATE_FB_SCENE_EVENT, r);
        settle();
        EXPECT_EQ(hooked->roomVo, r);
        EXPECT_EQ(hooked->blockStands(), c.block);
        EXPECT_EQ(recorder->count(EventConst::CROSS_FIRE_AUTO_RUN_START), c.autoRunStarts);
        EXPECT_EQ(recorder->count(EventConst::UNDERGOUNRD_AUTO_FIGHT_START), 0u) << "the maze's own start";
        // The first row leaves a block standing and the second expects none, so it is taken down
        // here and the clock run on before the next entry.
        hooked->removeBlock();
        advance(2000);
    }
}

// Asks the rule directly for types 0 to 20, without building a room. For example, 4 has followers
// and 5 has none.
TEST_F(Build, FollowersWalkOnlyInTheSoloRoomTypes) {
    for (int32_t type = 0; type <= 20; ++type) {
        const bool solo = type == 4 || type == 6 || type == 7 || type == 8 || type == 11 || type == 17;
        EXPECT_EQ(CreateRoomSceneCmd::hasFollowers(type), solo) << type;
    }
}

TEST_F(Build, AFieldEntryDuringTheRoomPictureEndsTheRoomBuild) {
    enterCity();
    auto r = entered(RoomVO::ELITE_GATE);
    rt::Facade::getInstance().send(EventConst::CREATE_FB_SCENE_EVENT, r);
    ASSERT_TRUE(hooked->isCreating) << "the room picture is loading";
    // No settle between the room's event and this reply, so the field entry really falls inside
    // the room picture's download.
    reply(513, PacketBytes().i32(4).i32(0));
    rt::Facade::getInstance().send(EventConst::FIELD_INIT);  // its wait ends the room's
    settle();
    EXPECT_TRUE(field->inScene());
    EXPECT_FALSE(hooked->inScene());
    EXPECT_FALSE(hooked->isCreating) << "the room's packets are not held back for ever";
    // The two leaving hooks without a door or a role before them: the build stopped at the picture
    // and was not taken up again after the field came in.
    EXPECT_EQ(hooked->calls, (std::vector<std::string>{"endLastTime", "endWaitStratTime"}))
        << "the room was never built, only left";
}

TEST_F(Build, TheCityAndFieldEntriesLeaveTheRoom) {
    auto r = entered(RoomVO::ELITE_GATE);
    rt::Facade::getInstance().send(EventConst::CREATE_FB_SCENE_EVENT, r);
    settle();
    ASSERT_TRUE(hooked->inScene());
    // A value other than zero, so that the zero expected below can only come from leaving the
    // room.
    hooked->timeIndex = 5;
    hooked->calls.clear();
    recorder->clear();
    reply(513, PacketBytes().i32(4).i32(0));
    rt::Facade::getInstance().send(EventConst::FIELD_INIT);
    settle();
    EXPECT_FALSE(state->room);
    EXPECT_FALSE(hooked->inScene());
    EXPECT_EQ(hooked->timeIndex, 0);
    EXPECT_EQ(hooked->calls, (std::vector<std::string>{"endLastTime", "endWaitStratTime"}));
    EXPECT_TRUE(field->inScene());
    const auto got = names();
    EXPECT_EQ(std::count(got.begin(), got.end(), "HIDE_UI FbSceneMediator"), 1);

    // The city entry also ends the escape banner.
    state->room = r;
    // Only the state's room was put back; the room scene itself has been out of the scene since
    // the field entry. The hooks below therefore show that the city entry goes through the leaving
    // steps for a room the state still names.
    hooked->calls.clear();
    reply(521, PacketBytes().i32(101011101).i32(-3).i32(460));
    settle();
    EXPECT_FALSE(state->room);
    EXPECT_EQ(hooked->calls, (std::vector<std::string>{"endLastTime", "endWaitStratTime", "clearEscape"}));
}

}  // namespace
}  // namespace scenestest
