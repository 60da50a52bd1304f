#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Bit flags on unsigned 32-bit words and the feature-open test on the open
// string (one "0" or "1" per open index).
class ByteValueTool {
public:
    static constexpr uint32_t SOUND_MUSIC = 1;
    static constexpr uint32_t SOUND_EFFECT = 2;

    static constexpr uint32_t addByteValue(uint32_t baseValue, uint32_t addedValue) { return baseValue | addedValue; }
    static constexpr uint32_t removeByteValue(uint32_t baseValue, uint32_t removedValue) {
        return baseValue & ~removedValue;
    }
    // True when every bit of numValue is set (true for 0).
    static constexpr bool haveByteValue(uint32_t baseValue, uint32_t numValue) {
        return (baseValue & numValue) == numValue;
    }

    // False at or beyond the end of the string; otherwise whether the
    // character at the index is "1".
    static bool hasOpen(std::string_view openStr, uint32_t openIndex) {
        return openIndex < openStr.size() && openStr[openIndex] == '1';
    }

    // The open string with that index open, padded with "0" up to it when it
    // lies beyond the end. Never closes an index. An index at or above
    // MAX_OPEN_INDEX (a negative number passed as unsigned, a broken table)
    // leaves the string unchanged, with a diagnostic line.
    static constexpr uint32_t MAX_OPEN_INDEX = 65536;
    static std::string setOpenState(std::string_view openStr, uint32_t openIndex);
};
