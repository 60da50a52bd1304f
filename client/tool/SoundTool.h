#pragma once
// The music switch and the sound-effect player. Sound itself goes through an
// output that the sound module installs; until then a recording stand-in
// keeps the global volume and what was asked of the music.
#include <memory>
#include <string>
#include <vector>

class SoundTool {
public:
    // What the switch drives.
    class Output {
    public:
        virtual ~Output() = default;
        // 0 silences music and sound effects alike, 1 restores them.
        virtual void setGlobalVolume(double volume) = 0;
        virtual void stopMusic(const std::string& name) = 0;
        virtual void playMusic(const std::string& name) = 0;  // from its start
        virtual void playSoundEffect(const std::string& path) = 0;
    };
    // Records every request; the default output.
    class RecordingOutput : public Output {
    public:
        void setGlobalVolume(double v) override { volume = v; }
        void stopMusic(const std::string& name) override { log.push_back("stop " + name); }
        void playMusic(const std::string& name) override { log.push_back("play " + name); }
        void playSoundEffect(const std::string& path) override { log.push_back("effect " + path); }
        double volume = 1;
        std::vector<std::string> log;
    };

    static void setOutput(std::shared_ptr<Output> out);  // null: a fresh recording output
    static Output& output();

    // The music switch, true at start. Setting it true sets the global volume
    // to 1 and plays the current music again from its start; setting it
    // false stops the music and sets the global volume to 0.
    static bool isPlayMusic();
    static void setPlayMusic(bool on);

    // The name of the music that plays (empty: none).
    static const std::string& currentMusic();
    static void setCurrentMusic(std::string name);

    // Sound effects, off until switched on.
    static bool isPlaySoundEffect();
    static void setPlaySoundEffect(bool on);
    // Plays GameConst::SOUNDEFFECT_URL + name + ".mp3" once while effects are on.
    static void playSoundEffect(const std::string& name);

    // Back to the start state with a fresh recording output (tests).
    static void reset();
};
