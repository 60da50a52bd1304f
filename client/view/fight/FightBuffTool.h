#pragma once
// Buff clips over fighters, the anger-full clip and the lighter effect,
// drawn into the container the fight screen hands over; clips are pooled
// for the whole run and never destroyed.
//
// A buff clip is the class "buff" + buff id of the library "skillEffect":
// made when the library has loaded and its pool is empty (none while it
// loads, none for a class it lacks), else taken from the pool; it carries
// its BuffVO in the shown list until it is taken away (back to its pool,
// on frame 1, stopped). The anger-full clip is buff 6, shown while a
// fighter's anger is at its maximum, just below the fighter, from a random
// frame.
//
// The lighter effect of a hit with the lighter bit is the class
// "zippoeffect" + lighter id of the library "fight/zippo/" + id (loader
// "zippoeffect" + id): its first use starts the library loading and shows
// nothing; once loaded it plays its timeline once on the fighter, mirrored
// on side "R", and goes back to its pool by itself. Lighter clips are not
// in the buff list: removeAllBuffMC leaves them running.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "VO/BuffVO.h"
#include "rt/display/MovieClip.h"

namespace rt {
class DisplayObjectContainer;
}
class Fighter;

class FightBuffTool {
public:
    static constexpr uint32_t ANGRY_BUFF_ID = 6;
    static constexpr const char* LIBRARY = "skillEffect";

    static void setComponent(const std::shared_ptr<rt::DisplayObjectContainer>& container);

    // A buff clip on top of the container (the caller places it), or null.
    static std::shared_ptr<rt::MovieClip> createBuffMC(const BuffVO& buff);
    // After an anger change: the anger-full clip shows while currentAngry
    // is at least maxAngry (once per fighter), else goes.
    static void setAngryBuff(const Fighter& fighter);
    static void removeAngryBuff(const std::string& fighterKey);
    // The first shown clip of that buff id and fighter.
    static void removeBuffByVO(const BuffVO& buff);
    static void removeBuffByFighter(const std::string& fighterKey);
    static void removeAllBuffMC();

    // The lighter effect of the fighter's zippoID on it.
    static void createZippoMC(const Fighter& fighter);
    // Preload after a lighter upgrade.
    static void loadZippoMC(int32_t zippoId);

    // ---- state, for tests
    struct ShownBuff {
        std::shared_ptr<rt::MovieClip> clip;
        BuffVO buff;
    };
    static const std::vector<ShownBuff>& shown();
    static size_t pooled(const std::string& className);
    static size_t zipposPlaying();
    // Forgets the container, the pools and the shown clips (tests).
    static void reset();
};
