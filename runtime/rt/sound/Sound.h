#pragma once
// Sound as the client uses it: a Sound loads a file (mp3, wav, ogg), a play
// gives a SoundChannel with its own volume, and one global volume governs
// every channel. Loading answers "complete" or "ioError" on a later turn of
// the loop, never inside load(). A channel that plays to its end raises
// "soundComplete"; stop() raises nothing.
//
// Streamed sounds (music) are decoded while they play; others (effects)
// are decoded once when loaded and can be played any number of times.
//
// The work is done by a backend: SDL2_mixer in a windowed run, or the null
// backend, which plays nothing and records every request (tests and
// headless runs).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "rt/core/EventDispatcher.h"

namespace rt {

class SoundBackend;

struct SoundLoaderContext {
    double bufferTime = 1000;  // ms buffered before a stream starts (advisory)
    bool stream = false;       // music: decoded while it plays
};

class SoundChannel : public EventDispatcher {
public:
    ~SoundChannel() override;
    void stop();
    bool playing() const { return id_ != 0; }
    double volume() const { return volume_; }
    void setVolume(double v);
    int64_t backendId() const { return id_; }

private:
    friend class Sound;
    friend class SoundSystem;
    int64_t id_ = 0;
    double volume_ = 1;
};

class Sound : public EventDispatcher {
public:
    Sound();
    ~Sound() override;
    Sound(const Sound&) = delete;
    Sound& operator=(const Sound&) = delete;

    void load(const std::string& path, SoundLoaderContext ctx = {});
    // Plays from startMs, `loops` times in all (0 and 1 both play once), at
    // the volume. Null when no channel is free. A sound that failed to load
    // gives a silent channel that never completes.
    std::shared_ptr<SoundChannel> play(double startMs = 0, int loops = 0, double volume = 1);
    // Drops a load still in progress (its events do not come); playing
    // channels go on.
    void close();

    const std::string& url() const { return path_; }
    bool isLoaded() const { return state_ == State::Loaded; }
    bool failed() const { return state_ == State::Failed; }
    bool loading() const { return state_ == State::Loading; }
    double bytesLoaded() const { return bytesLoaded_; }
    double bytesTotal() const { return bytesTotal_; }
    double length() const;  // ms, 0 when unknown
    bool streamed() const { return ctx_.stream; }

private:
    enum class State { Empty, Loading, Loaded, Failed };
    void release();
    std::string path_;
    SoundLoaderContext ctx_;
    State state_ = State::Empty;
    int64_t handle_ = 0;
    uint64_t generation_ = 0;  // of the backend that gave the handle
    double bytesLoaded_ = 0, bytesTotal_ = 0;
    uint64_t pending_ = 0;  // timer of the pending load event
    std::string error_;
};

// The global volume of all sound (SoundMixer).
class SoundMixer {
public:
    static double volume();
    static void setVolume(double v);
    static void stopAll();
};

// The backend interface.
class SoundBackend {
public:
    using Handle = int64_t;
    using ChannelId = int64_t;
    virtual ~SoundBackend();
    // Returns 0 and sets error when the file cannot be opened or decoded.
    virtual Handle open(const std::string& path, bool stream, std::string& error) = 0;
    virtual void close(Handle h) = 0;
    // Returns 0 when no channel is free.
    virtual ChannelId play(Handle h, double startMs, int loops, double volume) = 0;
    virtual void stop(ChannelId c) = 0;
    virtual void setVolume(ChannelId c, double volume) = 0;
    virtual void setGlobalVolume(double volume) = 0;
    // Channels that ended since the last call: by themselves (natural), or
    // cut off by the backend (a new stream replacing the one that played).
    struct Ended {
        ChannelId id;
        bool natural;
    };
    virtual std::vector<Ended> takeEnded() = 0;
    virtual double length(Handle) const { return 0; }
    virtual const char* name() const = 0;
};

// Plays nothing; records every request.
class NullSoundBackend : public SoundBackend {
public:
    struct Call {
        std::string op;    // open, close, play, stop, volume, global
        std::string path;  // open, play
        double a = 0;      // play: start ms; volume/global: the volume
        double b = 0;      // play: loops; open: 1 when streamed
        ChannelId channel = 0;
    };
    struct Active {
        ChannelId id;
        std::string path;
        bool stream;
        int loops;
        double volume;
    };

    Handle open(const std::string& path, bool stream, std::string& error) override;
    void close(Handle h) override;
    ChannelId play(Handle h, double startMs, int loops, double volume) override;
    void stop(ChannelId c) override;
    void setVolume(ChannelId c, double volume) override;
    void setGlobalVolume(double volume) override;
    std::vector<Ended> takeEnded() override;
    const char* name() const override { return "null"; }

    // ---- for tests
    const std::vector<Call>& calls() const { return calls_; }
    void clearCalls() { calls_.clear(); }
    std::vector<Active> active() const;
    double globalVolume() const { return global_; }
    // Ends a channel as if it played to its end.
    void finish(ChannelId c);
    // Decides which paths open (default: files that exist).
    void setFileCheck(std::function<bool(const std::string&)> f) { exists_ = std::move(f); }
    // No free channel from now on (or again).
    void setChannelsExhausted(bool v) { exhausted_ = v; }

private:
    struct Loaded {
        std::string path;
        bool stream;
    };
    std::vector<std::pair<Handle, Loaded>> loaded_;
    std::vector<Active> active_;
    std::vector<Ended> finished_;
    std::vector<Call> calls_;
    std::function<bool(const std::string&)> exists_;
    Handle nextHandle_ = 1;
    ChannelId nextChannel_ = 1;
    double global_ = 1;
    bool exhausted_ = false;
};

class SoundSystem {
public:
    // The backend in use (the null backend until another is installed).
    static SoundBackend& backend();
    static void setBackend(std::unique_ptr<SoundBackend> b);
    // The null backend when it is the one in use, else null.
    static NullSoundBackend* nullBackend();
    // Makes the SDL2_mixer backend current; false (null backend stays) when
    // there is no audio device or no mixer library.
    static bool useMixer();
    // Makes the SDL2_mixer backend current when the first sound loads, so
    // that the mixer and its codecs are loaded only by a run that plays
    // sound. Until then the null backend stays; installing a backend (or
    // resetToNull) drops the wish.
    static void useMixerOnFirstSound();
    static bool mixerAwaitsFirstSound();
    // Tests: a fresh null backend, global volume 1 (after shutdown too).
    static NullSoundBackend& resetToNull();
    // Where the file of a sound's path is read, as every backend reads it:
    // a "file:" URL names its own path, a relative path lies below the
    // application's folder (Folders::application()), an absolute path is
    // itself.
    static std::string filePath(const std::string& path);
    // Ends sound for the rest of the program, as the end of the program
    // does: the backend goes, and sounds and channels released after it
    // (screens that other objects outlive) release nothing.
    static void shutdown();

private:
    friend class Sound;
    friend class SoundChannel;
    friend class SoundMixer;
    // The backend in use when it is the one of that generation (each
    // installed backend is one), else null: also once the sound system has
    // gone at the end of the program.
    static SoundBackend* backendOf(uint64_t generation);
    static void beforeFirstSound();
    static uint64_t generation();
    static void track(const std::shared_ptr<SoundChannel>& c);
    static void untrack(int64_t id);
    static void ensurePoller();
    static void poll();
};

}  // namespace rt
