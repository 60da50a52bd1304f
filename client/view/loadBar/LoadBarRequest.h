#pragma once
// The record form of the body of "LOADBAR_VISIBLE" (the other form is a
// plain bool). Every field is optional.
#include <cstdint>
#include <optional>
#include <string>

struct LoadBarRequest {
    std::optional<bool> visible;      // absent hides
    std::optional<double> pro;        // total progress of the start-up bar, 0 to 1; 0 leaves it alone
    std::optional<std::string> desc;  // the text; empty or absent: client text 7000 + descID
    std::optional<uint32_t> descID;
    // False for a load no tap asked for (an effect a server push starts):
    // the mask dims the stage but lets presses through, so that a tap meant
    // for a button is not lost to it. A load that takes presses keeps the
    // mask taking them until the bar hides.
    bool takesPresses = true;
};
