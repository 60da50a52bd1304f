#pragma once
// Screen metrics: the stage is always 480 design units high and as wide as
// the device's aspect ratio allows; the root is scaled by `scale`.
#include "rt/display/Geometry.h"

namespace rt {
class Stage;
}

struct IosTool {
    // From the larger design units of scenes, tables and packets to stage units.
    static constexpr double WEB_TO_MOBILE_SCALE = 0.74;

    static inline rt::Stage* stage = nullptr;  // set before getScreenSize runs
    static inline double scale = 1;            // design units to device pixels
    static inline double pointScale = 1;       // device pixels to design units
    static inline rt::Point gameSize;          // x the long side, y the short side
    static inline bool isDock = false;         // nothing sets it

    // Measures the screen of `stage` (its size in device pixels) and sets
    // gameSize, scale, pointScale, GameConst::STAGE_WIDTH and STAGE_HEIGHT.
    static void getScreenSize();
    // The same for a screen of the given size in device pixels.
    static void getScreenSize(double screenWidth, double screenHeight);

    // Start values (tests).
    static void reset();
};
