#include "rt/platform/HeadlessPlatform.h"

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

int HeadlessPlatform::run(const RunOptions& o) {
    Runtime& rt = Runtime::get();
    const uint64_t start = rt.frameCount();
    auto done = [&] { return exitRequested() || (o.frames > 0 && rt.frameCount() - start >= uint64_t(o.frames)); };
    if (o.frames > 0 && !o.realtime) {
        if (!rt.manual()) rt.useManualClock(rt.nowMs());
        while (!done()) {
            const uint64_t before = rt.frameCount();
            rt.advance(1000.0 / rt.frameRate());
            if (o.drawFrames && rt.frameCount() != before) renderNow();
        }
    } else {
        if (rt.manual()) rt.useRealClock();
        RealClock real;
        while (!done()) {
            double t0 = real.nowMs();
            uint64_t before = rt.frameCount();
            double wait = rt.loopOnce();
            if (rt.frameCount() != before) {
                if (o.drawFrames) renderNow();
                FrameStats::get().frame(real.nowMs(), real.nowMs() - t0);
            }
            if (!done() && wait > 0) rt.idle(std::min(wait, 50.0));
        }
    }
    if (!o.screenshot.empty()) {
        renderNow();
        screen_.save(o.screenshot);
    }
    return exitCode();
}

}  // namespace rt
