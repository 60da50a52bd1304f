/*
 * Gathers frame timings and memory figures and shows them in a small panel. The run loop and the
 * screen report into the one FrameStats object, and the overlay reads it back at each refresh, so
 * neither side needs to know the other.
 */
#include "rt/platform/StatsOverlay.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>

#include "rt/core/Runtime.h"
#include "rt/text/TextField.h"

namespace rt {

FrameStats& FrameStats::get() {
    static FrameStats s;
    return s;
}

void FrameStats::frame(double realMs, double workMs) {
    if (windowStart_ < 0) windowStart_ = realMs;
    ++frames_;
    work_ += workMs;
    double span = realMs - windowStart_;
    // Figures are averaged over windows of at least half a second. In a later window, 25 frames
    // over 500 ms with 100 ms of work give 50 fps and 4 ms a frame.
    if (span >= 500) {
        fps_ = frames_ * 1000.0 / span;
        workMs_ = work_ / frames_;
        windowStart_ = realMs;
        frames_ = 0;
        work_ = 0;
    } else if (fps_ == 0) {
        // Until the first window closes, the latest frame's own time stands in for the average.
        workMs_ = workMs;
    }
}

void FrameStats::reset() { *this = FrameStats(); }

size_t residentMemoryBytes() {
    std::ifstream in("/proc/self/statm");
    size_t total = 0, resident = 0;
    if (!(in >> total >> resident)) return 0;
    long page = sysconf(_SC_PAGESIZE);
    // The second field of statm counts pages: 2560 pages of 4096 bytes are 10 MiB.
    return resident * size_t(page > 0 ? page : 4096);
}

namespace {

// The system's mark of the most held resident (VmHWM), in bytes.
size_t residentMark() {
    std::ifstream in("/proc/self/status");
    std::string key;
    size_t kib = 0;
    while (in >> key) {
        if (key == "VmHWM:") return in >> kib ? kib * 1024 : 0;
        in.ignore(1 << 12, '\n');
    }
    return 0;
}

// The most held in the spans that ended (the mark is started again at each).
size_t& peakOfEndedSpans() {
    static size_t peak = 0;
    return peak;
}

}  // namespace

size_t peakResidentBytes() { return std::max(peakOfEndedSpans(), residentMark()); }

size_t takeResidentPeak() {
    // The mark must be read and kept before it is restarted. After spans of 300 MB and 120 MB this
    // returns 120 MB, while peakResidentBytes() still answers 300 MB.
    const size_t span = residentMark();
    peakOfEndedSpans() = std::max(peakOfEndedSpans(), span);
    // "5" starts the mark again from the resident size now.
    std::ofstream("/proc/self/clear_refs") << "5";
    return span;
}

StatsOverlay::StatsOverlay() {
    setMouseEnabled(false);
    setMouseChildren(false);
    graphics().beginFill(0x000000, 0.6);
    graphics().drawRect(0, 0, 150, 58);
    graphics().endFill();
    label_ = make<TextField>();
    label_->setDefaultTextFormat(TextFormat("_sans", 11.0, 0x00ff00));
    label_->setMultiline(true);
    label_->setSelectable(false);
    label_->setMouseEnabled(false);
    label_->setPosition(4, 2);
    label_->setWidth(142);
    label_->setHeight(54);
    addChild(label_);
    refresh();
    listeners_.listen(*this, Event::ENTER_FRAME, [this](Event&) {
        int64_t now = Runtime::get().getTimer();
        // This interval runs on the runtime's clock, though the frame figures are real time. A
        // direct refresh() also puts off the next one.
        if (now - lastRefresh_ >= 500) refresh();
    });
}

std::string StatsOverlay::text() const { return label_->text(); }

void StatsOverlay::refresh() {
    lastRefresh_ = Runtime::get().getTimer();
    const FrameStats& s = FrameStats::get();
    const RenderStats& r = s.render();
    char buf[240];
    std::snprintf(buf, sizeof buf, "FPS %.1f  frame %.2f ms\nmemory %.1f MB\ncache %.1f MB\nhits %d rebuilt %d",
                  s.fps(), s.frameMs(), double(residentMemoryBytes()) / (1024.0 * 1024.0),
                  double(r.cacheBytes) / (1024.0 * 1024.0), r.cacheHits, r.rastersRebuilt);
    // An unchanged text is not set again, which spares the label needless work.
    if (label_->text() != buf) label_->setText(buf);
}

}  // namespace rt
