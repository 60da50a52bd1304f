/*
 * Collects calls by key and runs them on the next frame event. The map holds the newest function
 * of each key and the vector the order of the keys. One frame listener is attached when a call
 * arrives and none is attached yet, and removed once the order is empty. cancel() touches only the
 * map, so the walk passes over keys that no longer have a call.
 */
#include "tool/InvalidRenderTool.h"

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

#include "GameLogic/ClassReset.h"
#include "rt/core/EventDispatcher.h"
#include "rt/core/Trace.h"

namespace {

struct State {
    std::map<InvalidRenderTool::Key, std::function<void()>> calls;
    std::vector<InvalidRenderTool::Key> order;
    rt::EventDispatcher frames;
    rt::ListenerId hook = 0;
};

State& state() {
    static State s;
    return s;
}

void walk() {
    State& s = state();
    size_t i = 0;
    // An index and a fresh size() are used because a running call may append to the vector, which
    // can invalidate iterators.
    for (; i < s.order.size(); ++i) {
        if (int(i) == InvalidRenderTool::WALK_LIMIT) {
            rt::trace("InvalidRenderTool:", s.order.size() - i, "deferred calls wait for the next frame");
            break;
        }
        auto it = s.calls.find(s.order[i]);
        if (it == s.calls.end()) continue;
        // The function is moved out and its entry erased before it runs, so a call that registers
        // its own key again makes a new entry.
        auto call = std::move(it->second);
        s.calls.erase(it);
        if (call) call();
    }
    s.order.erase(s.order.begin(), s.order.begin() + std::ptrdiff_t(i));
    if (s.order.empty()) {
        s.frames.removeEventListener(s.hook);
        s.hook = 0;
    }
}

}  // namespace

void InvalidRenderTool::registerFunction(Key key, std::function<void()> call) {
    State& s = state();
    if (auto it = s.calls.find(key); it != s.calls.end()) {
        it->second = std::move(call);
        return;
    }
    s.calls.emplace(key, std::move(call));
    s.order.push_back(key);
    if (!s.hook) s.hook = s.frames.addEventListener(rt::Event::ENTER_FRAME, [](rt::Event&) { walk(); });
}

bool InvalidRenderTool::pending(Key key) { return state().calls.count(key) > 0; }

void InvalidRenderTool::cancel(Key key) { state().calls.erase(key); }

void InvalidRenderTool::reset() {
    State& s = state();
    s.calls.clear();
    s.order.clear();
    if (s.hook) s.frames.removeEventListener(s.hook);
    s.hook = 0;
}

// The calls waiting for the next frame.
GAME_CLASS_RESET(InvalidRenderTool, Game) { InvalidRenderTool::reset(); }
