#pragma once
// The frame-rate and memory overlay for the client's debug toggle: a small
// panel showing frames per second, the time the last frames took (update
// and drawing, in real milliseconds) and the resident memory of the
// process. It refreshes twice a second while it is on the stage and takes
// no pointer input.
#include <memory>
#include <string>

#include "rt/core/EventDispatcher.h"
#include "rt/display/Sprite.h"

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
    void reset();

private:
    double windowStart_ = -1;
    int frames_ = 0;
    double work_ = 0;
    double fps_ = 0, workMs_ = 0;
};

// Resident memory of this process in bytes (0 when unknown).
size_t residentMemoryBytes();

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
