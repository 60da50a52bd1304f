#pragma once
// Bodies of the main screen's notifications that several layers send:
// "SELF_OPEN_LV" (a tutorial step opens one feature locally) and
// "START_PROGRESS" (a timed action runs the HUD's progress bar). The names
// declare these types (EventConst.tsv); only this header defines them.
#include <cstdint>
#include <functional>

// "SELF_OPEN_LV": the open index to set, and what to call once the HUD has
// followed it (at once, or when the unlock presentation is confirmed).
struct SelfOpenLvBody {
    int32_t openIndex = 0;
    std::function<void()> fun;  // may be empty
};

// "START_PROGRESS": the duration in milliseconds and the call at its end.
struct ProgressBody {
    uint32_t time = 0;
    std::function<void()> endFun;  // may be empty
};
