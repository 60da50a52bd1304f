/*
 * Times blocks of 30 ENTER_FRAME events and carries the number of slow blocks in a row from one
 * block to the next. The listener stays attached across restarts, so start() on a running watch
 * resets only the numbers.
 */
#include "tool/FPSTool.h"

#include "GameLogic/ClassReset.h"
#include "GameLogic/GameConst/EventConst/Unhandled.h"
#include "rt/core/Timers.h"
#include "rt/mvc/Facade.h"

FPSTool& FPSTool::instance() {
    static FPSTool tool;
    return tool;
}

void FPSTool::start() {
    comb_ = 0;
    frames_ = 0;
    sampleStart_ = rt::getTimer();
    if (running_) return;
    running_ = true;
    listener_ = frameSource_.addEventListener(rt::Event::ENTER_FRAME, [this](rt::Event&) { frame(); });
}

void FPSTool::stop() {
    if (listener_) frameSource_.removeEventListener(listener_);
    listener_ = 0;
    running_ = false;
}

void FPSTool::frame() {
    if (++frames_ < sampling) return;
    frames_ = 0;
    const int64_t now = rt::getTimer();
    const double elapsed = double(now - sampleStart_);
    sampleStart_ = now;
    // Testing elapsed first guards the division. 30 frames in 2000 ms make 66.7 ms a frame, or 15
    // a second, which is slow; 1875 ms makes exactly 16, which is not.
    const bool slow = elapsed > 0 && 1000.0 / (elapsed / sampling) < minRate;
    if (!slow) {
        comb_ = 0;
        return;
    }
    if (++comb_ >= 3) rt::Facade::getInstance().send(EventConst::FPS_LOW_EVENT);
}

// The watch the city starts.
GAME_CLASS_RESET(FPSTool, Game) { FPSTool::instance().stop(); }
