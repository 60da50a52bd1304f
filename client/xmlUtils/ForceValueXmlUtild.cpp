/*
 * Finds a combat power category by its type and copies the row into a new record.
 */
#include "xmlUtils/ForceValueXmlUtild.h"

#include "tool/ConfigTool.h"
#include "xmlUtils/ConfigCache.h"
#include "xmlUtils/ConfigNotice.h"
#include "xmlUtils/KeyedTable.h"

namespace {
struct ForceValueState {
    KeyedTable categories{"config/forcevaluecfg.txt"};
};
}  // namespace

ForceValueVOPtr ForceValueXmlUtild::createForceValueVoByType(int32_t type) {
    // The row is picked by the type column through ConfigTool, not by the find of KeyedTable.
    const TxtRow row =
        ConfigTool::getOneVO(ConfigCache::state<ForceValueState>().categories.table(), {{"type", type}});
    if (!row) {
        // The notice goes out here, so the caller only has to handle the null.
        ConfigNotice::missId(type, "的战斗力类型");
        return nullptr;
    }
    auto vo = std::make_shared<ForceValueVO>();
    vo->type = row.integer("type");
    vo->name = row.text("name");
    vo->openIndex = row.integer("openIndex");
    return vo;
}
