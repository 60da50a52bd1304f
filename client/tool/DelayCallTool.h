#pragma once
// One call made once after a delay on the runtime's one-shot timer; it
// cannot be cancelled. A null function does nothing.
#include <functional>
#include <type_traits>
#include <utility>

#include "rt/core/Timers.h"

class DelayCallTool {
    template <class F>
    struct Nullable : std::is_pointer<F> {};
    template <class R, class... A>
    struct Nullable<std::function<R(A...)>> : std::true_type {};

public:
    template <class F, class... Args>
    static void delayCall(double delayMs, F fn, Args... args) {
        if constexpr (Nullable<F>::value) {
            if (!fn) return;
        }
        rt::setTimeout([fn = std::move(fn), ... args = std::move(args)]() mutable { fn(args...); }, delayMs);
    }
};
