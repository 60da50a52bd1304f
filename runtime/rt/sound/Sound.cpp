#include "rt/sound/Sound.h"

#include <algorithm>
#include <filesystem>
#include <map>

#include "rt/core/Runtime.h"
#include "rt/core/Trace.h"
#include "rt/io/Files.h"

namespace rt {

namespace {

// Set once the sound system has been ended (SoundSystem::shutdown): objects
// released after it (screens held by other statics) release nothing.
// Trivially destructible, so it outlives every object that asks.
constinit bool systemGone = false;

struct SystemState {
    std::unique_ptr<SoundBackend> backend = std::make_unique<NullSoundBackend>();
    uint64_t generation = 1;
    double volume = 1;
    // Playing channels are kept alive here until they end or stop.
    std::map<int64_t, std::shared_ptr<SoundChannel>> channels;
    Runtime::HookId poller = 0;
    // The mixer is made when the first sound loads (useMixerOnFirstSound).
    bool mixerOnFirstSound = false;
};

// Never destroyed: sounds and channels that other static objects hold (the
// client's music and effects) are released while the process exits, after
// any static of this file would be gone, and still reach a live backend.
SystemState& sys() {
    static SystemState* s = new SystemState;
    return *s;
}

}  // namespace

std::unique_ptr<SoundBackend> makeMixerBackend();  // MixerBackend.cpp

SoundBackend::~SoundBackend() = default;

// ---------------------------------------------------------------- system

SoundBackend& SoundSystem::backend() { return *sys().backend; }

SoundBackend* SoundSystem::backendOf(uint64_t generation) {
    if (systemGone || generation != sys().generation) return nullptr;
    return sys().backend.get();
}

uint64_t SoundSystem::generation() { return systemGone ? 0 : sys().generation; }

void SoundSystem::setBackend(std::unique_ptr<SoundBackend> b) {
    auto& s = sys();
    for (auto& [id, ch] : s.channels) ch->id_ = 0;
    s.channels.clear();
    s.backend = b ? std::move(b) : std::make_unique<NullSoundBackend>();
    s.mixerOnFirstSound = false;
    ++s.generation;
    s.backend->setGlobalVolume(s.volume);
}

NullSoundBackend* SoundSystem::nullBackend() { return dynamic_cast<NullSoundBackend*>(sys().backend.get()); }

bool SoundSystem::useMixer() {
    auto b = makeMixerBackend();
    if (!b) return false;
    setBackend(std::move(b));
    return true;
}

void SoundSystem::useMixerOnFirstSound() {
    if (!systemGone) sys().mixerOnFirstSound = true;
}

bool SoundSystem::mixerAwaitsFirstSound() { return !systemGone && sys().mixerOnFirstSound; }

void SoundSystem::beforeFirstSound() {
    auto& s = sys();
    if (systemGone || !s.mixerOnFirstSound) return;
    s.mixerOnFirstSound = false;
    // No sound has been loaded yet, so the null backend holds nothing the
    // mixer would have to take over.
    useMixer();
}

std::string SoundSystem::filePath(const std::string& path) {
    if (isFileUrl(path)) return fileUrlToPath(path).value_or("");
    if (path.empty() || path.front() == '/') return path;
    return joinPath(Folders::application(), path);
}

void SoundSystem::shutdown() {
    if (systemGone) return;
    systemGone = true;
    auto& s = sys();
    for (auto& [id, ch] : s.channels) ch->id_ = 0;
    s.channels.clear();
    s.backend.reset();
}

NullSoundBackend& SoundSystem::resetToNull() {
    systemGone = false;
    sys().volume = 1;
    setBackend(std::make_unique<NullSoundBackend>());
    return *nullBackend();
}

void SoundSystem::track(const std::shared_ptr<SoundChannel>& c) {
    sys().channels[c->id_] = c;
    ensurePoller();
}

void SoundSystem::untrack(int64_t id) { sys().channels.erase(id); }

void SoundSystem::ensurePoller() {
    auto& s = sys();
    // Re-registered on every play: a runtime reset drops pollers.
    if (s.poller) Runtime::get().removePoller(s.poller);
    s.poller = Runtime::get().addPoller([] { poll(); });
}

void SoundSystem::poll() {
    auto& s = sys();
    if (s.channels.empty()) return;
    for (const auto& ended : s.backend->takeEnded()) {
        auto it = s.channels.find(ended.id);
        if (it == s.channels.end()) continue;
        auto ch = it->second;
        s.channels.erase(it);
        ch->id_ = 0;
        if (!ended.natural) continue;
        Event e(Event::SOUND_COMPLETE);
        ch->dispatchEvent(e);
    }
}

double SoundMixer::volume() { return sys().volume; }

void SoundMixer::setVolume(double v) {
    if (systemGone) return;
    v = std::clamp(v, 0.0, 1.0);
    sys().volume = v;
    sys().backend->setGlobalVolume(v);
}

void SoundMixer::stopAll() {
    if (systemGone) return;
    auto channels = sys().channels;
    for (auto& [id, ch] : channels) ch->stop();
}

// ---------------------------------------------------------------- channel

SoundChannel::~SoundChannel() = default;

void SoundChannel::stop() {
    if (!id_) return;
    int64_t id = id_;
    id_ = 0;
    if (systemGone) return;
    SoundSystem::backend().stop(id);
    SoundSystem::untrack(id);  // may destroy this object: nothing after it
}

void SoundChannel::setVolume(double v) {
    volume_ = std::clamp(v, 0.0, 1.0);
    if (id_ && !systemGone) SoundSystem::backend().setVolume(id_, volume_);
}

// ---------------------------------------------------------------- sound

Sound::Sound() = default;

Sound::~Sound() { release(); }

void Sound::release() {
    if (pending_) Runtime::get().cancel(pending_);
    pending_ = 0;
    // A sound that is dropped keeps its decoded data while channels play it;
    // the backend frees it on close only when nothing plays it. A handle of
    // a backend that has gone (replaced, or the program ending) is left.
    if (handle_)
        if (SoundBackend* b = SoundSystem::backendOf(generation_)) b->close(handle_);
    handle_ = 0;
}

void Sound::load(const std::string& path, SoundLoaderContext ctx) {
    release();
    path_ = path;
    ctx_ = ctx;
    error_.clear();
    state_ = State::Loading;
    SoundSystem::beforeFirstSound();
    generation_ = SoundSystem::generation();
    SoundBackend* backend = SoundSystem::backendOf(generation_);
    handle_ = backend ? backend->open(path, ctx.stream, error_) : 0;
    if (!backend) error_ = "sound has ended";
    bytesTotal_ = double(fileSize(SoundSystem::filePath(path)).value_or(0));
    bytesLoaded_ = handle_ ? bytesTotal_ : 0;
    pending_ = Runtime::get().schedule(0, [this, life = lifeToken()] {
        if (!life.alive()) return;
        pending_ = 0;
        if (handle_) {
            state_ = State::Loaded;
            Event e(Event::COMPLETE);
            dispatchEvent(e);
        } else {
            state_ = State::Failed;
            trace("sound: cannot load", path_, "(" + error_ + ")");
            IOErrorEvent e(IOErrorEvent::IO_ERROR, "Error #2032: Stream Error. URL: " + path_, 2032);
            dispatchEvent(e);
        }
    });
}

std::shared_ptr<SoundChannel> Sound::play(double startMs, int loops, double volume) {
    if (state_ == State::Empty) {
        trace("sound: play before load ignored");
        return nullptr;
    }
    auto ch = std::make_shared<SoundChannel>();
    ch->volume_ = std::clamp(volume, 0.0, 1.0);
    SoundBackend* backend = handle_ ? SoundSystem::backendOf(generation_) : nullptr;
    if (!backend) return ch;  // failed, or loaded by a backend that has gone: silent, never completes
    int64_t id = backend->play(handle_, std::max(0.0, startMs), std::max(1, loops), ch->volume_);
    if (!id) return nullptr;
    ch->id_ = id;
    SoundSystem::track(ch);
    return ch;
}

void Sound::close() {
    if (state_ == State::Loading && pending_) {
        Runtime::get().cancel(pending_);
        pending_ = 0;
        state_ = handle_ ? State::Loaded : State::Failed;
    }
}

double Sound::length() const {
    SoundBackend* backend = handle_ ? SoundSystem::backendOf(generation_) : nullptr;
    return backend ? backend->length(handle_) : 0;
}

// ---------------------------------------------------------------- null backend

SoundBackend::Handle NullSoundBackend::open(const std::string& path, bool stream, std::string& error) {
    calls_.push_back({"open", path, 0, stream ? 1.0 : 0.0, 0});
    bool ok = exists_ ? exists_(path) : std::filesystem::is_regular_file(SoundSystem::filePath(path));
    if (!ok) {
        error = "no such file";
        return 0;
    }
    Handle h = nextHandle_++;
    loaded_.push_back({h, {path, stream}});
    return h;
}

void NullSoundBackend::close(Handle h) {
    auto it = std::find_if(loaded_.begin(), loaded_.end(), [&](auto& p) { return p.first == h; });
    if (it == loaded_.end()) return;
    calls_.push_back({"close", it->second.path, 0, 0, 0});
    loaded_.erase(it);
}

SoundBackend::ChannelId NullSoundBackend::play(Handle h, double startMs, int loops, double volume) {
    auto it = std::find_if(loaded_.begin(), loaded_.end(), [&](auto& p) { return p.first == h; });
    if (it == loaded_.end() || exhausted_) return 0;
    ChannelId c = nextChannel_++;
    calls_.push_back({"play", it->second.path, startMs, double(loops), c});
    active_.push_back({c, it->second.path, it->second.stream, loops, volume});
    return c;
}

void NullSoundBackend::stop(ChannelId c) {
    calls_.push_back({"stop", "", 0, 0, c});
    std::erase_if(active_, [&](const Active& a) { return a.id == c; });
}

void NullSoundBackend::setVolume(ChannelId c, double volume) {
    calls_.push_back({"volume", "", volume, 0, c});
    for (auto& a : active_)
        if (a.id == c) a.volume = volume;
}

void NullSoundBackend::setGlobalVolume(double volume) {
    calls_.push_back({"global", "", volume, 0, 0});
    global_ = volume;
}

std::vector<SoundBackend::Ended> NullSoundBackend::takeEnded() {
    std::vector<Ended> out;
    out.swap(finished_);
    return out;
}

std::vector<NullSoundBackend::Active> NullSoundBackend::active() const { return active_; }

void NullSoundBackend::finish(ChannelId c) {
    auto before = active_.size();
    std::erase_if(active_, [&](const Active& a) { return a.id == c; });
    if (active_.size() != before) finished_.push_back({c, true});
}

}  // namespace rt
