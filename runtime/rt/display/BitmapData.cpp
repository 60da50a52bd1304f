/*
 * Keeps a block of premultiplied pixels and edits it. The constructor, setPixel32 and fillRect
 * premultiply a colour before storing it, getPixel32 converts it back, and copyPixels works on the
 * stored form directly. Methods that change pixels end in touch(), which takes a number from one
 * atomic counter; code that writes through data() has to call touch() itself. Rendering a display
 * object is left to an installed hook.
 */
#include "rt/display/BitmapData.h"

#include <algorithm>
#include <atomic>

#include "rt/core/Trace.h"

namespace rt {

namespace {
BitmapData::DrawHook drawHook;
// Pixels may be made on loader threads.
std::atomic<uint64_t> versions{0};
}  // namespace

// The first number is 1. Relaxed order is enough, as the counter only has to give unique numbers
// and orders no other memory.
uint64_t BitmapData::nextVersion() { return versions.fetch_add(1, std::memory_order_relaxed) + 1; }
uint64_t BitmapData::latestVersion() { return versions.load(std::memory_order_relaxed); }

BitmapData::BitmapData(int width, int height, bool transparent, uint32_t fillColor)
    : width_(std::max(0, width)), height_(std::max(0, height)), transparent_(transparent) {
    // Alpha is forced before premultiplying: 0x00ff0000 becomes 0xffff0000, while the other order
    // would turn the colour to 0 first.
    if (!transparent_) fillColor |= 0xff000000u;
    pixels_.assign(size_t(width_) * size_t(height_), premultiply(fillColor));
}

uint32_t BitmapData::premultiply(uint32_t c) {
    uint32_t a = c >> 24;
    if (a == 255) return c;
    if (a == 0) return 0;
    // Division rounds down, so faint colours do not survive a round trip: 0x017f7f7f is stored as
    // 0x01000000.
    uint32_t r = ((c >> 16) & 0xff) * a / 255, g = ((c >> 8) & 0xff) * a / 255, b = (c & 0xff) * a / 255;
    return (a << 24) | (r << 16) | (g << 8) | b;
}

uint32_t BitmapData::unpremultiply(uint32_t c) {
    uint32_t a = c >> 24;
    if (a == 255 || a == 0) return a == 0 ? 0 : c;
    uint32_t r = std::min(255u, ((c >> 16) & 0xff) * 255 / a);
    uint32_t g = std::min(255u, ((c >> 8) & 0xff) * 255 / a);
    uint32_t b = std::min(255u, (c & 0xff) * 255 / a);
    return (a << 24) | (r << 16) | (g << 8) | b;
}

uint32_t BitmapData::getPixel32(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    return unpremultiply(pixels_[size_t(y) * width_ + x]);
}

void BitmapData::setPixel32(int x, int y, uint32_t argb) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    if (!transparent_) argb |= 0xff000000u;
    pixels_[size_t(y) * width_ + x] = premultiply(argb);
    touch();
}

uint8_t BitmapData::alphaAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    return uint8_t(pixels_[size_t(y) * width_ + x] >> 24);
}

void BitmapData::fillRect(const Rect& r, uint32_t argb) {
    Rect c = r.intersection(rect());
    if (c.isEmpty()) return;
    if (!transparent_) argb |= 0xff000000u;
    uint32_t v = premultiply(argb);
    int x0 = int(c.x), y0 = int(c.y), x1 = int(c.right()), y1 = int(c.bottom());
    for (int y = y0; y < y1; ++y) std::fill(&pixels_[size_t(y) * width_ + x0], &pixels_[size_t(y) * width_ + x1], v);
    touch();
}

void BitmapData::copyPixels(const BitmapData& src, const Rect& srcRect, Point dest, bool mergeAlpha) {
    Rect s = srcRect.intersection(src.rect());
    if (s.isEmpty()) return;
    // Whatever clipping cut off the source's left or top shifts the target too: srcRect.x -2 with
    // dest.x 5 starts at source 0 and target 7.
    int dx0 = int(dest.x + (s.x - srcRect.x)), dy0 = int(dest.y + (s.y - srcRect.y));
    int sx0 = int(s.x), sy0 = int(s.y), w = int(s.width), h = int(s.height);
    for (int j = 0; j < h; ++j) {
        int dy = dy0 + j;
        if (dy < 0 || dy >= height_) continue;
        for (int i = 0; i < w; ++i) {
            int dx = dx0 + i;
            if (dx < 0 || dx >= width_) continue;
            uint32_t sp = src.pixels_[size_t(sy0 + j) * src.width_ + sx0 + i];
            uint32_t& dp = pixels_[size_t(dy) * width_ + dx];
            if (!mergeAlpha) {
                // Setting the alpha of a premultiplied value lays it over black: 0x80800000 is
                // stored as 0xff800000.
                dp = transparent_ ? sp : (sp | 0xff000000u);
                continue;
            }
            // Source over target, alpha included: 0x80800000 on 0xffffffff has inv 127 and gives
            // 0xffff7f7f. An opaque target stays opaque.
            uint32_t sa = sp >> 24, inv = 255 - sa;
            auto ch = [&](int shift) {
                uint32_t sc = (sp >> shift) & 0xff, dc = (dp >> shift) & 0xff;
                return std::min(255u, sc + dc * inv / 255) << shift;
            };
            dp = ch(24) | ch(16) | ch(8) | ch(0);
        }
    }
    touch();
}

void BitmapData::draw(const DisplayObject& source, const Matrix& m) {
    if (!drawHook) {
        trace("BitmapData.draw: no renderer installed; nothing drawn");
        return;
    }
    drawHook(*this, source, m);
    touch();
}

void BitmapData::setDrawHook(DrawHook hook) { drawHook = std::move(hook); }

std::shared_ptr<BitmapData> BitmapData::clone() const {
    auto c = std::make_shared<BitmapData>(0, 0, transparent_);
    c->width_ = width_;
    c->height_ = height_;
    c->pixels_ = pixels_;
    c->cacheHint_ = cacheHint_;
    return c;
}

void BitmapData::dispose() {
    pixels_.clear();
    pixels_.shrink_to_fit();
    // With no width or height left, the range checks turn away later reads and writes.
    width_ = height_ = 0;
    disposed_ = true;
    touch();
}

}  // namespace rt
