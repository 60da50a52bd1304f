#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "VO/BuffVO.h"
#include "VO/fight/FightEffectVO.h"

// The skill is declared only: the fight's many files do not rebuild when
// the skill record changes.
class SkillVO;
using SkillVOPtr = std::shared_ptr<SkillVO>;

// A talent trigger shown during a fight action: `type` names the talent's
// clip on the fight screen.
struct FightTalentVO {
    std::string index;  // key of the fighter
    int32_t type = 0;
    int32_t displayTime = 0;  // display phase
};

// One action of a fight script, in playing order: who acts, with which
// skill or grenade, against whom, and what it does in each of its three
// display phases (1 with the attack, 2 when it lands, 3 at the round's end).
class FightAttackVO {
public:
    std::string index;      // key of the acting fighter
    SkillVOPtr skill;       // null: a plain attack or a grenade throw
    int32_t grenadeID = 0;  // above 0 with no skill: the actor throws that grenade
    bool isFightBack = false;
    bool isBomb = false;      // the hit shakes the screen and uses the bomb digits
    std::string skillTarget;  // key of the main target
    std::vector<FightEffectVO> attackEffectArr;
    std::vector<FightEffectVO> hitEffectArr;  // misses included, in wire order
    std::vector<FightEffectVO> roundOverEffectArr;
    std::vector<BuffVO> buffArr;
    uint32_t step = 0;  // the number the step counter shows
    std::vector<FightTalentVO> talentArr;
};
