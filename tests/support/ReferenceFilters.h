#pragma once
// The scalar glow, drop shadow and blur the renderer used before its
// row-wise passes, and the colour matrix's general loop without its table, kept as the reference for pixel comparisons
// (tests) and speed (benchmarks).
#include <array>

#include "rt/render/PixelOps.h"

namespace reference {

void applyGlow(const rt::PixelView& img, const rt::GlowFilter& g);
void applyDropShadow(const rt::PixelView& img, const rt::DropShadowFilter& d);
void applyBlur(const rt::PixelView& img, double blurX, double blurY, int quality);
void applyColorMatrix(const rt::PixelView& img, const std::array<double, 20>& m);

}  // namespace reference
