#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class TxtTable;

// One row of a text table: a light handle (table and position) that stays
// valid while the table is held. A default-made row is "no row".
class TxtRow {
public:
    TxtRow() = default;
    TxtRow(const TxtTable* table, uint32_t index) : table_(table), index_(index) {}

    explicit operator bool() const { return table_ != nullptr; }
    bool operator==(const TxtRow& other) const { return table_ == other.table_ && index_ == other.index_; }
    uint32_t position() const { return index_; }
    const TxtTable* table() const { return table_; }

    // The field of that column, or nothing when the column is absent (no such
    // column, or the record was too short). Absent is not the empty text.
    std::optional<std::string_view> get(std::string_view column) const;
    bool has(std::string_view column) const { return get(column).has_value(); }
    // The field, "" when absent.
    std::string_view view(std::string_view column) const { return get(column).value_or(std::string_view()); }
    std::string text(std::string_view column) const { return std::string(view(column)); }
    // Decimal conversions; empty, absent and non-numeric fields give 0.
    int32_t integer(std::string_view column) const;
    uint32_t uinteger(std::string_view column) const;
    double real(std::string_view column, double fallback = 0.0) const;

private:
    const TxtTable* table_ = nullptr;
    uint32_t index_ = 0;
};

// A parsed text table: records separated by U+00A4, fields by TAB, record 0
// naming the columns (case-sensitive, used as written). The whole file is
// kept in one buffer and fields are views into it; each record keeps only
// the fields it has, so the memory is proportional to the text whatever
// the number of columns.
//
// Tables come from the resource server: a header beyond "config.maxColumns"
// columns or a table beyond "config.maxRows" rows is read up to the limit,
// with one diagnostic line, and nothing the parser meets (not even running
// out of memory) leaves it as an exception.
class TxtTable {
public:
    TxtTable() = default;
    TxtTable(const TxtTable&) = delete;
    TxtTable& operator=(const TxtTable&) = delete;

    // Parses the text; `where` names it in diagnostics. Never fails: every
    // text is some table (the empty one when it cannot be held).
    static std::shared_ptr<const TxtTable> parse(std::string text, std::string_view where = "table");
    // A table without columns or rows (a file that could not be read).
    static std::shared_ptr<const TxtTable> empty();

    size_t size() const { return rows_; }
    bool isEmpty() const { return rows_ == 0; }
    TxtRow row(size_t index) const { return index < rows_ ? TxtRow(this, static_cast<uint32_t>(index)) : TxtRow(); }
    TxtRow operator[](size_t index) const { return row(index); }

    // The header as written (duplicates included), and the slot that holds a
    // column's values (-1 for no such column).
    const std::vector<std::string_view>& header() const { return header_; }
    int slotOf(std::string_view column) const;
    std::optional<std::string_view> field(uint32_t row, int slot) const;

    size_t byteSize() const { return text_.size(); }
    // Bytes the parsed form holds beyond the text itself (header, slots and
    // fields): in proportion to the text, about ten times its size at most
    // (a header of a million one-letter names).
    size_t footprint() const;

    class Iterator {
    public:
        Iterator(const TxtTable* table, uint32_t index) : table_(table), index_(index) {}
        TxtRow operator*() const { return TxtRow(table_, index_); }
        Iterator& operator++() {
            ++index_;
            return *this;
        }
        bool operator!=(const Iterator& other) const { return index_ != other.index_; }

    private:
        const TxtTable* table_;
        uint32_t index_;
    };
    Iterator begin() const { return Iterator(this, 0); }
    Iterator end() const { return Iterator(this, static_cast<uint32_t>(rows_)); }

private:
    struct Field {
        uint32_t offset;
        uint32_t length;
    };

    void build(std::string_view where);

    std::string text_;
    std::vector<std::string_view> header_;
    std::unordered_map<std::string_view, int32_t> slots_;
    // The value of a row in a slot is the field of the last header column
    // of that name the record reaches: per slot its last column, per column
    // the one of the same name before it (kNoColumn for none).
    static constexpr uint32_t kNoColumn = UINT32_MAX;
    std::vector<uint32_t> slotLast_;
    std::vector<uint32_t> sameNameBefore_;
    size_t rows_ = 0;
    // The fields of row r are fields_[rowStart_[r] .. rowStart_[r + 1]),
    // one per header column the record reaches.
    std::vector<Field> fields_;
    std::vector<uint32_t> rowStart_;
};

// An index file: the ids of a table's rows in row order, separated by "#".
class TxtIndex {
public:
    TxtIndex() = default;
    TxtIndex(const TxtIndex&) = delete;
    TxtIndex& operator=(const TxtIndex&) = delete;

    // At most "config.maxRows" entries; never throws.
    static std::shared_ptr<const TxtIndex> parse(std::string text, std::string_view where = "index");
    static std::shared_ptr<const TxtIndex> empty();

    const std::vector<std::string_view>& entries() const { return entries_; }
    // The first position whose entry is exactly that text.
    std::optional<uint32_t> find(std::string_view id) const;

private:
    std::string text_;
    std::vector<std::string_view> entries_;
    std::unordered_map<std::string_view, uint32_t> first_;
};

// Reading of text tables and index files below the resource root. Each file
// is read and parsed once and kept for the run.
class TxtDataToArray {
public:
    // The whole file as text ("" when it cannot be read).
    static std::string getTxtContent(std::string_view fileName);
    // The parsed table; an empty table (and one diagnostic line) when the file
    // cannot be read.
    static std::shared_ptr<const TxtTable> getContent(std::string_view path);
    // The index file split at every "#"; empty when it cannot be read.
    static std::shared_ptr<const TxtIndex> getIndexContent(std::string_view path);
};
