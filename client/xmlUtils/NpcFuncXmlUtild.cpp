/*
 * Builds a new menu function record from the table row of one id. The table is held in ConfigCache
 * state, and each call makes its own FuncVO, so a null result must be checked before use.
 */
#include "xmlUtils/NpcFuncXmlUtild.h"

#include "tool/StringTool.h"
#include "xmlUtils/CatalogueTable.h"
#include "xmlUtils/ConfigCache.h"
#include "xmlUtils/ConfigNotice.h"

namespace {
struct NpcFuncState {
    CatalogueTable funcs{"config/npcfunccfg.txt"};
};
}  // namespace

FuncVOPtr NpcFuncXmlUtild::createFuncById(int32_t id) {
    if (id <= 0) return nullptr;
    const TxtRow row = ConfigCache::state<NpcFuncState>().funcs.first({{"id", id}});
    if (!row) {
        ConfigNotice::missId(id, "的功能");
        return nullptr;
    }
    auto func = std::make_shared<FuncVO>();
    func->id = id;
    func->setLabel(StringTool::convertToHTML(row.view("name")));
    func->type = row.integer("type");
    func->openIndex = row.integer("openIndex");
    // Arguments stay texts: "3,5" gives "3" and "5".
    func->args = StringTool::split(row.view("args"), ",");
    return func;
}
