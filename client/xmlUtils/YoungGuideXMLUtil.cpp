#include "xmlUtils/YoungGuideXMLUtil.h"

#include "tool/NumberText.h"
#include "tool/StringTool.h"
#include "xmlUtils/ConfigCache.h"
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
int32_t wholeOr(std::string_view text, int32_t fallback) {
    return text.empty() ? fallback : NumberText::toInt(text);
}

YoungGuideVOPtr readStep(pugi::xml_node step) {
    auto vo = std::make_shared<YoungGuideVO>();
    auto text = [&](const char* name) { return attr(step, name); };
    auto whole = [&](const char* name) { return NumberText::toInt(text(name)); };
    auto unsignedWhole = [&](const char* name) { return NumberText::toUint(text(name)); };
    vo->target = text("target");
    vo->mediator = text("mediator");
    vo->desc = StringTool::convertToHTML(text("desc"));
    vo->type = whole("type");
    vo->dir = orDefault(text("dir"), "down");
    vo->isFlick = notFalse(text("isFlick"));
    vo->isSave = onlyTrue(text("isSave"));
    vo->isMask = onlyTrue(text("isMask"));
    vo->next = onlyTrue(text("next"));
    vo->offsetX = whole("offsetX");
    vo->offsetY = whole("offsetY");
    vo->backStep = whole("backStep");
    vo->index = text("index");
    vo->url = text("url");
    vo->isGlow = notFalse(text("isGlow"));
    vo->quality = wholeOr(text("quality"), 1);
    vo->textY = whole("textY");
    vo->click = notFalse(text("click"));
    vo->visible = notFalse(text("visible"));
    vo->x = ConfigEntries::scaled(whole("x"));
    vo->y = ConfigEntries::scaled(whole("y"));
    vo->delay = whole("delay");
    vo->now = onlyTrue(text("now"));
    vo->talk = StringTool::convertToHTML(text("talk"));
    vo->name = text("roleName").empty() ? text("name") : text("roleName");
    vo->align = orDefault(text("align"), "r");
    vo->roleImg = unsignedWhole("roleImg");
    vo->select = StringTool::convertToHTML(text("select"));
    vo->taskID = StringTool::split(text("taskID"), ",");
    vo->funID = unsignedWhole("funID");
    vo->npcID = unsignedWhole("npcID");
    vo->noteID = unsignedWhole("noteID");
    vo->picID = unsignedWhole("picID");
    const int32_t movie = whole("movieID");
    vo->movieID = movie > 0 ? movie : -1;
    vo->autoScale = onlyTrue(text("autoScale"));
    vo->auto_ = onlyTrue(text("auto"));
    vo->xScale = wholeOr(text("scale"), 1);
    vo->frameLabel = text("frameLabel");
    vo->frameRate = wholeOr(text("frameRate"), 12);
    vo->repeat = wholeOr(text("repeat"), 1);
    vo->priority = whole("priority");
    vo->openIndex = whole("openIndex");
    return vo;
}
}  // namespace

std::vector<YoungGuideVOPtr> YoungGuideXMLUtil::getStudyGuideByID(uint32_t id) {
    std::vector<YoungGuideVOPtr> steps;
    for (pugi::xml_node item : ConfigCache::state<YoungGuideState>().script.root().children("item")) {
        if (!XmlValues::numberIs(attr(item, "id"), id)) continue;
        for (pugi::xml_node step : item.children("step")) steps.push_back(readStep(step));
    }
    return steps;
}
