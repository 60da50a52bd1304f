/*
 * Turns texts into doubles through parse(), which tries a short integer path before the general
 * from_chars one, and narrows the results to 32 bits through wrapUint(). The signed forms reuse
 * the unsigned wrap, and leadingInt() cuts out a numeric prefix before handing it to toInt().
 */
#include "tool/NumberText.h"

#include <cctype>
#include <charconv>
#include <cmath>

namespace NumberText {
namespace {
bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

// Fast path for plain decimal integers, which are nearly all table values.
std::optional<double> parseInteger(std::string_view text) {
    size_t i = 0;
    bool negative = false;
    // Needs a non-empty text, which parse() ensures before calling.
    if (text[0] == '-' || text[0] == '+') {
        negative = text[0] == '-';
        i = 1;
    }
    // Up to 15 digits fit both int64_t and a double exactly; longer texts go to the general path.
    if (i == text.size() || text.size() - i > 15) return std::nullopt;
    int64_t value = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return static_cast<double>(negative ? -value : value);
}
}  // namespace

std::optional<double> parse(std::string_view text) {
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    if (text.empty()) return 0.0;
    if (auto whole = parseInteger(text)) return whole;
    // from_chars accepts a minus sign but no leading plus.
    if (text.front() == '+') text.remove_prefix(1);
    // Only digits and a point may follow the sign ("inf" and "nan" are no numbers).
    const size_t first = !text.empty() && text.front() == '-' ? 1 : 0;
    if (first >= text.size() ||
        !(std::isdigit(static_cast<unsigned char>(text[first])) || text[first] == '.')) {
        return std::nullopt;
    }
    double value = 0.0;
    const auto [end, error] =
        std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    // Characters left over, as in "12%", or a value out of range, as in "1e999", make the whole
    // text no number.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

int32_t wrapInt(double value) { return static_cast<int32_t>(wrapUint(value)); }

uint32_t wrapUint(double value) {
    if (!std::isfinite(value)) return 0;
    const double whole = std::trunc(value);
    if (whole >= 0 && whole < 4294967296.0) return static_cast<uint32_t>(whole);
    // fmod keeps the sign of its first argument, so -1 stays -1 and becomes 4294967295, which
    // wrapInt() turns back into -1; 4294967298 becomes 2.
    double wrapped = std::fmod(whole, 4294967296.0);
    if (wrapped < 0) wrapped += 4294967296.0;
    return static_cast<uint32_t>(wrapped);
}

int32_t toInt(std::string_view text) {
    auto value = parse(text);
    return value ? wrapInt(*value) : 0;
}

uint32_t toUint(std::string_view text) {
    auto value = parse(text);
    return value ? wrapUint(*value) : 0;
}

int32_t leadingInt(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && isSpace(text[i])) ++i;
    const size_t start = i;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
    const size_t digits = i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
    // A lone sign has no digits and gives 0. In "12.5" the scan stops at the point, so toInt()
    // sees only "12".
    return i == digits ? 0 : toInt(text.substr(start, i - start));
}

double toReal(std::string_view text, double fallback) {
    auto value = parse(text);
    return value ? *value : fallback;
}

}  // namespace NumberText
