#pragma once

#include <cstdint>
#include <string>

// The effect of one fight action on one fighter. A miss carries only the
// fighter's key (and isHit false); a hit tells what changed by how much
// and in which display phase of the action it shows.
class FightEffectVO {
public:
    // Bits of effectType.
    static constexpr uint32_t HP = 1;
    static constexpr uint32_t ANGRY = 2;
    static constexpr uint32_t BLOCK = 4;
    static constexpr uint32_t UN_SKILL = 16;
    static constexpr uint32_t ZIPPO = 32;

    std::string index;            // key of the affected fighter
    bool isHit = false;           // false: a miss (only the miss mark shows)
    uint32_t effectType = 0;      // bit set of the constants above
    int32_t effectPoint = 0;      // change of hit points or anger; negative: a loss
    bool isLive = true;           // false: the fighter dies in this action
    int32_t displayTime = 0;      // display phase 1, 2 or 3 (0 for a miss)
    uint32_t attackEffectId = 0;  // never set

    // "index:" key "  isHit:" hit "  effectPoint:" point "  isLive:" alive,
    // for diagnostics.
    std::string toString() const {
        return "index:" + index + "  isHit:" + (isHit ? "true" : "false") +
               "  effectPoint:" + std::to_string(effectPoint) + "  isLive:" + (isLive ? "true" : "false");
    }
};
