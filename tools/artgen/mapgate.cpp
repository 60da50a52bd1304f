// The gate map's pictures (skin library "mapGateSwf") and the page reward
// glow ("mapiconeffectSwf"):
//   skins/mapGate/mapNum.p          the gate numbers, "1234567890", 35 x 40
//                                   a glyph
//   skins/mapGate/note1.p, note3.p  the badges of campaign gates and of the
//   skins/mapGate/note5.p           second kind, and of gates with a hero
//                                   version (85 x 70)
//   skins/mapGate/sweep.p           a note's sweep button
//   skins/mapGate/reward.p          the page reward chest
//   skins/mapiconeffect/glow.p      the chest's glow ring, 362 x 362
#include <cmath>

#include "ArtDraw.h"
#include "Parts.h"

namespace {

namespace fs = std::filesystem;
using artgen::kPi;
using artgen::roundRect;
using artgen::set;

// A badge: a round plate with an inner ring in the note's upper half; a
// hero gate's badge has a star under it.
void badge(const fs::path& path, uint32_t plate, uint32_t rim, uint32_t inner, bool star) {
    artgen::picture(path, 85, 70, [&](cairo_t* cr) {
        cairo_arc(cr, 42.5, 32, 27, 0, 2 * kPi);
        set(cr, plate);
        cairo_fill_preserve(cr);
        set(cr, rim);
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
        cairo_arc(cr, 42.5, 32, 20, 0, 2 * kPi);  // the inner ring the number stands on
        set(cr, inner);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        if (star) {
            artgen::star(cr, 42.5, 58, 10, 4.5);
            set(cr, 0xffd040);
            cairo_fill_preserve(cr);
            set(cr, 0x7a4a00);
            cairo_set_line_width(cr, 1.5);
            cairo_stroke(cr);
        }
    });
}

}  // namespace

void artgen::mapGateArt(const fs::path& res) {
    digitStrip(res / "skins/mapGate/mapNum.p", 35, 40, 30, 0xfff0c0, 0x3a2410, 3, "1234567890");
    badge(res / "skins/mapGate/note1.p", 0x6a8a4a, 0xf0e0b0, 0xc03020, false);
    badge(res / "skins/mapGate/note3.p", 0x4a6a9a, 0xd0e0f0, 0xf0c030, false);
    badge(res / "skins/mapGate/note5.p", 0x7a3a3a, 0xffd040, 0xc03020, true);
    artgen::picture(res / "skins/mapGate/sweep.p", 44, 24, [](cairo_t* cr) {
        roundRect(cr, 1, 1, 42, 22, 8);
        set(cr, 0x2a6a9a);
        cairo_fill_preserve(cr);
        set(cr, 0xe0f0ff);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        set(cr, 0xffffff);  // two sweeping arrows
        cairo_set_line_width(cr, 2.5);
        for (double x : {12.0, 24.0}) {
            cairo_move_to(cr, x, 6), cairo_line_to(cr, x + 7, 12), cairo_line_to(cr, x, 18);
            cairo_stroke(cr);
        }
    });
    artgen::picture(res / "skins/mapGate/reward.p", 64, 56, [](cairo_t* cr) {
        roundRect(cr, 4, 20, 56, 32, 5);
        set(cr, 0x8a5a22);
        cairo_fill_preserve(cr);
        set(cr, 0x3a2410);
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
        roundRect(cr, 4, 6, 56, 18, 8);
        set(cr, 0xa86e2c);
        cairo_fill_preserve(cr);
        set(cr, 0x3a2410);
        cairo_stroke(cr);
        set(cr, 0xffd040);
        cairo_rectangle(cr, 27, 16, 10, 14);
        cairo_fill(cr);
    });
    artgen::picture(res / "skins/mapiconeffect/glow.p", 362, 362, [](cairo_t* cr) {
        cairo_pattern_t* glow = cairo_pattern_create_radial(181, 181, 20, 181, 181, 70);
        cairo_pattern_add_color_stop_rgba(glow, 0, 1, 0.9, 0.4, 0.9);
        cairo_pattern_add_color_stop_rgba(glow, 1, 1, 0.8, 0.2, 0);
        cairo_set_source(cr, glow);
        cairo_arc(cr, 181, 181, 70, 0, 2 * kPi);
        cairo_fill(cr);
        cairo_pattern_destroy(glow);
        set(cr, 0xfff0a0, 0.8);  // rays
        cairo_set_line_width(cr, 3);
        for (int i = 0; i < 12; ++i) {
            const double a = i * kPi / 6;
            cairo_move_to(cr, 181 + std::cos(a) * 36, 181 + std::sin(a) * 36);
            cairo_line_to(cr, 181 + std::cos(a) * 64, 181 + std::sin(a) * 64);
        }
        cairo_stroke(cr);
    });
}
