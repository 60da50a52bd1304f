/*
 * Sorts the items of an XML table into two number maps according to their type. setXml fills the
 * maps, and the two getters return references to that same shared state, so a reference taken
 * earlier shows the new contents after another setXml.
 */
#include "xmlUtils/ForgoingXmlUtild.h"

#include "tool/NumberText.h"
#include "xmlUtils/ConfigCache.h"
#include "xmlUtils/XmlItemField.h"

namespace {
struct ForgoingState {
    std::unordered_map<int32_t, int32_t> levelConfig;
    std::unordered_map<int32_t, int32_t> numConfig;
};

ForgoingState& state() { return ConfigCache::state<ForgoingState>(); }
}  // namespace

void ForgoingXmlUtild::setXml(const pugi::xml_document& document) {
    ForgoingState& s = state();
    // Clearing first makes a new document replace the old values instead of merging with them.
    s.levelConfig.clear();
    s.numConfig.clear();
    for (pugi::xml_node item : document.document_element().children("item")) {
        const int32_t type = NumberText::toInt(xmlItemField(item, "type"));
        const int32_t key = NumberText::toInt(xmlItemField(item, "num1"));
        const int32_t value = NumberText::toInt(xmlItemField(item, "num2"));
        // Items of types other than -1 and 1 are ignored, and a repeated num1 keeps its last
        // value.
        if (type == -1) s.levelConfig[key] = value;
        if (type == 1) s.numConfig[key] = value;
    }
}

const std::unordered_map<int32_t, int32_t>& ForgoingXmlUtild::levelConfig() { return state().levelConfig; }

const std::unordered_map<int32_t, int32_t>& ForgoingXmlUtild::numConfig() { return state().numConfig; }
