#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "VO/ItemVo.h"

// The compound column forms that several catalogues share.
namespace ConfigEntries {

// The value times the factor, cut toward zero.
int32_t scaledBy(int32_t value, double factor);
// A table position in scene pixels: the value x 0.74, cut toward zero.
int32_t scaled(int32_t value);

// Pieces separated by `separator`, each as a whole number (empty pieces give 0).
std::vector<int32_t> wholeNumbers(std::string_view text, std::string_view separator);

// Pieces separated by `separator`, each with "[" and "]" turned into "<" and ">".
std::vector<std::string> markupLines(std::string_view text, std::string_view separator);

// "1001:5,1002:1": one item per entry (id ":" count) whose id some item
// table knows, with that count; empty entries and unknown ids are skipped.
std::vector<ItemVoPtr> itemCounts(std::string_view text);

// "1001,2,1": the item (id, count, time-limit flag), or null for an entry of
// fewer than three pieces or an id no item table knows.
ItemVoPtr rewardEntry(std::string_view text);

}  // namespace ConfigEntries
