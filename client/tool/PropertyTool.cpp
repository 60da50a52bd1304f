/*
 * Maps a type to a text by offset, so the six texts must stay consecutive: type 3 reads 609.
 */
#include "tool/PropertyTool.h"

#include "tool/ClientTextSeam.h"

std::string PropertyTool::getPropertyStr(int32_t type) {
    if (type < 1 || type > 6) return "";
    return ClientText::get(static_cast<uint32_t>(606 + type));
}
