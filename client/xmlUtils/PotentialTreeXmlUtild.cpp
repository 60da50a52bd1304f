/*
 * Looks up one node by id and level together and copies its columns into a new record. List
 * columns are split on commas: the value list stays text, while the gains become numbers.
 */
#include "xmlUtils/PotentialTreeXmlUtild.h"

#include "tool/ConfigTool.h"
#include "tool/NumberText.h"
#include "tool/StringTool.h"
#include "xmlUtils/ConfigCache.h"
#include "xmlUtils/KeyedTable.h"

namespace {
struct PotentialState {
    KeyedTable nodes{"config/gentransform.txt"};
};
}  // namespace

PotentialTreeVoPtr PotentialTreeXmlUtild::getPotentialVO(int32_t id, int32_t level) {
    const TxtRow row = ConfigTool::getOneVO(ConfigCache::state<PotentialState>().nodes.table(),
                                            {{"id", id}, {"level", level}});
    // A miss sends no notice from here, so null is the caller's only sign.
    if (!row) return nullptr;
    auto vo = std::make_shared<PotentialTreeVo>();
    vo->id = row.integer("id");
    vo->name = row.text("name");
    vo->cost = row.integer("money");
    vo->maxValue = row.integer("maxValue");
    vo->valueList = StringTool::split(row.view("valueList"), ",");
    // "3,8": the least and the greatest gain, each the number its text starts with.
    const auto gains = StringTool::split(row.view("addValue"), ",");
    // Bounded by both lists: a lone "3" sets the first gain and leaves the rest as constructed.
    for (size_t i = 0; i < vo->addValue.size() && i < gains.size(); ++i) {
        vo->addValue[i] = NumberText::leadingInt(gains[i]);
    }
    vo->desc = row.text("desc");
    return vo;
}
