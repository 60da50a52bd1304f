#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "VO/TalentVO.h"
#include "tool/TxtDataToArray.h"

// Talents: "config/talentcfg.txt".
class TalentXmlUtild {
public:
    // id, name, desc and img of the row, or null (with the miss notice).
    static TalentVOPtr createSimpleTalentById(uint32_t id);
    // Every talent of a vocation, in file order, with needGift and vocation.
    static std::vector<TalentVOPtr> createAreaByVocationID(uint32_t vocation);
    static std::unordered_map<uint32_t, TxtRow>& dic();
};
