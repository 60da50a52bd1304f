#include "xmlUtils/VipXmlUtild.h"

#include <pugixml.hpp>

#include "tool/NumberText.h"
#include "tool/XmlConvertTool.h"
#include "xmlUtils/ConfigCache.h"

namespace {
struct VipState {
    bool loaded = false;
    std::shared_ptr<const pugi::xml_document> doc;
};

pugi::xml_node root() {
    VipState& s = ConfigCache::state<VipState>();
    if (!s.loaded) {
        s.loaded = true;
        s.doc = XmlConvertTool::getXmlContent("config/vip.xml");
    }
    return s.doc ? s.doc->document_element() : pugi::xml_node();
}
}  // namespace

const pugi::xml_document* VipXmlUtild::xml() {
    root();
    return ConfigCache::state<VipState>().doc.get();
}

std::vector<VipVOPtr> VipXmlUtild::getAllVip() {
    std::vector<VipVOPtr> levels;
    for (pugi::xml_node item : root().children("item")) {
        auto vo = std::make_shared<VipVO>();
        vo->id = NumberText::toUint(item.child("id").text().get());
        vo->gold = NumberText::toInt(item.child("gold").text().get());
        levels.push_back(std::move(vo));
    }
    return levels;
}

std::vector<VipDescVO> VipXmlUtild::getAllVipDesc() {
    std::vector<VipDescVO> rows;
    for (pugi::xml_node desc : root().children("desc")) {
        VipDescVO& row = rows.emplace_back();
        row.name = desc.child("name").text().get();
        for (size_t i = 0; i < row.desc.size(); ++i) {
            row.desc[i] = desc.child(("desc" + std::to_string(i + 1)).c_str()).text().get();
        }
    }
    return rows;
}
