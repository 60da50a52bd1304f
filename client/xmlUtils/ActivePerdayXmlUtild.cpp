/*
 * Turns rows of the daily activity table into entry objects. createActiveById finds a row by id
 * and passes it to read, which also serves callers that already hold a row.
 */
#include "xmlUtils/ActivePerdayXmlUtild.h"

#include "tool/StringTool.h"
#include "xmlUtils/ConfigCache.h"
#include "xmlUtils/KeyedTable.h"
#include "xmlUtils/RewardItems.h"

namespace {
constexpr std::string_view kTable = "config/activeperdaycfg.txt";

struct ActivePerdayState {
    KeyedTable entries{kTable};
};
}  // namespace

ActivePerdayVoPtr ActivePerdayXmlUtild::createActiveById(int32_t id) {
    // The key is unsigned, so a negative id wraps: -1 is looked up as 4294967295.
    const TxtRow row = ConfigCache::state<ActivePerdayState>().entries.find(static_cast<uint32_t>(id));
    return row ? read(row) : nullptr;
}

ActivePerdayVoPtr ActivePerdayXmlUtild::read(const TxtRow& row) {
    auto vo = std::make_shared<ActivePerdayVo>();
    vo->id = row.integer("id");
    vo->type = row.integer("pType");
    vo->time = StringTool::convertToHTML(row.view("time"));
    vo->name = StringTool::convertToHTML(row.view("name"));
    vo->pic = row.integer("pic");
    vo->star = row.integer("star");
    vo->condition = StringTool::convertToHTML(row.view("condition"));
    vo->desc = StringTool::convertToHTML(row.view("desc"));
    vo->parm = row.text("parm");
    vo->openIndex = row.integer("openIndex");
    // Entries are split at ":" first and their fields at ",", so "101,2:102,1" stands for 2 of
    // item 101 and 1 of item 102.
    vo->awards = RewardItems::parse(row.view("award"), {":", ","}, kTable);
    return vo;
}
