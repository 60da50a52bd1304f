/*
 * Builds the property lists for tint and glow effects. Nothing moves here: each entry pairs an end
 * value with closures that the tween engine calls later to read and write one field. The closures
 * hold a plain pointer to the display object, which must therefore live as long as they are used,
 * while the glow filter is shared and kept alive by them.
 */
#include "rt/tween/TweenProps.h"

#include <cmath>
#include <string>

namespace rt {

namespace {

TweenProperty ctField(DisplayObject* d, const char* name, double ColorTransform::*field, double end) {
    return TweenProperty::custom(
        std::string("colorTransform.") + name, end, [d, field] { return d->colorTransform().*field; },
        [d, field](double v) {
            // Reads the whole transform, changes one field and writes it back, so several fields
            // can be tweened together without overwriting each other.
            ColorTransform ct = d->colorTransform();
            ct.*field = v;
            d->setColorTransform(ct);
        });
}

TweenProperty glowField(DisplayObject* d, const std::shared_ptr<GlowFilter>& g, const char* name,
                        double GlowFilter::*field, double end) {
    return TweenProperty::custom(
        std::string("glow.") + name, end, [g, field] { return (*g).*field; },
        [d, g, field](double v) {
            (*g).*field = v;
            // The line above writes to the filter directly, so the object has to be told
            // separately.
            d->invalidate();
        });
}

}  // namespace

// A multiplier of 1 - amount fades the original while the offset adds the colour's share. For
// 0xff8000 at 0.5 the multipliers are 0.5 and the offsets 127.5, 64 and 0.
std::vector<TweenProperty> tintProperties(DisplayObject& target, uint32_t color, double amount) {
    DisplayObject* d = &target;
    double keep = 1 - amount;
    double r = ((color >> 16) & 0xff) * amount, g = ((color >> 8) & 0xff) * amount, b = (color & 0xff) * amount;
    return {
        ctField(d, "redMultiplier", &ColorTransform::redMultiplier, keep),
        ctField(d, "greenMultiplier", &ColorTransform::greenMultiplier, keep),
        ctField(d, "blueMultiplier", &ColorTransform::blueMultiplier, keep),
        ctField(d, "redOffset", &ColorTransform::redOffset, r),
        ctField(d, "greenOffset", &ColorTransform::greenOffset, g),
        ctField(d, "blueOffset", &ColorTransform::blueOffset, b),
    };
}

// The values of end are copied into the list, so it may be a temporary. A null glow gives an empty
// list.
std::vector<TweenProperty> glowProperties(DisplayObject& target, std::shared_ptr<GlowFilter> glow,
                                          const GlowFilter& end) {
    if (!glow) return {};
    DisplayObject* d = &target;
    std::vector<TweenProperty> out;
    out.push_back(TweenProperty::color(
        "glow.color", end.color, [glow] { return double(glow->color & 0xffffff); },
        [d, glow](double v) {
            glow->color = static_cast<uint32_t>(std::lround(v)) & 0xffffff;
            d->invalidate();
        }));
    out.push_back(glowField(d, glow, "alpha", &GlowFilter::alpha, end.alpha));
    out.push_back(glowField(d, glow, "blurX", &GlowFilter::blurX, end.blurX));
    out.push_back(glowField(d, glow, "blurY", &GlowFilter::blurY, end.blurY));
    out.push_back(glowField(d, glow, "strength", &GlowFilter::strength, end.strength));
    return out;
}

}  // namespace rt
