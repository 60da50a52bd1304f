#pragma once

#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

// Text shaping for the rich-text fields.
class StringTool {
public:
    // Every "[" becomes "<" and every "]" becomes ">".
    static std::string convertToHTML(std::string_view text);

    // "<font color='#" + colour in lower-case hex without leading zeros + "'>" + text + "</font>".
    static std::string getColorStr(std::string_view text, uint32_t colour);

    // Lower-case hexadecimal digits of a colour, without leading zeros ("ff00", "0").
    static std::string hexColour(uint32_t colour);

    // Replaces every "{i}" by args[i] for each i below args.size(), i written
    // exactly as its decimal number ("{01}" stays); placeholders without an
    // argument stay. Replaced texts are not scanned again.
    static std::string substitute(std::string_view text, const std::vector<std::string>& args);

    template <class... Args>
    static std::string substitute(std::string_view text, const Args&... args) {
        return substitute(text, std::vector<std::string>{toText(args)...});
    }

    // Limit below 10000: the decimal value. Otherwise the value as it is below
    // the limit, or its whole ten-thousands followed by "w" at or above it.
    static std::string omitNumber(int32_t value, int32_t limit);

    // Two-digit text of a number ("05"); 100 and more keep all their digits.
    static std::string getTwoNum(uint32_t value);

    // The text without its first "\r" and its first "\n".
    static std::string trim(std::string_view text);

    // The text as rich text shows it letter for letter: "&", "<", ">", '"'
    // and "'" become their entities, so tags in it show as written.
    static std::string escapeHtml(std::string_view text);

    // Rich text cut to at most `maxBytes` bytes: at a letter's boundary, and
    // before a tag or an entity that the cut would split.
    static std::string cutHtml(std::string_view html, size_t maxBytes);

    // Text cut to at most `maxBytes` bytes at a letter's boundary.
    static std::string cutText(std::string_view text, size_t maxBytes);

    // Every "<" becomes "《" and every ">" becomes "》".
    static std::string convertKeywords(std::string_view text);

    // Replaces the first occurrence of `from` (or all of them).
    static std::string replace(std::string_view text, std::string_view from, std::string_view to, bool all = false);

    // Splits at every occurrence of the separator, keeping empty pieces; the
    // empty text gives one empty piece.
    static std::vector<std::string> split(std::string_view text, std::string_view separator);

    // Decimal text of a number as the rich-text fields show it (integers
    // without a fraction, reals in their shortest form).
    template <class T>
    static std::string toText(const T& value) {
        if constexpr (std::is_same_v<T, bool>) {
            return value ? "true" : "false";
        } else if constexpr (std::is_integral_v<T>) {
            return std::to_string(value);
        } else if constexpr (std::is_floating_point_v<T>) {
            return realText(static_cast<double>(value));
        } else {
            return std::string(std::string_view(value));
        }
    }

    static std::string realText(double value);
};
