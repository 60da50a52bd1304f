/*
 * Creates a skill record from its table row. Callers get a record in either case, so a miss shows
 * in its content and in the trace, not as a null pointer.
 */
#include "xmlUtils/SkillXmlUtild.h"

#include "VO/CataloguesSeam.h"
#include "rt/core/Trace.h"
#include "tool/ConfigCache.h"
#include "tool/ConfigTool.h"
#include "xmlUtils/KeyedTable.h"

namespace {
struct SkillState {
    KeyedTable skills{"config/skill.txt"};
};
}  // namespace

SkillVOPtr SkillXmlUtild::createSkillById(uint32_t id) {
    auto vo = std::make_shared<SkillVO>();
    const TxtRow row = ConfigTool::getOneVO(ConfigCache::state<SkillState>().skills.table(), {{"id", id}});
    if (!row) {
        // The id is left unset, which tells this placeholder from a found skill.
        vo->name = "无";
        vo->desc = "无";
        // Id 0 gets the placeholder too, but without a trace line.
        if (id != 0) rt::trace("skill", id, "is not in config/skill.txt");
        return vo;
    }
    vo->id = id;
    vo->nameImg = row.uinteger("nameImg");
    vo->name = row.text("name");
    vo->attackEffect = row.uinteger("attackEffect");
    vo->flyEffect = row.uinteger("flyEffect");
    vo->hurtEffect = row.uinteger("hurtEffect");
    vo->desc = row.text("desc");
    return vo;
}

std::shared_ptr<SkillVO> Catalogues::createSkill(uint32_t id) { return SkillXmlUtild::createSkillById(id); }
