/*
 * Keeps one pair of timers per bubble id in a table and runs the boards' show and hide functions
 * from them. Showing replaces the id's entry, and each run of the show function sets the hide
 * timer in that same entry. Erasing an entry is what cancels its timers.
 */
#include "tool/BubbleDialogueTool.h"

#include <unordered_map>

#include "GameLogic/ClassReset.h"
#include "rt/core/Timers.h"

namespace {

struct Schedule {
    rt::TimerScope repeat;
    rt::TimerScope hide;
};

std::unordered_map<std::string, Schedule>& table() {
    static std::unordered_map<std::string, Schedule> t;
    return t;
}

void scheduleHide(const std::string& id, double hideDelay, const BubbleDialogueTool::Fn& hideFn) {
    table()[id].hide.after(hideDelay, [hideFn] {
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
    // With showDelay 3000 and hideDelay 1000 the bubble shows at 3000 ms, hides at 4000 and shows
    // again at 6000.
    table()[id].repeat.every(showDelay, [id, showFn, hideDelay, hideFn] {
        if (showFn) showFn();
        scheduleHide(id, hideDelay, hideFn);
    });
}

void BubbleDialogueTool::clear(const std::string& id) { table().erase(id); }  // its timers stop with it

void BubbleDialogueTool::clearAll() { table().clear(); }

bool BubbleDialogueTool::scheduled(const std::string& id) {
    auto it = table().find(id);
    if (it == table().end()) return false;
    // An entry stays in the table after its hide has run, so the timers themselves are asked.
    return it->second.repeat.running() || it->second.hide.running();
}

// The bubbles' timers, whose functions belong to the game's boards.
GAME_CLASS_RESET(BubbleDialogueTool, Game) { BubbleDialogueTool::clearAll(); }
