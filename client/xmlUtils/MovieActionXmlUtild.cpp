/*
 * Reads movie scripts: entriesOf collects the entries of a movie id and applies filters them by
 * vocation. The scene getters take the first entry that fits, through firstEntry, while roles and
 * steps are gathered from all entries that fit. readRole and readStep then turn the XML into new
 * records and fill in defaults for what the script leaves out. Each call searches the document
 * again.
 */
#include "xmlUtils/MovieActionXmlUtild.h"

#include <charconv>
#include <limits>

#include "VO/GeneralVO.h"
#include "tool/ConfigCache.h"
#include "tool/ConfigNotice.h"
#include "tool/IosTool.h"
#include "tool/NumberText.h"
#include "xmlUtils/ConfigEntries.h"
#include "xmlUtils/ScriptDocument.h"
#include "xmlUtils/VocationXmlUtild.h"

namespace {
using XmlValues::attr;
using XmlValues::child;
using XmlValues::notFalse;
using XmlValues::onlyTrue;

struct MovieState {
    ScriptDocument script{"config/movieactioncfg.xml"};
};

// One id may have several entries, for instance one per vocation, so all matches are kept in
// document order and the choice is left to the callers.
std::vector<pugi::xml_node> entriesOf(int32_t id) {
    std::vector<pugi::xml_node> entries;
    for (pugi::xml_node data : ConfigCache::state<MovieState>().script.root().children("Data")) {
        if (XmlValues::numberIs(child(data, "id"), id)) entries.push_back(data);
    }
    return entries;
}

bool applies(pugi::xml_node entry, int32_t vocation) {
    const int32_t own = NumberText::toInt(child(entry, "vocation"));
    // Asked for 2, entries with 2 or 0 apply and one with 3 does not. Asked for -1, an entry with
    // 1 fails both tests.
    return own == vocation || own <= 0;
}

// The first applicable entry; an empty node when none applies, after the
// miss notice when the movie has no entry at all.
pugi::xml_node firstEntry(int32_t id, int32_t vocation) {
    const auto entries = entriesOf(id);
    if (entries.empty()) ConfigNotice::missId(id, "的演算场景");
    for (pugi::xml_node entry : entries) {
        // Document order decides, not the closer match: if an entry for vocation 0 stands before
        // one for 2, asking for 2 gives the common one.
        if (applies(entry, vocation)) return entry;
    }
    return {};
}

// A colour written in decimal or as 0x hexadecimal; 0 when it is neither.
uint32_t colourValue(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    // A bare "0x" has no digits and is too short for this branch, so it goes to the decimal
    // reader.
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        uint32_t value = 0;
        // The prefix is skipped by hand because from_chars does not accept it, even in base 16.
        const auto [end, error] = std::from_chars(text.data() + 2, text.data() + text.size(), value, 16);
        // The whole text must be consumed: "0xFF" gives 255, but "0xFG" stops at the G and gives
        // 0, as does a number too large for 32 bits.
        return error == std::errc() && end == text.data() + text.size() ? value : 0;
    }
    return NumberText::toUint(text);
}

// NaN marks a missing element, so that a written 0 stays a real value. Test the result with isnan,
// since NaN compares unequal even to itself.
double realOrNaN(pugi::xml_node role, const char* name) {
    return role.child(name) ? NumberText::toReal(child(role, name)) : std::numeric_limits<double>::quiet_NaN();
}

// Reuses the general record for a movie role, so some fields have another source than their name
// suggests: id takes the index element and desc takes idir.
GeneralVOPtr readRole(pugi::xml_node role) {
    auto vo = std::make_shared<GeneralVO>();
    auto whole = [&](const char* name) { return NumberText::toInt(child(role, name)); };
    vo->id = whole("index");
    vo->dir = child(role, "dir");
    vo->setSkinId(whole("skin"));
    vo->desc = child(role, "idir");
    vo->hImg = whole("icon");
    vo->name = child(role, "name");
    vo->setQuality(NumberText::toUint(child(role, "quality")));
    vo->x = whole("posX") * IosTool::WEB_TO_MOBILE_SCALE;
    vo->y = whole("posY") * IosTool::WEB_TO_MOBILE_SCALE;
    vo->scaleX = NumberText::toReal(child(role, "scale"));
    vo->visible = notFalse(child(role, "visible"));
    vo->mouseEnabled = notFalse(child(role, "mouseEnabled"));
    vo->isGlow = notFalse(child(role, "isGlow"));
    vo->right = realOrNaN(role, "right");
    vo->bottom = realOrNaN(role, "bottom");
    const int32_t job = whole("job");
    // The range is checked before the cast to unsigned; any other job leaves the vocation as the
    // new record had it.
    if (job >= 1 && job <= 5) vo->vocation = VocationXmlUtild::createVocationById(static_cast<uint32_t>(job));
    return vo;
}

// Reads one step from its attributes. The defaults below follow different rules, some replacing a
// zero, some an empty text and some just a missing attribute, so they can't be swapped freely.
MovieActionVOPtr readStep(pugi::xml_node step) {
    auto vo = std::make_shared<MovieActionVO>();
    auto value = [&](const char* name) { return attr(step, name); };
    auto whole = [&](const char* name) { return NumberText::toInt(value(name)); };
    auto absent = [&](const char* name) { return !step.attribute(name); };
    vo->type = value("type");
    vo->talk = value("talk");
    vo->index = whole("index");
    vo->align = value("align");
    vo->posX = ConfigEntries::scaled(whole("posX"));
    vo->posY = ConfigEntries::scaled(whole("posY"));
    const int32_t scale = whole("scale");
    // A scale of 0 counts as not given and becomes 1; tweenScale is treated likewise.
    vo->sacle = scale == 0 ? 1 : scale;
    const double tween = NumberText::toReal(value("tweenScale"));
    vo->tweenScale = tween == 0 ? 1 : tween;
    vo->lable = value("lable");
    // Here a written "0" is kept, and a missing or empty attribute means one run.
    vo->repeat = value("repeat").empty() ? 1 : whole("repeat");
    // The 12 stands in for a missing attribute alone; a written 0 is kept. The same goes for
    // target and its -1, which keeps target 0 usable.
    vo->frameRate = absent("frameRate") ? 12 : whole("frameRate");
    vo->target = absent("target") ? -1 : whole("target");
    vo->next = onlyTrue(value("next"));
    vo->auto_ = onlyTrue(value("auto"));
    vo->click = onlyTrue(value("click"));
    vo->action = notFalse(value("action"));
    vo->movie = notFalse(value("movie"));
    vo->visible = notFalse(value("visible"));
    vo->delay = whole("delay");
    vo->url = value("url");
    // These attributes are read for text steps alone; on other steps the fields keep the values a
    // new MovieActionVO starts with.
    if (vo->type == "text") {
        // colourValue gives 0 for unreadable text, and 0 leaves the record's initial colour in
        // place, so "0x000000" does that as well.
        if (const uint32_t colour = colourValue(value("fontColor"))) vo->fontColor = static_cast<int32_t>(colour);
        if (!value("position").empty()) vo->position = value("position");
        vo->showType = whole("showType");
        vo->hideType = whole("hideType");
        vo->isMask = notFalse(value("isMask"));
        if (const uint32_t background = colourValue(value("backgroudColor"))) vo->backgroudColor = background;
    }
    return vo;
}
}  // namespace

int32_t MovieActionXmlUtild::getSenceById(int32_t id, int32_t vocation) {
    const pugi::xml_node entry = firstEntry(id, vocation);
    // The fallback 0 covers both an unknown movie and one whose entries are all for other
    // vocations.
    return entry ? NumberText::toInt(child(entry, "sence")) : 0;
}

std::string MovieActionXmlUtild::getSenceDescById(int32_t id, int32_t vocation) {
    return std::string(child(firstEntry(id, vocation), "desc"));
}

std::string MovieActionXmlUtild::getSenceDirById(int32_t id, int32_t vocation) {
    return std::string(child(firstEntry(id, vocation), "sdir"));
}

std::vector<GeneralVOPtr> MovieActionXmlUtild::getRolesById(int32_t id, int32_t vocation) {
    std::vector<GeneralVOPtr> roles;
    for (pugi::xml_node entry : entriesOf(id)) {
        if (!applies(entry, vocation)) continue;
        // Roles of common entries and of the asked vocation add up here, instead of the first
        // entry winning as in the scene getters.
        for (pugi::xml_node role : entry.children("role")) roles.push_back(readRole(role));
    }
    return roles;
}

std::vector<MovieActionVOPtr> MovieActionXmlUtild::getActionById(int32_t id, int32_t vocation) {
    std::vector<MovieActionVOPtr> steps;
    for (pugi::xml_node entry : entriesOf(id)) {
        if (!applies(entry, vocation)) continue;
        // Takes the first action element of each entry; if there is none, pugixml returns an empty
        // node and the loop adds nothing.
        for (pugi::xml_node step : entry.child("action").children("step")) steps.push_back(readStep(step));
    }
    return steps;
}
