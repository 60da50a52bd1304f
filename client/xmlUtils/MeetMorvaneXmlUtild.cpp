/*
 * Reads the Morvane dialogue script and turns its elements into talk texts, choices and a speaker
 * record. Each method starts again from the script's root node, so the three can be called in any
 * order. Displayed texts pass through the markup conversion, while numbers and the alignment are
 * taken as written.
 */
#include "xmlUtils/MeetMorvaneXmlUtild.h"

#include "tool/NumberText.h"
#include "tool/StringTool.h"
#include "xmlUtils/ConfigCache.h"
#include "xmlUtils/ConfigEntries.h"
#include "xmlUtils/ScriptDocument.h"

namespace {
using XmlValues::child;

struct MorvaneState {
    ScriptDocument script{"config/meetmorvanecfg.xml"};
};

pugi::xml_node root() { return ConfigCache::state<MorvaneState>().script.root(); }
}  // namespace

std::vector<std::string> MeetMorvaneXmlUtild::getTotalSay() {
    const pugi::xml_node event = root();
    if (!event) return {};
    return ConfigEntries::markupLines(child(event, "total"), "|");
}

std::vector<MorvaneChooseVoPtr> MeetMorvaneXmlUtild::getChooseInfo() {
    std::vector<MorvaneChooseVoPtr> choices;
    // No test of the root is needed here: in pugixml the children of an empty node are an empty
    // range, so a missing script gives no choices.
    for (pugi::xml_node choose : root().children("choose")) {
        auto choice = std::make_shared<MorvaneChooseVo>();
        choice->index = NumberText::toInt(child(choose, "index"));
        choice->name = StringTool::convertToHTML(child(choose, "name"));
        choice->effect = NumberText::toInt(child(choose, "effect"));
        choice->sTalk = ConfigEntries::markupLines(child(choose, "sTalk"), "|");
        choice->fTalk = ConfigEntries::markupLines(child(choose, "fTalk"), "|");
        choices.push_back(std::move(choice));
    }
    return choices;
}

TalkVOPtr MeetMorvaneXmlUtild::getTalkObj() {
    const pugi::xml_node event = root();
    // Without this test a missing script would yield a speaker with blank fields instead of null.
    if (!event) return nullptr;
    auto speaker = std::make_shared<TalkVO>();
    speaker->name = StringTool::convertToHTML(child(event, "name"));
    speaker->roleImg = NumberText::toInt(child(event, "img"));
    speaker->align = child(event, "align");
    speaker->xScale = NumberText::toInt(child(event, "xScale"));
    return speaker;
}
