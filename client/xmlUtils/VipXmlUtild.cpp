/*
 * Reads the VIP levels and the privilege rows out of one XML document held in the ConfigCache
 * state. Both list methods start from the same root and pick their rows by element name, so the
 * two kinds may be mixed in the file.
 */
#include "xmlUtils/VipXmlUtild.h"

#include "tool/NumberText.h"
#include "xmlUtils/ConfigCache.h"
#include "xmlUtils/ConfigDocument.h"

namespace {
struct VipState {
    ConfigDocument vip{"config/vip.xml"};
};

pugi::xml_node root() { return ConfigCache::state<VipState>().vip.root(); }
}  // namespace

const pugi::xml_document* VipXmlUtild::xml() { return ConfigCache::state<VipState>().vip.document(); }

std::vector<VipVOPtr> VipXmlUtild::getAllVip() {
    std::vector<VipVOPtr> levels;
    for (pugi::xml_node item : root().children("item")) {
        auto vo = std::make_shared<VipVO>();
        // A missing child is a null pugixml node whose text is "", so get() still hands over a
        // valid string here.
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
        // Element names count from 1, so index 0 reads desc1. The record's array size sets how
        // many are read; further children are ignored.
        for (size_t i = 0; i < row.desc.size(); ++i) {
            row.desc[i] = desc.child(("desc" + std::to_string(i + 1)).c_str()).text().get();
        }
    }
    return rows;
}
