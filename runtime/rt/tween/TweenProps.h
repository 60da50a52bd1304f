#pragma once
// Ready-made property sets for common effects. The accessors refer to the
// display object passed in, so tween them with that same object as the
// target:
//
//   auto glow = std::make_shared<rt::GlowFilter>(0, 0, 0, 0, 2);
//   obj->setFilters({glow});
//   rt::Tween::to(obj, 0.5, rt::glowProperties(*obj, glow, rt::GlowFilter(0xff0000, 1, 10, 10, 3)),
//                 {.repeat = -1, .yoyo = true});
#include <cstdint>
#include <memory>
#include <vector>

#include "rt/display/DisplayObject.h"
#include "rt/display/Filters.h"
#include "rt/tween/Tween.h"

namespace rt {

// Tints the object toward `color` (0xRRGGBB) by `amount` (0: no tint,
// 1: flat colour) through its colour transform; alpha is left alone.
// Property names "colorTransform.redMultiplier" ... "colorTransform.blueOffset".
std::vector<TweenProperty> tintProperties(DisplayObject& target, uint32_t color, double amount);

// Moves a glow filter of the object to the colour, alpha, blur and strength
// of `end`; each change marks the object for redrawing. Property names
// "glow.color", "glow.alpha", "glow.blurX", "glow.blurY", "glow.strength".
std::vector<TweenProperty> glowProperties(DisplayObject& target, std::shared_ptr<GlowFilter> glow,
                                          const GlowFilter& end);

}  // namespace rt
