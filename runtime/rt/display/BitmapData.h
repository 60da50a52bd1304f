#pragma once
// Pixels in premultiplied ARGB32, native byte order, with a stride of
// width * 4: the layout of a cairo ARGB32 image surface, so the renderer can
// draw from it directly. Colour values in and out of the API are
// unpremultiplied 0xAARRGGBB.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "rt/display/Geometry.h"

namespace rt {

class DisplayObject;

class BitmapData {
public:
    BitmapData(int width, int height, bool transparent = true, uint32_t fillColor = 0xffffffff);

    int width() const { return width_; }
    int height() const { return height_; }
    bool transparent() const { return transparent_; }
    Rect rect() const { return {0, 0, double(width_), double(height_)}; }
    int stride() const { return width_ * 4; }
    uint32_t* data() { return pixels_.data(); }
    const uint32_t* data() const { return pixels_.data(); }
    bool disposed() const { return disposed_; }

    // What renderers do with the copies of these pixels they scale ahead.
    // Either way a copy is made the first time the pixels are drawn at a
    // scale (pixels changed after that are resampled until they hold still
    // for a frame).
    enum class CacheHint : uint8_t {
        Default,         // kept while drawn; dropped after a few seconds unseen
        AnimationFrame,  // a frame of a sprite sheet, bitmap clip or copy-pixels
                         // animation: kept while these pixels live (within the
                         // renderer's budget), whichever frame the clip shows
    };
    CacheHint cacheHint() const { return cacheHint_; }
    void setCacheHint(CacheHint h) { cacheHint_ = h; }
    // Changes with every change of the pixels, to a number no other pixels
    // had before (copies share it while they stay the same): renderer caches
    // compare it, and one frame tells the pixels it drew apart by it.
    uint64_t version() const { return version_; }
    void touch() { version_ = nextVersion(); }
    // The latest version given to any pixels: it moves whenever pixels are
    // made or changed anywhere.
    static uint64_t latestVersion();

    uint32_t getPixel32(int x, int y) const;
    uint32_t getPixel(int x, int y) const { return getPixel32(x, y) & 0xffffff; }
    void setPixel32(int x, int y, uint32_t argb);
    uint8_t alphaAt(int x, int y) const;  // 0 outside
    void fillRect(const Rect& r, uint32_t argb);
    void copyPixels(const BitmapData& src, const Rect& srcRect, Point dest, bool mergeAlpha = false);
    // Renders a display object into these pixels (needs a renderer to be
    // installed; see setDrawHook).
    void draw(const DisplayObject& source, const Matrix& m = {});
    std::shared_ptr<BitmapData> clone() const;
    void dispose();

    using DrawHook = std::function<void(BitmapData&, const DisplayObject&, const Matrix&)>;
    static void setDrawHook(DrawHook hook);

    static uint32_t premultiply(uint32_t argb);
    static uint32_t unpremultiply(uint32_t pm);

private:
    int width_, height_;
    bool transparent_;
    bool disposed_ = false;
    CacheHint cacheHint_ = CacheHint::Default;
    static uint64_t nextVersion();
    uint64_t version_ = nextVersion();
    std::vector<uint32_t> pixels_;
};

}  // namespace rt
