#pragma once

#include <cstdint>
#include <unordered_map>

#include "VO/GeneralVOPtr.h"
#include "tool/TxtDataToArray.h"

// The general template table "config/npccfg.txt" (with its index file).
class GeneralXmlUtild {
public:
    // A full record from the template row, or null (with the miss notice).
    static GeneralVOPtr createGeneralById(uint32_t id);
    // The looks only: id, xmlId, rImgB, rImgS, vocation, skinId, quality,
    // textY and levelSkin; null (with the miss notice) when missing.
    static GeneralVOPtr createGeneralSimplifyById(uint32_t id);
    // The template rows found so far, by id (misses are not kept).
    static std::unordered_map<uint32_t, TxtRow>& dic();
};
