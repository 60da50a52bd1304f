#pragma once
// Bilinear resampling of premultiplied ARGB32 pixels through an axis-aligned
// scale, for bitmaps whose scale changes every frame (zoom tweens) and the
// reduced levels of large ones. Separable: each source row needed is
// interpolated across once (8 pixels at a time where the processor has
// AVX2, 16 where it has AVX-512's byte permutes), and each destination row is the blend of two such rows. Edges
// repeat the border pixels, as cairo's padded patterns do; weights have 6
// bits (one step is at most 4 units of a channel).
#include "rt/render/PixelOps.h"

namespace rt {

// Fills dst, which covers the device pixels [dstX, dstX + dst.width) x
// [dstY, dstY + dst.height), with src placed by device = src * scale +
// offset on each axis. Scales must be positive; a scale below 0.5 on an
// axis is still correct, only slower.
void resampleBilinear(const PixelView& src, double scaleX, double offsetX, double scaleY, double offsetY,
                      const PixelView& dst, int dstX, int dstY);

}  // namespace rt
