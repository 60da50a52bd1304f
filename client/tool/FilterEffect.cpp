/*
 * Builds shared colour-matrix, glow and blur filters, and tests a display object's filter list for
 * one of these kinds. Each accessor keeps its filter in a function-local static, so the first call
 * builds it and later calls return a reference to the same shared pointer. The helpers in the
 * unnamed namespace fix the parameters that the filters have in common, and the accessors pass
 * only what differs. hasFilter() compares types, not pointers, so it also finds filters made
 * elsewhere.
 */
#include "tool/FilterEffect.h"

#include "rt/display/DisplayObject.h"

namespace {

// Red, green and blue all become r R + g G + b B.
FilterEffect::Matrix luminance(double r, double g, double b) {
    // Each row yields one output channel from red, green, blue, alpha and a constant. Three equal
    // rows make the result grey: with weights that sum to 1 white stays white, and a pure red of
    // 255 becomes about 79 at 0.3086.
    return std::make_shared<rt::ColorMatrixFilter>(std::array<double, 20>{
        r, g, b, 0, 0,  //
        r, g, b, 0, 0,  //
        r, g, b, 0, 0,  //
        0, 0, 0, 1, 0});
}

// Each colour multiplied by its own factor.
FilterEffect::Matrix scaled(double r, double g, double b) {
    // The factors stand on the diagonal, so no channel feeds another. At factor 2 a value of 100
    // becomes 200.
    return std::make_shared<rt::ColorMatrixFilter>(std::array<double, 20>{
        r, 0, 0, 0, 0,  //
        0, g, 0, 0, 0,  //
        0, 0, b, 0, 0,  //
        0, 0, 0, 1, 0});
}

FilterEffect::Glow outline(uint32_t color, double blur, double strength) {
    // One blur value serves both axes, so the glow spreads evenly to all sides.
    return std::make_shared<rt::GlowFilter>(color, 1.0, blur, blur, strength, 1, false, false);
}

}  // namespace

// clang-format off
const FilterEffect::Matrix& FilterEffect::grayFilter() { static const auto f = luminance(0.3086, 0.6094, 0.082); return f; }
const FilterEffect::Matrix& FilterEffect::grayFilter2() { static const auto f = luminance(0.3086, 0.9, 0.082); return f; }
// These weights sum to 0.4906, so even white comes out as a grey of about 125.
const FilterEffect::Matrix& FilterEffect::grayBlackFilter() { static const auto f = luminance(0.3086, 0.1, 0.082); return f; }
const FilterEffect::Matrix& FilterEffect::whiteColorFilter() { static const auto f = scaled(2, 2, 2); return f; }
const FilterEffect::Matrix& FilterEffect::whiteColorFilter1() { static const auto f = scaled(1.5, 1.5, 1.5); return f; }
const FilterEffect::Matrix& FilterEffect::redColorFilter() { static const auto f = scaled(2, 0, 0); return f; }
const FilterEffect::Matrix& FilterEffect::greenColorFilter() { static const auto f = scaled(0, 1, 0); return f; }
const FilterEffect::Matrix& FilterEffect::yellowColorFilter() { static const auto f = scaled(2, 2, 0); return f; }

const FilterEffect::Glow& FilterEffect::blackGlowFilter() { static const auto f = outline(0x000000, 2, 100); return f; }
const FilterEffect::Glow& FilterEffect::blackGlowFilter1() { static const auto f = outline(0x000000, 1.5, 100); return f; }
const FilterEffect::Glow& FilterEffect::blackGlowFilter2() { static const auto f = outline(0x000000, 1.5, 200); return f; }
const FilterEffect::Glow& FilterEffect::blackGlowFilter3() { static const auto f = outline(0x000000, 1.5, 2); return f; }
const FilterEffect::Glow& FilterEffect::blackGlowFilter4() { static const auto f = outline(0x000000, 2, 1000); return f; }
const FilterEffect::Glow& FilterEffect::blackGlowFilter5() { static const auto f = outline(0x000000, 2, 10); return f; }
const FilterEffect::Glow& FilterEffect::buleGlowFilter() { static const auto f = outline(0x00FFFF, 10, 2); return f; }
const FilterEffect::Glow& FilterEffect::glowFilter() { static const auto f = outline(0xFFFFFF, 10, 2); return f; }
const FilterEffect::Glow& FilterEffect::greenGlowFilter() { static const auto f = outline(0x00FF00, 5, 10); return f; }
// clang-format on

const std::shared_ptr<rt::BlurFilter>& FilterEffect::blurFilter() {
    static const auto f = std::make_shared<rt::BlurFilter>(4, 4, 1);
    return f;
}

bool FilterEffect::hasFilter(const rt::DisplayObject& target, Kind kind) {
    const auto& list = target.filters();
    // The search runs from the last filter to the first and stops at the first match; the
    // direction does not change the answer.
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        // A null entry is harmless here, because dynamic_cast of a null pointer gives null and so
        // matches no kind.
        const rt::BitmapFilter* f = it->get();
        switch (kind) {
        case Kind::ColorMatrix:
            if (dynamic_cast<const rt::ColorMatrixFilter*>(f)) return true;
            break;
        case Kind::Glow:
            if (dynamic_cast<const rt::GlowFilter*>(f)) return true;
            break;
        case Kind::Blur:
            if (dynamic_cast<const rt::BlurFilter*>(f)) return true;
            break;
        }
    }
    return false;
}
