/*
 * Builds general records from template rows found by id. Both creators go through findTemplate and
 * then setLooks, so a simplified record agrees with a full one in the fields they share; the full
 * creator goes on to attributes, combat values, gifts and recruit needs. Every call makes a new
 * record, while the rows found so far stay in the shared table that dic() exposes.
 * Catalogues::createGeneral leads to the same full creator.
 */
#include "xmlUtils/GeneralXmlUtild.h"

#include "VO/CataloguesSeam.h"
#include "VO/GeneralVO.h"
#include "tool/ConfigCache.h"
#include "tool/ConfigNotice.h"
#include "tool/NumberText.h"
#include "tool/StringTool.h"
#include "xmlUtils/CombatValues.h"
#include "xmlUtils/KeyedTable.h"
#include "xmlUtils/TalentXmlUtild.h"
#include "xmlUtils/VocationXmlUtild.h"

namespace {
struct GeneralState {
    KeyedTable templates{"config/npccfg.txt", "config/npccfgindex.txt"};
};

// Reports the miss itself, so callers only test the row and return null without a second notice.
TxtRow findTemplate(uint32_t id) {
    const TxtRow row = ConfigCache::state<GeneralState>().templates.find(id);
    if (!row) ConfigNotice::missId(id, "的将领");
    return row;
}

// "1:100|30:101": pieces that do not split into exactly two parts are skipped.
std::vector<std::pair<int32_t, int32_t>> parseLevelSkin(std::string_view text) {
    // Pairs keep the order of the text and are not sorted by level. "1:100|7|30:101" gives {1,
    // 100} and {30, 101}; the lone "7" is dropped.
    std::vector<std::pair<int32_t, int32_t>> pairs;
    if (text.empty()) return pairs;
    for (const std::string& piece : StringTool::split(text, "|")) {
        const auto parts = StringTool::split(piece, ":");
        if (parts.size() != 2) continue;
        pairs.emplace_back(NumberText::toInt(parts[0]), NumberText::toInt(parts[1]));
    }
    return pairs;
}

void setLooks(GeneralVO& vo, uint32_t id, const TxtRow& row) {
    vo.id = static_cast<int32_t>(id);
    vo.xmlId = static_cast<int32_t>(id);
    vo.rImgB = row.uinteger("rImgB");
    vo.rImgS = row.uinteger("rImgS");
    vo.vocation = VocationXmlUtild::createVocationById(row.uinteger("type"));
    vo.setSkinId(row.integer("skinID"));
    vo.setQuality(row.uinteger("quality"));
    vo.textY = row.integer("textY");
    vo.levelSkin = parseLevelSkin(row.view("levelSkin"));
}

// Adds nothing when the column holds no id above 0 or the talent cannot be created. The list can
// therefore have fewer entries than gift columns: with gift1 at 0 and a valid gift2, the second
// gift stands at index 0, so a position does not identify its column.
void addGift(GeneralVO& vo, const TxtRow& row, std::string_view giftColumn, std::string_view needColumn) {
    const int32_t giftId = row.integer(giftColumn);
    if (giftId <= 0) return;
    auto talent = TalentXmlUtild::createSimpleTalentById(static_cast<uint32_t>(giftId));
    if (!talent) return;
    talent->needGift = row.uinteger(needColumn);
    vo.giftInfos.push_back(std::move(talent));
}
}  // namespace

// Returns the table's own map by reference, not a copy, so what a caller inserts or erases changes
// the rows held for everyone.
std::unordered_map<uint32_t, TxtRow>& GeneralXmlUtild::dic() {
    return ConfigCache::state<GeneralState>().templates.dic;
}

GeneralVOPtr GeneralXmlUtild::createGeneralById(uint32_t id) {
    const TxtRow row = findTemplate(id);
    if (!row) return nullptr;
    auto vo = std::make_shared<GeneralVO>();
    setLooks(*vo, id, row);
    vo->name = row.text("name");
    vo->bImg = row.uinteger("bImg");
    vo->sImg = row.uinteger("sImg");
    vo->aImg = row.uinteger("aImg");
    vo->sex = row.integer("sex");
    vo->lv = 1;
    vo->power = row.integer("power");
    vo->constitution = row.integer("constitution");
    vo->will = row.integer("will");
    vo->tenacity = row.integer("tenacity");
    vo->maxExp = row.uinteger("maxExp");
    vo->maxHP = row.integer("maxHP");
    // Needs maxHP to be set already; a new general starts at full health.
    vo->currentHP = vo->maxHP;
    readCombatValues(*vo, row);
    vo->skillName = row.text("skillName");
    vo->tipDesc = StringTool::convertToHTML(row.view("tipDesc"));
    addGift(*vo, row, "gift1", "qualifications1");
    addGift(*vo, row, "gift2", "qualifications2");
    // Needs stay as split texts, not numbers: "3:5,,7:2" gives {"3", "5"} and {"7", "2"}. The
    // empty check drops blank entries, so an empty column adds no need.
    for (const std::string& entry : StringTool::split(row.view("rNeed"), ",")) {
        if (!entry.empty()) vo->recruitNeeds.push_back(StringTool::split(entry, ":"));
    }
    return vo;
}

GeneralVOPtr GeneralXmlUtild::createGeneralSimplifyById(uint32_t id) {
    const TxtRow row = findTemplate(id);
    if (!row) return nullptr;
    auto vo = std::make_shared<GeneralVO>();
    setLooks(*vo, id, row);
    return vo;
}

std::shared_ptr<GeneralVO> Catalogues::createGeneral(uint32_t templateId) {
    return GeneralXmlUtild::createGeneralById(templateId);
}
