/*
 * Caches sounds by name or path and plays them on channels: new music replaces the old, while
 * effects may overlap. A cache entry does not mean the sound is loaded. Music is played right
 * after its streaming load begins, whereas an effect's first play waits for its COMPLETE event.
 * Listeners capture this object, so it must outlive the sounds' pending loads.
 */
#include "tool/RuntimeSoundOutput.h"

#include "GameLogic/GameConst/GameConst.h"
#include "rt/core/Trace.h"
#include "rt/sound/Sound.h"

void RuntimeSoundOutput::setGlobalVolume(double volume) { rt::SoundMixer::setVolume(volume); }

void RuntimeSoundOutput::stopMusic(const std::string& name) {
    // A stop for a track that is no longer the current one is ignored, so a late request for the
    // old music does not silence the new.
    if (name != playing_ || !musicChannel_) return;
    musicChannel_->stop();
    musicChannel_.reset();
    playing_.clear();
}

void RuntimeSoundOutput::playMusic(const std::string& name) {
    if (name.empty()) return;
    auto& sound = music_[name];
    if (!sound) {
        sound = std::make_shared<rt::Sound>();
        rt::SoundLoaderContext ctx;
        ctx.bufferTime = 5000;
        ctx.stream = true;
        std::weak_ptr<rt::Sound> weak = sound;
        sound->addEventListener(rt::ErrorEvent::IO_ERROR, [this, name](rt::Event& e) {
            auto* err = e.as<rt::ErrorEvent>();
            rt::trace("sound: music", name, "cannot be loaded:", err ? err->text : std::string());
            music_.erase(name);  // tried again the next time it is asked for
        });
        sound->load(GameConst::MUSICT_URL + name + ".mp3", ctx);
    }
    // Stopped even when the same name is asked for again, so a repeated request starts the track
    // over.
    if (musicChannel_) musicChannel_->stop();
    musicChannel_ = sound->play(0, 1000, 1);
    playing_ = name;
}

void RuntimeSoundOutput::playSoundEffect(const std::string& path) {
    // Finished channels are dropped here, at the next effect request; no timer or listener does
    // it.
    std::erase_if(effectChannels_, [](auto& c) { return !c || !c->playing(); });
    auto& sound = effects_[path];
    if (sound && sound->isLoaded()) {
        if (auto c = sound->play()) effectChannels_.push_back(c);
        return;
    }
    // Several requests during one load therefore give a single play.
    if (sound) return;  // still loading: it plays when it arrives
    sound = std::make_shared<rt::Sound>();
    // The listener is stored in the sound itself, so capturing the shared pointer would form a
    // cycle and keep the sound alive for good.
    rt::Sound* raw = sound.get();
    sound->addEventListener(rt::Event::COMPLETE, [this, raw](rt::Event&) {
        if (auto c = raw->play()) effectChannels_.push_back(c);
    });
    sound->addEventListener(rt::ErrorEvent::IO_ERROR, [path](rt::Event&) {
        rt::trace("sound: effect cannot be loaded:", path);
    });
    sound->load(path);
}
