/*
 * Finds rows of text tables and items of XML documents whose columns equal all the wanted pairs.
 * Both sources go through a scan that hands each match to a visitor, and the visitor decides
 * whether to go on; single lookups stop at the first match and the others collect them all. Both
 * scans compare fields by the same rule. The index lookups skip the scan: they jump to a stored
 * position and check the field found there.
 */
#include "tool/ConfigTool.h"

#include <pugixml.hpp>

#include "tool/NumberText.h"
#include "tool/StringTool.h"

// The index is keyed by text, so a wanted number is first written out as text.
std::string ConfigPair::wantedText() const {
    return isNumber ? StringTool::realText(number) : std::string(text);
}

namespace {
// Visits the matching rows in table order until the visitor returns false. With no pairs every row
// matches.
template <class Pairs, class Visit>
void scan(const TxtTable& rows, const Pairs& pairs, Visit&& visit) {
    // Column names are resolved to slots once here, so the loop over the rows does no name
    // lookups.
    std::vector<int> slots;
    slots.reserve(pairs.size());
    for (const ConfigPair& pair : pairs) {
        const int slot = rows.slotOf(pair.column);
        if (slot < 0) return;  // a column the table lacks: every field is absent
        slots.push_back(slot);
    }
    for (TxtRow row : rows) {
        bool all = true;
        size_t i = 0;
        for (const ConfigPair& pair : pairs) {
            if (!ConfigTool::matches(row, slots[i++], pair)) {
                all = false;
                break;
            }
        }
        if (all && !visit(row)) return;
    }
}

template <class Pairs>
TxtRow firstMatch(const TxtTable& rows, const Pairs& pairs) {
    // Stays an empty row when nothing matches.
    TxtRow found;
    scan(rows, pairs, [&](TxtRow row) {
        found = row;
        return false;
    });
    return found;
}

template <class Pairs>
std::vector<TxtRow> allMatches(const TxtTable& rows, const Pairs& pairs) {
    std::vector<TxtRow> found;
    scan(rows, pairs, [&](TxtRow row) {
        found.push_back(row);
        return true;
    });
    return found;
}
}  // namespace

namespace {
bool fieldMatches(std::optional<std::string_view> value, const ConfigPair& pair) {
    // An absent field matches nothing, not even a wanted empty text.
    if (!value) return false;
    if (!pair.isNumber) return *value == pair.text;
    // Numbers are compared by value and not by spelling; a field that does not parse as a number
    // never matches.
    const auto number = NumberText::parse(*value);
    return number && *number == pair.number;
}

// The field of an XML item: the text of its child element of that column.
std::optional<std::string_view> itemField(pugi::xml_node item, std::string_view column) {
    // The first child element of that name wins. An empty element gives "", which differs from an
    // absent one, and the view points into the document, so it must not outlive it.
    for (pugi::xml_node child : item.children()) {
        if (child.type() == pugi::node_element && column == child.name())
            return std::string_view(child.child_value());
    }
    return std::nullopt;
}

template <class Visit>
void scanItems(const pugi::xml_document& doc, std::initializer_list<ConfigPair> pairs, Visit&& visit) {
    // Only children named "item" are looked at; a document without a root element has none, so
    // nothing is visited.
    for (pugi::xml_node item : doc.document_element().children("item")) {
        bool all = true;
        for (const ConfigPair& pair : pairs) {
            if (!fieldMatches(itemField(item, pair.column), pair)) {
                all = false;
                break;
            }
        }
        if (all && !visit(item)) return;
    }
}
}  // namespace

bool ConfigTool::matches(const TxtRow& row, int slot, const ConfigPair& pair) {
    return fieldMatches(row.table()->field(row.position(), slot), pair);
}

pugi::xml_node ConfigTool::getOneVO(const pugi::xml_document& doc, std::initializer_list<ConfigPair> pairs) {
    pugi::xml_node found;
    scanItems(doc, pairs, [&](pugi::xml_node item) {
        found = item;
        return false;
    });
    return found;
}

// No match gives nullopt and never an empty list, unlike the table version, which returns an empty
// vector.
std::optional<std::vector<pugi::xml_node>> ConfigTool::getAllVO(const pugi::xml_document& doc,
                                                                std::initializer_list<ConfigPair> pairs) {
    std::vector<pugi::xml_node> found;
    scanItems(doc, pairs, [&](pugi::xml_node item) {
        found.push_back(item);
        return true;
    });
    if (found.empty()) return std::nullopt;
    return found;
}

std::vector<pugi::xml_node> ConfigTool::getAllItemVO(const pugi::xml_document& doc) {
    std::vector<pugi::xml_node> all;
    // Takes every child of the root whatever its name, while the scans look at "item" only.
    for (pugi::xml_node child : doc.document_element().children()) all.push_back(child);
    return all;
}

// The index must hold positions counted over the "item" elements of this same document, from 0.
pugi::xml_node ConfigTool::getOneVoByIndex(const pugi::xml_document& doc, const ConfigPair& pair,
                                           const TxtIndex& index) {
    const std::string wanted = pair.wantedText();
    const auto position = index.find(wanted);
    if (!position) return {};
    uint32_t at = 0;
    for (pugi::xml_node item : doc.document_element().children("item")) {
        // Position 2 skips the items counted 0 and 1 and stops at the third.
        if (at++ != *position) continue;
        const auto value = itemField(item, pair.column);
        // Guards against an index that does not fit the document: the field must equal the wanted
        // text exactly, also for a number. Otherwise the result is an empty node, with no scan as
        // a second try.
        return value && *value == wanted ? item : pugi::xml_node();
    }
    return {};
}

TxtRow ConfigTool::getOneVO(const TxtTable& rows, std::initializer_list<ConfigPair> pairs) {
    return firstMatch(rows, pairs);
}

TxtRow ConfigTool::getOneVO(const TxtTable& rows, const std::vector<ConfigPair>& pairs) {
    return firstMatch(rows, pairs);
}

std::vector<TxtRow> ConfigTool::getAllVO(const TxtTable& rows, std::initializer_list<ConfigPair> pairs) {
    return allMatches(rows, pairs);
}

std::vector<TxtRow> ConfigTool::getAllVO(const TxtTable& rows, const std::vector<ConfigPair>& pairs) {
    return allMatches(rows, pairs);
}

std::vector<TxtRow> ConfigTool::getAllItemVO(const TxtTable& rows) {
    std::vector<TxtRow> all;
    all.reserve(rows.size());
    for (TxtRow row : rows) all.push_back(row);
    return all;
}

TxtRow ConfigTool::getOneVoByIndex(const TxtTable& rows, const ConfigPair& pair, const TxtIndex& index) {
    const std::string wanted = pair.wantedText();
    const auto position = index.find(wanted);
    if (!position) return TxtRow();
    const TxtRow row = rows.row(*position);
    // A position that gives no row counts as a miss.
    if (!row) return TxtRow();
    const auto value = row.get(pair.column);
    // As with XML items, the row is returned only when its own field confirms the index by exact
    // text.
    return value && *value == wanted ? row : TxtRow();
}
