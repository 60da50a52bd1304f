/*
 * Applies the activity degree replies to ActiveAwardProxy and then brings the tab and the badge up
 * to date. Each handler reads its packet in full first, gives up if the proxy is missing, changes
 * the proxy, and ends in refresh(), whose flags say which parts changed. The init reply rebuilds
 * tasks and tiers, while the others adjust what is already there. The views are refreshed last so
 * that they run against the new state.
 */
#include "GameMvc/Command/wonderfulActivity/net/ActiveDegreeCommands.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "GameLogic/GameConst/EventConst/Activities.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/wonderfulActivity/ActiveAwardMediator.h"
#include "GameMvc/Proxy/wonderfulActivity/ActiveAwardProxy.h"
#include "xmlUtils/ActiveTaskXmlUtild.h"

namespace {

// The field order matters: the max count reply builds one as {id, maxCount, 0}.
struct TaskCount {
    int32_t id = 0, maxCount = 0, curCount = 0;
};

// The current count is a short on the wire, the other two are ints; a different width or order
// would misread all that follows.
TaskCount readTask(RecvPacket& packet) {
    TaskCount t;
    t.id = packet.readInt();
    t.maxCount = packet.readInt();
    t.curCount = packet.readShort();
    return t;
}

// After the state changed: the tab as far as it is built, then the badge.
void refresh(bool tiers, bool tasks, bool badge) {
    if (auto tab = rt::find<ActiveAwardMediator>()) {
        // Set even when the tab is not on the screen, where the list is not rebuilt below.
        if (tasks) tab->needUpdata = true;
        if (tiers && tab->hasComponent()) {
            tab->setActive();
            tab->updataAwardList();
        }
        if (tasks && tab->isStage()) tab->updataTaskList();
    }
    if (badge) rt::Facade::getInstance().send(EventConst::WONDERFUL_ACTIVITY_AWARD_EFFECT_UPDATA);
}

// A task made from the table with its counts (the max count first), or null.
ActiveTaskVoPtr makeTask(const TaskCount& t) {
    auto task = ActiveTaskXmlUtild::getTaskById(t.id);
    if (!task) return nullptr;
    task->maxCount = t.maxCount;
    task->setCurCount(t.curCount);
    return task;
}

}  // namespace

void R_ActiveDegreInitCmd::read(RecvPacket& packet) {
    const int32_t total = packet.readInt();
    const int32_t reached = packet.readInt();
    const int16_t n = packet.readShort();
    std::vector<TaskCount> tasks;
    for (int16_t i = 0; i < n; ++i) tasks.push_back(readTask(packet));
    const int16_t m = packet.readShort();
    std::vector<int32_t> claimed;
    for (int16_t i = 0; i < m; ++i) claimed.push_back(packet.readShort());
    auto proxy = rt::find<ActiveAwardProxy>();
    if (!proxy) return;
    proxy->totalActive = total;
    proxy->activeTasks1.clear();
    proxy->activeTasks2.clear();
    for (const auto& t : tasks) proxy->addTask(makeTask(t));
    proxy->initAward();
    // The states are set after initAward() has reloaded the tiers. With reached 3 and claimed ids
    // 1 and 2, tiers 1 and 2 become CLAIMED, 3 CLAIMABLE and 4 UNREACHED.
    for (const auto& tier : proxy->activeAwards) {
        if (tier->id <= reached) {
            const bool taken = std::find(claimed.begin(), claimed.end(), tier->id) != claimed.end();
            tier->state = taken ? ActiveAwardVo::CLAIMED : ActiveAwardVo::CLAIMABLE;
        } else {
            tier->state = ActiveAwardVo::UNREACHED;
        }
    }
    refresh(true, true, true);
}

void R_ActiveDegreeAddedCmd::read(RecvPacket& packet) {
    const int32_t total = packet.readInt();
    const int32_t reached = packet.readInt();
    const TaskCount t = readTask(packet);
    auto proxy = rt::find<ActiveAwardProxy>();
    if (!proxy) return;
    proxy->totalActive = total;
    // A task that is not in the proxy is passed over here, but the degree and the tiers are still
    // updated.
    if (auto task = proxy->getActiveTaskById(t.id)) {
        task->maxCount = t.maxCount;
        task->setCurCount(t.curCount);
    }
    // Only unreached tiers move, so a claimed tier at or below the reached id is not offered
    // again. When reached goes from 2 to 4, tiers 3 and 4 become claimable and 1 and 2 keep their
    // state.
    for (const auto& tier : proxy->activeAwards)
        if (tier->id <= reached && tier->state == ActiveAwardVo::UNREACHED) tier->state = ActiveAwardVo::CLAIMABLE;
    refresh(true, true, true);
}

void R_ActiveDegreeRewardCmd::read(RecvPacket& packet) {
    const int32_t id = packet.readInt();
    const int32_t state = packet.readInt();
    auto proxy = rt::find<ActiveAwardProxy>();
    if (!proxy) return;
    if (auto tier = proxy->getAwardById(id)) tier->state = state;
    refresh(true, false, true);
}

void R_ActiveDegreeMaxAimnumCmd::read(RecvPacket& packet) {
    const int32_t n = packet.readInt();
    std::vector<std::pair<int32_t, int32_t>> counts;
    for (int32_t i = 0; i < n; ++i) {
        const int32_t id = packet.readInt();
        const int32_t maxCount = packet.readInt();
        counts.emplace_back(id, maxCount);
    }
    auto proxy = rt::find<ActiveAwardProxy>();
    if (!proxy) return;
    for (const auto& [id, maxCount] : counts) {
        // Only the max count is written for a known task; setCurCount() is not called, so its
        // progress is left alone.
        if (auto task = proxy->getActiveTaskById(id)) task->maxCount = maxCount;
        else proxy->addTask(makeTask({id, maxCount, 0}));
    }
    refresh(false, true, false);
}

GAME_COMMAND(R_ActiveDegreInitCmd)
GAME_COMMAND(R_ActiveDegreeAddedCmd)
GAME_COMMAND(S_ActiveDegreeRewardCmd)
GAME_COMMAND(R_ActiveDegreeRewardCmd)
GAME_COMMAND(R_ActiveDegreeMaxAimnumCmd)
