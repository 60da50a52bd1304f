#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "VO/grenade/GrenadeVO.h"

// The grenade level tables: powder "config/grenadecfg.txt" and shell
// "config/grenadeshellcfg.txt". Levels run from 1 to the row count.
class GrenadeXmlUtild {
public:
    // The first powder (shell) row whose lv is the level, or null with the
    // miss notice.
    static GrenadeVOPtr createPowderByIndex(uint32_t level);
    static GrenadeShellVOPtr createShellByIndex(uint32_t level);

    // The explosion picture and sound of a grenade level, from the shell row
    // at position level - 1 (the position, not the lv column). Outside the
    // table: the miss notice and 1, or "grenade1".
    static uint32_t getGrenadeImg(uint32_t level);
    static std::string getGrenadeSound(uint32_t level);

    // The row counts: the highest powder and shell levels.
    static size_t getPowderLength();
    static size_t getShellLength();
};
