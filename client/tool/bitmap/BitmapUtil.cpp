/*
 * Builds pictures for frame animations. trim renders the frames of a clip and tracks where the
 * clip's origin falls in each picture, cutBitmapData splits a picture into a grid of cells, and
 * scaleGrid9Bmd resizes a picture while its corners keep their size. They work by copying or
 * drawing into new transparent bitmaps and leave the source pixels alone.
 */
#include "tool/bitmap/BitmapUtil.h"

#include <algorithm>
#include <cmath>

#include "rt/display/MovieClip.h"

namespace {

constexpr int kMaxSide = 8192;

// The smallest rectangle of pixels whose alpha is not 0, or an empty one.
rt::Rect opaqueBounds(const rt::BitmapData& b) {
    // The limits start reversed, so the first opaque pixel sets all four. maxX stays -1 if there
    // is none, which gives the empty rectangle below.
    int minX = b.width(), minY = b.height(), maxX = -1, maxY = -1;
    for (int y = 0; y < b.height(); ++y) {
        const uint32_t* row = b.data() + size_t(y) * b.width();
        for (int x = 0; x < b.width(); ++x) {
            if ((row[x] >> 24) == 0) continue;
            minX = std::min(minX, x);
            maxX = std::max(maxX, x);
            minY = std::min(minY, y);
            maxY = std::max(maxY, y);
        }
    }
    if (maxX < 0) return {};
    // Both end pixels belong to the rectangle, hence the + 1: opaque columns 3 to 7 give x 3 and
    // width 5.
    return {double(minX), double(minY), double(maxX - minX + 1), double(maxY - minY + 1)};
}

std::shared_ptr<rt::BitmapData> crop(const rt::BitmapData& src, const rt::Rect& r) {
    auto out = std::make_shared<rt::BitmapData>(int(r.width), int(r.height), true, 0);
    out->copyPixels(src, r, {0, 0});
    return out;
}

// Copies the source's tiles of `from` over `to` of the destination,
// repeating them where `to` is larger.
void tile(rt::BitmapData& dst, const rt::BitmapData& src, const rt::Rect& from, const rt::Rect& to) {
    // A slice without area would leave the loop steps at zero, and the loops would never end.
    if (from.width <= 0 || from.height <= 0) return;
    for (double y = to.y; y < to.y + to.height; y += from.height) {
        for (double x = to.x; x < to.x + to.width; x += from.width) {
            // The last tile is cut to what is left: a 10 pixel slice over 25 pixels is copied with
            // widths 10, 10 and 5.
            const double w = std::min(from.width, to.x + to.width - x);
            const double h = std::min(from.height, to.y + to.height - y);
            dst.copyPixels(src, {from.x, from.y, w, h}, {x, y});
        }
    }
}

}  // namespace

std::vector<BitmapFrameInfo> BitmapUtil::trim(rt::MovieClip& clip, double scale, bool getValidRect) {
    std::vector<BitmapFrameInfo> out;
    clip.gotoAndStop(1);
    const int total = clip.totalFrames();
    for (int frame = 1; frame <= total; ++frame) {
        if (frame > 1) clip.gotoAndStop(frame);
        const rt::Rect bounds = clip.getBounds(&clip);
        // The scaled size is cut toward zero, so a frame smaller than one pixel after scaling is
        // skipped below like an empty one.
        const int w = std::min(kMaxSide, int(bounds.width * scale));
        const int h = std::min(kMaxSide, int(bounds.height * scale));
        if (bounds.width <= 0 || bounds.height <= 0 || w < 1 || h < 1) continue;
        // Moves the top-left corner of the bounds to pixel (0, 0). With bounds.x = -20 and scale 2
        // the shift is 40, so the clip's origin lies 40 pixels from the left edge.
        double shiftX = -bounds.x * scale, shiftY = -bounds.y * scale;
        auto picture = std::make_shared<rt::BitmapData>(w, h, true, 0);
        picture->draw(clip, rt::Matrix{scale, 0, 0, scale, shiftX, shiftY});
        if (getValidRect) {
            const rt::Rect valid = opaqueBounds(*picture);
            // A frame that has bounds but draws nothing visible keeps its full, transparent
            // picture and still makes a record.
            if (valid.width > 0) {
                picture = crop(*picture, valid);
                // Cropping moves the origin within the picture: if 5 columns are cut on the left,
                // a shift of 40 becomes 35 and the frame still appears in the same place.
                shiftX -= valid.x;
                shiftY -= valid.y;
            }
        }
        BitmapFrameInfo info;
        info.bitmapData = std::move(picture);
        info.offsetX = shiftX;
        info.offsetY = shiftY;
        if (std::string label = clip.currentLabel(); !label.empty()) info.label = std::move(label);
        out.push_back(std::move(info));
    }
    return out;
}

std::vector<BitmapFrameInfo> BitmapUtil::cutBitmapData(const rt::BitmapData& source, int rowCount, int colCount) {
    std::vector<BitmapFrameInfo> out;
    if (rowCount < 1 || colCount < 1) return out;
    // Whole-number division: a width of 100 in 3 columns gives cells of 33, and the last pixel
    // column is left out. More columns or rows than pixels gives an empty list.
    const int cw = source.width() / colCount, ch = source.height() / rowCount;
    if (cw < 1 || ch < 1) return out;
    // The cell at (col, row) lands at index col * rowCount + row; with 4 rows, column 1 and row 2
    // give index 6.
    for (int col = 0; col < colCount; ++col) {
        for (int row = 0; row < rowCount; ++row) {
            BitmapFrameInfo info;
            info.bitmapData = crop(source, {double(col * cw), double(row * ch), double(cw), double(ch)});
            out.push_back(std::move(info));
        }
    }
    return out;
}

std::shared_ptr<rt::BitmapData> BitmapUtil::scaleGrid9Bmd(const std::shared_ptr<rt::BitmapData>& source,
                                                          const Grid& g, int width, int height) {
    if (!source) return nullptr;
    // The caller gets the same bitmap, not a copy, so changing the result would change the source
    // too.
    if (source->width() == width && source->height() == height) return source;
    width = std::clamp(width, 1, kMaxSide);
    height = std::clamp(height, 1, kMaxSide);
    const double sw = source->width(), sh = source->height();
    // The right edge is clamped to start at the left one, and the bottom at the top, so no slice
    // has a negative size even if the grid lies outside the picture.
    const double l = std::clamp<double>(g.left, 0, sw), r = std::clamp<double>(g.right, l, sw);
    const double t = std::clamp<double>(g.top, 0, sh), b = std::clamp<double>(g.bottom, t, sh);
    const double rightW = sw - r, bottomH = sh - b;
    // The middle takes what the fixed borders leave. A source 30 wide with left 10 and right 20,
    // stretched to 100, has a middle of 100 - 10 - 10 = 80, so its right slice starts at 90. When
    // the borders alone fill the target the middle is 0 and is not drawn.
    const double midW = std::max(0.0, width - l - rightW), midH = std::max(0.0, height - t - bottomH);
    auto out = std::make_shared<rt::BitmapData>(width, height, true, 0);
    const double xs[3] = {0, l, r}, ws[3] = {l, r - l, rightW};
    const double ys[3] = {0, t, b}, hs[3] = {t, b - t, bottomH};
    const double dx[3] = {0, l, l + midW}, dw[3] = {l, midW, rightW};
    const double dy[3] = {0, t, t + midH}, dh[3] = {t, midH, bottomH};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
            tile(*out, *source, {xs[col], ys[row], ws[col], hs[row]}, {dx[col], dy[row], dw[col], dh[row]});
    out->touch();
    return out;
}
