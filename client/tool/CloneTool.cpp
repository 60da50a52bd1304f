/*
 * Tracks how deep the running copy is nested.
 */
#include "tool/CloneTool.h"

#include "rt/core/Trace.h"

// The level rises even when refused, since the destructor always lowers it.
CloneTool::Depth::Depth() : ok_(++level() <= kMaxDepth) {
    if (!ok_ && level() == kMaxDepth + 1)
        rt::trace("CloneTool: objects nested deeper than", kMaxDepth, "levels are shared, not copied");
}

int& CloneTool::Depth::level() {
    static int depth = 0;
    return depth;
}
