#pragma once

#include <cstdint>
#include <vector>

#include "VO/FightAttackEffectVO.h"

// The attack effects of fighter animations: "config/fightactioneffect.txt"
// for fighters on foot (by skin id) and "config/fightmountactioneffect.txt"
// for mounted fighters (by vocationID, weaponID = the mount weapon level, and
// mountID). Column action: entries "name,x,y,frame" separated by ";".
class FightActionEffectXmlUtild {
public:
    // The effects of the skin; empty for an empty action, and empty after the
    // miss notice when the skin has no row.
    static std::vector<FightAttackEffectVOPtr> createFightAttackEffect(uint32_t skinID);
    // The effects of the mount at that weapon level, x scaled by 0.9 and y by
    // 0.8 (cut toward zero); empty after the miss notice when there is no row.
    static std::vector<FightAttackEffectVOPtr> createMountAttackEffect(uint32_t vocationID, uint32_t mountID,
                                                                       uint32_t weaponLevel);
    // The level-0 effects followed by those of the weapon level (looked up
    // first); weapon level 0 gives the level-0 effects once.
    static std::vector<FightAttackEffectVOPtr> createMountFightAttackEffect(uint32_t vocationID,
                                                                            uint32_t mountID,
                                                                            uint32_t weaponLevel);
};
