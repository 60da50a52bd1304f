#pragma once
// Pixel tools of bitmaps: the alpha hit test of scene masks (read one
// pixel: scenes test their walk and touch masks many times per step) and a
// snapshot of a container.
#include <cstdint>
#include <memory>

#include "rt/display/BitmapData.h"

namespace rt {
class Sprite;
}

class BitmapDataTool {
public:
    // True when the pixel's alpha (0 to 255) is above the threshold; a point
    // outside the picture reads as transparent.
    static bool hitTest(const rt::BitmapData& picture, int x, int y, int threshold = 0);
    // The container rendered into a new transparent picture of its width
    // and height (its origin counted in its bounds). Needs the renderer's
    // draw hook.
    static std::shared_ptr<rt::BitmapData> draw(rt::Sprite& container);
};
