#include "tool/BubbleDialogueTool.h"

#include <unordered_map>

#include "GameLogic/ClassReset.h"
#include "rt/core/Runtime.h"

namespace {

struct Schedule {
    rt::Runtime::TimerId repeat = 0;
    rt::Runtime::TimerId hide = 0;
};

std::unordered_map<std::string, Schedule>& table() {
    static std::unordered_map<std::string, Schedule> t;
    return t;
}

void scheduleHide(const std::string& id, double hideDelay, const BubbleDialogueTool::Fn& hideFn) {
    table()[id].hide = rt::Runtime::get().schedule(hideDelay, [hideFn] {
        if (hideFn) hideFn();
    });
}

}  // namespace

void BubbleDialogueTool::show(const std::string& id, double showDelay, Fn showFn, double hideDelay, Fn hideFn) {
    clear(id);
    if (showDelay <= 0) {
        if (showFn) showFn();
        scheduleHide(id, hideDelay, hideFn);
        return;
    }
    table()[id].repeat = rt::Runtime::get().schedule(
        showDelay,
        [id, showFn, hideDelay, hideFn] {
            if (showFn) showFn();
            scheduleHide(id, hideDelay, hideFn);
        },
        showDelay);
}

void BubbleDialogueTool::clear(const std::string& id) {
    auto it = table().find(id);
    if (it == table().end()) return;
    rt::Runtime::get().cancel(it->second.repeat);
    rt::Runtime::get().cancel(it->second.hide);
    table().erase(it);
}

void BubbleDialogueTool::clearAll() {
    for (const auto& [id, schedule] : table()) {
        rt::Runtime::get().cancel(schedule.repeat);
        rt::Runtime::get().cancel(schedule.hide);
    }
    table().clear();
}

bool BubbleDialogueTool::scheduled(const std::string& id) {
    auto it = table().find(id);
    if (it == table().end()) return false;
    return rt::Runtime::get().scheduled(it->second.repeat) || rt::Runtime::get().scheduled(it->second.hide);
}

// The bubbles' timers, whose functions belong to the game's boards.
GAME_CLASS_RESET(BubbleDialogueTool, Game) { BubbleDialogueTool::clearAll(); }
