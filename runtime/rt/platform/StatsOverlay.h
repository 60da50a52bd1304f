#pragma once
// The frame-rate and memory overlay for the client's debug toggle: a small
// panel showing frames per second, the time the last frames took (update
// and drawing, in real milliseconds), the resident memory of the process
// and the renderer's raster cache (its size, and the rasters of the last
// frame drawn from it and made again). It refreshes twice a second while it is on the stage and takes
// no pointer input.
#include <memory>
#include <string>

#include "rt/core/EventDispatcher.h"
#include "rt/display/Sprite.h"
#include "rt/render/Renderer.h"

namespace rt {

class TextField;

// Frame timings reported by the run loop (real time, not the runtime
// clock: they measure the machine).
class FrameStats {
public:
    static FrameStats& get();
    // A frame ended at realMs (any monotonic origin) after workMs of work.
    void frame(double realMs, double workMs);
    double fps() const { return fps_; }
    double frameMs() const { return workMs_; }
    // The renderer's counters of the last frame drawn (raster cache bytes,
    // hits, rebuilds).
    void rendered(const RenderStats& s) { render_ = s; }
    const RenderStats& render() const { return render_; }
    void reset();

private:
    double windowStart_ = -1;
    int frames_ = 0;
    double work_ = 0;
    double fps_ = 0, workMs_ = 0;
    RenderStats render_;
};

// Resident memory of this process in bytes (0 when unknown).
size_t residentMemoryBytes();
// The most this process has held resident since it started, in bytes (0
// when unknown).
size_t peakResidentBytes();
// The most it has held resident since the last call (since it started, at
// the first), in bytes; the next span starts now. Where the system cannot
// start a span again, every span reaches back to the start.
size_t takeResidentPeak();

class StatsOverlay : public Sprite {
public:
    StatsOverlay();
    // Rewrites the text now (the overlay also does it on its own).
    void refresh();
    const TextField& label() const { return *label_; }
    std::string text() const;

private:
    std::shared_ptr<TextField> label_;
    int64_t lastRefresh_ = -1000000;
    ListenerScope listeners_;
};

}  // namespace rt
