/*
 * Reads cut-scene lines and captions from an XML script kept in the ConfigCache state. Both
 * readers go through forItems, which picks the items by id, and differ in whether they stop at the
 * first match.
 */
#include "xmlUtils/CGXmlUtil.h"

#include "tool/NumberText.h"
#include "tool/StringTool.h"
#include "xmlUtils/ConfigCache.h"
#include "xmlUtils/ScriptDocument.h"

namespace {
using XmlValues::attr;

struct CgState {
    ScriptDocument script{"config/cgcfg.xml"};
};

// Calls visit for the items with that id in document order until it returns false; items with
// another id are passed over without a call.
template <class Visit>
void forItems(uint32_t id, Visit&& visit) {
    for (pugi::xml_node item : ConfigCache::state<CgState>().script.root().children("item")) {
        if (XmlValues::numberIs(attr(item, "id"), id) && !visit(item)) return;
    }
}
}  // namespace

std::vector<TalkVOPtr> CGXmlUtil::getCgTalkByID(uint32_t id) {
    std::vector<TalkVOPtr> lines;
    forItems(id, [&](pugi::xml_node item) {
        for (pugi::xml_node step : item.children("step")) {
            auto line = std::make_shared<TalkVO>();
            line->talk = StringTool::convertToHTML(attr(step, "talk"));
            line->align = attr(step, "align");
            line->name = attr(step, "roleName");
            line->roleImg = NumberText::toInt(attr(step, "roleImg"));
            line->xScale = NumberText::toInt(attr(step, "xScale"));
            lines.push_back(std::move(line));
        }
        // Going on joins the steps of items that share an id: two such items with 3 and 2 steps
        // give 5 lines.
        return true;
    });
    return lines;
}

std::optional<std::string> CGXmlUtil::getCgDescByID(uint32_t id) {
    std::optional<std::string> caption;
    forItems(id, [&](pugi::xml_node item) {
        caption = StringTool::convertToHTML(attr(item, "desc"));
        // Stops at the first match, so a later item with the same id cannot replace the caption.
        // An item that was found yields a value even if its caption is empty.
        return false;
    });
    return caption;
}
