/*
 * Turns a small HTML dialect into plain text with runs of formats, and writes such text back as
 * markup. parse() walks the bytes once: tags go through parseTag() and change the current format,
 * entities are decoded, and each resulting character is appended under the format in force at that
 * moment. A stack of earlier formats undoes a tag when it closes. generate() goes the other way,
 * one font element per run, and its escaping depends on how parse() reads, so the two must be
 * changed together. Malformed markup raises no error: it is kept as text, ignored or replaced by a
 * default.
 */
#include "rt/text/HtmlText.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <map>

#include "rt/text/Utf8.h"

namespace rt::html {

namespace {

std::string lower(std::string s) {
    for (auto& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

size_t entity(const std::string& html, size_t i, char32_t& out);

// An attribute value with its entities decoded, as generate() writes them
// ("&apos;", "&amp;") and as escaped texts carry them ("&lt;", "&quot;").
std::string decodeEntities(const std::string& value) {
    if (value.find('&') == std::string::npos) return value;
    std::string out;
    for (size_t i = 0; i < value.size();) {
        char32_t c;
        if (value[i] == '&') {
            // A length of 0 means the '&' begins no known entity; it is then copied as it stands,
            // and c, left unset, is not read.
            if (size_t len = entity(value, i, c)) {
                utf8::append(out, c);
                i += len;
                continue;
            }
        }
        out += value[i++];
    }
    return out;
}

struct Tag {
    std::string name;  // lower case
    bool closing = false;
    bool selfClosing = false;
    std::map<std::string, std::string> attrs;  // names lower case
};

// Splits what stands between '<' and '>' into a name and attributes. Values may be quoted either
// way or bare; a bare one runs to the next space, so href=a/b keeps its slash. An attribute
// without '=' gets an empty value, and a repeated one keeps the last value.
Tag parseTag(const std::string& body) {
    Tag t;
    size_t i = 0, n = body.size();
    auto skipSpace = [&] {
        while (i < n && std::isspace(static_cast<unsigned char>(body[i]))) ++i;
    };
    skipSpace();
    if (i < n && body[i] == '/') {
        t.closing = true;
        ++i;
    }
    size_t s = i;
    while (i < n && !std::isspace(static_cast<unsigned char>(body[i])) && body[i] != '/') ++i;
    t.name = lower(body.substr(s, i - s));
    while (i < n) {
        skipSpace();
        if (i >= n) break;
        if (body[i] == '/') {
            t.selfClosing = true;
            ++i;
            continue;
        }
        // The name may come out empty when the body has a stray '='. The '=' and its value are
        // still consumed, so the loop moves on, and the nameless attribute is dropped below.
        size_t ns = i;
        while (i < n && body[i] != '=' && !std::isspace(static_cast<unsigned char>(body[i])) && body[i] != '/') ++i;
        std::string name = lower(body.substr(ns, i - ns));
        skipSpace();
        std::string value;
        if (i < n && body[i] == '=') {
            ++i;
            skipSpace();
            if (i < n && (body[i] == '\'' || body[i] == '"')) {
                char q = body[i++];
                size_t vs = i;
                while (i < n && body[i] != q) ++i;
                value = body.substr(vs, i - vs);
                // Steps over the closing quote; when it is missing, the value has taken the rest
                // of the body and there is nothing to skip.
                if (i < n) ++i;
            } else {
                size_t vs = i;
                while (i < n && !std::isspace(static_cast<unsigned char>(body[i]))) ++i;
                value = body.substr(vs, i - vs);
            }
        }
        if (!name.empty()) t.attrs[name] = decodeEntities(value);
    }
    return t;
}

// Decodes one entity starting at html[i] == '&'; returns its length or 0.
size_t entity(const std::string& html, size_t i, char32_t& out) {
    // Entities are short: look for the ';' in the next few characters only,
    // so a text full of bare '&' stays linear.
    size_t limit = std::min(html.size(), i + 11);
    // The ';' may stand at most 10 characters after the '&', which leaves room for the longest
    // plain references, such as "&#x10FFFF;" with its ';' 9 characters on.
    size_t semi = std::string::npos;
    for (size_t k = i + 1; k < limit; ++k)
        if (html[k] == ';') {
            semi = k;
            break;
        }
    if (semi == std::string::npos) return 0;
    std::string name = html.substr(i + 1, semi - i - 1);
    static const std::map<std::string, char32_t> named = {{"lt", U'<'},   {"gt", U'>'},    {"amp", U'&'},
                                                          {"quot", U'"'}, {"apos", U'\''}, {"nbsp", U'\u00a0'}};
    if (auto it = named.find(lower(name)); it != named.end()) {
        out = it->second;
        // The length counts both the '&' and the ';': for "&lt;" semi is i + 3, so 4 is returned
        // and the caller lands just past the entity.
        return semi - i + 1;
    }
    if (name.size() >= 2 && name[0] == '#') {
        char* end = nullptr;
        unsigned long v = (name[1] == 'x' || name[1] == 'X') ? std::strtoul(name.c_str() + 2, &end, 16)
                                                             : std::strtoul(name.c_str() + 1, &end, 10);
        // Surrogate halves are no characters; such a reference stays text.
        if (end && *end == 0 && v > 0 && v <= 0x10ffff && (v < 0xd800 || v > 0xdfff)) {
            out = char32_t(v);
            return semi - i + 1;
        }
    }
    return 0;
}

// Reads a leading number and ignores what follows it, so "12px" gives 12; def is returned only
// when no number can be read at all.
double number(const std::string& s, double def) {
    char* end = nullptr;
    double v = std::strtod(s.c_str(), &end);
    return (end && end != s.c_str()) ? v : def;
}

}  // namespace

// Accepts 1 to 8 hex digits, bare or after '#' or "0x", and keeps the low 24 bits: "#80FF0000"
// gives 0xFF0000. Short forms are plain numbers, so "#F00" is 0x000F00. On false, out is left
// untouched.
bool parseColor(const std::string& in, uint32_t& out) {
    std::string s = in;
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.erase(s.begin());
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.pop_back();
    if (!s.empty() && s[0] == '#') s.erase(0, 1);
    else if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) s.erase(0, 2);
    if (s.empty() || s.size() > 8) return false;
    uint32_t v = 0;
    for (char c : s) {
        if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
        v = v * 16 + uint32_t(std::isdigit(static_cast<unsigned char>(c)) ? c - '0' : std::tolower(c) - 'a' + 10);
    }
    out = v & 0xffffff;
    return true;
}

Parsed parse(const std::string& html, const ResolvedFormat& base) {
    Parsed p;
    // An open tag with the format that was in force before it, which is what its closing tag
    // brings back.
    struct Open {
        std::string tag;
        ResolvedFormat format;
    };
    std::vector<Open> stack;
    ResolvedFormat cur = base;
    // A paragraph's break waits here until another character follows. "<p>a</p><p>b</p>" therefore
    // gives "a\nb": the end of one paragraph and the start of the next make a single break, and
    // the last paragraph leaves none behind.
    bool pendingBreak = false;

    // Every character enters the text here, so the runs cover it without gaps or overlaps, as
    // half-open ranges counted in code points. A character with the same format as the last run
    // lengthens that run.
    auto put = [&](char32_t c, const ResolvedFormat& f) {
        int at = int(p.text.size());
        p.text += c;
        if (!p.runs.empty() && p.runs.back().end == at && p.runs.back().format == f) p.runs.back().end = at + 1;
        else p.runs.push_back({at, at + 1, f});
    };
    auto addChar = [&](char32_t c) {
        if (pendingBreak) {
            pendingBreak = false;
            // The break takes the format of the character before it, not of the new paragraph.
            // Text that is not empty has at least one run, so back() is valid.
            if (!p.text.empty() && p.text.back() != U'\n') put(U'\n', p.runs.back().format);
        }
        put(c, cur);
    };

    size_t i = 0, n = html.size();
    std::string pendingText;
    // Plain bytes are gathered and decoded together, so that a multi-byte UTF-8 sequence is not
    // split. This must run before the format changes or another character is added, since
    // addChar() uses the format current at the time of the call.
    auto flushText = [&] {
        if (pendingText.empty()) return;
        for (char32_t c : utf8::decode(pendingText)) addChar(c);
        pendingText.clear();
    };
    while (i < n) {
        char c = html[i];
        if (c == '<') {
            size_t close = html.find('>', i + 1);
            if (close == std::string::npos) break;  // an unfinished tag at the end
            flushText();
            Tag t = parseTag(html.substr(i + 1, close - i - 1));
            i = close + 1;
            if (t.name.empty() || t.name[0] == '!' || t.name[0] == '?') continue;
            if (t.closing) {
                // Searches from the innermost tag outwards and drops everything opened inside the
                // match: in "<b><i>x</b>y" the y is neither bold nor italic. A closing tag with no
                // match leaves the format alone.
                for (size_t k = stack.size(); k-- > 0;) {
                    if (stack[k].tag == t.name) {
                        cur = stack[k].format;
                        stack.resize(k);
                        break;
                    }
                }
                if (t.name == "p" || t.name == "li") pendingBreak = true;
                continue;
            }
            if (t.name == "br") {
                // Cleared first, so that "</p><br>" gives one line break and not two.
                pendingBreak = false;
                addChar(U'\n');
                continue;
            }
            if (t.name == "img") {
                // A missing or unreadable width or height falls back to the current font size. One
                // size is stored per img tag, in the order of the placeholders added below.
                double w = number(t.attrs["width"], cur.size), h = number(t.attrs["height"], cur.size);
                p.inlineSizes.emplace_back(w, h);
                addChar(U'\uFFFC');
                continue;
            }
            ResolvedFormat next = cur;
            if (t.name == "b") next.bold = true;
            else if (t.name == "i") next.italic = true;
            else if (t.name == "u") next.underline = true;
            else if (t.name == "font") {
                uint32_t col;
                if (auto it = t.attrs.find("color"); it != t.attrs.end() && parseColor(it->second, col))
                    next.color = col;
                if (auto it = t.attrs.find("size"); it != t.attrs.end() && !it->second.empty()) {
                    const std::string& v = it->second;
                    // A signed size is relative to the current one and stays at least 1: at size
                    // 12, "+2" gives 14 and "-20" gives 1. An unsigned size replaces it.
                    if (v[0] == '+' || v[0] == '-') next.size = std::max(1.0, cur.size + number(v, 0));
                    else next.size = std::max(0.0, number(v, cur.size));
                }
                if (auto it = t.attrs.find("face"); it != t.attrs.end() && !it->second.empty()) next.font = it->second;
                if (auto it = t.attrs.find("letterspacing"); it != t.attrs.end())
                    next.letterSpacing = number(it->second, cur.letterSpacing);
            } else if (t.name == "a") {
                next.url = t.attrs["href"];
                next.target = t.attrs["target"];
            } else if (t.name == "p" || t.name == "li") {
                if (!p.text.empty() && p.text.back() != U'\n') pendingBreak = true;
                if (auto it = t.attrs.find("align"); it != t.attrs.end()) next.align = parseTextAlign(it->second);
            } else if (t.name == "textformat") {
                if (auto it = t.attrs.find("leading"); it != t.attrs.end())
                    next.leading = number(it->second, cur.leading);
                if (auto it = t.attrs.find("indent"); it != t.attrs.end()) next.indent = number(it->second, cur.indent);
                if (auto it = t.attrs.find("leftmargin"); it != t.attrs.end())
                    next.leftMargin = number(it->second, cur.leftMargin);
                if (auto it = t.attrs.find("rightmargin"); it != t.attrs.end())
                    next.rightMargin = number(it->second, cur.rightMargin);
            } else if (t.name != "span") {
                continue;  // unknown tag: no effect, nothing to close
            }
            if (t.selfClosing) continue;
            // Saves the format from before the tag, then switches. A self-closed tag must not get
            // here, as nothing would close it.
            stack.push_back({t.name, cur});
            cur = next;
            continue;
        }
        if (c == '&') {
            char32_t e;
            if (size_t len = entity(html, i, e)) {
                flushText();
                // Added directly, past the handling of raw characters, so "&lt;" cannot open a tag
                // and "&#13;" stays a carriage return.
                addChar(e);
                i += len;
                continue;
            }
        }
        // A raw carriage return, alone or followed by a line feed, becomes one line break.
        if (c == '\r') {
            flushText();
            addChar(U'\n');
            i += (i + 1 < n && html[i + 1] == '\n') ? 2 : 1;
            continue;
        }
        pendingText += c;
        ++i;
    }
    flushText();
    return p;
}

namespace {

void escape(std::string& out, char32_t c) {
    switch (c) {
    case U'<': out += "&lt;"; break;
    case U'>': out += "&gt;"; break;
    case U'&': out += "&amp;"; break;
    case U'"': out += "&quot;"; break;
    case U'\n': out += "<br>"; break;
    // A carriage return written as it is would read back as a line break.
    case U'\r': out += "&#13;"; break;
    // No size is written, so parse() gives the placeholder the size of the surrounding font.
    case U'\uFFFC': out += "<img>"; break;
    default: utf8::append(out, c);
    }
}

// Escapes a value for the single quotes generate() puts round it. '>' has to be escaped too,
// because parse() ends a tag at the first '>' even inside quotes.
std::string quoteAttr(const std::string& v) {
    std::string out;
    for (char c : v) {
        if (c == '\'') out += "&apos;";
        else if (c == '&') out += "&amp;";
        else if (c == '<') out += "&lt;";
        else if (c == '>') out += "&gt;";
        else out += c;
    }
    return out;
}

}  // namespace

// Writes the whole text as one paragraph at most, aligned as the first run is. Each run opens and
// closes its own tags, innermost closed first, so no format leaks into the next run.
std::string generate(const std::u32string& text, const std::vector<Run>& runs) {
    std::string out;
    TextAlign align = runs.empty() ? TextAlign::Left : runs.front().format.align;
    bool para = align != TextAlign::Left;
    if (para) out += std::string("<p align='") + textAlignName(align) + "'>";
    for (const auto& r : runs) {
        const ResolvedFormat& f = r.format;
        char col[16];
        std::snprintf(col, sizeof col, "#%06X", f.color & 0xffffff);
        char size[32];
        std::snprintf(size, sizeof size, "%g", f.size);
        out += "<font face='" + quoteAttr(f.font) + "' size='" + size + "' color='" + col + "'";
        // Written only when it is not zero; parseTag() lowers attribute names, so the capital S is
        // read back all the same.
        if (f.letterSpacing != 0) {
            char ls[32];
            std::snprintf(ls, sizeof ls, "%g", f.letterSpacing);
            out += std::string(" letterSpacing='") + ls + "'";
        }
        out += ">";
        if (!f.url.empty()) {
            out += "<a href='" + quoteAttr(f.url) + "'";
            if (!f.target.empty()) out += " target='" + quoteAttr(f.target) + "'";
            out += ">";
        }
        if (f.bold) out += "<b>";
        if (f.italic) out += "<i>";
        if (f.underline) out += "<u>";
        // A run that reaches past the end of the text is cut there.
        for (int k = r.begin; k < r.end && k < int(text.size()); ++k) escape(out, text[size_t(k)]);
        if (f.underline) out += "</u>";
        if (f.italic) out += "</i>";
        if (f.bold) out += "</b>";
        if (!f.url.empty()) out += "</a>";
        out += "</font>";
    }
    if (para) out += "</p>";
    return out;
}

}  // namespace rt::html
