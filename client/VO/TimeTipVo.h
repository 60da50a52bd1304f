#pragma once

#include <cstdint>
#include <string>

// What the countdown tip would show for a registered area: the text, then
// the seconds left, counting down by `delay` every `delay` seconds.
class TimeTipVo {
public:
    std::string desc;
    int32_t currentTime = 0;  // seconds left
    int32_t delay = 1;        // seconds between two counts
    bool showSecond = true;
    int32_t lastTime = 0;  // not read
    // The tip's own bookkeeping.
    int32_t timerId = 0;
    int64_t stopTime = 0;
};
