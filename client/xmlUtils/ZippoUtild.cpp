/*
 * Answers questions about zippo levels and fire sources from two keyed tables that share one
 * ConfigCache state. Level records and names go through findLevel, which posts the miss notice,
 * while the fight effect is looked up directly. A level record also draws on the item table for
 * its item, and both source methods build their records with buildSource.
 */
#include "xmlUtils/ZippoUtild.h"

#include "VO/CataloguesSeam.h"
#include "tool/ConfigCache.h"
#include "tool/ConfigNotice.h"
#include "tool/NumberText.h"
#include "tool/StringTool.h"
#include "xmlUtils/CombatValues.h"
#include "xmlUtils/ItemXmlUtil.h"
#include "xmlUtils/KeyedTable.h"

namespace {
struct ZippoState {
    KeyedTable levels{"config/zippo.txt"};
    KeyedTable sources{"config/zipposource.txt"};
};

ZippoState& state() { return ConfigCache::state<ZippoState>(); }

TxtRow findLevel(int32_t id) {
    // The cast wraps a negative id, so -1 is looked up as 4294967295; the notice below still gets
    // the id as it was passed.
    const TxtRow row = state().levels.find(static_cast<uint32_t>(id));
    if (!row) ConfigNotice::missId(id, "的火机");
    return row;
}

// "3,0": the skill ids; a first element "0" means none.
std::vector<uint32_t> parseSkills(std::string_view column) {
    std::vector<uint32_t> skills;
    const auto parts = StringTool::split(column, ",");
    // Only the first element is tested, and as text: "0,5" gives no skills, while "3,0" gives 3
    // and 0. The test relies on split returning at least one element.
    if (parts[0] == "0") return skills;
    for (const std::string& part : parts) skills.push_back(NumberText::toUint(part));
    return skills;
}

// "item id,stack": the item-table item with maxStack = the stack.
ItemVoPtr parseItem(std::string_view column) {
    const auto parts = StringTool::split(column, ",");
    ItemVoPtr item = ItemXmlUtil::createItemById(NumberText::toInt(parts[0]), 1);
    // "100,20" gives item 100 with maxStack 20, and "100" alone gives maxStack 0. The 20 is not
    // the item's count, which is created as 1. A null item is passed on, so users of the zippo
    // record must test its item.
    if (item) item->maxStack = parts.size() > 1 ? NumberText::toInt(parts[1]) : 0;
    return item;
}

ZippoSourceVOPtr buildSource(const TxtRow& row) {
    auto vo = std::make_shared<ZippoSourceVO>();
    vo->id = row.integer("id");
    vo->name = row.text("name");
    vo->lv = row.uinteger("lv");
    vo->costType = row.uinteger("costType");
    vo->costValue = row.uinteger("costValue");
    vo->desc = StringTool::convertToHTML(row.view("desc"));
    vo->descValue = row.text("descValue");
    return vo;
}
}  // namespace

ZippoVOPtr ZippoUtild::getZippoByID(int32_t id) {
    const TxtRow row = findLevel(id);
    if (!row) return nullptr;
    auto vo = std::make_shared<ZippoVO>();
    vo->id = row.integer("id");
    vo->name = row.text("name");
    readCombatValues(*vo, row);
    // Assigned after the shared combat values, so the hp column decides the final value.
    vo->hp = row.integer("hp");
    vo->img = row.integer("img");
    vo->quality = row.uinteger("quality");
    vo->totalPoint = row.integer("totalPoint");
    vo->blockTime = row.integer("blockTime");
    vo->lvUpDesc = row.text("lvUpDesc");
    vo->maxLuckNum = row.uinteger("maxLuckNum");
    vo->tipArr = StringTool::split(row.view("tip"), ";");
    vo->skillArr = parseSkills(row.view("skill"));
    vo->item = parseItem(row.view("item"));
    return vo;
}

// This counts rows, so it equals the highest level only while the ids run from 1 without gaps.
size_t ZippoUtild::getAllZippoLength() { return state().levels.table().size(); }

std::string ZippoUtild::getNameById(int32_t id) {
    const TxtRow row = findLevel(id);
    return row ? row.text("name") : std::string();
}

int32_t ZippoUtild::getZippoFightEffectID(int32_t id) {
    // Bypasses findLevel on purpose of silence: a missing level gives 0 and posts no notice.
    const TxtRow row = state().levels.find(static_cast<uint32_t>(id));
    return row ? row.integer("fightEffectID") : 0;
}

ZippoSourceVOPtr ZippoUtild::getZippoSourceByID(int32_t id) {
    const TxtRow row = state().sources.find(static_cast<uint32_t>(id));
    if (!row) {
        ConfigNotice::missId(id, "的火源");
        return nullptr;
    }
    return buildSource(row);
}

std::vector<ZippoSourceVOPtr> ZippoUtild::getAllZippoSource() {
    std::vector<ZippoSourceVOPtr> sources;
    // Walks the rows themselves instead of looking up ids, so rows sharing an id would each give a
    // record.
    for (TxtRow row : state().sources.table()) sources.push_back(buildSource(row));
    return sources;
}

std::string Catalogues::zippoName(int32_t id) { return ZippoUtild::getNameById(id); }
