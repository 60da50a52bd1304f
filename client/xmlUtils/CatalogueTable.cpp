/*
 * Loads a text table on first use and remembers rows found through cached.
 */
#include "xmlUtils/CatalogueTable.h"

const TxtTable& CatalogueTable::rows() {
    if (!rows_) rows_ = TxtDataToArray::getContent(path_);
    return *rows_;
}

TxtRow CatalogueTable::cached(std::string_view column, long long value) {
    // The map keeps a view of the column name, so the caller's string must outlive this table, as
    // a literal does.
    auto& byValue = found_[column];
    if (auto it = byValue.find(value); it != byValue.end()) return it->second;
    const TxtRow row = ConfigTool::getOneVO(rows(), {{column, value}});
    if (row) byValue.emplace(value, row);
    return row;
}
