#pragma once
// Collects diagnostic lines while alive.
#include <string>
#include <vector>

#include "rt/core/Trace.h"

namespace testsupport {

class TraceCapture {
public:
    TraceCapture() {
        lines().clear();
        rt::setTraceSink(&TraceCapture::sink);
    }
    ~TraceCapture() { rt::setTraceSink(nullptr); }
    TraceCapture(const TraceCapture&) = delete;
    TraceCapture& operator=(const TraceCapture&) = delete;

    static std::vector<std::string>& lines() {
        static std::vector<std::string> l;
        return l;
    }
    bool contains(const std::string& part) const { return count(part) > 0; }
    // Lines holding `part`.
    size_t count(const std::string& part) const {
        size_t n = 0;
        for (auto& l : lines()) n += l.find(part) != std::string::npos ? 1 : 0;
        return n;
    }

private:
    static void sink(const std::string& line) { lines().push_back(line); }
};

}  // namespace testsupport
