// The fight's skin libraries read without a problem and have every class
// and child the fight code looks up.
#include <gtest/gtest.h>

#include "FightFixture.h"
#include "GameMvc/Mediator/fight/FightMediator.h"
#include "GameMvc/Mediator/newScene/BaseSceneMediator.h"
#include "SkinCheck.h"
#include "rt/assets/SkinAssets.h"
#include "rt/display/MovieClip.h"
#include "rt/skin/SkinLibrary.h"

using namespace fighttest;

namespace {

// A failed load is only recorded here and the null pointer is returned, so callers must assert the
// result before they use it. The assets are installed before the load, which needs the picture
// reader.
std::shared_ptr<rt::SkinLibrary> library(const std::string& path) {
    rt::installSkinAssets();  // the picture reader
    auto lib = rt::SkinLibrary::load(kRes + path);
    EXPECT_TRUE(lib) << path;
    if (lib) {
        EXPECT_EQ(lib->problems(), 0) << path;
    }
    return lib;
}

// What a clip class does when played from its start: the frames where it
// stops and the frames that dispatch `event`, over two passes of its frames
// (a clip waiting on frame 1 is played on from frame 2).
struct Script {
    int total = 0;
    std::vector<int> fires, stops;
};
// Plays one instance of the class and returns an empty Script, with total 0, when it cannot be
// created as a MovieClip. A clip of 23 frames that dispatches and stops on its last frame gives
// total 23, fires {23} and stops {23}.
Script scriptOf(const rt::SkinLibrary& lib, const std::string& cls, const std::string& event) {
    Script s;
    auto clip = lib.getClass(cls).createAs<rt::MovieClip>();
    if (!clip) return s;
    s.total = clip->totalFrames();
    // Added once the clip exists, so only events from the play below are counted. The captures are
    // references: the clip does not own itself through its listener, and both locals outlive the
    // loop.
    clip->addEventListener(event, [&](rt::Event&) { s.fires.push_back(clip->currentFrame()); });
    // A clip that stands still after creation would never enter the loop. Its resting frame is
    // recorded as the first stop, then it is set going from the next one.
    if (!clip->isPlaying()) {
        s.stops.push_back(clip->currentFrame());
        clip->gotoAndPlay(clip->currentFrame() + 1);
    }
    // A looping clip never stops by itself, so the count ends it: with 3 frames it advances at
    // most 6 times. A clip that stops leaves the loop earlier and is not started again.
    for (int i = 0; i < 2 * s.total && clip->isPlaying(); ++i) {
        clip->advancePlayhead();
        if (!clip->isPlaying()) s.stops.push_back(clip->currentFrame());
    }
    return s;
}

}  // namespace

TEST(FightSkins, TheScreenLineTopBarAndBombNumberHaveTheirParts) {
    auto fight = library("skins/fightSwf.xml");
    ASSERT_TRUE(fight);
    EXPECT_TRUE(skincheck::hasChildren(*fight, "FightSkin",
                                       {"stepMC:sprite", "descLabel:text", "quickBtn", "normalBtn", "getEndBtn",
                                        "replayBtn", "backBtn", "quickOverBtn"}));
    // The digit strips of the numbers (11 cells of 34 x 37) and the step
    // counter (10 of 26 x 37), and every word class the playback shows.
    for (const char* strip : {"hurtNumBitmapData", "zjNumBitmapData", "helpNumBitmapData"}) {
        auto picture = fight->getClass(strip).picture();
        // A missing picture ends the test here, before the size checks dereference it.
        ASSERT_TRUE(picture) << strip;
        EXPECT_EQ(picture->width(), 11 * 34) << strip;
        EXPECT_EQ(picture->height(), 37) << strip;
    }
    ASSERT_TRUE(fight->getClass("roundNumBitmapData").picture());
    EXPECT_EQ(fight->getClass("roundNumBitmapData").picture()->width(), 10 * 26);
    // The list grows to 22 names: these five, eleven such as "talentClass23", and "skill0" to
    // "skill5". Each is created and not just looked up, so a class that exists but cannot be built
    // fails too.
    std::vector<std::string> words = {"MissSkin", "BlockSkin", "FightBackSkin", "KnockSkin", "UnSkillClass"};
    for (int type : {23, 24, 52, 54, 44, 33, 15, 55, 45, 32, 101})
        words.push_back("talentClass" + std::to_string(type));
    for (int i = 0; i < 6; ++i) words.push_back("skill" + std::to_string(i));
    for (const auto& word : words) EXPECT_TRUE(fight->getClass(word).create()) << word;
    EXPECT_TRUE(skincheck::hasChildren(*fight, "LineSkin",
                                       {"hpLine", "hpMask", "angryLine", "nameLabel:text", "vocationView:clip"}));
    EXPECT_TRUE(fight->getClass("bombHurtNumBitmapData").picture());
    // The burst runs from its creation: had it waited on frame 1, stops would begin with 1. It
    // dispatches "aa" on frame 23 and stops there, so it is announced once and does not loop.
    const Script burst = scriptOf(*fight, "bombSkin", "aa");
    EXPECT_EQ(burst.total, 23);
    EXPECT_EQ(burst.fires, (std::vector<int>{23}));
    EXPECT_EQ(burst.stops, (std::vector<int>{23}));

    auto city = library("skins/citySwf.xml");
    ASSERT_TRUE(city);
    EXPECT_TRUE(skincheck::hasChildren(*city, "TopBarSkin",
                                       {"vsImg", "leftHp.hpbg", "leftHp.hpLine", "leftHp.Lmask", "leftHp.LLabel:text",
                                        "leftHp.fightingCapacity", "rightHp.hpbg", "rightHp.hpLine", "rightHp.Rmask",
                                        "rightHp.RLabel:text", "rightHp.fightingCapacity", "rightHp.rightHpIcon"}));
    auto digits = city->getClass("totalPointNumBitmapData").picture();
    ASSERT_TRUE(digits);
    EXPECT_EQ(digits->width(), 240);
    EXPECT_EQ(digits->height(), 23);
}

TEST(FightSkins, EditorClipsStopAndAnnounceOnTheirFrames) {
    auto bombs = library("assets/swf/fight/bombeffect.xml");
    auto skills = library("assets/swf/fight/skilleffect.xml");
    ASSERT_TRUE(bombs && skills);
    // The last frame of each bomb, where entry k belongs to class "Bomb" plus k + 1: the 29 at
    // index 2 is for Bomb3. The same number is the clip's length and the frame that dispatches
    // "stop".
    const int ends[7] = {21, 21, 29, 21, 25, 34, 37};
    for (int k = 0; k < 7; ++k) {
        // Bomb1 rests on frame 1 and is sent to frame 2. It dispatches on 21, wraps to frame 1 and
        // stops there, which gives fires {21} and stops {1, 1}. The event named "stop" does not
        // itself halt the clip.
        const Script s = scriptOf(*bombs, "Bomb" + std::to_string(k + 1), "stop");
        EXPECT_EQ(s.total, ends[k]) << k;
        EXPECT_EQ(s.fires, (std::vector<int>{ends[k]})) << k;
        EXPECT_EQ(s.stops, (std::vector<int>{1, 1})) << "frame 1 waits, and again after the explosion; " << k;
    }
    // Each class with the frame that dispatches "stop". These clips run on past it, so two passes
    // of "hurtSkill2" give {9, 9}.
    const std::pair<const char*, int> hurts[] = {{"hurt", 3}, {"hurtSkill1", 4}, {"hurtSkill2", 9}, {"hurtSkill3", 3}};
    for (auto [cls, frame] : hurts)  // once a pass: the screen stops it at the first
        EXPECT_EQ(scriptOf(*skills, cls, "stop").fires, (std::vector<int>{frame, frame})) << cls;
    for (int id = 1; id <= 6; ++id) {
        const Script s = scriptOf(*skills, "buff" + std::to_string(id), "stop");
        // A class that could not be created also has no stops, so the length check is what shows
        // that a real clip was played.
        EXPECT_GT(s.total, 1) << id;
        EXPECT_TRUE(s.stops.empty()) << "buffs loop; " << id;
    }
    // The number is both the file's name and the class's ending: "1.xml" must hold
    // "skin_defense1".
    for (int n : {1, 2}) {
        auto lib = library("assets/swf/fight/defense/" + std::to_string(n) + ".xml");
        ASSERT_TRUE(lib);
        EXPECT_TRUE(lib->getClass("skin_defense" + std::to_string(n)));
    }
    auto zippo = library("assets/swf/fight/zippo/1.xml");
    ASSERT_TRUE(zippo);
    EXPECT_TRUE(zippo->getClass("zippoeffect1"));
}

TEST(FightSkins, TheResultBoardsAndTheCaptionHaveTheirParts) {
    auto pass = library("skins/fightPassSwf.xml");
    ASSERT_TRUE(pass);
    EXPECT_TRUE(skincheck::hasChildren(
        *pass, "FightEndOnFieldBoardSkin",
        {"awardSp1.awardText:text", "awardSp2.awardText:text", "awardSp3.awardText:text", "awardSp3.labelText:text",
         "awardSp4.awardSp.awardText:text", "vipLabel:text", "getBtn.label:text", "againBtn.label:text",
         "mapBtn.label:text", "backBtn.label:text", "item0.numText:text", "item1.numText:text", "item2.numText:text"}));
    auto fail = library("skins/fightfailSwf.xml");
    ASSERT_TRUE(fail);
    EXPECT_TRUE(
        skincheck::hasChildren(*fail, "FightfailSkin",
                               {"returnBtn.label:text", "immediatelyBtn.label:text", "desc:text", "timeText:text",
                                "checkBox.selected", "checkBox.unSelected", "checkBox.label:text"}));
    auto caption = library("skins/textEffectSwf.xml");
    ASSERT_TRUE(caption);
    for (const char* cls : {"WinTextActionSkin", "FailTextActionSkin"}) {
        // The cast is part of the check: a caption built as a plain sprite would give null here.
        // More than one frame means that it has something to play.
        auto clip = caption->getClass(cls).createAs<rt::MovieClip>();
        ASSERT_TRUE(clip) << cls;
        EXPECT_GT(clip->totalFrames(), 1) << cls;
    }
}

TEST(FightSkins, TheStepCounterStandsClearOfTheScenesResultBanner) {
    // A replay ends with the scene's result banner under the fight screen,
    // whose step counter stays where it dropped to: both stand across the
    // stage's middle, so the banner must begin below the counter.
    auto fight = library("skins/fightSwf.xml");
    ASSERT_TRUE(fight);
    auto screen = fight->getClass("FightSkin").createAs<rt::DisplayObjectContainer>();
    ASSERT_TRUE(screen);
    auto step = screen->getChildByName("stepMC");
    ASSERT_TRUE(step);
    // The bounds are taken in the counter's own coordinates, so bottom() is the distance from its
    // origin to its lower edge. Adding the y where it comes to rest gives that edge on the screen.
    const double stepBottom = FightMediator::STEP_Y + step->getBounds(step.get()).bottom();
    struct Case {
        const char* library;
        const char* cls;
    };
    // Both scenes' banners are measured, each on three labels, which makes six checks against the
    // same counter edge.
    for (const Case& c :
         {Case{"skins/citySwf.xml", "FightResultSkin"}, Case{"skins/fbSceneSwf.xml", "FbResultClipSkin"}}) {
        auto scene = library(c.library);
        ASSERT_TRUE(scene);
        for (const char* label : {"win", "tie", "lose"}) {
            SCOPED_TRACE(std::string(c.cls) + " " + label);
            auto result = scene->getClass(c.cls).createAs<rt::MovieClip>();
            ASSERT_TRUE(result);
            // The label is selected before measuring, because the bounds are those of the frame on
            // show. Each label gets a new instance, so nothing carries over from the one before.
            result->gotoAndStop(label);
            const rt::Rect drawn = result->getBounds(result.get());
            // An empty rectangle would make the comparison below say nothing about the banner.
            ASSERT_FALSE(drawn.isEmpty());
            // The banner's top is measured from its own origin and then moved to the y where the
            // scene puts it. Equal edges pass: the two may touch but not overlap.
            EXPECT_GE(BaseSceneMediator::RESULT_Y + drawn.top(), stepBottom);
        }
    }
}
