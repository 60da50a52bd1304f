/*
 * Finds the row of one technology at one level and copies it into a new TechnologyVO.
 */
#include "xmlUtils/EnergyTransformCfgUtild.h"

#include "tool/StringTool.h"
#include "xmlUtils/CatalogueTable.h"
#include "xmlUtils/ConfigCache.h"

namespace {
struct EnergyTransformState {
    CatalogueTable steps{"config/energytransform.txt"};
};
}  // namespace

TechnologyVOPtr EnergyTransformCfgUtild::createTechnologyVO(int32_t id, int32_t level) {
    // Both columns have to match; the id alone would pick the same row whatever the level.
    const TxtRow row = ConfigCache::state<EnergyTransformState>().steps.first({{"id", id}, {"level", level}});
    if (!row) return nullptr;
    auto step = std::make_shared<TechnologyVO>();
    step->level = row.uinteger("level");
    step->id = row.uinteger("id");
    step->name = row.text("name");
    step->desc = row.text("desc");
    step->maxProgress = row.uinteger("max");
    step->gateID = row.integer("gateID");
    step->isShow = row.integer("animation");
    // The pieces stay text here and are not turned into numbers.
    step->addPoint = StringTool::split(row.view("addPoint"), ",");
    return step;
}
