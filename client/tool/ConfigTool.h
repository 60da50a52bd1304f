#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tool/TxtDataToArray.h"

namespace pugi {
class xml_document;
class xml_node;
}  // namespace pugi

// One condition of a row lookup: a column and the wanted value. A wanted
// number matches a field whose text converts to the same number (white space
// around it ignored, the empty text counting as 0); a wanted text matches
// only the identical text. An absent field matches nothing.
struct ConfigPair {
    ConfigPair(std::string_view columnName, long long number)
        : column(columnName), isNumber(true), number(static_cast<double>(number)) {}
    ConfigPair(std::string_view columnName, double number)
        : column(columnName), isNumber(true), number(number) {}
    ConfigPair(std::string_view columnName, std::string_view text)
        : column(columnName), isNumber(false), text(text) {}
    ConfigPair(std::string_view columnName, const char* text)
        : column(columnName), isNumber(false), text(text) {}
    ConfigPair(std::string_view columnName, int number)
        : ConfigPair(columnName, static_cast<long long>(number)) {}
    ConfigPair(std::string_view columnName, unsigned number)
        : ConfigPair(columnName, static_cast<long long>(number)) {}
    ConfigPair(std::string_view columnName, long number)
        : ConfigPair(columnName, static_cast<long long>(number)) {}
    ConfigPair(std::string_view columnName, unsigned long number)
        : ConfigPair(columnName, static_cast<long long>(number)) {}

    std::string_view column;
    bool isNumber;
    double number = 0;
    std::string_view text;

    // The wanted value as the decimal text an index file holds.
    std::string wantedText() const;
};

// Row lookups over a parsed text table (or an XML document of "item"
// elements). Rows are tried in file order.
class ConfigTool {
public:
    // The first row matching every pair, or no row.
    static TxtRow getOneVO(const TxtTable& rows, std::initializer_list<ConfigPair> pairs);
    static TxtRow getOneVO(const TxtTable& rows, const std::vector<ConfigPair>& pairs);
    // Every matching row (an empty list when none).
    static std::vector<TxtRow> getAllVO(const TxtTable& rows, std::initializer_list<ConfigPair> pairs);
    static std::vector<TxtRow> getAllVO(const TxtTable& rows, const std::vector<ConfigPair>& pairs);
    // Every row.
    static std::vector<TxtRow> getAllItemVO(const TxtTable& rows);
    // Lookup through an index file: the first index entry equal to the wanted
    // value's decimal text gives the row position; that row is the result only
    // when its field for the column is that same text.
    static TxtRow getOneVoByIndex(const TxtTable& rows, const ConfigPair& pair, const TxtIndex& index);

    // The same lookups over an XML document: the rows are the root's "item"
    // children and a field is the text of the item's child element of that
    // name (an item without that child has the field absent). getAllVO gives
    // nothing, not an empty list, when no item matches; getAllItemVO gives
    // every child of the root; the index form counts the item children.
    static pugi::xml_node getOneVO(const pugi::xml_document& doc, std::initializer_list<ConfigPair> pairs);
    static std::optional<std::vector<pugi::xml_node>> getAllVO(const pugi::xml_document& doc,
                                                               std::initializer_list<ConfigPair> pairs);
    static std::vector<pugi::xml_node> getAllItemVO(const pugi::xml_document& doc);
    static pugi::xml_node getOneVoByIndex(const pugi::xml_document& doc, const ConfigPair& pair,
                                          const TxtIndex& index);

    // Whether one field matches one pair.
    static bool matches(const TxtRow& row, int slot, const ConfigPair& pair);
};
