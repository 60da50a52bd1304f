/*
 * Writes the reward row of a loop task onto a task the caller already has. The record is changed
 * in place, so other holders of the pointer see the new amounts too.
 */
#include "xmlUtils/TaskDataLoopXmlUtild.h"

#include "tool/ConfigCache.h"
#include "tool/ConfigNotice.h"
#include "xmlUtils/CatalogueTable.h"
#include "xmlUtils/TaskRewards.h"

namespace {
constexpr std::string_view kTable = "config/looptaskdatacfg.txt";

struct TaskLoopState {
    CatalogueTable rewards{kTable};
};
}  // namespace

TaskVOPtr TaskDataLoopXmlUtild::getLoopTaskAwardById(int32_t id, TaskVOPtr task) {
    const TxtRow row = ConfigCache::state<TaskLoopState>().rewards.cached("id", id);
    if (!row) {
        ConfigNotice::missId(id, "的环任务奖励");
        return task;
    }
    // Tested after the lookup, so a missing row is reported even when there is no task.
    if (!task) return task;
    task->rExp = row.integer("rExp");
    task->rJunpiao = row.integer("rJunpiao");
    task->rLiquan = row.integer("rLiquan");
    task->rJintiao = row.integer("rJintiao");
    task->rJuntuanMoney = row.integer("rJuntuanMoney");
    task->rCapacity = row.integer("rCapacity");
    task->rExploit = row.integer("rExploit");
    task->rGift = row.integer("rGift");
    task->rPersonalFortune = row.integer("personalFortune");
    task->dcGold = row.integer("dcGold");
    // Assigned, not appended, so calling again does not pile up awards.
    task->awards = TaskRewards::items(row, "reward", kTable);
    return task;
}
