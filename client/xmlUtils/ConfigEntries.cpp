/*
 * Splits compound table columns and scales numbers, keeping no state of its own.
 */
#include "xmlUtils/ConfigEntries.h"

#include <cmath>

#include "tool/IosTool.h"
#include "tool/NumberText.h"
#include "tool/StringTool.h"

namespace ConfigEntries {

// trunc cuts both signs toward zero: 15 by 0.9 is 13.5 and gives 13, while -15 gives -13. wrapInt
// then turns the double into the 32-bit result.
int32_t scaledBy(int32_t value, double factor) { return NumberText::wrapInt(std::trunc(value * factor)); }

int32_t scaled(int32_t value) { return scaledBy(value, IosTool::WEB_TO_MOBILE_SCALE); }

std::vector<int32_t> wholeNumbers(std::string_view text, std::string_view separator) {
    std::vector<int32_t> numbers;
    for (const std::string& piece : StringTool::split(text, separator)) numbers.push_back(NumberText::toInt(piece));
    return numbers;
}

std::vector<std::string> markupLines(std::string_view text, std::string_view separator) {
    std::vector<std::string> lines = StringTool::split(text, separator);
    for (std::string& line : lines) line = StringTool::convertToHTML(line);
    return lines;
}

}  // namespace ConfigEntries
