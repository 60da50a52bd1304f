#pragma once
// SoundTool's output on the runtime's sound module: the global volume,
// music streamed from the application's music folder, and effects loaded
// and played once.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "tool/SoundTool.h"

namespace rt {
class Sound;
class SoundChannel;
}  // namespace rt

class RuntimeSoundOutput : public SoundTool::Output {
public:
    void setGlobalVolume(double volume) override;
    void stopMusic(const std::string& name) override;
    void playMusic(const std::string& name) override;
    void playSoundEffect(const std::string& path) override;

private:
    // Music sounds by name, kept for the run; one music channel at a time.
    std::map<std::string, std::shared_ptr<rt::Sound>> music_;
    std::string playing_;
    std::shared_ptr<rt::SoundChannel> musicChannel_;
    // Effects by path, loaded once; channels kept while they play.
    std::map<std::string, std::shared_ptr<rt::Sound>> effects_;
    std::vector<std::shared_ptr<rt::SoundChannel>> effectChannels_;
};
