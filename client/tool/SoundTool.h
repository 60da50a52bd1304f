#pragma once
// The one place the client makes sound, on the runtime's sound module: one
// music track at a time, looping until it is changed, and effects played
// once each.
//
// Music ("assets/sound/music/" + name + ".mp3" in the application's own
// folder, GameConst::MUSICT_URL, never below the resource root) streams
// with a 5000 ms buffer and plays from its start 1000 times at volume 1.
// The music side is a small state machine over (playing, fading, current
// name):
//   idle     playMusic starts the track when music is on;
//   playing  playMusic with another name fades the music out over 5 s;
//            stopMusic(false) or switching music off stops it at once;
//   fading   playMusic only replaces the name that will start; when the
//            fade ends the music stops and, with music on, the current
//            name starts.
// playMusic with the current name does nothing, even while nothing plays.
// Every track's sound is made once per run; a track that cannot be read
// writes "没有找到音乐----" + name and is tried again the next time.
//
// Effects (GameConst::SOUNDEFFECT_URL + name + ".mp3") play only while the
// effect switch is on; each is loaded once and then played from memory
// ("没有找到音效----" + name when it cannot be read). The music switch also
// sets the global volume (0 or 1), which governs effects too. The switches
// come from the settings reply, the role-creation screen and the device's
// background handling.
#include <string>

class SoundTool {
public:
    static constexpr double FADE_SECONDS = 5;
    static constexpr int MUSIC_LOOPS = 1000;

    static void playMusic(const std::string& name);
    static void stopMusic(bool fade);
    static const std::string& currentMusicUrl();

    static bool isPlayMusic();
    static void setPlayMusic(bool on);
    static bool isPlaySoundEffect();
    static void setPlaySoundEffect(bool on);

    static void playSoundEffect(const std::string& name);
    static void stopAllSoundEffect();

    // The music channel's volume (the fade moves it).
    static double v();
    static void setV(double volume);

    // "empty.mp3" of the music folder, 50000 times, outside the music
    // channel.
    static void playEmptyMusic();

    // ---- state, for tests
    static bool playing();
    static bool fading();
    static void reset();  // back to the start state, everything stopped
};
