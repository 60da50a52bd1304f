/*
 * Builds a new list of activity cards on each call, one per table row in file order, with the
 * awards parsed from a single column.
 */
#include "xmlUtils/CharacterActiveXmlUtild.h"

#include "tool/StringTool.h"
#include "xmlUtils/ConfigCache.h"
#include "xmlUtils/KeyedTable.h"
#include "xmlUtils/RewardItems.h"

namespace {
constexpr std::string_view kTable = "config/characteractivecfg.txt";

struct CharacterActiveState {
    KeyedTable cards{kTable};
};
}  // namespace

std::vector<CharacterActiveVOPtr> CharacterActiveXmlUtild::getAllCharacterActive() {
    std::vector<CharacterActiveVOPtr> cards;
    for (TxtRow row : ConfigCache::state<CharacterActiveState>().cards.table()) {
        auto vo = std::make_shared<CharacterActiveVO>();
        vo->day = row.integer("day");
        vo->name = row.text("name");
        vo->type = row.integer("atype");
        vo->pic = row.integer("pic");
        // The desc and tip columns are converted to HTML, while name is copied as plain text.
        vo->desc = StringTool::convertToHTML(row.view("desc"));
        vo->tip = StringTool::convertToHTML(row.view("tip"));
        // A card can hold several awards: entries are separated by ":" and their fields by ",", so
        // "101,2:102,1" holds two.
        vo->awards = RewardItems::parse(row.view("award"), {":", ","}, kTable);
        cards.push_back(std::move(vo));
    }
    return cards;
}
