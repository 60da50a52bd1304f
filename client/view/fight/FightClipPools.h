#pragma once
// The editor clips of the fight screen, pooled by class name for the whole
// fight screen: the hurt flashes and barrage clips of the library
// "skillEffect" and the grenades of "bombEffect".
//
// Taking a clip gives the first pooled clip of its class, else a new one
// (touch input off, waiting on frame 1 until its user plays it) once its
// library has finished loading; while the library loads, or for a class
// it lacks, there is none. An effect clip is
// put on top of the container when taken (with show false it is left off
// until the caller puts it up); a grenade is put on top, shown and set to
// frame 1, where it waits in flight.
//
// When a clip announces its end with "stop" it goes back by itself: an
// effect clip is stopped, taken off the container and pooled; a grenade
// goes back to frame 1, is hidden and pooled, and stays on the container.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "rt/display/MovieClip.h"

class FightClipPools : public std::enable_shared_from_this<FightClipPools> {
public:
    static constexpr const char* SKILL_LIBRARY = "skillEffect";
    static constexpr const char* BOMB_LIBRARY = "bombEffect";
    static constexpr const char* STOP = "stop";

    void setContainer(const std::shared_ptr<rt::DisplayObjectContainer>& container) { container_ = container; }

    // getSkillMC: an effect clip of "skillEffect".
    std::shared_ptr<rt::MovieClip> getSkillMC(const std::string& className, bool show = true);
    // clearSkillMC: stopped, off the container, pooled.
    void clearSkillMC(const std::string& className, const std::shared_ptr<rt::MovieClip>& clip);
    // getBombMC: a grenade of "bombEffect".
    std::shared_ptr<rt::MovieClip> getBombMC(const std::string& className);
    // On frame 1, hidden, pooled; it stays on the container.
    void clearBombMC(const std::string& className, const std::shared_ptr<rt::MovieClip>& clip);

    size_t pooled(const std::string& className) const;

private:
    std::shared_ptr<rt::MovieClip> take(const char* library, const std::string& className, bool bomb);
    // Pools the clip unless it is there already.
    void giveBack(const std::string& className, const std::shared_ptr<rt::MovieClip>& clip);

    std::weak_ptr<rt::DisplayObjectContainer> container_;
    std::map<std::string, std::vector<std::shared_ptr<rt::MovieClip>>> pools_;
};
