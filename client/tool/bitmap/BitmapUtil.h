#pragma once
// Frame cutting for bitmap frame animations.
#include <memory>
#include <vector>

#include "tool/bitmap/BitmapFrameInfo.h"

namespace rt {
class MovieClip;
}

class BitmapUtil {
public:
    // One record per non-empty frame of an editor clip, rendered at `scale`
    // (BitmapData::draw: needs the renderer's draw hook). The offsets are
    // where the clip's origin lies in the picture; with `getValidRect` the
    // picture is cropped to its pixels that are not fully transparent. The
    // label is the clip's label at that frame. Empty frames make no record;
    // the clip is left halted on its last frame.
    static std::vector<BitmapFrameInfo> trim(rt::MovieClip& clip, double scale = 1, bool getValidRect = true);

    // The equal cells of a picture, column by column (all rows of the first
    // column, then the next); pixels past the last whole cell are ignored.
    static std::vector<BitmapFrameInfo> cutBitmapData(const rt::BitmapData& source, int rowCount, int colCount);

    // Stretches a picture to width x height by the nine-slice rule: corners
    // copied, edges and centre tiled; grids holds left, top, right and
    // bottom of the centre slice. A picture of that size is returned itself.
    struct Grid {
        int left, top, right, bottom;
    };
    static std::shared_ptr<rt::BitmapData> scaleGrid9Bmd(const std::shared_ptr<rt::BitmapData>& source,
                                                         const Grid& grids, int width, int height);
};
