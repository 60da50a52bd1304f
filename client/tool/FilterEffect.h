#pragma once
// The shared filters: one record each, made on first use and put into the
// filter lists of many display objects, so none may be changed. The colour
// matrices have no offsets and keep alpha; the glows are outer glows of one
// pass, not knocked out; the blur has one pass.
//
// grayFilter is the disabled look of every button and control and greys
// unavailable pictures; grayBlackFilter darkens locked pictures;
// grayFilter2 greys the whole scene; blackGlowFilter1 is the usual outline
// of names and labels over scenes and pictures.
#include <memory>

#include "rt/display/Filters.h"

namespace rt {
class DisplayObject;
}

class FilterEffect {
public:
    using Matrix = std::shared_ptr<rt::ColorMatrixFilter>;
    using Glow = std::shared_ptr<rt::GlowFilter>;

    // R' = G' = B' = 0.3086 R + 0.6094 G + 0.082 B.
    static const Matrix& grayFilter();
    // R' = G' = B' = 0.3086 R + 0.9 G + 0.082 B.
    static const Matrix& grayFilter2();
    // R' = G' = B' = 0.3086 R + 0.1 G + 0.082 B.
    static const Matrix& grayBlackFilter();
    static const Matrix& whiteColorFilter();   // every colour doubled
    static const Matrix& whiteColorFilter1();  // every colour times 1.5
    static const Matrix& redColorFilter();     // R' = 2 R, no green or blue
    static const Matrix& greenColorFilter();   // G' = G, no red or blue
    static const Matrix& yellowColorFilter();  // R' = 2 R, G' = 2 G, no blue

    // Black outlines: blur 2 strength 100; blur 1.5 strength 100, 200, 2;
    // blur 2 strength 1000, 10.
    static const Glow& blackGlowFilter();
    static const Glow& blackGlowFilter1();
    static const Glow& blackGlowFilter2();
    static const Glow& blackGlowFilter3();
    static const Glow& blackGlowFilter4();
    static const Glow& blackGlowFilter5();
    static const Glow& buleGlowFilter();    // cyan #00FFFF, blur 10, strength 2
    static const Glow& glowFilter();        // white, blur 10, strength 2
    static const Glow& greenGlowFilter();   // #00FF00, blur 5, strength 10
    static const std::shared_ptr<rt::BlurFilter>& blurFilter();  // 4 x 4

    enum class Kind { ColorMatrix, Glow, Blur };
    // True when any filter of the target is of that kind.
    static bool hasFilter(const rt::DisplayObject& target, Kind kind);
};
