#pragma once
// Calls deferred to the next frame, each made once however often it was
// asked for: a call registered again under the same key before the frame
// keeps its place and takes the newest function (with its arguments). On
// the frame the pending calls run in the order of their first registration;
// calls registered while they run are appended and run in the same walk
// (at most WALK_LIMIT calls a frame: the rest waits for the next frame,
// with a diagnostic line, so a call that keeps asking for itself cannot
// hold the frame).
#include <functional>

class InvalidRenderTool {
public:
    using Key = const void*;
    static constexpr int WALK_LIMIT = 1000;

    static void registerFunction(Key key, std::function<void()> call);
    static bool pending(Key key);
    // Drops the pending call of `key` (an owner that goes away first).
    static void cancel(Key key);
    static void reset();  // tests: nothing pending
};
