#include "tool/SoundTool.h"

#include "GameLogic/ClassReset.h"
#include "GameLogic/GameConst/GameConst.h"

namespace {

struct State {
    std::shared_ptr<SoundTool::Output> output = std::make_shared<SoundTool::RecordingOutput>();
    bool playMusic = true;
    bool playSoundEffect = false;
    std::string currentMusic;
};

State& state() {
    static State s;
    return s;
}

}  // namespace

void SoundTool::setOutput(std::shared_ptr<Output> out) {
    state().output = out ? std::move(out) : std::make_shared<RecordingOutput>();
}

SoundTool::Output& SoundTool::output() { return *state().output; }

bool SoundTool::isPlayMusic() { return state().playMusic; }

void SoundTool::setPlayMusic(bool on) {
    State& s = state();
    s.playMusic = on;
    if (on) {
        s.output->setGlobalVolume(1);
        if (!s.currentMusic.empty()) {
            s.output->stopMusic(s.currentMusic);
            s.output->playMusic(s.currentMusic);
        }
    } else {
        if (!s.currentMusic.empty()) s.output->stopMusic(s.currentMusic);
        s.output->setGlobalVolume(0);
    }
}

const std::string& SoundTool::currentMusic() { return state().currentMusic; }

void SoundTool::setCurrentMusic(std::string name) { state().currentMusic = std::move(name); }

bool SoundTool::isPlaySoundEffect() { return state().playSoundEffect; }

void SoundTool::setPlaySoundEffect(bool on) { state().playSoundEffect = on; }

void SoundTool::playSoundEffect(const std::string& name) {
    if (!state().playSoundEffect) return;
    state().output->playSoundEffect(GameConst::SOUNDEFFECT_URL + name + ".mp3");
}

void SoundTool::reset() { state() = State{}; }

// The switches and the current music belong to the game; the output is the
// program's (the executable installs it once).
GAME_CLASS_RESET(SoundTool, Game) {
    State& s = state();
    auto output = std::move(s.output);
    s = State{};
    s.output = std::move(output);
}

GAME_CLASS_RESET(SoundToolOutput, Program) { state().output = std::make_shared<SoundTool::RecordingOutput>(); }
