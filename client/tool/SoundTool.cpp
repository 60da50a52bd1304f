/*
 * Keeps all sound state in one static struct. The wanted music name is stored at once, but the
 * track may follow later: a change during play starts a fade, and the end of the fade stops the
 * old channel and starts whichever name is current by then. Effects take a separate path: a first
 * request loads the sound, its completion files it in the effect map and plays it, and later
 * requests play from the map. Listeners hold raw pointers only to recognise their object in the
 * state.
 */
#include "tool/SoundTool.h"

#include <map>
#include <memory>
#include <vector>

#include "GameLogic/GameConst/GameConst.h"
#include "rt/core/Trace.h"
#include "rt/sound/Sound.h"
#include "rt/tween/Tween.h"

namespace {

struct State {
    // The name last asked for; during a fade it can differ from the track being heard.
    std::string current;
    bool playMusic = true;
    bool playEffects = false;
    // Stays true through a fade, until stopNow clears it.
    bool playing = false;
    bool fading = false;
    double v = 1;
    std::shared_ptr<rt::SoundChannel> musicChannel;
    std::map<std::string, std::shared_ptr<rt::Sound>> music;
    std::map<std::string, std::shared_ptr<rt::Sound>> effects;
    std::vector<std::shared_ptr<rt::Sound>> effectLoads;  // kept while they load
    // Held so that stopAllSoundEffect can reach them; a channel leaves when its sound completes.
    std::vector<std::shared_ptr<rt::SoundChannel>> effectChannels;
    std::shared_ptr<rt::Sound> empty;
    std::shared_ptr<rt::SoundChannel> emptyChannel;
};

State& state() {
    static State s;
    return s;
}

// The key the fade tween is known by.
const void* fadeKey() { return &state(); }

std::shared_ptr<rt::Sound> musicSound(const std::string& name) {
    State& s = state();
    // A new name gets a null entry here, which is filled in through the reference.
    auto& sound = s.music[name];
    if (sound) return sound;
    sound = std::make_shared<rt::Sound>();
    rt::Sound* raw = sound.get();
    // Capturing the shared pointer instead would let the sound keep itself alive through its own
    // listener.
    sound->addEventListener(rt::ErrorEvent::IO_ERROR, [raw, name](rt::Event&) {
        rt::trace("没有找到音乐----" + name);
        auto& map = state().music;
        // After a reset the name may belong to a newer sound, so the entry goes only if it is
        // still this one.
        if (auto it = map.find(name); it != map.end() && it->second.get() == raw) map.erase(it);
    });
    sound->load(GameConst::MUSICT_URL + name + ".mp3", {5000, true});
    return sound;
}

void startTrack() {
    State& s = state();
    auto sound = musicSound(s.current);
    // Stopped before the pointer is overwritten, since nothing here could reach the old channel
    // afterwards.
    if (s.musicChannel) s.musicChannel->stop();
    s.musicChannel = sound->play(0, SoundTool::MUSIC_LOOPS, 1);
    // A fade leaves v at 0, while the new channel starts at volume 1.
    s.v = 1;
    // Without a channel the state stays idle, so the next name starts directly instead of waiting
    // for a fade.
    s.playing = s.musicChannel != nullptr;
}

void stopNow() {
    State& s = state();
    for (auto& [name, sound] : s.music)
        if (sound->loading() && sound->bytesLoaded() < sound->bytesTotal()) sound->close();
    if (s.musicChannel) s.musicChannel->stop();
    s.playing = false;
}

void playEffect(const std::shared_ptr<rt::Sound>& sound) {
    auto channel = sound->play(0, 0, 1);
    if (!channel) return;
    state().effectChannels.push_back(channel);
    rt::SoundChannel* raw = channel.get();
    channel->addEventListener(rt::Event::SOUND_COMPLETE, [raw](rt::Event&) {
        std::erase_if(state().effectChannels, [raw](auto& c) { return c.get() == raw; });
    });
}

}  // namespace

void SoundTool::playMusic(const std::string& name) {
    State& s = state();
    if (name == s.current) return;
    // Stored before the early returns, so a fade under way, or music switched on later, picks up
    // this name.
    s.current = name;
    if (s.fading) return;
    if (s.playing) {
        // An empty name also gets here: the track fades out and nothing follows it.
        stopMusic(true);
        return;
    }
    if (!s.playMusic || name.empty()) return;
    startTrack();
}

void SoundTool::stopMusic(bool fade) {
    State& s = state();
    if (!s.musicChannel) return;
    if (!fade) {
        stopNow();
        return;
    }
    s.fading = true;
    rt::Tween::to(fadeKey(), FADE_SECONDS,
                  {rt::TweenProperty::custom("v", 0, [] { return state().v; }, [](double x) { setV(x); })},
                  {.onComplete = [] {
                       // The name is read when the fade ends, not when it begins, so the last of
                       // several requests made meanwhile wins.
                       State& st = state();
                       st.fading = false;
                       stopNow();
                       if (st.playMusic && !st.current.empty()) startTrack();
                   }});
}

const std::string& SoundTool::currentMusicUrl() { return state().current; }

bool SoundTool::isPlayMusic() { return state().playMusic; }

void SoundTool::setPlayMusic(bool on) {
    State& s = state();
    s.playMusic = on;
    if (on) {
        if (!s.current.empty()) {
            // Switching on while a track already plays starts it again from the beginning.
            stopNow();
            startTrack();
        }
        rt::SoundMixer::setVolume(1);
    } else {
        stopNow();
        rt::SoundMixer::setVolume(0);
    }
}

bool SoundTool::isPlaySoundEffect() { return state().playEffects; }

void SoundTool::setPlaySoundEffect(bool on) {
    state().playEffects = on;
    if (!on) stopAllSoundEffect();
}

void SoundTool::playSoundEffect(const std::string& name) {
    State& s = state();
    if (!s.playEffects) return;
    if (auto it = s.effects.find(name); it != s.effects.end()) {
        playEffect(it->second);
        return;
    }
    auto sound = std::make_shared<rt::Sound>();
    rt::Sound* raw = sound.get();
    // Both outcomes of a load end here. Matching by pointer removes just this load, even if the
    // same name is being loaded twice.
    auto forget = [raw] { std::erase_if(state().effectLoads, [raw](auto& p) { return p.get() == raw; }); };
    sound->addEventListener(rt::Event::COMPLETE, [raw, name, forget](rt::Event&) {
        State& st = state();
        for (auto& p : st.effectLoads)
            if (p.get() == raw) {
                // The map takes its share before forget() drops the pending one, which may be the
                // last owner.
                st.effects[name] = p;
                playEffect(p);
            }
        forget();
    });
    sound->addEventListener(rt::ErrorEvent::IO_ERROR, [name, forget](rt::Event&) {
        rt::trace("没有找到音效----" + name);
        forget();
    });
    // Stored before load(), because the completion listener looks for the sound in this list.
    s.effectLoads.push_back(sound);
    sound->load(GameConst::SOUNDEFFECT_URL + name + ".mp3");
}

void SoundTool::stopAllSoundEffect() {
    // Moved to a local list first, so a listener that erases from effectChannels during stop()
    // cannot disturb the loop.
    auto channels = std::move(state().effectChannels);
    state().effectChannels.clear();
    for (auto& c : channels) c->stop();
}

double SoundTool::v() { return state().v; }

void SoundTool::setV(double volume) {
    State& s = state();
    s.v = volume;
    if (s.musicChannel) s.musicChannel->setVolume(volume);
}

void SoundTool::playEmptyMusic() {
    State& s = state();
    if (!s.empty) {
        s.empty = std::make_shared<rt::Sound>();
        s.empty->load(GameConst::MUSICT_URL + "empty.mp3", {5000, true});
    }
    s.emptyChannel = s.empty->play(0, 50000, 1);
}

bool SoundTool::playing() { return state().playing; }

bool SoundTool::fading() { return state().fading; }

void SoundTool::reset() {
    // Killed before the state is replaced, or the fade would go on to write into the fresh state
    // and could start a track.
    rt::Tween::killTweensOf(fadeKey());
    State& s = state();
    if (s.musicChannel) s.musicChannel->stop();
    for (auto& c : s.effectChannels) c->stop();
    if (s.emptyChannel) s.emptyChannel->stop();
    // Assigning keeps the address of the static object, so fadeKey() stays the same key.
    s = State{};
}
