// The SDL2_mixer sound backend. Streams play through the mixer's one music
// channel (a new stream cuts off the one playing); other sounds are decoded
// once and mixed on up to 32 channels. The mixer reports the end of a sound
// on its audio thread; the reports wait in a queue that the main loop takes.
//
// The mixer and its codecs (some forty shared libraries) are not linked:
// the library is opened when the backend is first made, so a run that plays
// no sound never loads them, and a machine without the library runs silent
// with one line.
#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <algorithm>
#include <atomic>
#include <iterator>
#include <map>
#include <mutex>
#include <vector>

#include "rt/core/SharedLibrary.h"
#include "rt/core/Trace.h"
#include "rt/sound/Sound.h"

namespace rt {

namespace {

class MixerBackend;
MixerBackend* current = nullptr;

// The mixer's functions, looked up once in the library opened at the first
// use; the library stays loaded for the rest of the process.
#define GAME_MIXER_FUNCTIONS(X) \
    X(Mix_AllocateChannels)     \
    X(Mix_ChannelFinished)      \
    X(Mix_CloseAudio)           \
    X(Mix_FreeChunk)            \
    X(Mix_FreeMusic)            \
    X(Mix_HaltChannel)          \
    X(Mix_HaltMusic)            \
    X(Mix_HookMusicFinished)    \
    X(Mix_Init)                 \
    X(Mix_LoadMUS)              \
    X(Mix_LoadWAV)              \
    X(Mix_MusicDuration)        \
    X(Mix_OpenAudio)            \
    X(Mix_PlayChannel)          \
    X(Mix_PlayMusic)            \
    X(Mix_QuerySpec)            \
    X(Mix_Quit)                 \
    X(Mix_SetMusicPosition)     \
    X(Mix_Volume)               \
    X(Mix_VolumeMusic)

struct MixerLibrary {
#define GAME_MIXER_POINTER(name) decltype(&::name) name = nullptr;
    GAME_MIXER_FUNCTIONS(GAME_MIXER_POINTER)
#undef GAME_MIXER_POINTER
};

constexpr const char* kMixerLibrary = "libSDL2_mixer-2.0.so.0";

// Null (with one line, the first time) when the library or one of its
// functions is missing.
const MixerLibrary* mixerLibrary() {
    static const MixerLibrary* loaded = []() -> const MixerLibrary* {
        static MixerLibrary library;
#define GAME_MIXER_NAME(name) #name,
#define GAME_MIXER_SLOT(name) reinterpret_cast<void**>(&library.name),
        static const char* const names[] = {GAME_MIXER_FUNCTIONS(GAME_MIXER_NAME)};
        void** const slots[] = {GAME_MIXER_FUNCTIONS(GAME_MIXER_SLOT)};
#undef GAME_MIXER_NAME
#undef GAME_MIXER_SLOT
        return openLibrary(kMixerLibrary, names, slots, std::size(names), "sound", "sound is off") ? &library : nullptr;
    }();
    return loaded;
}

// The library the backend calls, set when the first backend is made.
const MixerLibrary* mix = nullptr;

// The sound library under SDL writes its own error lines to stderr (a dozen
// on a machine without a sound card) before SDL reports the failure, which
// the backend puts in its one line. Its error handler is set to one that
// keeps quiet; the library is the one SDL opens itself, and stays loaded.
void quietAlsaErrors(const char*, int, const char*, int, const char*, ...) {}

void silenceAudioLibrary() {
    static bool done = false;
    if (done) return;
    done = true;
    void* alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
    if (!alsa) return;  // no such library: nothing to silence
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    using SetHandler = int (*)(Handler);
    if (auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler"))) set(quietAlsaErrors);
}

class MixerBackend final : public SoundBackend {
public:
    static std::unique_ptr<SoundBackend> create() {
        mix = mixerLibrary();
        if (!mix) return nullptr;
        silenceAudioLibrary();
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            trace("sound: no audio (", SDL_GetError(), "); sound is off");
            return nullptr;
        }
        int want = MIX_INIT_MP3 | MIX_INIT_OGG;
        int got = mix->Mix_Init(want);
        if ((got & MIX_INIT_MP3) == 0) trace("sound: no mp3 decoder (", Mix_GetError(), ")");
        if (mix->Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 2048) != 0) {
            trace("sound: cannot open the audio device (", Mix_GetError(), "); sound is off");
            mix->Mix_Quit();
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return nullptr;
        }
        mix->Mix_AllocateChannels(32);
        return std::unique_ptr<SoundBackend>(new MixerBackend());
    }

    ~MixerBackend() override {
        mix->Mix_HookMusicFinished(nullptr);
        mix->Mix_ChannelFinished(nullptr);
        current = nullptr;
        mix->Mix_HaltChannel(-1);
        mix->Mix_HaltMusic();
        for (auto& [h, it] : items_) freeItem(it);
        mix->Mix_CloseAudio();
        mix->Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    Handle open(const std::string& path, bool stream, std::string& error) override {
        Item it;
        it.path = path;
        const std::string file = SoundSystem::filePath(path);
        if (stream) it.music = mix->Mix_LoadMUS(file.c_str());
        else it.chunk = mix->Mix_LoadWAV(file.c_str());
        if (!it.music && !it.chunk) {
            error = Mix_GetError();
            return 0;
        }
        Handle h = nextHandle_++;
        items_[h] = it;
        return h;
    }

    void close(Handle h) override {
        auto it = items_.find(h);
        if (it == items_.end()) return;
        it->second.closed = true;
        if (it->second.users == 0) {
            freeItem(it->second);
            items_.erase(it);
        }
    }

    ChannelId play(Handle h, double startMs, int loops, double volume) override {
        auto it = items_.find(h);
        if (it == items_.end()) return 0;
        Item& item = it->second;
        ChannelId id = nextChannel_++;
        if (item.music) {
            if (musicChannel_) {
                ChannelId old = musicChannel_;
                haltMusic();
                std::lock_guard lock(m_);
                pending_.push_back({old, false});
            }
            if (mix->Mix_PlayMusic(item.music, std::max(1, loops)) != 0) {
                trace("sound: cannot play", item.path, "(", Mix_GetError(), ")");
                return 0;
            }
            if (startMs > 0) mix->Mix_SetMusicPosition(startMs / 1000.0);
            musicDone_ = false;
            musicChannel_ = id;
            chans_[id] = {h, -1, volume};
            mix->Mix_VolumeMusic(level(volume));
        } else {
            int ch = mix->Mix_PlayChannel(-1, item.chunk, std::max(1, loops) - 1);
            if (ch < 0) return 0;  // no free channel
            {
                std::lock_guard lock(m_);
                if (auto old = bySdl_.find(ch); old != bySdl_.end()) {
                    // The earlier sound on this mixer channel ended and its
                    // report is still queued: settle it now.
                    pending_.push_back({old->second, true});
                    release(old->second);
                    auto q = std::find(finishedSdl_.begin(), finishedSdl_.end(), ch);
                    if (q != finishedSdl_.end()) finishedSdl_.erase(q);
                }
                bySdl_[ch] = id;
            }
            chans_[id] = {h, ch, volume};
            mix->Mix_Volume(ch, level(volume));
        }
        ++item.users;
        return id;
    }

    void stop(ChannelId c) override {
        auto it = chans_.find(c);
        if (it == chans_.end()) return;
        int ch = it->second.sdl;
        if (ch < 0) {
            if (musicChannel_ == c) haltMusic();
        } else {
            {
                std::lock_guard lock(m_);
                bySdl_.erase(ch);
            }
            halting_ = true;
            mix->Mix_HaltChannel(ch);
            halting_ = false;
        }
        release(c);
    }

    void setVolume(ChannelId c, double volume) override {
        auto it = chans_.find(c);
        if (it == chans_.end()) return;
        it->second.volume = volume;
        apply(it->second);
    }

    void setGlobalVolume(double volume) override {
        global_ = volume;
        for (auto& [id, ch] : chans_) apply(ch);
    }

    std::vector<Ended> takeEnded() override {
        std::vector<Ended> out;
        std::vector<int> done;
        {
            std::lock_guard lock(m_);
            out.swap(pending_);
            done.swap(finishedSdl_);
        }
        for (int ch : done) {
            ChannelId id = 0;
            {
                std::lock_guard lock(m_);
                auto it = bySdl_.find(ch);
                if (it == bySdl_.end()) continue;
                id = it->second;
                bySdl_.erase(it);
            }
            out.push_back({id, true});
            release(id);
        }
        if (musicDone_.exchange(false) && musicChannel_) {
            ChannelId id = musicChannel_;
            musicChannel_ = 0;
            out.push_back({id, true});
            release(id);
        }
        return out;
    }

    double length(Handle h) const override {
        auto it = items_.find(h);
        if (it == items_.end()) return 0;
        if (it->second.music) {
            double d = mix->Mix_MusicDuration(it->second.music);
            return d > 0 ? d * 1000.0 : 0;
        }
        int freq = 0, channels = 0;
        Uint16 format = 0;
        if (!mix->Mix_QuerySpec(&freq, &format, &channels) || !freq || !channels) return 0;
        double bytesPerFrame = double(SDL_AUDIO_BITSIZE(format) / 8) * channels;
        return double(it->second.chunk->alen) / bytesPerFrame / freq * 1000.0;
    }

    const char* name() const override { return "mixer"; }

private:
    struct Item {
        Mix_Music* music = nullptr;
        Mix_Chunk* chunk = nullptr;
        std::string path;
        int users = 0;
        bool closed = false;
    };
    struct Chan {
        Handle h;
        int sdl;  // mixer channel, -1 for the music channel
        double volume;
    };

    MixerBackend() {
        current = this;
        mix->Mix_ChannelFinished(&MixerBackend::channelDone);
        mix->Mix_HookMusicFinished(&MixerBackend::musicDone);
    }

    static void channelDone(int ch) {  // audio thread (or inside a halt)
        MixerBackend* self = current;
        if (!self || self->halting_) return;
        std::lock_guard lock(self->m_);
        self->finishedSdl_.push_back(ch);
    }
    static void musicDone() {
        MixerBackend* self = current;
        if (!self || self->halting_) return;
        self->musicDone_ = true;
    }

    int level(double v) const { return int(std::clamp(v * global_, 0.0, 1.0) * MIX_MAX_VOLUME + 0.5); }

    void apply(const Chan& c) {
        if (c.sdl < 0) mix->Mix_VolumeMusic(level(c.volume));
        else mix->Mix_Volume(c.sdl, level(c.volume));
    }

    void haltMusic() {
        halting_ = true;
        mix->Mix_HaltMusic();
        halting_ = false;
        musicChannel_ = 0;
        musicDone_ = false;
    }

    void release(ChannelId c) {
        auto it = chans_.find(c);
        if (it == chans_.end()) return;
        auto item = items_.find(it->second.h);
        chans_.erase(it);
        if (item == items_.end()) return;
        if (--item->second.users <= 0 && item->second.closed) {
            freeItem(item->second);
            items_.erase(item);
        }
    }

    static void freeItem(Item& it) {
        if (it.music) mix->Mix_FreeMusic(it.music);
        if (it.chunk) mix->Mix_FreeChunk(it.chunk);
        it.music = nullptr;
        it.chunk = nullptr;
    }

    std::map<Handle, Item> items_;
    std::map<ChannelId, Chan> chans_;
    std::map<int, ChannelId> bySdl_;  // guarded by m_
    std::mutex m_;
    std::vector<int> finishedSdl_;  // guarded by m_
    std::vector<Ended> pending_;    // guarded by m_
    std::atomic<bool> musicDone_{false};
    std::atomic<bool> halting_{false};
    ChannelId musicChannel_ = 0;
    Handle nextHandle_ = 1;
    ChannelId nextChannel_ = 1;
    double global_ = 1;
};

}  // namespace

std::unique_ptr<SoundBackend> makeMixerBackend() { return MixerBackend::create(); }

}  // namespace rt
