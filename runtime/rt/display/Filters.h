/*
 * Describes colour matrix, glow, blur and drop shadow effects as plain public fields, with a
 * common base through which a list of mixed filters can be copied without knowing their concrete
 * types. Writing a field notifies no display object; DisplayObject::setFilters is the call that
 * invalidates one.
 */
#pragma once
// Filter records. The renderer applies them to the object's rendered group;
// the records themselves only hold parameters.
#include <array>
#include <cstdint>
#include <memory>

namespace rt {

class BitmapFilter {
public:
    virtual ~BitmapFilter() = default;
    virtual std::shared_ptr<BitmapFilter> clone() const = 0;
};

// Derived must be the class that inherits from this, since clone() casts to it unchecked. A class
// derived further, say from GlowFilter, would be copied as a plain GlowFilter unless it overrides
// clone() itself.
template <class Derived>
class FilterOf : public BitmapFilter {
public:
    std::shared_ptr<BitmapFilter> clone() const override {
        return std::make_shared<Derived>(static_cast<const Derived&>(*this));
    }
};

// 4x5 matrix over (R, G, B, A, 1), offsets in 0..255 units.
class ColorMatrixFilter : public FilterOf<ColorMatrixFilter> {
public:
    ColorMatrixFilter() = default;
    explicit ColorMatrixFilter(const std::array<double, 20>& m) : matrix(m) {}
    // Row by row, five numbers for each output channel, so the offsets sit at indices 4, 9, 14 and
    // 19. The default is the identity, which leaves colours as they are.
    std::array<double, 20> matrix{1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0};
};

class GlowFilter : public FilterOf<GlowFilter> {
public:
    GlowFilter() = default;
    GlowFilter(uint32_t color, double alpha, double blurX, double blurY, double strength = 2, int quality = 1,
               bool inner = false, bool knockout = false)
        : color(color),
          alpha(alpha),
          blurX(blurX),
          blurY(blurY),
          strength(strength),
          quality(quality),
          inner(inner),
          knockout(knockout) {}
    uint32_t color = 0xff0000;
    double alpha = 1;
    double blurX = 6, blurY = 6;
    double strength = 2;
    int quality = 1;
    bool inner = false;
    bool knockout = false;
};

class BlurFilter : public FilterOf<BlurFilter> {
public:
    BlurFilter() = default;
    BlurFilter(double bx, double by, int q = 1) : blurX(bx), blurY(by), quality(q) {}
    double blurX = 4, blurY = 4;
    int quality = 1;
};

class DropShadowFilter : public FilterOf<DropShadowFilter> {
public:
    double distance = 4, angle = 45;
    uint32_t color = 0;
    double alpha = 1, blurX = 4, blurY = 4, strength = 1;
    int quality = 1;
    bool inner = false, knockout = false, hideObject = false;
};

}  // namespace rt
