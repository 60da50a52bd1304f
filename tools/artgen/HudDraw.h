#pragma once
// The HUD's drawing helpers and button symbols (HudArt.cpp), shared by the
// parts of artgen that draw more of the HUD's boards. Symbols are drawn on a
// 60 x 60 grid.
#include <cairo.h>

#include <cstdint>
#include <filesystem>
#include <functional>

namespace hudart {

inline constexpr uint32_t kBrass = 0xd8b060, kBrassDark = 0x6a4c18, kCream = 0xf4ead0, kInk = 0x1a1a14;

// A vertical gradient from `top` at y0 to `bottom` at y1 as the source.
void linear(cairo_t* cr, double y0, double y1, uint32_t top, uint32_t bottom);
// A soft highlight over a round shape.
void shine(cairo_t* cr, double cx, double cy, double r);
// The round button (radius 28 about (30, 30)) and the square plate (57 x 57).
void badgeBack(cairo_t* cr, uint32_t tint);
void plateBack(cairo_t* cr, uint32_t tint);
// Draws a 60 x 60 symbol scaled to `size`.
void scaledSymbol(cairo_t* cr, double size, const std::function<void(cairo_t*)>& symbol);

void flag(cairo_t* cr);
void ingots(cairo_t* cr);
void firework(cairo_t* cr);
void crown(cairo_t* cr);
void medal(cairo_t* cr);
void grenade(cairo_t* cr);
void cards(cairo_t* cr);
void tank(cairo_t* cr);
void lighter(cairo_t* cr);
void coinBag(cairo_t* cr);
void envelope(cairo_t* cr);
void shield(cairo_t* cr, uint32_t colour);

}  // namespace hudart
