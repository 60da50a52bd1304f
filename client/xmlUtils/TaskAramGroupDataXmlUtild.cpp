/*
 * Builds corps tasks and refreshes existing ones from the row of an id and quality, and looks up
 * upgrade prices. Creating and refreshing share lastRow() and applyRow(), so both choose the same
 * row and fill the same fields from it. Both tables and the type text sit in ConfigCache state,
 * while the discount is a static that the game reset clears.
 */
#include "xmlUtils/TaskAramGroupDataXmlUtild.h"

#include "GameLogic/ClassReset.h"
#include "rt/text/Utf8.h"
#include "tool/ClientTextSeam.h"
#include "tool/ConfigCache.h"
#include "tool/ConfigNotice.h"
#include "tool/StringTool.h"
#include "xmlUtils/CatalogueTable.h"
#include "xmlUtils/TaskRewards.h"

namespace {
constexpr std::string_view kTasks = "config/armygrouptaskdatacfg.txt";

constexpr int32_t CORPS_TASK = 5;
// A name of 7 characters stays whole; one of 8 is cut to 6 plus "...".
constexpr size_t LONGEST_NAME = 7;
constexpr size_t SHORT_NAME = 6;

struct CorpsTaskState {
    CatalogueTable tasks{kTasks};
    CatalogueTable prices{"config/taskupgradequalitycfg.txt"};
    // Kept apart from the text, so an empty text still counts as read.
    bool typeStrRead = false;
    std::string typeStr;
};

CorpsTaskState& state() { return ConfigCache::state<CorpsTaskState>(); }

// Where rows repeat an id and quality, the last one wins. The empty row returned on a miss tests
// as false.
TxtRow lastRow(int32_t id, int32_t quality) {
    const auto rows = state().tasks.all({{"id", id}, {"armayGroupQuality", quality}});
    if (rows.empty()) {
        ConfigNotice::missId(id, "的任务");
        return TxtRow();
    }
    return rows.back();
}

// Name, quality (which colours the name), amounts, order, shell and awards.
void applyRow(TaskVO& task, const TxtRow& row, int32_t quality) {
    task.name = row.text("name");
    task.setQuality(quality);
    TaskRewards::setAmounts(task, row);
    // An empty column keeps the order the task already has, which matters when refreshing an
    // existing task.
    if (!row.view("order").empty()) task.order = row.integer("order");
    task.shell = row.integer("shell");
    task.awards = TaskRewards::items(row, "rd", kTasks);
}

// Counts decoded characters rather than bytes, so a cut never splits a multi-byte character. The
// empty result means the name needs no shortening.
std::string shortColorName(const std::string& name, int32_t quality) {
    const std::u32string characters = rt::utf8::decode(name);
    if (characters.size() <= LONGEST_NAME) return {};
    return "<font color='#" + qualityColourText(quality) + "'>" + rt::utf8::encode(characters.substr(0, SHORT_NAME)) +
           "...</font>";
}
}  // namespace

TaskVOPtr TaskAramGroupDataXmlUtild::getTaskByIdAndQ(int32_t id, int32_t quality) {
    auto& s = state();
    if (!s.typeStrRead) {
        s.typeStrRead = true;
        s.typeStr = ClientText::get(454);
    }
    const TxtRow row = lastRow(id, quality);
    if (!row) return nullptr;
    auto task = std::make_shared<TaskVO>();
    task->id = id;
    applyRow(*task, row, quality);
    // Must follow applyRow(), which sets the name read here.
    task->subColorName = shortColorName(task->name, quality);
    task->type = CORPS_TASK;
    task->desc = StringTool::convertToHTML(row.view("desc"));
    task->typeStr = s.typeStr;
    auto target = std::make_shared<TaskTargetVO>();
    target->taskId = id;
    target->name = StringTool::convertToHTML(row.view("targetDesc"));
    target->maxCount = row.integer("targetCount");
    target->type = CORPS_TASK;
    task->targets.push_back(std::move(target));
    return task;
}

void TaskAramGroupDataXmlUtild::replaceTaskVoInfo(TaskVO& task, int32_t id, int32_t quality) {
    if (const TxtRow row = lastRow(id, quality)) applyRow(task, row, quality);
}

int32_t TaskAramGroupDataXmlUtild::getMoney(int32_t type, int32_t quality) {
    // The id column of this table holds the quality. The price is returned as the table gives it,
    // without `discount`.
    const TxtRow row = state().prices.first({{"type", type}, {"id", quality}});
    return row ? row.integer("moeny") : 0;
}

// The discount the server's activity list set.
GAME_CLASS_RESET(TaskAramGroupDataXmlUtild, Game) { TaskAramGroupDataXmlUtild::discount = 0; }
