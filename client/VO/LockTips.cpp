#include "VO/LockTips.h"

#include "tool/StringTool.h"
#include "tool/ClientText.h"

void LockTips::init() {
    const auto parts = StringTool::split(ClientText::get(3525, false), ",");
    std::string* targets[] = {&REFINE, &FORGOING, &OSTREVIN, &RECYCLE, &STONESETTING};
    for (size_t i = 0; i < std::size(targets); ++i) *targets[i] = i < parts.size() ? parts[i] : std::string();
}
