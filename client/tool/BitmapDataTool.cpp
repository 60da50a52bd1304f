/*
 * Reads single alpha values and takes snapshots of containers.
 */
#include "tool/BitmapDataTool.h"

#include <algorithm>

#include "rt/display/Sprite.h"

bool BitmapDataTool::hitTest(const rt::BitmapData& picture, int x, int y, int threshold) {
    // The comparison is strict: with threshold 0, alpha 0 misses and alpha 1 hits.
    return int(picture.alphaAt(x, y)) > threshold;
}

std::shared_ptr<rt::BitmapData> BitmapDataTool::draw(rt::Sprite& container) {
    auto& g = container.graphics();
    // This invisible pixel at the origin stretches the container's bounds to include (0, 0).
    g.beginFill(0x000000, 0);
    g.drawRect(0, 0, 1, 1);
    g.endFill();
    // An empty or flat container still gives a picture of at least 1 by 1.
    const int w = std::max(1, int(container.DisplayObject::width()));
    const int h = std::max(1, int(container.DisplayObject::height()));
    auto picture = std::make_shared<rt::BitmapData>(w, h, true, 0x00FFFFFF);
    picture->draw(container);
    return picture;
}
