#include "rt/core/Trace.h"

#include <cstdio>
#include <map>
#include <vector>

#include "rt/core/Runtime.h"
#include "rt/core/Settings.h"

namespace rt {

namespace {

TraceSink sink = nullptr;

std::map<TraceObserverId, std::function<void(const std::string&)>>& observers() {
    static std::map<TraceObserverId, std::function<void(const std::string&)>> all;
    return all;
}
TraceObserverId nextObserver = 1;

void notifyObservers(const std::string& line) {
    if (observers().empty()) return;
    std::vector<TraceObserverId> ids;
    for (const auto& [id, fn] : observers()) ids.push_back(id);
    for (TraceObserverId id : ids) {
        auto it = observers().find(id);
        if (it == observers().end()) continue;
        auto fn = it->second;
        fn(line);
    }
}

void emit(const std::string& line) {
    if (sink) {
        sink(line);
        return;
    }
    std::fprintf(stderr, "%s\n", line.c_str());
}

// The last line written and how often it came again since then.
struct Repeats {
    std::string last;
    int shown = 0;       // times the last line was written in a row
    uint64_t count = 0;  // repeats held back
    double firstMs = 0;  // runtime clock when the first repeat was held back

    void report() {
        if (count == 0) return;
        emit("(the line above came " + std::to_string(count) + " more " + (count == 1 ? "time)" : "times)"));
        count = 0;
    }
    // At exit a test's sink may already be gone: the count goes to stderr.
    ~Repeats() {
        sink = nullptr;
        report();
    }
};

Repeats& repeats() {
    static Repeats r;
    return r;
}

}  // namespace

void setTraceSink(TraceSink s) {
    repeats().report();
    repeats().last.clear();
    repeats().shown = 0;
    sink = s;
}

void flushTrace() { repeats().report(); }

TraceObserverId addTraceObserver(std::function<void(const std::string&)> observer) {
    const TraceObserverId id = nextObserver++;
    observers()[id] = std::move(observer);
    return id;
}

void removeTraceObserver(TraceObserverId id) { observers().erase(id); }

bool TraceChannel::on() const {
    const Settings& settings = Settings::get();
    if (seen_ != settings.generation()) {
        seen_ = settings.generation();
        const std::string key = std::string("trace.") + name_;
        watchOnly_ = settings.str(key, "") == "watch";
        on_ = watchOnly_ || settings.boolean(key);
    }
    return on_;
}

void watchLine(const std::string& line) { notifyObservers(line); }

void traceLine(const std::string& line) {
    // The watchers see every line, also those the log sums up as repeats.
    notifyObservers(line);
    Repeats& r = repeats();
    if (!line.empty() && line == r.last && r.shown >= kTraceRepeatsShown) {
        const double now = Runtime::get().nowMs();
        if (r.count++ == 0) r.firstMs = now;
        // A flood that goes on stays visible: the count is written at least
        // once a second.
        if (now - r.firstMs >= kTraceRepeatReportMs) r.report();
        return;
    }
    r.report();
    r.shown = line == r.last ? r.shown + 1 : 1;
    r.last = line;
    emit(line);
}

}  // namespace rt
