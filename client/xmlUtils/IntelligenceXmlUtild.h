#pragma once

#include <cstdint>

#include "VO/IntelligenceVO.h"

// Intelligence books: "config/intelligence.txt".
class IntelligenceXmlUtild {
public:
    // The book's catalogue fields, or null (no notice).
    static IntelligenceVOPtr getIntelligenceById(int32_t id);
};
