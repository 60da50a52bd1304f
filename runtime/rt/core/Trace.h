#pragma once
// Plain diagnostic lines on stderr, arguments joined by single spaces.
#include <sstream>
#include <string>

namespace rt {

void traceLine(const std::string& line);

template <class... Args>
void trace(const Args&... args) {
    std::ostringstream out;
    bool first = true;
    ((out << (first ? "" : " ") << args, first = false), ...);
    traceLine(out.str());
}

// Tests can capture diagnostics; pass nullptr to restore stderr.
using TraceSink = void (*)(const std::string&);
void setTraceSink(TraceSink sink);

}  // namespace rt
