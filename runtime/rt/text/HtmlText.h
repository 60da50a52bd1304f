#pragma once
// The HTML subset of text fields: <font color size face letterSpacing>,
// <b>, <i>, <u>, <a href target>, <br>, <p align>, <textformat leading
// indent leftmargin rightmargin>, <span>, <img width height> (an inline
// object), and the entities &lt; &gt; &amp; &quot; &apos; &nbsp; &#N; &#xH;.
// Unknown tags are skipped; an unfinished tag at the end (a text being
// typed out) is dropped; colours may omit leading zeros ("ff00" is green).
#include <string>
#include <vector>

#include "rt/text/TextFormat.h"

namespace rt::html {

struct Run {
    int begin, end;
    ResolvedFormat format;
    bool operator==(const Run&) const = default;
};

struct Parsed {
    std::u32string text;
    std::vector<Run> runs;
    std::vector<std::pair<double, double>> inlineSizes;  // per <img>
};

Parsed parse(const std::string& html, const ResolvedFormat& base);

// HTML that parse() turns back into the same text and formats.
std::string generate(const std::u32string& text, const std::vector<Run>& runs);

// "#ff00", "0xFF00", "ff00" -> 0x00ff00; false when not hexadecimal.
bool parseColor(const std::string& s, uint32_t& out);

}  // namespace rt::html
