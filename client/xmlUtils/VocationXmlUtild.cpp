/*
 * Serves vocation records, vocation names and the tooltip document from one ConfigCache state.
 * Records and names come from the same keyed lookup and post the same notice on a miss. The two
 * Catalogues functions at the end only forward to this class.
 */
#include "xmlUtils/VocationXmlUtild.h"

#include <pugixml.hpp>

#include "VO/CataloguesSeam.h"
#include "tool/ConfigCache.h"
#include "tool/ConfigNotice.h"
#include "tool/ConfigTool.h"
#include "tool/StringTool.h"
#include "tool/XmlConvertTool.h"
#include "xmlUtils/KeyedTable.h"

namespace {
struct VocationState {
    KeyedTable vocations{"config/vocationcfg.txt"};
    bool tipLoaded = false;
    std::shared_ptr<const pugi::xml_document> tip;
};
}  // namespace

std::unordered_map<uint32_t, TxtRow>& VocationXmlUtild::dic() {
    // This is the table's own map and not a copy, so a change made through the reference changes
    // what the table holds.
    return ConfigCache::state<VocationState>().vocations.dic;
}

VocationVOPtr VocationXmlUtild::createVocationById(uint32_t id) {
    const TxtRow row = ConfigCache::state<VocationState>().vocations.find(id);
    if (!row) {
        ConfigNotice::missId(id, "的职业");
        return nullptr;
    }
    auto vo = std::make_shared<VocationVO>();
    // The id comes from the argument, not from the row.
    vo->id = id;
    vo->skinID = StringTool::split(row.view("skinID"), ",");
    vo->generalID = StringTool::split(row.view("generalID"), ",");
    vo->name = row.text("name");
    vo->desc = StringTool::convertToHTML(row.view("desc"));
    vo->desc1 = StringTool::convertToHTML(row.view("desc1"));
    vo->desc2 = StringTool::convertToHTML(row.view("desc2"));
    vo->desc3 = StringTool::convertToHTML(row.view("desc3"));
    return vo;
}

std::optional<std::string> VocationXmlUtild::getProfessionById(uint32_t id) {
    const TxtRow row = ConfigCache::state<VocationState>().vocations.find(id);
    if (!row) {
        ConfigNotice::missId(id, "的职业");
        return std::nullopt;
    }
    return row.text("name");
}

const pugi::xml_document* VocationXmlUtild::GeneralTipXml() {
    VocationState& s = ConfigCache::state<VocationState>();
    if (!s.tipLoaded) {
        // Set before the read and whatever its result, so a file that could not be read is not
        // tried again while this state lives.
        s.tipLoaded = true;
        s.tip = XmlConvertTool::getXmlContent("config/generaltip.xml");
    }
    // The state keeps ownership; the raw pointer is good only while the state holds the document.
    return s.tip.get();
}

std::shared_ptr<VocationVO> Catalogues::createVocation(uint32_t id) { return VocationXmlUtild::createVocationById(id); }

std::optional<std::string> Catalogues::professionName(uint32_t id) { return VocationXmlUtild::getProfessionById(id); }
