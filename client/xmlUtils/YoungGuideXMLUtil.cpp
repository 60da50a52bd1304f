/*
 * Turns the steps of a tutorial guide into records. getStudyGuideByID walks the items of the
 * script document and hands each step of a matching one to readStep, which fills in defaults,
 * scales the position and converts the display texts. The document stays in the ConfigCache state,
 * while the records are built anew on each call.
 */
#include "xmlUtils/YoungGuideXMLUtil.h"

#include "tool/ConfigCache.h"
#include "tool/NumberText.h"
#include "tool/StringTool.h"
#include "xmlUtils/ConfigEntries.h"
#include "xmlUtils/ScriptDocument.h"

namespace {
using XmlValues::attr;
using XmlValues::notFalse;
using XmlValues::onlyTrue;

struct YoungGuideState {
    ScriptDocument script{"config/youngguidecfg.xml"};
};

// The text, or `fallback` when it is empty.
std::string orDefault(std::string_view text, const char* fallback) {
    return std::string(text.empty() ? fallback : text);
}
// The whole number, or `fallback` when the text is empty.
int32_t wholeOr(std::string_view text, int32_t fallback) { return text.empty() ? fallback : NumberText::toInt(text); }

YoungGuideVOPtr readStep(pugi::xml_node step) {
    auto vo = std::make_shared<YoungGuideVO>();
    // These helpers capture the step by reference and serve this call only; unsignedWhole is for
    // the ids that are read as unsigned numbers.
    auto value = [&](const char* name) { return attr(step, name); };
    auto whole = [&](const char* name) { return NumberText::toInt(value(name)); };
    auto unsignedWhole = [&](const char* name) { return NumberText::toUint(value(name)); };
    vo->target = value("target");
    vo->mediator = value("mediator");
    vo->desc = StringTool::convertToHTML(value("desc"));
    vo->type = whole("type");
    vo->dir = orDefault(value("dir"), "down");
    vo->isFlick = notFalse(value("isFlick"));
    vo->isSave = onlyTrue(value("isSave"));
    vo->isMask = onlyTrue(value("isMask"));
    vo->next = onlyTrue(value("next"));
    vo->offsetX = whole("offsetX");
    vo->offsetY = whole("offsetY");
    vo->backStep = whole("backStep");
    vo->index = value("index");
    vo->url = value("url");
    vo->isGlow = notFalse(value("isGlow"));
    // The default stands in for an empty text only: a written 0 stays 0 and does not become 1.
    vo->quality = wholeOr(value("quality"), 1);
    vo->textY = whole("textY");
    vo->click = notFalse(value("click"));
    vo->visible = notFalse(value("visible"));
    // Only x and y are scaled; offsetX, offsetY and textY stay as written. An x of 100 becomes 74,
    // while an offsetX of 100 remains 100.
    vo->x = ConfigEntries::scaled(whole("x"));
    vo->y = ConfigEntries::scaled(whole("y"));
    vo->delay = whole("delay");
    vo->now = onlyTrue(value("now"));
    vo->talk = StringTool::convertToHTML(value("talk"));
    // roleName wins when both are given; an empty roleName falls back to name.
    vo->name = value("roleName").empty() ? value("name") : value("roleName");
    vo->align = orDefault(value("align"), "r");
    vo->roleImg = unsignedWhole("roleImg");
    vo->select = StringTool::convertToHTML(value("select"));
    vo->taskID = StringTool::split(value("taskID"), ",");
    vo->funID = unsignedWhole("funID");
    vo->npcID = unsignedWhole("npcID");
    vo->noteID = unsignedWhole("noteID");
    vo->picID = unsignedWhole("picID");
    const int32_t movie = whole("movieID");
    // Zero and negative numbers all become -1, so a reader has one value to test for no movie; 7
    // stays 7.
    vo->movieID = movie > 0 ? movie : -1;
    vo->autoScale = onlyTrue(value("autoScale"));
    vo->auto_ = onlyTrue(value("auto"));
    // The attribute is called scale, unlike the field it fills.
    vo->xScale = wholeOr(value("scale"), 1);
    vo->frameLabel = value("frameLabel");
    vo->frameRate = wholeOr(value("frameRate"), 12);
    vo->repeat = wholeOr(value("repeat"), 1);
    vo->priority = whole("priority");
    vo->openIndex = whole("openIndex");
    return vo;
}
}  // namespace

std::vector<YoungGuideVOPtr> YoungGuideXMLUtil::getStudyGuideByID(uint32_t id) {
    std::vector<YoungGuideVOPtr> steps;
    for (pugi::xml_node item : ConfigCache::state<YoungGuideState>().script.root().children("item")) {
        // The loop goes on after a match, so two items with the same id, of three and two steps,
        // give one list of five.
        if (!XmlValues::numberIs(attr(item, "id"), id)) continue;
        for (pugi::xml_node step : item.children("step")) steps.push_back(readStep(step));
    }
    return steps;
}
