/*
 * Runs the program without a window, drawing into a screen in memory that can be saved as a
 * picture when the run ends. run() either advances a manual clock as fast as it can or loops in
 * real time, and the same done() test ends both on a stop signal, a requested exit or the frame
 * limit. The first stop signal is merely stored and done() turns it into an ordinary exit, so the
 * closing report and the screenshot still follow.
 */
#include "rt/platform/HeadlessPlatform.h"

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <vector>

#include "rt/core/Runtime.h"
#include "rt/core/Trace.h"
#include "rt/display/Stage.h"
#include "rt/platform/StatsOverlay.h"

namespace rt {

HeadlessPlatform::HeadlessPlatform(int width, int height) : screen_(width, height) {
    attachStage(make<Stage>(width, height));
}

HeadlessPlatform::~HeadlessPlatform() = default;

void HeadlessPlatform::renderNow() {
    if (stage()) screen_.render(*stage());
}

namespace {
volatile std::sig_atomic_t stopSignal = 0;

extern "C" void onStopSignal(int signal) {
    // A second signal while the first is still pending ends the process at once, without exit
    // handlers or destructors: SIGINT (2) gives code 130.
    if (stopSignal) std::_Exit(128 + signal);
    stopSignal = signal;
}
}  // namespace

void HeadlessPlatform::endOnStopSignals() {
    std::signal(SIGTERM, onStopSignal);
    std::signal(SIGINT, onStopSignal);
}

int HeadlessPlatform::pendingStopSignal() { return stopSignal; }

namespace {
double mib(size_t bytes) { return double(bytes) / (1024.0 * 1024.0); }

// The frames a headless run drew: how long each took (in real time, the
// frame's update and its drawing) and its drawing alone, and the most the
// raster cache held after any of them.
class DrawnFrames {
public:
    void add(double frameMs, double drawMs, size_t cacheBytes) {
        // Updated before the limit below, so the peak also covers frames whose times are no longer
        // kept.
        mostCached_ = std::max(mostCached_, cacheBytes);
        if (frame_.size() >= kMost) return;  // the first frames stand for a run that goes on
        frame_.push_back(frameMs);
        draw_.push_back(drawMs);
    }
    void report() const {
        if (frame_.empty()) return;
        trace("headless:", frame_.size(), "frames drawn; a frame takes", median(frame_), "ms (median), its drawing",
              median(draw_), "ms; resident memory", mib(residentMemoryBytes()), "MiB (peak", mib(peakResidentBytes()),
              "MiB), the raster cache held at most", mib(mostCached_), "MiB");
    }

private:
    // 131072 frames, about 36 minutes at 60 a second, which bounds the memory of the two lists.
    static constexpr size_t kMost = size_t(1) << 17;
    // The values must not be empty; report() has returned before in that case.
    static double median(std::vector<double> v) {
        std::nth_element(v.begin(), v.begin() + long(v.size() / 2), v.end());
        return v[v.size() / 2];
    }
    std::vector<double> frame_, draw_;
    size_t mostCached_ = 0;
};
}  // namespace

int HeadlessPlatform::run(const RunOptions& o) {
    Runtime& rt = Runtime::get();
    // The limit counts from here, so frames run earlier do not use it up.
    const uint64_t start = rt.frameCount();
    auto done = [&] {
        if (const int signal = stopSignal) {
            // Cleared once taken, so the same signal does not end a later run too.
            stopSignal = 0;
            trace("headless: signal", signal, "ends the run");
            exitApplication(0);
        }
        return exitRequested() || (o.frames > 0 && rt.frameCount() - start >= uint64_t(o.frames));
    };
    DrawnFrames drawn;
    RealClock timer;
    // Draws the frame just run when asked to, timing it with the update that began at t0.
    auto drawFrame = [&](double t0) {
        if (!o.drawFrames) return;
        const double t1 = timer.nowMs();
        renderNow();
        const double t2 = timer.nowMs();
        drawn.add(t2 - t0, t2 - t1, screen_.renderer().stats().cacheBytes);
        if (frameObserver_) frameObserver_({t2 - t0, t2 - t1});
    };
    if (o.frames > 0 && !o.realtime) {
        if (!rt.manual()) rt.useManualClock(rt.nowMs());
        while (!done()) {
            const uint64_t before = rt.frameCount();
            const double t0 = timer.nowMs();
            // Steps by one frame's length, 20 ms at 50 frames a second. A step that completes no
            // frame draws nothing, hence the comparison of counts.
            rt.advance(1000.0 / rt.frameRate());
            if (rt.frameCount() != before) drawFrame(t0);
        }
    } else {
        if (rt.manual()) rt.useRealClock();
        RealClock real;
        while (!done()) {
            double t0 = real.nowMs();
            uint64_t before = rt.frameCount();
            double wait = rt.loopOnce();
            if (rt.frameCount() != before) {
                drawFrame(t0);
                FrameStats::get().frame(real.nowMs(), real.nowMs() - t0);
            }
            // A wait of 200 ms is cut to 50, so that done() is asked again soon.
            if (!done() && wait > 0) rt.idle(std::min(wait, 50.0));
        }
    }
    drawn.report();
    if (!o.screenshot.empty()) {
        // Drawn afresh, so the picture is right even when the run drew no frames.
        renderNow();
        screen_.save(o.screenshot);
    }
    return exitCode();
}

size_t HeadlessPlatform::releaseRastersOffStage() { return stage() ? screen_.renderer().releaseOutside(*stage()) : 0; }

size_t HeadlessPlatform::releaseDeadRasters() { return screen_.renderer().releaseDead(); }

}  // namespace rt
