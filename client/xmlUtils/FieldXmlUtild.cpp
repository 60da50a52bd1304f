/*
 * Reads the gate table into FieldVO records, or answers single columns of a gate without building
 * one. Records are filled by build, while the name, area and page getters share gateRow, which
 * also sends the miss notice. Hero gates lie in the same table as normal ones, so the area and
 * page lists pass through normalGates, and createFieldByFatherID leads from a normal gate to its
 * hero version.
 */
#include "xmlUtils/FieldXmlUtild.h"

#include "tool/ConfigCache.h"
#include "tool/ConfigNotice.h"
#include "tool/StringTool.h"
#include "xmlUtils/CatalogueTable.h"
#include "xmlUtils/ConfigEntries.h"
#include "xmlUtils/RewardItems.h"

namespace {
constexpr std::string_view kTable = "config/mapgatecfg.txt";

constexpr int32_t HERO_GATE = 5;

struct FieldState {
    CatalogueTable gates{kTable};
};

CatalogueTable& gates() { return ConfigCache::state<FieldState>().gates; }

// The row of a gate id (remembered once found), or no row after the notice.
TxtRow gateRow(uint32_t id) {
    const TxtRow row = gates().cached("id", id);
    if (!row) ConfigNotice::missId(id, "的野外");
    return row;
}

// Does no lookup and sends no notice: the caller has to pass a row that exists.
FieldVOPtr build(const TxtRow& row) {
    auto vo = std::make_shared<FieldVO>();
    vo->id = row.uinteger("id");
    vo->name = row.text("name");
    vo->img = row.uinteger("bgImg");
    vo->fatherNote = row.text("fatherNote");
    vo->area = row.integer("area");
    vo->page = row.integer("page");
    vo->diffcult = row.integer("diffcult");
    vo->posX = row.integer("posX");
    vo->posY = row.integer("posY");
    vo->lv = row.text("lv");
    vo->miniMapBg = row.text("miniMapBg");
    vo->autoFightCount = row.integer("autoFightCount");
    vo->monsterNum1 = row.uinteger("monsterNum1");
    vo->monsterNum2 = row.uinteger("monsterNum2");
    // The field and its column have different names here, as also for img (bgImg), musicUrl
    // (sound), picID (uiPic) and hasHero (isMain).
    vo->doubleAwardGold = row.integer("drugID");
    // Only the exact text "1" counts, whereas hasHero below compares the parsed number.
    vo->isLive = row.view("isLive") == "1";
    vo->itemDesc = StringTool::convertToHTML(row.view("itemDesc"));
    vo->teamDesc = row.text("teamDesc");
    vo->joinTimeDesc = row.text("joinTimeDesc");
    vo->musicUrl = row.text("sound");
    vo->picID = row.integer("uiPic");
    vo->pokerID = row.integer("pokerID");
    vo->pokerDesc = row.text("pokerDesc");
    vo->hasHero = row.integer("isMain") == 1;
    vo->item = RewardItems::parse(row.view("item"), {",", ":"}, kTable);
    // Splitting an empty column would give the NPC id 0, so the list is left as the new record has
    // it.
    if (!row.view("npc").empty()) vo->npcId = ConfigEntries::wholeNumbers(row.view("npc"), ",");
    return vo;
}

std::vector<FieldVOPtr> normalGates(const std::vector<TxtRow>& rows) {
    std::vector<FieldVOPtr> list;
    for (const TxtRow& row : rows) {
        if (row.integer("diffcult") != HERO_GATE) list.push_back(build(row));
    }
    return list;
}
}  // namespace

FieldVOPtr FieldXmlUtild::createFieldById(uint32_t id) {
    const TxtRow row = gates().first({{"id", id}});
    if (!row) {
        ConfigNotice::missId(id, "的野外");
        return nullptr;
    }
    return build(row);
}

FieldVOPtr FieldXmlUtild::createFieldByFatherID(uint32_t id) {
    // The argument is the id of the normal gate; the record that build returns carries the id of
    // the hero row.
    const TxtRow row = gates().cached("fatherNote", id);
    if (!row) {
        ConfigNotice::missId(id, "的野外");
        return nullptr;
    }
    return build(row);
}

std::vector<FieldVOPtr> FieldXmlUtild::createPage(int32_t area, int32_t page) {
    return normalGates(gates().all({{"area", area}, {"page", page}}));
}

std::vector<FieldVOPtr> FieldXmlUtild::createAreaById(int32_t area) {
    return normalGates(gates().all({{"area", area}}));
}

std::string FieldXmlUtild::getNoteNameById(uint32_t id) {
    const TxtRow row = gateRow(id);
    return row ? row.text("name") : std::string();
}

int32_t FieldXmlUtild::getNoteAreaById(uint32_t id) {
    const TxtRow row = gateRow(id);
    return row ? row.integer("area") : 0;
}

int32_t FieldXmlUtild::getNotePageById(uint32_t id) {
    const TxtRow row = gateRow(id);
    return row ? row.integer("page") : 0;
}

std::optional<std::pair<int32_t, int32_t>> FieldXmlUtild::getAreaAndPageById(uint32_t id) {
    // gateRow is not used because it would send the notice. The empty optional also tells a
    // missing gate from one whose area and page are 0.
    const TxtRow row = gates().cached("id", id);
    if (!row) return std::nullopt;
    return std::make_pair(row.integer("area"), row.integer("page"));
}
