#pragma once

#include <cstdint>

#include "VO/SkillVO.h"

// Skills: "config/skill.txt".
class SkillXmlUtild {
public:
    // Never null: a missing id gives a record named "无" with id 0.
    static SkillVOPtr createSkillById(uint32_t id);
};
