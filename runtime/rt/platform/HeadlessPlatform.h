#pragma once
// The platform without a window: the stage is drawn off screen (by the same
// renderer as in a window) and can be written as PNG; service calls are
// recorded. It draws for screenshots only, or every frame as a window would
// when the run asks for it (RunOptions::drawFrames), so that a headless run
// can measure real frames: the run then ends with a diagnostic line of the
// frames drawn, the median times of a frame and of its drawing, the
// resident memory now and at its peak, and the most the raster cache held.
// With a frame count and no real time, the run
// uses the manual clock, so a run of N frames is quick and gives the same
// picture every time.
#include <functional>
#include <memory>

#include "rt/platform/Platform.h"
#include "rt/platform/Screen.h"

namespace rt {

class HeadlessPlatform : public RecordingPlatform {
public:
    HeadlessPlatform(int width = 1280, int height = 720);
    ~HeadlessPlatform() override;

    Screen& screen() { return screen_; }
    size_t releaseRastersOffStage() override;
    size_t releaseDeadRasters() override;
    // Draws the stage into the screen now.
    void renderNow();
    // Runs the frames (or until exit) and writes the screenshot if asked.
    // Returns the exit code.
    int run(const RunOptions& options);
    // From now on SIGTERM and SIGINT end a run as an exit request does (a
    // window's SDL does the same with its quit event), with one line, so
    // that the program's ordered end follows; a second signal while the
    // first was taken ends the program at once.
    static void endOnStopSignals();
    // The stop signal received and not yet handled by a run (0: none).
    static int pendingStopSignal();

    // A frame drawn by a run that draws every frame: the real time of its
    // update and drawing, and of its drawing alone, in ms.
    struct DrawnFrame {
        double frameMs = 0, drawMs = 0;
    };
    // Called after each such frame, outside the time it measures (null:
    // none).
    void onFrameDrawn(std::function<void(const DrawnFrame&)> observer) { frameObserver_ = std::move(observer); }

private:
    Screen screen_;
    std::function<void(const DrawnFrame&)> frameObserver_;
};

}  // namespace rt
