/*
 * Copies each row of the stage table into a new MessFightSenceVo, converting the displayed texts
 * to HTML on the way. The points, the function type and the opening days are handed on without
 * being interpreted, so deciding whether a stage is open is left to the caller.
 */
#include "xmlUtils/MessFightSenceXmlUtild.h"

#include "tool/StringTool.h"
#include "xmlUtils/ConfigCache.h"
#include "xmlUtils/KeyedTable.h"

namespace {
struct MessFightSenceState {
    KeyedTable stages{"config/messfightsencecfg.txt"};
};
}  // namespace

std::vector<MessFightSenceVoPtr> MessFightSenceXmlUtild::getAllMessFightSence() {
    std::vector<MessFightSenceVoPtr> stages;
    for (TxtRow row : ConfigCache::state<MessFightSenceState>().stages.table()) {
        auto vo = std::make_shared<MessFightSenceVo>();
        vo->id = row.integer("id");
        vo->name = StringTool::convertToHTML(row.view("name"));
        vo->pic = row.integer("pic");
        vo->unlockPoint = row.integer("unlockPoint");
        vo->openPoint = row.integer("openPoint");
        vo->nextPoint = row.integer("nextPoint");
        vo->funType = row.integer("funType");
        vo->funDesc = StringTool::convertToHTML(row.view("funDesc"));
        vo->funTip = StringTool::convertToHTML(row.view("funTip"));
        // Stays plain text, unlike its tip below, which is converted for display.
        vo->openDay = row.text("openDay");
        vo->openDayTip = StringTool::convertToHTML(row.view("openDayTip"));
        stages.push_back(std::move(vo));
    }
    return stages;
}
