/*
 * Builds, cuts and converts text without keeping any state; each function returns a new string.
 * The work is done on UTF-8 bytes: brackets, braces and ampersands are ASCII and cannot occur
 * inside a multi-byte letter, so byte-wise scans are enough and only the cuts have to look for
 * letter boundaries. The rich-text cut builds on the plain one.
 */
#include "tool/StringTool.h"

#include <algorithm>
#include <cmath>
#include <utility>

std::string StringTool::convertToHTML(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (c == '[') c = '<';
        else if (c == ']') c = '>';
    }
    return out;
}

std::string StringTool::hexColour(uint32_t colour) {
    // 32 bits need at most 8 hex digits. to_chars writes no terminator, so the string is built
    // from the range.
    char digits[9];
    auto end = std::to_chars(digits, digits + sizeof digits, colour, 16).ptr;
    return std::string(digits, end);
}

std::string StringTool::getColorStr(std::string_view text, uint32_t colour) {
    std::string out = "<font color='#";
    out += hexColour(colour);
    out += "'>";
    // Added as it is, so tags inside the text stay active; text to be shown literally has to go
    // through escapeHtml first.
    out.append(text);
    out += "</font>";
    return out;
}

std::string StringTool::escapeHtml(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        // Each input character is looked at once, so the ampersand of an added entity is not
        // escaped again.
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\'': out += "&apos;"; break;
        default: out += c;
        }
    }
    return out;
}

namespace {
// The longest start of `text` of at most `maxBytes` bytes that ends between letters.
size_t letterCut(std::string_view text, size_t maxBytes) {
    if (text.size() <= maxBytes) return text.size();
    // text[n] is the first byte dropped; while it continues a letter, the cut moves back. "a中" has
    // 4 bytes: a limit of 3 steps over two continuation bytes to 1 and keeps "a".
    size_t n = maxBytes;
    while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) --n;  // inside a letter
    return n;
}
}  // namespace

std::string StringTool::cutText(std::string_view text, size_t maxBytes) {
    return std::string(text.substr(0, letterCut(text, maxBytes)));
}

std::string StringTool::cutHtml(std::string_view html, size_t maxBytes) {
    if (html.size() <= maxBytes) return std::string(html);
    size_t n = letterCut(html, maxBytes);
    const std::string_view kept = html.substr(0, n);
    // An opener with no closer after it was split by the cut. "x&amp;y" cut to 4 bytes leaves
    // "x&am", so n goes back to 1. Taking the minimum keeps the earlier cut when both a tag and an
    // entity are open.
    for (auto [open, close] : {std::pair{'<', '>'}, std::pair{'&', ';'}}) {
        const size_t o = kept.rfind(open), c = kept.rfind(close);
        if (o != std::string_view::npos && (c == std::string_view::npos || c < o)) n = std::min(n, o);
    }
    return std::string(html.substr(0, n));
}

std::string StringTool::substitute(std::string_view text, const std::vector<std::string>& args) {
    std::string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '{') {
            const size_t close = text.find('}', i + 1);
            const std::string_view number =
                close == std::string_view::npos ? std::string_view() : text.substr(i + 1, close - i - 1);
            // Only the exact decimal text of an argument's position: "{01}" and "{ 1}" stay.
            const bool digits = std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; });
            // The empty check is needed because all_of is true for no characters; it also covers a
            // brace that is not closed. Nine digits at most keep the index from overflowing.
            const bool canonical =
                !number.empty() && number.size() <= 9 && digits && (number.size() == 1 || number[0] != '0');
            if (canonical) {
                size_t index = 0;
                for (char c : number) index = index * 10 + static_cast<size_t>(c - '0');
                if (index < args.size()) {
                    out += args[index];
                    i = close + 1;
                    continue;
                }
            }
        }
        // Only the brace itself is copied, so in "{{0}" the inner placeholder is still found.
        out += text[i++];
    }
    return out;
}

std::string StringTool::omitNumber(int32_t value, int32_t limit) {
    // The division drops the rest: with a limit of 10000, 19999 becomes "1w". A limit of at least
    // 10000 means the shortened number is never 0.
    if (limit < 10000 || value < limit) return std::to_string(value);
    return std::to_string(value / 10000) + "w";
}

std::string StringTool::getTwoNum(uint32_t value) {
    std::string digits = std::to_string(value);
    return value < 10 ? "0" + digits : digits;
}

std::string StringTool::trim(std::string_view text) {
    std::string out(text);
    if (auto at = out.find('\r'); at != std::string::npos) out.erase(at, 1);
    if (auto at = out.find('\n'); at != std::string::npos) out.erase(at, 1);
    return out;
}

std::string StringTool::convertKeywords(std::string_view text) {
    std::string out;
    // The replacement brackets take three bytes each instead of one; the extra 8 bytes make room
    // for four of them.
    out.reserve(text.size() + 8);
    for (char c : text) {
        if (c == '<') out += "《";
        else if (c == '>') out += "》";
        else out += c;
    }
    return out;
}

std::string StringTool::replace(std::string_view text, std::string_view from, std::string_view to, bool all) {
    std::string out(text);
    // An empty pattern would match at every position and the loop would not end.
    if (from.empty()) return out;
    size_t at = 0;
    while ((at = out.find(from, at)) != std::string::npos) {
        out.replace(at, from.size(), to);
        // Continues behind the inserted text, so replacing "a" by "aa" ends.
        at += to.size();
        if (!all) break;
    }
    return out;
}

std::vector<std::string> StringTool::split(std::string_view text, std::string_view separator) {
    std::vector<std::string> parts;
    // An empty separator would be found at `start` again and again without moving on.
    if (separator.empty()) {
        parts.emplace_back(text);
        return parts;
    }
    size_t start = 0;
    while (true) {
        const size_t at = text.find(separator, start);
        if (at == std::string_view::npos) {
            // The rest after the last separator, possibly empty: "a," gives "a" and "".
            parts.emplace_back(text.substr(start));
            return parts;
        }
        parts.emplace_back(text.substr(start, at - start));
        start = at + separator.size();
    }
}

std::string StringTool::realText(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // The bound keeps the cast inside long long; larger whole numbers take the shortest form
    // below.
    if (value == std::floor(value) && std::fabs(value) < 1e15) {
        return std::to_string(static_cast<long long>(value));
    }
    char buf[32];
    auto end = std::to_chars(buf, buf + sizeof buf, value).ptr;
    return std::string(buf, end);
}
