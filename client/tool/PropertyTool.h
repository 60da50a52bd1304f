#pragma once

#include <cstdint>
#include <string>

// The display name of an intelligence book's property type.
class PropertyTool {
public:
    // Types 1 to 6: client texts 607 to 612; any other type: "".
    static std::string getPropertyStr(int32_t type);
};
