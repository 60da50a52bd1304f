/*
 * Opens one index in the open string and returns the result as a new string.
 */
#include "tool/ByteValueTool.h"

#include "rt/core/Trace.h"

std::string ByteValueTool::setOpenState(std::string_view openStr, uint32_t openIndex) {
    std::string out(openStr);
    // An index above the limit still counts when the string already reaches it.
    if (openIndex >= MAX_OPEN_INDEX && openIndex >= out.size()) {
        rt::trace("ByteValueTool.setOpenState: open index", openIndex, "out of range; ignored");
        return out;
    }
    if (openIndex < out.size()) {
        out[openIndex] = '1';
    } else {
        // "10" with index 4 becomes "1000" and then "10001".
        out.resize(openIndex, '0');
        out.push_back('1');
    }
    return out;
}
