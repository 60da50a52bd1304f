/*
 * Builds talent records from one cached table, either a single talent by id or all talents of a
 * vocation. Only the lookup by id sends a miss notice.
 */
#include "xmlUtils/TalentXmlUtild.h"

#include "tool/ConfigCache.h"
#include "tool/ConfigNotice.h"
#include "tool/ConfigTool.h"
#include "tool/StringTool.h"
#include "xmlUtils/KeyedTable.h"
#include "xmlUtils/VocationXmlUtild.h"

namespace {
struct TalentState {
    KeyedTable talents{"config/talentcfg.txt"};
};
}  // namespace

// Returns a reference to the map in the cached state, not a copy, so changes made through it last
// beyond the call.
std::unordered_map<uint32_t, TxtRow>& TalentXmlUtild::dic() { return ConfigCache::state<TalentState>().talents.dic; }

TalentVOPtr TalentXmlUtild::createSimpleTalentById(uint32_t id) {
    const TxtRow row = ConfigCache::state<TalentState>().talents.find(id);
    if (!row) {
        ConfigNotice::missId(id, "的天赋");
        return nullptr;
    }
    // needGift and vocation are not filled here; use createAreaByVocationID() where they matter.
    auto vo = std::make_shared<TalentVO>();
    vo->id = id;
    vo->name = row.text("name");
    vo->desc = StringTool::convertToHTML(row.view("desc"));
    vo->img = row.text("img");
    return vo;
}

std::vector<TalentVOPtr> TalentXmlUtild::createAreaByVocationID(uint32_t vocation) {
    TalentState& s = ConfigCache::state<TalentState>();
    std::vector<TalentVOPtr> area;
    // A vocation without rows gives an empty list and no notice.
    for (TxtRow row : ConfigTool::getAllVO(s.talents.table(), {{"vocation", vocation}})) {
        auto vo = std::make_shared<TalentVO>();
        vo->id = row.uinteger("id");
        vo->name = row.text("name");
        vo->desc = StringTool::convertToHTML(row.view("desc"));
        vo->img = row.text("img");
        vo->needGift = row.uinteger("cost");
        // The vocation record is requested separately for each talent.
        vo->vocation = VocationXmlUtild::createVocationById(row.uinteger("vocation"));
        area.push_back(std::move(vo));
    }
    return area;
}
