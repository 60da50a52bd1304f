#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "VO/ItemVo.h"

// Reward lists of the catalogue tables: item records of any kind made by the
// item factory, with the entry's count as their stack.
namespace RewardItems {

// The reward item of that id (item table, then chips, then equipment) with
// currentStack = count and, when given, the time-limit type. Null for an id
// <= 0 (no item) and for an id in no item table (one diagnostic line naming
// the table the entry came from).
ItemVoPtr make(int32_t id, int32_t count, std::optional<int32_t> limitType, std::string_view table);

// The form of a reward column: the text between entries and between the
// parts of one entry (item id, count and, with `limitType`, a third part:
// the time-limit type, set when the entry has it).
struct Form {
    std::string_view entries;
    std::string_view parts;
    bool limitType = false;
};

// The reward items of a column in entry order. Empty entries and entries
// whose item is missing (see make) are left out.
std::vector<ItemVoPtr> parse(std::string_view column, Form form, std::string_view table);

// One entry "1001,2,1" (item id, count, time-limit type): its item, or null
// for an entry of fewer than three parts and as make() says.
ItemVoPtr entry(std::string_view text, std::string_view table);

// Appends the currency item of that currency id when the amount is above 0.
void addCurrency(std::vector<ItemVoPtr>& items, int32_t currencyId, int64_t amount);

}  // namespace RewardItems
