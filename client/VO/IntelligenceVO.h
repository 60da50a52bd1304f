#pragma once

#include <cstdint>
#include <memory>
#include <string>

// One intelligence book of a general: catalogue fields and the values of
// the general record on the wire.
class IntelligenceVO {
public:
    int32_t id = 0;
    int32_t pType = 0;  // property type 1 to 6
    std::string name;
    int32_t cost = 0;
    int32_t currentExp = 0;  // wire
    int32_t maxExp = 0;      // wire
    int32_t stepUp = 0;      // wire
    std::string tip;         // converted
    bool isActive = false;   // wire
    int32_t openLevel = 0;   // wire
};

using IntelligenceVOPtr = std::shared_ptr<IntelligenceVO>;
