#include "rt/core/Trace.h"

#include <cstdio>

#include "rt/core/Settings.h"

namespace rt {

namespace {
TraceSink sink = nullptr;
}

void setTraceSink(TraceSink s) { sink = s; }

bool TraceChannel::on() const {
    const Settings& settings = Settings::get();
    if (seen_ != settings.generation()) {
        seen_ = settings.generation();
        on_ = settings.boolean(std::string("trace.") + name_);
    }
    return on_;
}

void traceLine(const std::string& line) {
    if (sink) {
        sink(line);
        return;
    }
    std::fprintf(stderr, "%s\n", line.c_str());
}

}  // namespace rt
