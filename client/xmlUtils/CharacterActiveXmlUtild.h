#pragma once

#include <vector>

#include "VO/wonderfulActivity/CharacterActiveVO.h"

// The cards of the weekly event carousel "config/characteractivecfg.txt".
class CharacterActiveXmlUtild {
public:
    // One card per row, in file order; awards from the column `award`
    // (entries "id,count" separated by ":").
    static std::vector<CharacterActiveVOPtr> getAllCharacterActive();
};
