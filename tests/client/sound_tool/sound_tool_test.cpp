/*
 * Runs the static SoundTool against the null sound backend, which records the calls made to it and
 * the sounds now active. Tests call SoundTool, move the clock with Runtime's advance so that fades
 * and effect loads can finish, and then read the backend and the trace. SoundTool keeps its state
 * between calls, such as the current track name and the two switches, so the fixture resets it
 * around every test.
 */
#include <gtest/gtest.h>

#include "ClientFixture.h"
#include "GameLogic/GameConst/GameConst.h"
#include "GameMvc/GameFacade.h"
#include "TraceCapture.h"
#include "rt/core/Runtime.h"
#include "rt/sound/Sound.h"
#include "rt/tween/Tween.h"
#include "tool/SoundTool.h"

namespace {

class SoundToolTest : public ::testing::Test {
protected:
    void SetUp() override {
        rt::Runtime::get().reset();
        rt::Tween::killAll();
        // The backend belongs to SoundSystem; null only points at it and is fetched anew for each
        // test.
        null = &rt::SoundSystem::resetToNull();
        // No sound files are needed: a path counts as present unless it contains "missing", so a
        // test picks a failing load just by the name it plays.
        null->setFileCheck([](const std::string& p) { return p.find("missing") == std::string::npos; });
        SoundTool::reset();
        testsupport::resetClient();
        GameConst::initUrl("res/");
        // Comes last, so that lines traced by the resets above do not mix with the test's own.
        trace.restart();
    }
    void TearDown() override {
        SoundTool::reset();
        rt::SoundSystem::resetToNull();
        testsupport::resetClient();
    }
    testsupport::TraceCapture trace;
    // The op must match exactly, while part may stand anywhere in the path: "click" also counts
    // "soundeffect/click.mp3".
    int count(const std::string& op, const std::string& part = "") const {
        int n = 0;
        for (auto& c : null->calls())
            if (c.op == op && c.path.find(part) != std::string::npos) ++n;
        return n;
    }
    // The tracks that play now.
    std::vector<std::string> playing() const {
        std::vector<std::string> out;
        for (auto& a : null->active()) out.push_back(a.path);
        return out;
    }
    rt::NullSoundBackend* null = nullptr;
};

// The tool builds this path from the bare name "city". It does not begin with the "res/" given to
// initUrl in SetUp.
const std::string city = std::string("assets/sound/music/city.mp3");
const std::string field = std::string("assets/sound/music/field.mp3");

}  // namespace

TEST_F(SoundToolTest, MusicStreamsFromTheApplicationFolderAndLoops) {
    SoundTool::playMusic("city");
    ASSERT_EQ(playing(), std::vector<std::string>{city});
    EXPECT_EQ(null->active()[0].loops, 1000);
    EXPECT_TRUE(null->active()[0].stream);
    EXPECT_TRUE(SoundTool::playing());
    SoundTool::playMusic("city");  // the current name: nothing
    EXPECT_EQ(count("play"), 1);

    // Stops at once, without a fade, but keeps the current name.
    SoundTool::stopMusic(false);
    EXPECT_TRUE(playing().empty());
    SoundTool::playMusic("city");  // still the current name: stays silent
    EXPECT_TRUE(playing().empty());
}

// The first change starts the fade and later names only replace the waiting one. At 2500 ms city
// still plays at a reduced volume; at 5100 ms the five seconds are over and dungeon starts. Field
// and room were only waiting names, and the check on field shows that its file was not opened.
TEST_F(SoundToolTest, AChangeFadesOutOverFiveSecondsAndTheLastNameStarts) {
    SoundTool::playMusic("city");
    SoundTool::playMusic("field");
    EXPECT_TRUE(SoundTool::fading());
    SoundTool::playMusic("room");
    SoundTool::playMusic("dungeon");  // only the last name starts
    rt::Runtime::get().advance(2500);
    EXPECT_LT(SoundTool::v(), 1);
    EXPECT_GT(SoundTool::v(), 0);
    EXPECT_EQ(playing(), std::vector<std::string>{city});
    rt::Runtime::get().advance(2600);
    EXPECT_FALSE(SoundTool::fading());
    EXPECT_EQ(playing(), std::vector<std::string>{"assets/sound/music/dungeon.mp3"});
    EXPECT_EQ(count("open", "field"), 0);
    EXPECT_EQ(SoundTool::currentMusicUrl(), "dungeon");
}

TEST_F(SoundToolTest, AFadeThatEndsBeforeTheNextSceneRestartsTheOldTrack) {
    SoundTool::playMusic("city");
    SoundTool::stopMusic(true);  // leaving for a field
    rt::Runtime::get().advance(5100);
    // Stopping with a fade leaves city as the current name, and the end of a fade starts whatever
    // name is current.
    EXPECT_EQ(playing(), std::vector<std::string>{city});  // started again from its beginning
    SoundTool::playMusic("field");
    rt::Runtime::get().advance(5100);
    EXPECT_EQ(playing(), std::vector<std::string>{field});
    EXPECT_EQ(count("open", "city"), 1);  // one sound per track for the run
}

TEST_F(SoundToolTest, TheMusicSwitchDrivesTheGlobalVolume) {
    SoundTool::setPlayMusic(true);  // no track named yet
    EXPECT_EQ(null->globalVolume(), 1);
    EXPECT_EQ(count("play"), 0);
    SoundTool::playMusic("city");
    SoundTool::setPlayMusic(true);  // restarts from the start
    // One play from playMusic and one from the switch, which starts the named track again even
    // while it is running.
    EXPECT_EQ(count("play", "city"), 2);
    SoundTool::setPlayMusic(false);
    EXPECT_EQ(null->globalVolume(), 0);
    EXPECT_TRUE(playing().empty());
    SoundTool::playMusic("field");  // music off: the name is kept
    EXPECT_TRUE(playing().empty());
    EXPECT_EQ(SoundTool::currentMusicUrl(), "field");

    // Effects are requested and played, but the global volume is 0.
    SoundTool::setPlaySoundEffect(true);
    SoundTool::playSoundEffect("click");
    rt::Runtime::get().advance(1);
    EXPECT_EQ(count("play", "click"), 1);
    EXPECT_EQ(null->globalVolume(), 0);
}

TEST_F(SoundToolTest, EffectsLoadOnceAndStopWithTheirSwitch) {
    SoundTool::playSoundEffect("click");  // off at start: forgotten
    rt::Runtime::get().advance(1);
    // A request made while effects are off is not queued; it neither opens the file now nor plays
    // once the switch goes on.
    EXPECT_EQ(count("open"), 0);
    SoundTool::setPlaySoundEffect(true);
    SoundTool::playSoundEffect("click");
    SoundTool::playSoundEffect("click");  // twice before the first load ends
    rt::Runtime::get().advance(1);
    // The sound is kept only once its load has ended, so two requests before that open the file
    // twice. The third finds it in memory: still two opens, but three plays.
    EXPECT_EQ(count("open", "soundeffect/click.mp3"), 2);
    EXPECT_EQ(count("play", "click"), 2);
    SoundTool::playSoundEffect("click");  // from memory now
    EXPECT_EQ(count("open", "click"), 2);
    EXPECT_EQ(count("play", "click"), 3);
    EXPECT_EQ(null->active()[0].loops, 1);

    SoundTool::setPlaySoundEffect(false);
    // Turning the switch off also ends effects that are already sounding.
    EXPECT_TRUE(null->active().empty());

    SoundTool::setPlaySoundEffect(true);
    SoundTool::playSoundEffect("missing");
    rt::Runtime::get().advance(1);
    // A failed load plays nothing and is only reported in the trace.
    EXPECT_EQ(count("play", "missing"), 0);
    bool reported = false;
    for (auto& l : trace.lines()) reported |= l.find("没有找到音效----missing") != std::string::npos;
    EXPECT_TRUE(reported);
}

TEST_F(SoundToolTest, AMissingTrackIsTriedAgainAndNoChannelLeavesMusicIdle) {
    SoundTool::playMusic("missing");
    rt::Runtime::get().advance(1);
    bool reported = false;
    for (auto& l : trace.lines()) reported |= l.find("没有找到音乐----missing") != std::string::npos;
    EXPECT_TRUE(reported);
    // Another name has to come between, because asking for the current name does nothing. The
    // stops without a fade let the next track start at once, so the second open of "missing" shows
    // without moving the clock.
    SoundTool::stopMusic(false);
    SoundTool::playMusic("city");
    SoundTool::stopMusic(false);
    SoundTool::playMusic("missing");
    EXPECT_EQ(count("open", "missing"), 2);

    SoundTool::reset();
    SoundTool::stopMusic(true);  // before any track: nothing
    EXPECT_FALSE(SoundTool::fading());
    // With no channel free the play yields nothing, and the tool must report that no music plays
    // even though a track was asked for.
    null->setChannelsExhausted(true);
    SoundTool::playMusic("city");
    EXPECT_FALSE(SoundTool::playing());
}
