/*
 * Parses tables and index files into views over one text buffer and caches the results by path. A
 * request goes through cachedFile, which reads the file and hands the text to parse; for a table,
 * build then records the header, the slots of equal column names and the offsets of the fields. A
 * lookup by TxtRow turns the column name into a slot and the slot into a field of that row. The
 * text has to be in its final place before any view is taken, and the parsed object must outlive
 * the views it hands out.
 */
#include "tool/TxtDataToArray.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <exception>
#include <stdexcept>

#include "rt/core/Limits.h"
#include "rt/core/Trace.h"
#include "tool/ConfigCache.h"
#include "tool/NumberText.h"
#include "tool/XmlConvertTool.h"

namespace {
rt::Limit columnLimit{"config.maxColumns", 1024};
// Also caps the number of entries of an index file.
rt::Limit rowLimit{"config.maxRows", 1000000};

// U+00A4 in UTF-8. 0xC2 is a lead byte, so a match can never start inside
// another character.
constexpr char kRecordLead = '\xC2';
constexpr char kRecordTrail = '\xA4';

// Gives `end` when no separator follows. A separator that closes the text is still found, at end -
// 2, so callers can tell an empty last record from no record.
const char* findRecordEnd(const char* from, const char* end) {
    while (from < end) {
        const void* hit = std::memchr(from, kRecordLead, static_cast<size_t>(end - from));
        if (!hit) return end;
        const char* at = static_cast<const char*>(hit);
        if (at + 1 < end && at[1] == kRecordTrail) return at;
        // A lead byte without the trail byte belongs to another character; the search resumes one
        // byte further.
        from = at + 1;
    }
    return end;
}

const char* findTab(const char* from, const char* end) {
    const void* hit = std::memchr(from, '\t', static_cast<size_t>(end - from));
    return hit ? static_cast<const char*>(hit) : end;
}

// The next TAB or record lead byte at or after `from` (`end` when none).
// Eight bytes a time: a byte equal to c makes (w ^ c) have a zero byte, and
// the lowest flag of the zero-byte test is exact (flags above it may not
// be, so the scan starts again after each hit).
const char* findSeparator(const char* from, const char* end) {
    constexpr uint64_t ones = 0x0101010101010101ull, highs = 0x8080808080808080ull;
    // The lowest set bit stands for the first byte in memory only in little-endian order; other
    // machines take the byte loop for the whole range.
    if constexpr (std::endian::native == std::endian::little) {
        for (; end - from >= 8; from += 8) {
            uint64_t w;
            // Copied with memcpy because `from` can have any alignment.
            std::memcpy(&w, from, 8);
            const uint64_t tabs = w ^ (ones * '\t'), leads = w ^ (ones * uint8_t(kRecordLead));
            // A matching byte is zero after the XOR, so subtracting one sets its high bit. A tab
            // in the fourth byte sets bit 31, and 31 / 8 gives offset 3.
            const uint64_t hits = ((tabs - ones) & ~tabs & highs) | ((leads - ones) & ~leads & highs);
            if (hits) return from + std::countr_zero(hits) / 8;
        }
    }
    // Handles the last seven bytes or fewer, which an eight-byte load would overrun.
    for (; from < end; ++from)
        if (*from == '\t' || *from == kRecordLead) return from;
    return end;
}
}  // namespace

// ---------------------------------------------------------------- TxtRow

std::optional<std::string_view> TxtRow::get(std::string_view column) const {
    if (!table_) return std::nullopt;
    // An unknown column gives slot -1, which field() answers with nothing.
    return table_->field(index_, table_->slotOf(column));
}

int32_t TxtRow::integer(std::string_view column) const { return NumberText::toInt(view(column)); }

uint32_t TxtRow::uinteger(std::string_view column) const { return NumberText::toUint(view(column)); }

double TxtRow::real(std::string_view column, double fallback) const {
    auto value = get(column);
    // Goes through get, not view, so that an absent field yields the fallback without a
    // conversion.
    return value ? NumberText::toReal(*value, fallback) : fallback;
}

// ---------------------------------------------------------------- TxtTable

std::shared_ptr<const TxtTable> TxtTable::parse(std::string text, std::string_view where) {
    try {
        auto table = std::make_shared<TxtTable>();
        // The move must come before build: a short string keeps its characters inside the object,
        // so moving it later would leave the header views dangling.
        table->text_ = std::move(text);
        table->build(where);
        return table;
    } catch (const std::exception& e) {
        rt::trace("config:", where, "cannot be read as a table (" + std::string(e.what()) + "); read as empty");
    }
    return empty();
}

std::shared_ptr<const TxtTable> TxtTable::empty() {
    // One shared instance serves all callers; being const, it cannot be filled by one of them.
    static const std::shared_ptr<const TxtTable> table = std::make_shared<TxtTable>();
    return table;
}

void TxtTable::build(std::string_view where) {
    // Offsets, lengths and row starts are 32-bit. The exception ends in parse, which gives the
    // empty table.
    if (text_.size() >= UINT32_MAX) throw std::length_error("over 4 GiB");
    const char* const base = text_.data();
    const char* const end = base + text_.size();
    const size_t maxColumns = columnLimit.unsignedValue(), maxRows = rowLimit.unsignedValue();

    // Header: the first record's fields, in order.
    const char* headerEnd = findRecordEnd(base, end);
    // There is at least one column when the limit allows it: an empty text gives one with an empty
    // name, and a tab at the end of the header adds another such column.
    for (const char* p = base;;) {
        if (header_.size() == maxColumns) {
            rt::trace("config:", where, "has more than", maxColumns,
                      "columns (config.maxColumns); the rest is left out");
            break;
        }
        const char* tab = findTab(p, headerEnd);
        header_.emplace_back(p, static_cast<size_t>(tab - p));
        if (tab == headerEnd) break;
        p = tab + 1;
    }
    sameNameBefore_.reserve(header_.size());
    // For the header a, b, a the slots are a = 0 and b = 1, slotLast_ becomes {2, 1} and
    // sameNameBefore_ {none, none, 0}.
    for (uint32_t column = 0; column < header_.size(); ++column) {
        // The new slot's number is the current size of slotLast_, so the push below lands exactly
        // at that index.
        auto [it, added] = slots_.emplace(header_[column], static_cast<int32_t>(slotLast_.size()));
        if (added) slotLast_.push_back(kNoColumn);
        uint32_t& last = slotLast_[static_cast<size_t>(it->second)];
        sameNameBefore_.push_back(last);
        last = column;
    }

    // rowStart_ holds one entry more than there are rows, so a row's field count is the difference
    // of two neighbours, for the last row too.
    rowStart_.push_back(0);
    if (headerEnd == end) return;
    // One allocation each. A record has at most one field per column, and
    // every field but a record's first takes a tab of the text.
    size_t records = 0;
    // `p` stands on a separator at the start of each round, so this counts separators, one per
    // data record. The 2 is the separator's length in bytes.
    for (const char* p = headerEnd; p < end; ++records) p = findRecordEnd(p + 2, end);
    records = std::min(records, maxRows);
    // The smaller bound wins: 10 short records under 1000 columns in a text of 500 bytes reserve
    // 510 fields, not 10000.
    fields_.reserve(std::min(records * header_.size(), text_.size() + records));
    rowStart_.reserve(records + 1);
    const uint32_t columns = static_cast<uint32_t>(header_.size());
    // One pass over each record: every separator met ends a field; past the
    // last column the rest of the record is skipped.
    const char* record = headerEnd + 2;
    while (true) {
        if (rows_ == maxRows) {
            rt::trace("config:", where, "has more than", maxRows, "rows (config.maxRows); the rest is left out");
            break;
        }
        const char* field = record;
        const char* at = record;
        for (uint32_t column = 0;;) {
            if (column == columns) {
                // `at` is just behind a tab here, so no record separator has been passed unseen.
                at = findRecordEnd(at, end);
                break;
            }
            at = findSeparator(at, end);
            // The test for `end` comes first, since `at` may not be read there.
            const bool recordEnds = at == end || (*at == kRecordLead && at + 1 < end && at[1] == kRecordTrail);
            if (!recordEnds && *at != '\t') {  // the lead byte of another character
                ++at;
                continue;
            }
            // Empty fields are stored as well: x, tab, tab, y gives "x", "" and "y". An empty
            // record has one empty field, and a short one simply stores fewer.
            fields_.push_back(Field{static_cast<uint32_t>(field - base), static_cast<uint32_t>(at - field)});
            ++column;
            if (recordEnds) break;
            field = ++at;
        }
        rowStart_.push_back(static_cast<uint32_t>(fields_.size()));
        ++rows_;
        // After a separator at the very end of the text `at` is not yet `end`, so one more row
        // with a single empty field follows.
        if (at == end) break;
        record = at + 2;
    }
    if (fields_.capacity() > 2 * fields_.size()) fields_.shrink_to_fit();  // records far shorter than the header
}

size_t TxtTable::footprint() const {
    size_t bytes = header_.capacity() * sizeof(std::string_view) + fields_.capacity() * sizeof(Field) +
                   rowStart_.capacity() * sizeof(uint32_t) + slotLast_.capacity() * sizeof(uint32_t) +
                   sameNameBefore_.capacity() * sizeof(uint32_t);
    // A node per slot: the key, the value and the links.
    bytes += slots_.size() * (sizeof(std::string_view) + sizeof(int32_t) + 2 * sizeof(void*)) +
             slots_.bucket_count() * sizeof(void*);
    return bytes;
}

int TxtTable::slotOf(std::string_view column) const {
    auto it = slots_.find(column);
    return it == slots_.end() ? -1 : it->second;
}

std::optional<std::string_view> TxtTable::field(uint32_t row, int slot) const {
    // The row is checked before rowStart_ is read at row + 1, which exists only for stored rows.
    if (slot < 0 || row >= rows_ || static_cast<size_t>(slot) >= slotLast_.size()) return std::nullopt;
    const uint32_t first = rowStart_[row], count = rowStart_[row + 1] - first;
    // Walks back from the last column of that name to one the record reaches. With the header a,
    // b, a, a record of two fields skips column 2 and takes column 0; one of three fields takes
    // column 2.
    uint32_t column = slotLast_[static_cast<size_t>(slot)];
    while (column != kNoColumn && column >= count) column = sameNameBefore_[column];
    if (column == kNoColumn) return std::nullopt;
    const Field& f = fields_[first + column];
    return std::string_view(text_.data() + f.offset, f.length);
}

// ---------------------------------------------------------------- TxtIndex

std::shared_ptr<const TxtIndex> TxtIndex::parse(std::string text, std::string_view where) {
    try {
        auto index = std::make_shared<TxtIndex>();
        // Moved in before the entries are cut, as they are views into this buffer.
        index->text_ = std::move(text);
        std::string_view rest = index->text_;
        const size_t maxEntries = rowLimit.unsignedValue();
        while (true) {
            if (index->entries_.size() == maxEntries) {
                rt::trace("config:", where, "has more than", maxEntries,
                          "entries (config.maxRows); the rest is left out");
                break;
            }
            const size_t at = rest.find('#');
            // Without a further "#", substr takes the whole rest. "1#2#" gives "1", "2" and "",
            // and an empty text gives one empty entry.
            index->entries_.push_back(rest.substr(0, at));
            if (at == std::string_view::npos) break;
            rest.remove_prefix(at + 1);
        }
        index->first_.reserve(index->entries_.size());
        // emplace leaves an existing key alone, so the first of equal ids wins: in "5#7#5" the id
        // 5 is found at 0.
        for (uint32_t i = 0; i < index->entries_.size(); ++i) index->first_.emplace(index->entries_[i], i);
        return index;
    } catch (const std::exception& e) {
        rt::trace("config:", where, "cannot be read as an index (" + std::string(e.what()) + "); read as empty");
    }
    return empty();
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
// Two maps, so the same path can be held in both forms without one hiding the other.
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
    auto parsed = text ? Parsed::parse(std::move(*text), path) : Parsed::empty();
    // The empty form of an unreadable file is stored too, so later requests with this cache
    // neither read it again nor repeat the diagnostic line.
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
