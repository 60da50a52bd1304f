/*
 * Checks the path from SoundTool through RuntimeSoundOutput down to the sound backend, with a null
 * backend that records the calls it receives. The fixture sets up the runtime, backend and
 * SoundTool afresh for each test. The tests flip the effect or music switch, advance the runtime's
 * clock so that pending work gets done, and count the recorded calls.
 */
#include <gtest/gtest.h>

#include "GameLogic/GameConst/GameConst.h"
#include "rt/core/Runtime.h"
#include "rt/sound/Sound.h"
#include "tool/RuntimeSoundOutput.h"
#include "tool/SoundTool.h"

namespace {

class SoundOutputTest : public ::testing::Test {
protected:
    void SetUp() override {
        rt::Runtime::get().reset();
        rt::SoundSystem::setBackend(nullptr);
        null = rt::SoundSystem::nullBackend();
        ASSERT_NE(null, nullptr);
        // Paths containing "missing" count as absent and all others as present, so the tests need
        // no real sound files.
        null->setFileCheck([](const std::string& p) { return p.find("missing") == std::string::npos; });
        SoundTool::reset();
        SoundTool::setOutput(std::make_shared<RuntimeSoundOutput>());
    }
    void TearDown() override { SoundTool::reset(); }
    // The operation must match exactly, the path only in part; without pathPart, calls for any
    // path are counted.
    int count(const std::string& op, const std::string& pathPart = "") const {
        int n = 0;
        for (auto& c : null->calls())
            if (c.op == op && c.path.find(pathPart) != std::string::npos) ++n;
        return n;
    }
    rt::NullSoundBackend* null = nullptr;
};

TEST_F(SoundOutputTest, EffectsLoadOncePlayEachTimeAndOnlyWhenSwitchedOn) {
    SoundTool::playSoundEffect("click");  // effects are off at start
    rt::Runtime::get().advance(100);
    EXPECT_EQ(count("open"), 0);

    SoundTool::setPlaySoundEffect(true);
    SoundTool::playSoundEffect("click");
    rt::Runtime::get().advance(100);
    SoundTool::playSoundEffect("click");
    rt::Runtime::get().advance(100);
    // One open against two plays: the second click reuses the sound already loaded.
    EXPECT_EQ(count("open", GameConst::SOUNDEFFECT_URL + "click.mp3"), 1);
    EXPECT_EQ(count("play", "click.mp3"), 2);

    SoundTool::playSoundEffect("missing");  // a diagnostic, nothing plays
    rt::Runtime::get().advance(100);
    EXPECT_EQ(count("play", "missing"), 0);
}

TEST_F(SoundOutputTest, MusicSwitchDrivesTheGlobalVolumeAndRestartsTheTrack) {
    SoundTool::setCurrentMusic("city");
    SoundTool::output().playMusic("city");
    rt::Runtime::get().advance(100);
    EXPECT_EQ(count("play", GameConst::MUSICT_URL + "city.mp3"), 1);
    SoundTool::setPlayMusic(false);
    EXPECT_DOUBLE_EQ(null->globalVolume(), 0);
    EXPECT_EQ(count("stop"), 1);
    SoundTool::setPlayMusic(true);
    rt::Runtime::get().advance(100);
    EXPECT_DOUBLE_EQ(null->globalVolume(), 1);
    // One play from before the switch and one after it: the track is started again, not just made
    // audible.
    EXPECT_EQ(count("play", "city.mp3"), 2);
}

}  // namespace
