/*
 * Builds and searches a tree of shared category records. addFroceValue finds the parent with the
 * same recursive search that lookups use, so parents have to be added before their children: a
 * record once placed at the top level is not moved later. The open test reads the open string held
 * by TaskGuideProxy.
 */
#include "GameMvc/Proxy/forceValue/ForceValuePrxoy.h"

#include <string>

#include "GameMvc/ClassFactories.h"
#include "GameMvc/Proxy/guide/TaskGuideProxy.h"
#include "rt/core/Trace.h"
#include "tool/ByteValueTool.h"

void ForceValuePrxoy::addFroceValue(const ForceValueVOPtr& record) {
    if (!record) return;
    if (record->upperType > 0) {
        if (auto parent = getForceValueByType(record->upperType)) {
            parent->childs.push_back(record);
            return;
        }
        rt::trace("ForceValuePrxoy: the category " + std::to_string(record->type) + " names the parent " +
                  std::to_string(record->upperType) + ", which is not held; it is kept at the top level");
    }
    forceValueList.push_back(record);
}

ForceValueVOPtr ForceValuePrxoy::getForceValueByType(int32_t type) const {
    return getForceValueFormListByType(forceValueList, type);
}

ForceValueVOPtr ForceValuePrxoy::getForceValueFormListByType(const std::vector<ForceValueVOPtr>& list, int32_t type) {
    // This level is finished before any descent: for type 5 in a list of A (type 1, with a child
    // of type 5) and B (type 5), the result is B.
    for (const auto& record : list)
        if (record && record->type == type) return record;
    for (const auto& record : list)
        if (record && !record->childs.empty())
            if (auto found = getForceValueFormListByType(record->childs, type)) return found;
    return nullptr;
}

bool ForceValuePrxoy::systemOpen(ForceValueVO& record) {
    // Only a pass is kept. A closed category is tested again at each call and so notices a later
    // opening, while an open one stays open whatever the string becomes.
    if (!record.systemOpen) {
        auto guide = rt::find<TaskGuideProxy>();
        record.systemOpen =
            record.openIndex <= 0 || (guide && ByteValueTool::hasOpen(guide->openStr, uint32_t(record.openIndex)));
    }
    return record.systemOpen;
}

std::vector<ForceValueVOPtr> ForceValuePrxoy::getSystemOpenForceValueList() const {
    std::vector<ForceValueVOPtr> open;
    for (const auto& record : forceValueList)
        if (record && systemOpen(*record)) open.push_back(record);
    return open;
}

GAME_PROXY(ForceValuePrxoy)
