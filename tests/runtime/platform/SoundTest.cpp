// Sound through the null backend (and the mixer with the dummy audio
// driver): loading events, channels, completion, the global volume.
#include <gtest/gtest.h>

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "LoadedLibraries.h"
#include "rt/core/Runtime.h"
#include "rt/io/Files.h"
#include "rt/sound/Sound.h"

using namespace rt;

namespace {

// Taken before any test runs: no program links the mixer.
const bool mixerLoadedAtStart = testsupport::libraryLoaded("libSDL2_mixer");

// A short silent PCM wave file.
void writeWav(const std::string& path, int ms) {
    const uint32_t rate = 22050, samples = rate * uint32_t(ms) / 1000;
    std::ofstream f(path, std::ios::binary);
    auto u32 = [&](uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
    f.write("RIFF", 4);
    u32(36 + samples * 2);
    f.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    f.write("data", 4);
    u32(samples * 2);
    for (uint32_t i = 0; i < samples; ++i) u16(0);
}

// MPEG-1 layer III frames of silence (128 kbit/s, 44.1 kHz, mono).
void writeMp3(const std::string& path, int frames) {
    std::ofstream f(path, std::ios::binary);
    for (int i = 0; i < frames; ++i) {
        unsigned char frame[417] = {0xFF, 0xFB, 0x90, 0xC4};
        f.write(reinterpret_cast<const char*>(frame), sizeof frame);
    }
}

class SoundTest : public ::testing::Test {
protected:
    void SetUp() override {
        Runtime::get().reset();
        backend_ = &SoundSystem::resetToNull();
        dir_ = std::filesystem::temp_directory_path() / ("sound-test-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_);
        wav_ = (dir_ / "click.wav").string();
        writeWav(wav_, 50);
    }
    void TearDown() override {
        SoundSystem::resetToNull();
        std::filesystem::remove_all(dir_);
    }
    NullSoundBackend* backend_ = nullptr;
    std::filesystem::path dir_;
    std::string wav_;
};

}  // namespace

TEST_F(SoundTest, MissingFileRaisesIoErrorOnALaterTurn) {
    Sound s;
    std::vector<std::string> events;
    s.addEventListener(IOErrorEvent::IO_ERROR, [&](Event& e) { events.push_back(e.as<IOErrorEvent>()->text); });
    s.addEventListener(Event::COMPLETE, [&](Event&) { events.push_back("complete"); });
    s.load((dir_ / "missing.mp3").string(), {5000, true});
    EXPECT_TRUE(events.empty());  // never inside load()
    // Played before the error is known: a silent channel that never ends.
    auto ch = s.play(0, 1000);
    ASSERT_TRUE(ch);
    EXPECT_FALSE(ch->playing());
    Runtime::get().advance(1);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_NE(events[0].find("missing.mp3"), std::string::npos);
    EXPECT_TRUE(s.failed());
    EXPECT_TRUE(backend_->active().empty());
}

TEST_F(SoundTest, EffectPlaysAndCompletes) {
    Sound s;
    int complete = 0, loaded = 0;
    s.addEventListener(Event::COMPLETE, [&](Event&) { ++loaded; });
    s.load(wav_);
    Runtime::get().advance(1);
    EXPECT_EQ(loaded, 1);
    EXPECT_TRUE(s.isLoaded());
    EXPECT_GT(s.bytesTotal(), 0);
    EXPECT_EQ(s.bytesLoaded(), s.bytesTotal());

    auto ch = s.play();
    ASSERT_TRUE(ch);
    EXPECT_TRUE(ch->playing());
    ch->addEventListener(Event::SOUND_COMPLETE, [&](Event&) { ++complete; });
    auto active = backend_->active();
    ASSERT_EQ(active.size(), 1u);
    EXPECT_EQ(active[0].path, wav_);
    EXPECT_EQ(active[0].loops, 1);
    // The channel stays alive while it plays, even when nobody holds it.
    int64_t id = ch->backendId();
    ch.reset();
    backend_->finish(id);
    Runtime::get().pump();
    EXPECT_EQ(complete, 1);
    EXPECT_TRUE(backend_->active().empty());

    // Stopped channels raise nothing.
    auto again = s.play();
    again->addEventListener(Event::SOUND_COMPLETE, [&](Event&) { ++complete; });
    again->stop();
    backend_->finish(id);
    Runtime::get().pump();
    EXPECT_EQ(complete, 1);
    EXPECT_FALSE(again->playing());
}

TEST_F(SoundTest, MusicStreamLoopsVolumesAndGlobalVolume) {
    Sound music;
    music.load(wav_, {5000, true});
    auto ch = music.play(0, 1000, 1);  // playable at once while it streams
    ASSERT_TRUE(ch);
    auto a = backend_->active();
    ASSERT_EQ(a.size(), 1u);
    EXPECT_TRUE(a[0].stream);
    EXPECT_EQ(a[0].loops, 1000);
    ch->setVolume(0.25);
    EXPECT_EQ(backend_->active()[0].volume, 0.25);

    SoundMixer::setVolume(0);
    EXPECT_EQ(backend_->globalVolume(), 0);
    EXPECT_EQ(SoundMixer::volume(), 0);
    SoundMixer::setVolume(7);  // clamped
    EXPECT_EQ(SoundMixer::volume(), 1);

    Sound effect;
    effect.load(wav_);
    auto e = effect.play();
    ASSERT_TRUE(e);
    EXPECT_EQ(backend_->active().size(), 2u);
    SoundMixer::stopAll();
    EXPECT_TRUE(backend_->active().empty());
    EXPECT_FALSE(ch->playing());

    // No free channel: no channel object.
    backend_->setChannelsExhausted(true);
    EXPECT_EQ(effect.play(), nullptr);
    // The record of what was asked, in order.
    std::vector<std::string> ops;
    for (auto& c : backend_->calls()) ops.push_back(c.op);
    EXPECT_EQ(ops, (std::vector<std::string>{"global", "open", "play", "volume", "global", "global", "open", "play",
                                             "stop", "stop"}));
}

TEST_F(SoundTest, ClosingDropsAPendingLoad) {
    Sound s;
    int events = 0;
    s.addEventListener(Event::COMPLETE, [&](Event&) { ++events; });
    s.load(wav_, {5000, true});
    s.close();
    Runtime::get().advance(10);
    EXPECT_EQ(events, 0);
    EXPECT_TRUE(s.play(0, 1));  // what was opened still plays
    {
        Sound gone;
        gone.load(wav_);
    }
    Runtime::get().advance(10);  // the dead sound's event does not come
}

// A sound's path is read as the other local files are: a relative path
// below the application's folder (the music "assets/sound/music/…" of a run
// started anywhere), a file URL at its own path (the effects below a
// downloaded resource root), an absolute path as it is; by both backends.
TEST_F(SoundTest, RelativePathsLieBelowTheApplicationFolderAndFileUrlsAtTheirPath) {
    std::filesystem::create_directories(dir_ / "assets/sound");
    const std::string inside = (dir_ / "assets/sound/click wav.wav").string();
    writeWav(inside, 50);
    Folders::setApplication(dir_.string());
    struct Case {
        std::string path, file;
    };
    const Case cases[] = {
        {"assets/sound/click wav.wav", inside},
        {pathToFileUrl(inside), inside},
        {inside, inside},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(SoundSystem::filePath(c.path), c.file) << c.path;

    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const bool mixer = SoundSystem::useMixer();
    for (const std::string& path : {std::string("assets/sound/click wav.wav"), pathToFileUrl(inside)}) {
        SCOPED_TRACE(path + (mixer ? " (mixer)" : " (null backend)"));
        Sound s;
        bool failed = false, complete = false;
        s.addEventListener(IOErrorEvent::IO_ERROR, [&](Event&) { failed = true; });
        s.addEventListener(Event::COMPLETE, [&](Event&) { complete = true; });
        s.load(path);
        Runtime::get().advance(1);
        EXPECT_FALSE(failed);
        EXPECT_TRUE(complete);
        EXPECT_GT(s.bytesTotal(), 0);
    }
    SoundSystem::resetToNull();
    unsetenv("SDL_AUDIODRIVER");
    Folders::resetOverrides();
}

TEST_F(SoundTest, MixerPlaysWavAndMp3ToTheEnd) {
    // The dummy driver mixes in real time without a sound card.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (!SoundSystem::useMixer()) GTEST_SKIP() << "no mixer";
    std::string mp3 = (dir_ / "tune.mp3").string();
    writeMp3(mp3, 10);
    for (const std::string& path : {wav_, mp3}) {
        for (bool stream : {false, true}) {
            SCOPED_TRACE(path + (stream ? " streamed" : " decoded"));
            Sound s;
            bool failed = false;
            s.addEventListener(IOErrorEvent::IO_ERROR, [&](Event&) { failed = true; });
            s.load(path, {1000, stream});
            Runtime::get().advance(1);
            ASSERT_FALSE(failed);
            auto ch = s.play();
            ASSERT_TRUE(ch);
            bool done = false;
            ch->addEventListener(Event::SOUND_COMPLETE, [&](Event&) { done = true; });
            auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
            while (!done && std::chrono::steady_clock::now() < deadline) {
                Runtime::get().pump();
                SDL_Delay(5);
            }
            EXPECT_TRUE(done);
        }
    }
    SoundSystem::resetToNull();
    unsetenv("SDL_AUDIODRIVER");
}

// A run that asks for the mixer on its first sound loads the mixer and its
// codecs with that sound, not before; installing a backend first drops the
// wish.
TEST_F(SoundTest, TheMixerLoadsWithTheFirstSound) {
    EXPECT_FALSE(mixerLoadedAtStart) << "the mixer is opened at run time, never linked";
    const bool loadedBefore = testsupport::libraryLoaded("libSDL2_mixer");  // by an earlier test of this process
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    SoundSystem::useMixerOnFirstSound();
    EXPECT_TRUE(SoundSystem::mixerAwaitsFirstSound());
    SoundMixer::setVolume(0.5);
    SoundMixer::stopAll();
    EXPECT_TRUE(SoundSystem::mixerAwaitsFirstSound()) << "no sound yet";
    EXPECT_STREQ(SoundSystem::backend().name(), "null");
    if (!loadedBefore) {
        EXPECT_FALSE(testsupport::libraryLoaded("libSDL2_mixer"));
    }
    {
        Sound s;
        bool complete = false;
        s.addEventListener(Event::COMPLETE, [&](Event&) { complete = true; });
        s.load(wav_);
        EXPECT_FALSE(SoundSystem::mixerAwaitsFirstSound());
        EXPECT_TRUE(testsupport::libraryLoaded("libSDL2_mixer"));
        Runtime::get().advance(1);
        EXPECT_TRUE(complete);
        // Where the dummy driver opens the mixer plays the sound; the
        // volume set before it still holds.
        if (std::string(SoundSystem::backend().name()) == "mixer") {
            EXPECT_DOUBLE_EQ(SoundMixer::volume(), 0.5);
            EXPECT_TRUE(s.play());
        }
    }
    SoundSystem::resetToNull();
    SoundSystem::useMixerOnFirstSound();
    SoundSystem::resetToNull();
    EXPECT_FALSE(SoundSystem::mixerAwaitsFirstSound()) << "a backend installed since wins";
    Sound later;
    later.load(wav_);
    EXPECT_STREQ(SoundSystem::backend().name(), "null");
    SoundSystem::resetToNull();
    unsetenv("SDL_AUDIODRIVER");
}

// The sound library under SDL writes nothing of its own to the error
// stream: on a machine without a sound card the mixer fails with the one
// line of the runtime (and where a card is found, opens quietly).
TEST_F(SoundTest, TheAudioLibraryWritesNoLinesOfItsOwn) {
    setenv("SDL_AUDIODRIVER", "alsa", 1);
    std::fflush(stderr);
    const int saved = dup(2);
    std::FILE* captured = std::tmpfile();  // gone when closed
    ASSERT_TRUE(captured);
    dup2(fileno(captured), 2);
    SoundSystem::useMixer();
    SoundSystem::resetToNull();
    std::fflush(stderr);
    dup2(saved, 2);
    close(saved);
    unsetenv("SDL_AUDIODRIVER");
    std::string text;
    std::rewind(captured);
    for (int c; (c = std::fgetc(captured)) != EOF;) text += char(c);
    std::fclose(captured);
    EXPECT_EQ(text.find("ALSA lib"), std::string::npos) << text;
}
