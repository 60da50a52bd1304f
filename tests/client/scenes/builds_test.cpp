// The two scene builds as notification orders: the field build after an
// entry reply (picture to load and picture loaded) and the city build after
// a city reply; and the music each build starts.
#include <algorithm>

#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/GameConst/EventConst.h"
#include "GameLogic/GameConst/PacketConst.h"
#include "ScenesFixture.h"
#include "TraceCapture.h"
#include "rt/core/Runtime.h"
#include "rt/sound/Sound.h"
#include "tool/SceneTool.h"
#include "tool/SoundTool.h"
#include "tool/bitmap/BitmapClipCacher.h"
#include "xmlUtils/FieldXmlUtild.h"

namespace scenestest {
namespace {

// Each test provokes a scene change with a server reply, with a FIELD_INIT send or with both, and
// compares the recorded notification names with an expected list. The recorder comes from the base
// fixture and keeps filling, so a test clears it right before the step it wants to measure. After
// that step settle() lets loads and timers run out, or the names are read without it to show that
// a build is already complete when the send returns. The last test follows the active sound tracks
// instead of the names.
class Builds : public ScenesTest {
protected:
    void SetUp() override {
        ScenesTest::SetUp();
        bindSceneCommands();
    }
    // Loads finish (bounded).
    static void settle() {
        // The loop does not stop early: 500 rounds of 20 ms move the test clock by 10 s on each
        // call. That outlasts the 5 s music fade, so after settle() the next track is already
        // playing. A check inside the fade has to use a plain advance() instead.
        for (int i = 0; i < 500; ++i) {
            rt::Runtime::get().pump();
            advance(20);
        }
    }
    // The recorded names; a "HIDE_UI" with the screen it hides. The
    // formation drag's arming and disarming follows the field's tick, not
    // the build, and is left out.
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const auto& n : recorder->notes) {
            if (n.name == "FORMATION_INIT" || n.name == "FORMATION_UNINIT") continue;
            // The body pointer is null for notes other than HIDE_UI, which then go in by name
            // alone. Without the screen name, the four HIDE_UI entries of a field build would look
            // alike and a swapped order would pass.
            const auto* screen = n.body(EventConst::HIDE_UI);
            out.push_back(screen ? n.name + " " + *screen : n.name);
        }
        return out;
    }
    template <class N>
    static void send(const N& note) {
        rt::Facade::getInstance().send(note);
    }
};

// Eight 32-bit values make up the entry reply of gate 4: the first one comes back as the field's
// id, and two monster groups are expected out of the rest.
const PacketBytes kGate4 = PacketBytes().i32(4).i32(2).i32(1).i32(1).i32(800).i32(2).i32(2).i32(1500);

// What follows HERO_ROLE_INIT in a field build that had to load its picture. The LOADBAR_VISIBLE
// in here is the one that hides the bar. The last entry also serves as the mark for the end of the
// build in the second half of the field test.
const std::vector<std::string> kFieldTail = {"ALLOW_KEY_MOVE_ROLE",
                                             "LOADBAR_VISIBLE",
                                             "START_GUIDE_S",
                                             "SHOW_MAINUI",
                                             "HIDE_UI MapGateMediator",
                                             "HIDE_UI CityMediator",
                                             "HIDE_UI FbSceneMediator",
                                             "HIDE_UI FightEndBoardOnFieldMediator",
                                             "REMOVE_ALLBOARD",
                                             "UPDATA_NPC_TASK_STATE",
                                             "CHANGE_DISPLAY",
                                             "UPDATE_GET_AWARD_BTN_STATE",
                                             "UPDATE_VIP_EXP_BTN_STATE",
                                             "UPDATE_FIRST_RECHARGE_BTN_STATE",
                                             "UPDATE_WONDERFUL_ACTIVITY_BTN_STATE",
                                             "UPDATE_OPENWELFARE_BTN_STATE",
                                             "SCENE_BLOOD_SHOW_STATE",
                                             "SHOW_ACTIVITY_SHORTCUT",
                                             "SHOW_RIGHTBOTTOM_RESTBTNBTN_VISIBLE",
                                             "FREE_REBIRTH_COUNT_SHOW",
                                             "NEXT_MAP_SYSTEM_STATE",
                                             "UPDATE_WAR_BIBLE_BTN_STATE",
                                             "TASK_BUST_SHOW",
                                             "MAIN_ACTIVITYALLBTN_VISIBLE"};

// The reply alone stores the field and sends two notes, while the city stays in scene; the scene
// changes after FIELD_INIT, once the picture is there. The second half repeats the gate without
// settle(), so what it finds was sent before send() returned.
TEST_F(Builds, TheFieldBuildWaitsForItsPictureThenKeepsItsOrder) {
    enterCity();
    recorder->clear();
    reply(513, kGate4);
    EXPECT_EQ(names(), (std::vector<std::string>{"FPS_ALLOW_SHOW_STATE", "SHOW_UI"}));
    ASSERT_TRUE(fieldState->currentField);
    EXPECT_EQ(fieldState->currentField->id, 4u);
    EXPECT_EQ(fieldState->currentField->monsters.size(), 2u) << "the groups in wire order";
    EXPECT_TRUE(fieldState->isFirstFight) << "gate 4 is the newest gate";
    EXPECT_TRUE(city->inScene()) << "the city stays until the picture is ready";

    recorder->clear();
    send(EventConst::FIELD_INIT);
    settle();
    // FIELD_INIT, sent by the test itself, stands third: the two notes before it are sent while it
    // is being handled and reach the recorder first.
    std::vector<std::string> expected = {
        "LOADBAR_VISIBLE", "AUTO_FIGHT_MOVE_START", "FIELD_INIT", "LOADBAR_PROGRESS", "OTHER_INFO",
        "OTHER_INFO",      "HERO_ROLE_INIT"};
    expected.insert(expected.end(), kFieldTail.begin(), kFieldTail.end());
    EXPECT_EQ(names(), expected);
    EXPECT_FALSE(city->inScene());
    EXPECT_TRUE(field->inScene());
    EXPECT_FALSE(field->monsters().empty());
    EXPECT_EQ(field->monsterGroups().size(), 2u);
    EXPECT_EQ(field->rightBackState(), 2) << "gate 4 is of kind 1";

    // The same gate again, its picture loaded: built at once, before the
    // auto-walk, and without the load bar.
    reply(513, kGate4);
    // Cleared after the reply this time, so the list starts with the first note that FIELD_INIT
    // causes.
    recorder->clear();
    send(EventConst::FIELD_INIT);
    const auto got = names();
    ASSERT_FALSE(got.empty());
    EXPECT_EQ(got.front(), "OTHER_INFO");
    const auto built = std::find(got.begin(), got.end(), "MAIN_ACTIVITYALLBTN_VISIBLE");
    ASSERT_NE(built, got.end());
    // With the picture loaded the auto-walk note comes right after the last note of the build,
    // while in the first run it was second in the list, ahead of the whole build.
    EXPECT_EQ(*(built + 1), "AUTO_FIGHT_MOVE_START");
    EXPECT_EQ(std::count(got.begin(), got.end(), "LOADBAR_VISIBLE"), 1) << "only the hiding one";
}

TEST_F(Builds, TheCityBuildKeepsItsOrder) {
    enterField();
    // A current field is put in place so that the checks at the end can show the city reply
    // dropping it.
    fieldState->currentField = std::make_shared<FieldVO>();
    fieldState->currentField->id = 4;
    fieldState->currentField->diffcult = 1;
    fieldState->isFirstFight = false;
    login->setIsFirst(false);
    recorder->clear();
    reply(521, PacketBytes().i32(101011101).i32(-3).i32(460));
    settle();
    // The screens of the field are hidden before the load bar appears. The first LOADBAR_VISIBLE
    // belongs to the start of the load, the second to its end, just before SHOW_MAINUI.
    EXPECT_EQ(names(), (std::vector<std::string>{
                           "SHOW_UI",
                           "HIDE_UI FieldMediator",
                           "HIDE_UI FbSceneMediator",
                           "HIDE_UI FightEndBoardOnFieldMediator",
                           "HIDE_UI MapGateMediator",
                           "HIDE_UI WorldMapMediator",
                           "REMOVE_ALLBOARD",
                           "LOADBAR_VISIBLE",
                           "LOADBAR_PROGRESS",
                           "OTHER_INFO",
                           "OTHER_INFO",
                           "WALK_SCENE_S",
                           "OTHER_ROLE_INIT",
                           "LOADBAR_VISIBLE",
                           "SHOW_MAINUI",
                           "HIDE_UI UnderGroundAutoFightBoardMediator",
                           "UPDATA_NPC_TASK_STATE",
                           "CHANGE_DISPLAY",
                           "UPDATE_GET_AWARD_BTN_STATE",
                           "UPDATE_VIP_EXP_BTN_STATE",
                           "UPDATE_FIRST_RECHARGE_BTN_STATE",
                           "UPDATE_WONDERFUL_ACTIVITY_BTN_STATE",
                           "UPDATE_OPENWELFARE_BTN_STATE",
                           "FREE_REBIRTH_COUNT_SHOW",
                           "NEXT_MAP_SYSTEM_STATE",
                           "UPDATE_CROSS_FIRE_DOOR",
                           "SCENE_BLOOD_SHOW_STATE",
                           "SHOW_ACTIVITY_SHORTCUT",
                           "SHOW_RIGHTBOTTOM_RESTBTNBTN_VISIBLE",
                           "TASK_AUTO_CHECK",
                           "TASK_BUST_SHOW",
                           "MAIN_ACTIVITYALLBTN_VISIBLE",
                       }));
    // -3 x 0.74 is -2.22. Cutting toward zero gives -2, where rounding down would give -3, so a
    // negative position is what tells the two apart.
    EXPECT_EQ(cityPlayers->myX, -2) << "-3 x 0.74 toward zero";
    EXPECT_FALSE(field->inScene());
    EXPECT_TRUE(city->inScene());
    EXPECT_FALSE(fieldState->currentField);
    EXPECT_FALSE(fieldState->isFirstFight);
}

// The field starts the music its gate names and the city its own, each a
// file of the application's folder (nothing is reported missing); leaving
// fades the track that plays over 5 s and the next one starts after it.
TEST_F(Builds, EachSceneStartsTheMusicItsTableNamesAfterTheFadeOfTheLast) {
    auto& sound = rt::SoundSystem::resetToNull();  // files are looked up for real
    SoundTool::reset();
    testsupport::TraceCapture traces;
    // Paths of the tracks active at this moment, read anew on each call. Comparing the whole list
    // also shows that no second track plays beside the expected one.
    auto playing = [&] {
        std::vector<std::string> out;
        for (const auto& a : sound.active()) out.push_back(a.path);
        return out;
    };
    const std::vector<std::string> cityTrack{"assets/sound/music/city_normandy.mp3"},
        fieldTrack{"assets/sound/music/field_normandy.mp3"};
    enterField();
    fieldState->currentField = FieldXmlUtild::createFieldById(4);
    login->setIsFirst(false);
    reply(521, PacketBytes().i32(101011101).i32(-3).i32(460));
    settle();
    EXPECT_EQ(SoundTool::currentMusicUrl(), "city_normandy");
    EXPECT_EQ(playing(), cityTrack);

    reply(513, kGate4);
    // 2 s into the 5 s fade: the city's track is still the single active one, with its volume
    // already below 1. The assertion on the list also guards the index 0 in the volume check.
    advance(2000);
    ASSERT_EQ(playing(), cityTrack) << "the city's music fades out";
    EXPECT_LT(sound.active()[0].volume, 1);
    send(EventConst::FIELD_INIT);
    settle();
    EXPECT_EQ(SoundTool::currentMusicUrl(), "field_normandy");
    EXPECT_EQ(playing(), fieldTrack);
    EXPECT_EQ(traces.count("没有找到音乐"), 0u);
    SoundTool::reset();
    // The sound system and SoundTool are shared by the whole process, so both are reset again and
    // the next test starts without a playing track.
    rt::SoundSystem::resetToNull();
}

}  // namespace
}  // namespace scenestest
