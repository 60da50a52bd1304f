/*
 * Reads the whole battlefield table into a list of new objects, built again on each call. The rows
 * form a chain through previousId and nextId, which are copied as plain ids and not resolved to
 * objects.
 */
#include "xmlUtils/BattleXmlUtild.h"

#include "tool/StringTool.h"
#include "xmlUtils/CatalogueTable.h"
#include "xmlUtils/ConfigCache.h"

namespace {
struct BattleState {
    CatalogueTable battles{"config/battlecfg.txt"};
};
}  // namespace

std::vector<BattlefieldItemInfoVoPtr> BattleXmlUtild::getBattleInfos() {
    std::vector<BattlefieldItemInfoVoPtr> list;
    for (TxtRow row : ConfigCache::state<BattleState>().battles.rows()) {
        auto battle = std::make_shared<BattlefieldItemInfoVo>();
        battle->id = row.integer("id");
        // The name, pName and tipDesc columns pass through convertToHTML, while img and tImg are
        // copied as they stand.
        battle->name = StringTool::convertToHTML(row.view("name"));
        battle->pLevel = row.integer("pLevel");
        battle->pName = StringTool::convertToHTML(row.view("pName"));
        battle->img = row.text("img");
        battle->tImg = row.text("tImg");
        battle->tipDesc = StringTool::convertToHTML(row.view("tipDesc"));
        battle->previousId = row.integer("previousId");
        battle->nextId = row.integer("nextId");
        // Read as a number, unlike tipDesc, which is text.
        battle->desc = row.integer("desc");
        list.push_back(std::move(battle));
    }
    return list;
}
