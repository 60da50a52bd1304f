#pragma once
// The boundary between the loop and the work it runs for the program
// (timers, pollers, clip frames, frame listeners, render hooks, input): a
// failure of one piece of work is written as one diagnostic line and goes no
// further, so the loop goes on with the next piece.
#include <exception>

#include "rt/core/Trace.h"

namespace rt {

// Runs fn. An exception it throws becomes the line "runtime: <what>
// failed: <message>". Returns whether fn ended normally.
template <class F>
bool contained(const char* what, F&& fn) {
    try {
        fn();
        return true;
    } catch (const std::exception& e) {
        trace("runtime:", what, "failed:", e.what());
    } catch (...) {
        trace("runtime:", what, "failed");
    }
    return false;
}

}  // namespace rt
