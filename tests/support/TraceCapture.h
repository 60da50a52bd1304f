#pragma once
// Collects the diagnostic lines written while it is alive, in place of
// stderr. A fixture holds one as a member (it then captures from before
// SetUp to after TearDown), a test as a local. Captures nest: an inner one
// takes the lines while it lives, then hands them back to the outer one.
#include <cstddef>
#include <string>
#include <vector>

#include "rt/core/Trace.h"

namespace testsupport {

class TraceCapture {
public:
    TraceCapture() : outer_(current()) {
        current() = this;
        rt::setTraceSink(&TraceCapture::sink);
    }
    ~TraceCapture() {
        // A count of repeats still held back is written here first.
        rt::setTraceSink(outer_ ? &TraceCapture::sink : nullptr);
        current() = outer_;
    }
    TraceCapture(const TraceCapture&) = delete;
    TraceCapture& operator=(const TraceCapture&) = delete;

    std::vector<std::string>& lines() { return lines_; }
    const std::vector<std::string>& lines() const { return lines_; }
    void clear() { lines_.clear(); }
    // Starts again as a capture made at this point would: the lines so far
    // are dropped, and a line that repeats the one before is written again,
    // not counted (for a fixture that captures from the end of its set-up).
    void restart() {
        rt::setTraceSink(&TraceCapture::sink);
        lines_.clear();
    }
    bool contains(const std::string& part) const { return count(part) > 0; }
    // Lines holding `part`.
    size_t count(const std::string& part) const {
        size_t n = 0;
        for (const auto& l : lines_) n += l.find(part) != std::string::npos ? 1 : 0;
        return n;
    }
    // Every line, each ended by a newline (for a failure message).
    std::string text() const {
        std::string out;
        for (const auto& l : lines_) out += l + "\n";
        return out;
    }

private:
    static TraceCapture*& current() {
        static TraceCapture* capture = nullptr;
        return capture;
    }
    static void sink(const std::string& line) {
        if (TraceCapture* c = current()) c->lines_.push_back(line);
    }

    TraceCapture* outer_;
    std::vector<std::string> lines_;
};

}  // namespace testsupport
