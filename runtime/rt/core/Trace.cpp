#include "rt/core/Trace.h"

#include <cstdio>

namespace rt {

namespace {
TraceSink sink = nullptr;
}

void setTraceSink(TraceSink s) { sink = s; }

void traceLine(const std::string& line) {
    if (sink) {
        sink(line);
        return;
    }
    std::fprintf(stderr, "%s\n", line.c_str());
}

}  // namespace rt
