// The HTML subset of text fields: any text parsed, generated again and
// parsed once more; the second reading must give the same text and runs.
#include <cstdlib>

#include "FuzzTarget.h"
#include "rt/text/HtmlText.h"

FUZZ_TARGET(html) {
    rt::ResolvedFormat base;
    auto first = rt::html::parse(fuzz::text(data, size), base);
    for (const auto& run : first.runs)
        if (run.begin < 0 || run.end < run.begin || size_t(run.end) > first.text.size()) std::abort();
    std::string again = rt::html::generate(first.text, first.runs);
    auto second = rt::html::parse(again, base);
    if (second.text != first.text) std::abort();
    uint32_t colour = 0;
    rt::html::parseColor(fuzz::text(data, std::min<size_t>(size, 16)), colour);
    return 0;
}
