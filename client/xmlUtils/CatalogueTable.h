#pragma once

#include <initializer_list>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "tool/ConfigTool.h"
#include "tool/TxtDataToArray.h"

// A text table of a catalogue reader: read on first use and held for the
// run (readers keep it in their ConfigCache state, so a change of resource
// root drops it). Searches run in file order; `cached` also remembers the
// rows it found by one column (a miss is searched again on the next call).
class CatalogueTable {
public:
    explicit CatalogueTable(std::string_view path) : path_(path) {}

    const TxtTable& rows();
    TxtRow first(std::initializer_list<ConfigPair> pairs) { return ConfigTool::getOneVO(rows(), pairs); }
    std::vector<TxtRow> all(std::initializer_list<ConfigPair> pairs) {
        return ConfigTool::getAllVO(rows(), pairs);
    }
    // The first row whose column matches the number.
    TxtRow cached(std::string_view column, long long value);

private:
    std::string_view path_;
    std::shared_ptr<const TxtTable> rows_;
    std::unordered_map<std::string_view, std::unordered_map<long long, TxtRow>> found_;
};
