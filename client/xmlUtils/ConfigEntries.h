#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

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

}  // namespace ConfigEntries
