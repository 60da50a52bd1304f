#pragma once
// One call made once after a delay on the runtime's one-shot timer; it
// cannot be cancelled. A null function does nothing.
#include <functional>
#include <utility>

#include "rt/core/Timers.h"

class DelayCallTool {
public:
    template <class F, class... Args>
    static void delayCall(double delayMs, F fn, Args... args) {
        if constexpr (std::is_constructible_v<bool, const F&>) {
            if (!static_cast<bool>(fn)) return;
        }
        rt::setTimeout([fn = std::move(fn), ... args = std::move(args)]() mutable { fn(args...); }, delayMs);
    }
};
