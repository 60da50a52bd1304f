#pragma once
// A watch on the frame rate: it counts frames in samples of 30 and, when a
// sample ran below 16 frames per second (30 frames took more than
// 1875 ms) for the third time in a row, and for every further slow sample,
// sends "FPS_LOW_EVENT" (no body). A fast sample starts the count again; a
// sample without elapsed time counts as fast. The city starts the watch;
// fields and dungeon rooms stop it.
#include <cstdint>

#include "rt/core/EventDispatcher.h"

class FPSTool {
public:
    static constexpr int sampling = 30;
    static constexpr int frameRate = 30;
    static constexpr int minRate = 16;

    static FPSTool& instance();

    // Starts (or, when running, restarts) the measurement.
    void start();
    void stop();
    bool running() const { return running_; }
    int comb() const { return comb_; }

private:
    FPSTool() = default;
    void frame();

    bool running_ = false;
    int frames_ = 0;
    int64_t sampleStart_ = 0;
    int comb_ = 0;
    rt::EventDispatcher frameSource_;
    rt::ListenerId listener_ = 0;
};
