/*
 * Splits a count of seconds into calendar-like units once, in Units, and lets the formatters pick
 * and join the parts they show. Numbers go through two() when padded or std::to_string when plain.
 * Unit words come from unitWord, which reads client text on first use and keeps the split words in
 * ConfigCache state. The formatters themselves hold nothing between calls.
 */
#include "tool/TimeTool.h"

#include <vector>

#include "tool/ClientTextSeam.h"
#include "tool/ConfigCache.h"
#include "tool/StringTool.h"

namespace {
// The flag is apart from the list so that a text without words still counts as read and is not
// fetched again.
struct UnitWords {
    bool loaded = false;
    std::vector<std::string> words;
};

struct Units {
    // 93784 seconds give days 1, totalHours 26, hours 2, minutes 3, totalMinutes 1563 and secs 4.
    explicit Units(int32_t seconds) {
        const int32_t s = seconds < 0 ? 0 : seconds;
        days = s / 86400;
        totalHours = s / 3600;
        hours = totalHours % 24;
        minutes = (s % 3600) / 60;
        totalMinutes = s / 60;
        secs = s % 60;
    }
    int32_t days, totalHours, hours, minutes, totalMinutes, secs;
};

// The cast cannot wrap, because Units clamps negative input to 0 first.
std::string two(int32_t value) { return StringTool::getTwoNum(static_cast<uint32_t>(value)); }

// Positions in the comma-separated word list; the order must match that text.
enum Word : size_t { kDay = 0, kHour = 1, kMinute = 2, kSecond = 3 };
}  // namespace

std::string TimeTool::unitWord(size_t position) {
    UnitWords& units = ConfigCache::state<UnitWords>();
    if (!units.loaded) {
        units.loaded = true;
        units.words = StringTool::split(ClientText::get(1010), ",");
    }
    return position < units.words.size() ? units.words[position] : std::string();
}

std::string TimeTool::getTimeStr(int32_t seconds, bool showSecond) {
    const Units u(seconds);
    std::string out = two(u.totalHours) + ":" + two(u.minutes);
    if (showSecond) out += ":" + two(u.secs);
    return out;
}

std::string TimeTool::getTimeStr1(int32_t seconds, bool showSecond) {
    const Units u(seconds);
    std::string out;
    if (u.days > 0) out += two(u.days) + unitWord(kDay);
    out += two(u.hours) + unitWord(kHour) + two(u.minutes) + unitWord(kMinute);
    if (showSecond) out += two(u.secs) + unitWord(kSecond);
    return out;
}

std::string TimeTool::getTimeStr2(int32_t seconds, bool showSecond) {
    const Units u(seconds);
    std::string out;
    if (u.days > 0) out += two(u.days) + unitWord(kDay);
    // A unit stays once a larger one is shown, even at zero: 86405 seconds still show 00 hours and
    // 00 minutes.
    if (u.days > 0 || u.hours > 0) out += two(u.hours) + unitWord(kHour);
    if (u.days > 0 || u.hours > 0 || u.minutes > 0) out += two(u.minutes) + unitWord(kMinute);
    if (showSecond) out += two(u.secs) + unitWord(kSecond);
    return out;
}

std::string TimeTool::getTimeStr3(int32_t seconds, bool showSecond) {
    const Units u(seconds);
    std::string out;
    if (u.totalHours > 0) out += two(u.totalHours) + ":";
    out += two(u.minutes);
    if (showSecond) out += ":" + two(u.secs);
    return out;
}

std::string TimeTool::getTimeStr4(int32_t seconds, bool showSecond) {
    const Units u(seconds);
    // The remainder is dropped, not rounded: 172799 seconds, one short of two days, show 1.
    if (u.days > 0) return std::to_string(u.days) + unitWord(kDay);
    std::string out = two(u.totalHours) + ":" + two(u.minutes);
    if (showSecond) out += ":" + two(u.secs);
    return out;
}

std::string TimeTool::getTimeStr7(int32_t seconds) {
    const Units u(seconds);
    // Minutes run past 59 here: 3661 seconds give 61:01.
    return two(u.totalMinutes) + ":" + two(u.secs);
}

std::string TimeTool::getTimeStr8(int32_t seconds, bool showSecond) {
    const Units u(seconds);
    std::string out;
    if (u.totalHours > 0) out += two(u.totalHours) + ":";
    // The colon belongs to the seconds after it. Without seconds, a duration under one minute
    // gives an empty text.
    if (u.totalHours > 0 || u.minutes > 0) out += two(u.minutes) + (showSecond ? ":" : "");
    if (showSecond) out += two(u.secs);
    return out;
}

std::string TimeTool::formatTime(int32_t seconds) {
    const Units u(seconds);
    // Tested from the largest unit down, so 3599 seconds give 59 with the minute word.
    if (u.days > 0) return std::to_string(u.days) + unitWord(kDay);
    if (u.totalHours > 0) return std::to_string(u.totalHours) + unitWord(kHour);
    if (u.totalMinutes > 0) return std::to_string(u.totalMinutes) + unitWord(kMinute);
    return std::to_string(u.secs) + unitWord(kSecond);
}
