#pragma once
// When the talk bubbles with which boards give hints show and hide, by
// bubble id (a board's mediator name or a short word). Each id has at most
// one repeating show timer and remembers its latest pending hide; the
// functions run on the runtime's timers.
#include <functional>
#include <string>

struct BubbleDialogueTool {
    using Fn = std::function<void()>;

    // Clears the id first. With showDelay 0 the show function runs at once
    // and the hide function once, hideDelay ms later. Otherwise the show
    // function runs every showDelay ms (the first time showDelay ms from
    // now) and each run schedules the hide function hideDelay ms later.
    static void show(const std::string& id, double showDelay, Fn showFn, double hideDelay, Fn hideFn);

    // Stops the id's repeating show and its latest pending hide. The hide
    // function is not called: a board hides a bubble that shows itself.
    static void clear(const std::string& id);
    // Clears every id.
    static void clearAll();

    // Whether the id has a repeating show or a pending hide.
    static bool scheduled(const std::string& id);
};
