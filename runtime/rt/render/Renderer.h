#pragma once
// The renderer draws a display tree into a pixel buffer. The display tree
// knows nothing about it; a GPU backend could replace the cairo one behind
// this interface without touching the tree.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "rt/display/Geometry.h"

namespace rt {

class BitmapData;
class DisplayObject;

// Premultiplied ARGB32 pixels in native byte order; stride in bytes.
struct RenderTarget {
    uint32_t* pixels = nullptr;
    int width = 0, height = 0;
    int stride = 0;
};

// A rectangle of device pixels.
struct DamageRect {
    int x = 0, y = 0, w = 0, h = 0;
    bool operator==(const DamageRect&) const = default;
};

// Counters of the last render() call (the cache's size is its current one).
struct RenderStats {
    int objects = 0;          // objects visited
    int culled = 0;           // objects skipped as outside the clip (containers with all they hold)
    int blits = 0;            // rasters copied without resampling
    int resampled = 0;        // bitmaps drawn through a transform
    int vectorItems = 0;      // Graphics items filled or stroked
    int solidRects = 0;       // of those, rectangles of one colour blended straight inside their edges
    int shapesKept = 0;       // vector shapes drawn from their kept coverage
    int compositesKept = 0;   // runs of still children copied from the pixels they left before
    int compositeLevels = 0;  // of those, the containers they went down into, to a part that moves below
    int occluded = 0;         // objects and operations left out under a later opaque window, or drawn around it
    int groupsRendered = 0;   // filtered/cached groups drawn afresh
    int groupsReused = 0;     // filtered/cached groups taken from the cache
    int scaledBuilt = 0;      // scaled bitmap rasters made
    // Short texts drawn from glyph strips since the frame before: glyphs
    // (with their outlines) copied from the strips, and glyphs rasterised
    // for them. Changing numbers whose digits were drawn before only copy.
    int textGlyphsCopied = 0;
    int textGlyphsMade = 0;
    size_t cacheBytes = 0;    // pixels held by the raster cache
    size_t cacheRasters = 0;  // rasters held by the raster cache
    int cacheHits = 0;        // draws served from a kept raster
    int rastersMade = 0;      // rasters made and kept
    int rastersRebuilt = 0;   // of those, rasters kept before (changed or evicted)
    int rastersRefused = 0;   // rasters not kept, to protect busier ones
    bool unchanged = false;   // renderUpdate: nothing could have changed, nothing was drawn
    bool filled = false;      // the frame was filled with the background (nothing opaque covers it all)
    int filledPixels = 0;     // of those, the pixels filled (the frame but what opaque pictures cover)
};

class Renderer {
public:
    virtual ~Renderer();

    // Fills the target with `background` (unpremultiplied 0xAARRGGBB) and
    // draws `root` with its own placement, then `view`, onto it.
    virtual void render(const DisplayObject& root, const RenderTarget& target, uint32_t background = 0xff000000,
                        const Matrix& view = {}) = 0;
    // Draws like render() into pixels that hold the frame this renderer drew
    // into them last (anything the first time), and tells which areas of
    // them changed. When nothing can have changed since that frame nothing
    // is drawn and `changed` is empty (stats().unchanged). The pixels
    // outside the changed areas hold what they held: a presenter copies
    // only those areas.
    virtual void renderUpdate(const DisplayObject& root, const RenderTarget& target, std::vector<DamageRect>& changed,
                              uint32_t background = 0xff000000, const Matrix& view = {}) = 0;
    // The pixels renderUpdate draws into were changed by someone else: the
    // next renderUpdate draws and reports all of them.
    virtual void forgetFrame() = 0;
    // BitmapData.draw: the source's content (children and own drawing, not
    // its own placement) through m, over the pixels of dst.
    virtual void drawInto(BitmapData& dst, const DisplayObject& source, const Matrix& m) = 0;
    virtual void clearCaches() = 0;
    // Lets go at once of every raster kept for what is not in root's tree
    // now (the objects under it, their masks and their bitmaps' pixels):
    // what a scene or a board taken off it left behind, which would
    // otherwise stay until it ages. Answers the bytes let go of.
    virtual size_t releaseOutside(const DisplayObject& root) = 0;
    // Lets go at once of every raster kept for an object that has died (a
    // scene cleared): nothing can draw them again. Answers the bytes.
    virtual size_t releaseDead() = 0;
    virtual const RenderStats& stats() const = 0;

    // Makes BitmapData::draw use this renderer (until it is destroyed).
    void installDrawHook();

private:
    bool hookInstalled_ = false;
};

// The software renderer over cairo.
std::unique_ptr<Renderer> createCairoRenderer();

}  // namespace rt
