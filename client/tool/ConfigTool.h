#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "tool/TxtDataToArray.h"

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

// Row lookups over a parsed text table. Rows are tried in file order.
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

    // Whether one field matches one pair.
    static bool matches(const TxtRow& row, int slot, const ConfigPair& pair);
};
