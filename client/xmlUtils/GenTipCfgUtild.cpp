/*
 * Keeps the tooltip placements as a list in ConfigCache: setXml replaces the whole list, and
 * getInfoByName scans it in document order and returns a copy, so a caller's placement is
 * unaffected by a later setXml.
 */
#include "xmlUtils/GenTipCfgUtild.h"

#include <vector>

#include "tool/NumberText.h"
#include "xmlUtils/ConfigCache.h"
#include "xmlUtils/XmlItemField.h"

namespace {
struct GenTipState {
    std::vector<GenTipCfgUtild::Placement> rows;
};
}  // namespace

void GenTipCfgUtild::setXml(const pugi::xml_document& document) {
    auto& rows = ConfigCache::state<GenTipState>().rows;
    rows.clear();
    for (pugi::xml_node item : document.document_element().children("item")) {
        Placement& row = rows.emplace_back();
        row.fileName = xmlItemField(item, "fileName");
        row.x = NumberText::toInt(xmlItemField(item, "x"));
        row.y = NumberText::toInt(xmlItemField(item, "y"));
        const char* scale = xmlItemField(item, "scale");
        // Reading the first character needs a non-null text from xmlItemField; an empty one means
        // normal size, 1.0.
        row.scale = *scale ? NumberText::toReal(scale, 1.0) : 1.0;
    }
}

std::optional<GenTipCfgUtild::Placement> GenTipCfgUtild::getInfoByName(std::string_view fileName) {
    for (const Placement& row : ConfigCache::state<GenTipState>().rows) {
        if (row.fileName == fileName) return row;
    }
    return std::nullopt;
}
