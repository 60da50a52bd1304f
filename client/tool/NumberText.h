#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// Conversions of configuration texts to numbers. A text is a number when,
// with surrounding white space removed, it is a decimal integer or real
// ("12", " 12", "012", "-3", "1.5", "2e3"); the empty text counts as 0.
namespace NumberText {

// The value, or nothing when the text is not a number.
std::optional<double> parse(std::string_view text);

// Whole-number conversions: a text that is not a number gives 0; reals are
// cut towards zero and wrap like 32-bit integers.
int32_t toInt(std::string_view text);
uint32_t toUint(std::string_view text);
// A real; a text that is not a number gives 0 (or `fallback`).
double toReal(std::string_view text, double fallback = 0.0);

// The whole number written at the start of the text ("12%" and "12.5" give
// 12): white space before it is skipped, then an optional sign and digits;
// 0 when the text does not start with one.
int32_t leadingInt(std::string_view text);

// A real wrapped to a signed or unsigned 32-bit integer (not finite gives 0).
int32_t wrapInt(double value);
uint32_t wrapUint(double value);

}  // namespace NumberText
