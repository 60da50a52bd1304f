#pragma once
// Plain diagnostic lines on stderr, arguments joined by single spaces.
//
// A line that repeats the one before it is written up to three times in a
// row; further repeats are counted and written as one line, "(the line
// above came N more times)", when a different line comes, when flushTrace() is called, at
// exit, and at least once a second of the runtime clock while they go on.
// A flood of one diagnostic (a peer sending the same bad frame thousands
// of times) thus costs a few lines, not megabytes of log.
#include <cstdint>
#include <functional>
#include <sstream>
#include <string>

namespace rt {

void traceLine(const std::string& line);
// Hands a line to the watchers of lines (addTraceObserver) without writing it.
void watchLine(const std::string& line);
// Writes the count of held-back repeats now.
void flushTrace();
inline constexpr int kTraceRepeatsShown = 3;
inline constexpr double kTraceRepeatReportMs = 1000;

template <class... Args>
void trace(const Args&... args) {
    std::ostringstream out;
    bool first = true;
    ((out << (first ? "" : " ") << args, first = false), ...);
    traceLine(out.str());
}

// A named group of verbose lines (per-frame network traffic, every
// notification, cache activity), off unless the setting "trace.<name>" is
// on. Hot paths test `on()` before building any text:
//
//   inline rt::TraceChannel frameTrace{"net.frames"};
//   if (frameTrace.on()) rt::trace("frame", op, size);
//
// `on()` costs one comparison while the settings are unchanged. The value
// "watch" turns a channel on for the watchers of lines only (the input
// script's waits): its lines are handed to them and written nowhere, so a
// scripted run can wait on the traffic without showing it.
class TraceChannel {
public:
    explicit constexpr TraceChannel(const char* name) : name_(name) {}
    const char* name() const { return name_; }
    bool on() const;
    // On for the watchers only.
    bool watchOnly() const { return on() && watchOnly_; }
    template <class... Args>
    void operator()(const Args&... args) const {
        if (!on()) return;
        if (!watchOnly_) {
            trace(args...);
            return;
        }
        std::ostringstream out;
        bool first = true;
        ((out << (first ? "" : " ") << args, first = false), ...);
        watchLine(out.str());
    }

private:
    const char* name_;
    mutable unsigned long seen_ = 0;  // settings generation the cache was read at
    mutable bool on_ = false;
    mutable bool watchOnly_ = false;
};

// Tests can capture diagnostics; pass nullptr to restore stderr. Changing
// the sink writes the pending repeat count and starts a new run of lines.
using TraceSink = void (*)(const std::string&);
void setTraceSink(TraceSink sink);

// Tools that wait for the program to reach a point (the input script) watch
// the lines as they are written, whatever the sink, repeats held back from
// the log included. An observer removed while lines are handed out is not
// called again.
using TraceObserverId = uint64_t;
TraceObserverId addTraceObserver(std::function<void(const std::string&)> observer);
void removeTraceObserver(TraceObserverId id);

}  // namespace rt
