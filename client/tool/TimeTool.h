#pragma once

#include <cstdint>
#include <string>

// Durations in whole seconds written as clock texts or with the unit words
// of client text 1010 (day, hour, minute, second, and an hour word used
// after a day count). Negative durations count as 0.
class TimeTool {
public:
    // hh:mm[:ss] with total hours (may exceed 99).
    static std::string getTimeStr(int32_t seconds, bool showSecond = true);
    // [dd‹d›]hh‹h›mm‹m›[ss‹s›], hours of the day.
    static std::string getTimeStr1(int32_t seconds, bool showSecond = true);
    // Like getTimeStr1 with leading zero units left out; seconds always (when shown).
    static std::string getTimeStr2(int32_t seconds, bool showSecond = true);
    // [hh:]mm:ss, the hours only when there are any.
    static std::string getTimeStr3(int32_t seconds, bool showSecond = true);
    // d‹d› from one day on, else hh:mm:ss.
    static std::string getTimeStr4(int32_t seconds, bool showSecond = true);
    // mm:ss with total minutes.
    static std::string getTimeStr7(int32_t seconds);
    // [hh:][mm:]ss, leading zero units left out.
    static std::string getTimeStr8(int32_t seconds, bool showSecond = true);
    // The largest non-zero unit as a plain number with its word; 0 gives 0‹s›.
    static std::string formatTime(int32_t seconds);

    // Unit word 0 (day) to 4 (hour after days); "" when the text lacks it.
    static std::string unitWord(size_t position);
};
