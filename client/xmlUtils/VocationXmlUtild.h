#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "VO/VocationVO.h"
#include "tool/TxtDataToArray.h"

namespace pugi {
class xml_document;
}

// Vocations: "config/vocationcfg.txt" and the stat tooltips of
// "config/generaltip.xml".
class VocationXmlUtild {
public:
    // A new record of that vocation, or null (with the miss notice).
    static VocationVOPtr createVocationById(uint32_t id);
    // The vocation's name, or nothing (with the miss notice).
    static std::optional<std::string> getProfessionById(uint32_t id);
    // The parsed tooltip file; null when it cannot be read.
    static const pugi::xml_document* GeneralTipXml();
    // The rows found so far, by id (misses are not kept).
    static std::unordered_map<uint32_t, TxtRow>& dic();
};
