#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <unordered_map>

#include "tool/ConfigTool.h"
#include "tool/TxtDataToArray.h"

// A text table read on first use, with the rows found so far by id (misses
// are looked up again next time). With an index file the rows are found
// through it, otherwise by a scan for the first row whose "id" matches.
class KeyedTable {
public:
    KeyedTable(std::string_view path = {}, std::string_view indexPath = {}) : path_(path), indexPath_(indexPath) {}

    const TxtTable& table() {
        load();
        return *rows_;
    }
    std::shared_ptr<const TxtTable> shared() {
        load();
        return rows_;
    }

    TxtRow find(uint32_t id) {
        if (auto it = dic.find(id); it != dic.end()) return it->second;
        load();
        const TxtRow row = index_ ? ConfigTool::getOneVoByIndex(*rows_, {"id", id}, *index_)
                                  : ConfigTool::getOneVO(*rows_, {{"id", id}});
        if (row) dic.emplace(id, row);
        return row;
    }

    std::unordered_map<uint32_t, TxtRow> dic;

private:
    void load() {
        if (rows_) return;
        rows_ = TxtDataToArray::getContent(path_);
        if (!indexPath_.empty()) index_ = TxtDataToArray::getIndexContent(indexPath_);
    }

    std::string_view path_;
    std::string_view indexPath_;
    std::shared_ptr<const TxtTable> rows_;
    std::shared_ptr<const TxtIndex> index_;
};
