/*
 * Finds a task's row by id and copies its columns into an object made anew on each call.
 */
#include "xmlUtils/ActiveTaskXmlUtild.h"

#include "xmlUtils/CatalogueTable.h"
#include "xmlUtils/ConfigCache.h"

namespace {
struct ActiveTaskState {
    CatalogueTable tasks{"config/activetaskcfg.txt"};
};
}  // namespace

ActiveTaskVoPtr ActiveTaskXmlUtild::getTaskById(int32_t id) {
    const TxtRow row = ConfigCache::state<ActiveTaskState>().tasks.first({{"id", id}});
    if (!row) return nullptr;
    auto task = std::make_shared<ActiveTaskVo>();
    task->id = row.integer("id");
    // Field and column names differ here: type comes from tType and awardActive from rActive, so a
    // change to the table's header has to be matched in these strings.
    task->type = row.integer("tType");
    task->bType = row.integer("bType");
    task->awardActive = row.integer("rActive");
    task->name = row.text("name");
    task->tip = row.text("tip");
    task->openIndex = row.integer("openIndex");
    return task;
}
