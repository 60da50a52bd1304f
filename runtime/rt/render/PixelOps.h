#pragma once
// Pixel operations behind the display filters, on premultiplied ARGB32
// images (the layout of BitmapData and of cairo image surfaces). Filter
// sizes are in device pixels: like the original display runtime, filters do
// not grow with the object's scale.
#include <array>
#include <cstddef>
#include <cstdint>

#include "rt/display/Filters.h"
#include "rt/display/Geometry.h"

namespace rt {

// A view of pixels owned elsewhere; stride in pixels.
struct PixelView {
    uint32_t* px = nullptr;
    int width = 0, height = 0, stride = 0;
    uint32_t* row(int y) const { return px + size_t(y) * size_t(stride); }
};

// How far a filter's output reaches beyond its input, per side, in pixels.
struct FilterExtent {
    int left = 0, top = 0, right = 0, bottom = 0;
};
FilterExtent filterExtent(const BitmapFilter& f);

// Applies one filter in place. The image must already hold the padding of
// filterExtent around the content.
void applyFilter(const PixelView& img, const BitmapFilter& f);

void applyColorMatrix(const PixelView& img, const std::array<double, 20>& m);
void applyColorTransform(const PixelView& img, const ColorTransform& ct);
void applyBlur(const PixelView& img, double blurX, double blurY, int quality);
void applyGlow(const PixelView& img, const GlowFilter& g);
void applyDropShadow(const PixelView& img, const DropShadowFilter& d);

// A stable hash of a filter's parameters (filters may be changed in place).
uint64_t filterHash(const BitmapFilter& f);
uint64_t colorTransformHash(const ColorTransform& ct);

// n premultiplied pixels of src over those of dst, with the arithmetic of
// pixman's OVER (so the same bytes as cairo drawing the one over the other),
// the source taken through an 8-bit alpha first (as cairo paints it with an
// alpha: cairoAlpha8 gives the value it uses).
void overPixels(const uint32_t* src, uint32_t* dst, int n, uint8_t alpha = 255);
// The 8-bit alpha cairo draws with for an alpha in 0..1.
inline uint8_t cairoAlpha8(double alpha) { return uint8_t(uint32_t(alpha * 65535.0 + 0.5) >> 8); }

// n pixels copied from src to dst (the runs do not overlap), in wide moves
// where the processor has them: the C library copies runs of a few KiB with
// a string instruction that some processors run at under half their speed.
void copyPixelRun(const uint32_t* src, uint32_t* dst, int n);

// n pixels set to one value (premultiplied), in wide stores.
void fillPixels(uint32_t* dst, int n, uint32_t value);
// A premultiplied colour over n pixels through their coverage (0..255 each),
// with the arithmetic cairo fills a path with: an opaque colour blended by
// the coverage as cairo's span code blends it, a translucent one taken
// through the coverage and put over as pixman does. A shape's coverage kept
// from an earlier frame then draws the bytes the fill would draw.
void coverPixels(const uint8_t* coverage, uint32_t colour, uint32_t* dst, int n);
// A column of `rows` pixels of a picture put where a clip covers each of
// them by the same part (`coverage`, 0..255): what cairo's SOURCE puts
// through such a clip, the picture and what lay there blended by the
// coverage with cairo's span rounding. Strides in pixels.
void blendColumn(const uint32_t* src, size_t srcStride, uint32_t* dst, size_t dstStride, int rows, uint8_t coverage);

// Box blur of one 8-bit plane (width w, height h, tightly packed) with a
// box of the given width (fractional widths weight the outer taps),
// repeated `passes` times.
void blurPlane(uint8_t* plane, int w, int h, double blurX, double blurY, int passes);

}  // namespace rt
