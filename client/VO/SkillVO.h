#pragma once

#include <cstdint>
#include <memory>
#include <string>

// A general's skill; id 0 means no skill.
class SkillVO {
public:
    uint32_t id = 0;
    uint32_t nameImg = 0;  // position (from 1) of the skill's name clip on the fight screen
    std::string name;
    uint32_t attackEffect = 0;
    uint32_t flyEffect = 0;
    uint32_t hurtEffect = 0;
    std::string desc;  // tooltip, used as written
};

using SkillVOPtr = std::shared_ptr<SkillVO>;
