/*
 * Builds a full task record from its table row: plain fields first, then reward amounts, targets
 * and award items. The row comes from the cached table, but each call makes a new task that
 * callers can fill with progress of their own.
 */
#include "xmlUtils/TaskDataXmlUtild.h"

#include "tool/ConfigCache.h"
#include "tool/ConfigNotice.h"
#include "tool/NumberText.h"
#include "tool/StringTool.h"
#include "xmlUtils/CatalogueTable.h"
#include "xmlUtils/TaskRewards.h"

namespace {
constexpr std::string_view kTable = "config/taskdatacfg.txt";

struct TaskDataState {
    CatalogueTable tasks{kTable};
};

// Reads six numbered column groups, tT1 to tT6 with their tD, tP and tS partners.
void addTargets(TaskVO& task, const TxtRow& row) {
    for (int n = 1; n <= 6; ++n) {
        const std::string suffix = std::to_string(n);
        const int32_t type = row.integer("tT" + suffix);
        // Unused slots are skipped without a gap: with slots 1 and 3 filled, slot 3 becomes the
        // second target.
        if (type <= 0) continue;
        auto target = std::make_shared<TaskTargetVO>();
        target->taskId = task.id;
        target->name = StringTool::convertToHTML(row.view("tD" + suffix));
        target->type = type;
        const auto progress = StringTool::split(row.view("tP" + suffix), ",");
        // The second part is the goal: "0,5" gives 5, while "5" alone gives 0.
        target->maxCount = progress.size() > 1 ? NumberText::toInt(progress[1]) : 0;
        const auto search = StringTool::split(row.view("tS" + suffix), ",");
        // "2,1001,3" sets search type 2, id 1001 and gate type 3; any other number of parts leaves
        // the search fields as constructed.
        if (search.size() == 2 || search.size() == 3) {
            target->searchType = NumberText::toInt(search[0]);
            target->searchId = NumberText::toInt(search[1]);
            if (search.size() == 3) target->searchGateType = NumberText::toInt(search[2]);
        }
        task.targets.push_back(std::move(target));
    }
}
}  // namespace

TaskVOPtr TaskDataXmlUtild::getTaskById(int32_t id) {
    const TxtRow row = ConfigCache::state<TaskDataState>().tasks.cached("id", id);
    if (!row) {
        ConfigNotice::missId(id, "的任务");
        return nullptr;
    }
    auto task = std::make_shared<TaskVO>();
    task->id = id;
    task->name = row.text("name");
    task->type = row.integer("fType");
    task->typeStr = row.text("sType");
    task->type2 = row.integer("type3");
    task->startNpc = row.integer("sNpc");
    task->endNpc = row.integer("eNpc");
    task->lastTask = row.integer("lTask");
    task->nGate = row.integer("nGate");
    task->nLevel = row.integer("nLv");
    task->nVocation = row.integer("nVct");
    task->desc = StringTool::convertToHTML(row.view("desc"));
    task->desc1 = StringTool::convertToHTML(row.view("desc1"));
    TaskRewards::setAmounts(*task, row);
    task->bossHeadID = row.integer("rBossHead");
    // Needs task->id set above, since each target copies it.
    addTargets(*task, row);
    task->awards = TaskRewards::items(row, "rd", kTable);
    return task;
}
