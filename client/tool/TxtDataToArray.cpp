#include "tool/TxtDataToArray.h"

#include <cstring>

#include "tool/ConfigCache.h"
#include "tool/NumberText.h"
#include "tool/XmlConvertTool.h"

namespace {
// U+00A4 in UTF-8. 0xC2 is a lead byte, so a match can never start inside
// another character.
constexpr char kRecordLead = '\xC2';
constexpr char kRecordTrail = '\xA4';

const char* findRecordEnd(const char* from, const char* end) {
    while (from < end) {
        const void* hit = std::memchr(from, kRecordLead, static_cast<size_t>(end - from));
        if (!hit) return end;
        const char* at = static_cast<const char*>(hit);
        if (at + 1 < end && at[1] == kRecordTrail) return at;
        from = at + 1;
    }
    return end;
}

const char* findTab(const char* from, const char* end) {
    const void* hit = std::memchr(from, '\t', static_cast<size_t>(end - from));
    return hit ? static_cast<const char*>(hit) : end;
}
}  // namespace

// ---------------------------------------------------------------- TxtRow

std::optional<std::string_view> TxtRow::get(std::string_view column) const {
    if (!table_) return std::nullopt;
    return table_->field(index_, table_->slotOf(column));
}

int32_t TxtRow::integer(std::string_view column) const { return NumberText::toInt(view(column)); }

uint32_t TxtRow::uinteger(std::string_view column) const { return NumberText::toUint(view(column)); }

double TxtRow::real(std::string_view column, double fallback) const {
    auto value = get(column);
    return value ? NumberText::toReal(*value, fallback) : fallback;
}

// ---------------------------------------------------------------- TxtTable

std::shared_ptr<const TxtTable> TxtTable::parse(std::string text) {
    auto table = std::make_shared<TxtTable>();
    table->text_ = std::move(text);
    table->build();
    return table;
}

std::shared_ptr<const TxtTable> TxtTable::empty() {
    static const std::shared_ptr<const TxtTable> table = std::make_shared<TxtTable>();
    return table;
}

void TxtTable::build() {
    const char* const base = text_.data();
    const char* const end = base + text_.size();

    // Header: the first record's fields, in order.
    const char* headerEnd = findRecordEnd(base, end);
    for (const char* p = base;;) {
        const char* tab = findTab(p, headerEnd);
        header_.emplace_back(p, static_cast<size_t>(tab - p));
        if (tab == headerEnd) break;
        p = tab + 1;
    }
    headerSlot_.reserve(header_.size());
    for (std::string_view name : header_) {
        auto [it, added] = slots_.emplace(name, static_cast<int32_t>(slotCount_));
        if (added) ++slotCount_;
        headerSlot_.push_back(it->second);
    }

    if (headerEnd == end) return;

    // Rough row count for one allocation: the number of separators.
    size_t estimate = 0;
    for (const char* p = headerEnd; p < end; ++estimate) p = findRecordEnd(p + 2, end);
    fields_.reserve(estimate * slotCount_);

    const size_t columns = header_.size();
    const char* record = headerEnd + 2;
    while (true) {
        const char* recordEnd = findRecordEnd(record, end);
        const size_t first = fields_.size();
        fields_.resize(first + slotCount_, Field{kAbsent, 0});
        Field* row = fields_.data() + first;
        const char* p = record;
        for (size_t column = 0; column < columns; ++column) {
            const char* tab = findTab(p, recordEnd);
            row[headerSlot_[column]] = Field{static_cast<uint32_t>(p - base), static_cast<uint32_t>(tab - p)};
            if (tab == recordEnd) break;
            p = tab + 1;
        }
        ++rows_;
        if (recordEnd == end) break;
        record = recordEnd + 2;
    }
}

int TxtTable::slotOf(std::string_view column) const {
    auto it = slots_.find(column);
    return it == slots_.end() ? -1 : it->second;
}

std::optional<std::string_view> TxtTable::field(uint32_t row, int slot) const {
    if (slot < 0 || row >= rows_) return std::nullopt;
    const Field& f = fields_[static_cast<size_t>(row) * slotCount_ + static_cast<size_t>(slot)];
    if (f.offset == kAbsent) return std::nullopt;
    return std::string_view(text_.data() + f.offset, f.length);
}

// ---------------------------------------------------------------- TxtIndex

std::shared_ptr<const TxtIndex> TxtIndex::parse(std::string text) {
    auto index = std::make_shared<TxtIndex>();
    index->text_ = std::move(text);
    std::string_view rest = index->text_;
    while (true) {
        const size_t at = rest.find('#');
        index->entries_.push_back(rest.substr(0, at));
        if (at == std::string_view::npos) break;
        rest.remove_prefix(at + 1);
    }
    index->first_.reserve(index->entries_.size());
    for (uint32_t i = 0; i < index->entries_.size(); ++i) index->first_.emplace(index->entries_[i], i);
    return index;
}

std::shared_ptr<const TxtIndex> TxtIndex::empty() {
    static const std::shared_ptr<const TxtIndex> index = std::make_shared<TxtIndex>();
    return index;
}

std::optional<uint32_t> TxtIndex::find(std::string_view id) const {
    auto it = first_.find(id);
    if (it == first_.end()) return std::nullopt;
    return it->second;
}

// ---------------------------------------------------------------- TxtDataToArray

namespace {
struct TableCache {
    std::unordered_map<std::string, std::shared_ptr<const TxtTable>> tables;
    std::unordered_map<std::string, std::shared_ptr<const TxtIndex>> indexes;
};
}  // namespace

std::string TxtDataToArray::getTxtContent(std::string_view fileName) { return XmlConvertTool::getTxtContent(fileName); }

namespace {
// The parsed file of that path, read and parsed on first use; the empty
// form when it cannot be read.
template <class Parsed>
std::shared_ptr<const Parsed> cachedFile(std::unordered_map<std::string, std::shared_ptr<const Parsed>>& cache,
                                         std::string_view path) {
    const std::string key(path);
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    auto text = XmlConvertTool::readFile(path);
    auto parsed = text ? Parsed::parse(std::move(*text)) : Parsed::empty();
    cache.emplace(key, parsed);
    return parsed;
}
}  // namespace

std::shared_ptr<const TxtTable> TxtDataToArray::getContent(std::string_view path) {
    return cachedFile(ConfigCache::state<TableCache>().tables, path);
}

std::shared_ptr<const TxtIndex> TxtDataToArray::getIndexContent(std::string_view path) {
    return cachedFile(ConfigCache::state<TableCache>().indexes, path);
}
