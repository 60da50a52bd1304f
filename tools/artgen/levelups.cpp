// The level-up effect of the mount and lighter boards (the art generator's
//   assets/swf/effect/mountlevelup.xml and mountlevelup/<n>.p):
// "skin_mountlevelup", its label "run" over 8 frames of 240 x 200 drawn
// from the clip's top left: a golden ring widening over the model while
// sparks and a green arrow rise and fade.
#include <cairo.h>

#include <cmath>
#include <string>

#include "ArtDraw.h"
#include "Parts.h"

namespace artgen {

namespace {

constexpr int kFrames = 8, kW = 240, kH = 200;

void levelUpFrame(const fs::path& path, int f) {
    const double t = double(f) / (kFrames - 1);  // 0 .. 1 over the run
    picture(path, kW, kH, [t](cairo_t* cr) {
        const double fade = 1 - 0.7 * t;
        // The ring on the ground, widening.
        cairo_save(cr);
        cairo_translate(cr, kW / 2.0, 150);
        cairo_scale(cr, 1, 0.35);
        cairo_arc(cr, 0, 0, 30 + 80 * t, 0, 2 * kPi);
        cairo_restore(cr);
        set(cr, 0xffd040, fade), cairo_set_line_width(cr, 6 - 3 * t), cairo_stroke(cr);
        // Sparks rising on both sides.
        for (int k = 0; k < 10; ++k) {
            const double x = kW / 2.0 + std::sin(k * 2.3) * (30 + 6 * k);
            const double y = 150 - (20 + 9 * k) * (0.4 + t) - 10 * std::cos(k * 1.7);
            star(cr, x, y, 7 - 0.4 * k, 2.5);
            set(cr, k % 2 ? 0xfff0a0 : 0xffc020, fade), cairo_fill(cr);
        }
        // The arrow up, climbing.
        const double ay = 110 - 60 * t;
        cairo_move_to(cr, kW / 2.0, ay - 26), cairo_line_to(cr, kW / 2.0 + 20, ay), cairo_line_to(cr, kW / 2.0 + 8, ay);
        cairo_line_to(cr, kW / 2.0 + 8, ay + 24), cairo_line_to(cr, kW / 2.0 - 8, ay + 24);
        cairo_line_to(cr, kW / 2.0 - 8, ay), cairo_line_to(cr, kW / 2.0 - 20, ay), cairo_close_path(cr);
        set(cr, 0x40e060, fade), cairo_fill_preserve(cr);
        set(cr, 0x105a20, fade), cairo_set_line_width(cr, 2), cairo_stroke(cr);
    });
}

}  // namespace

void levelUpArt(const fs::path& res) {
    const fs::path dir = res / "assets/swf/effect";
    std::string x =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!-- The level-up effect of the mount and lighter boards: "
        "\"skin_mountlevelup\", its label \"run\" over 8 frames.\n     Written by tools/artgen. -->\n"
        "<skins name=\"mountlevelup\" version=\"1\">\n  <clip class=\"skin_mountlevelup\" autoPlay=\"false\" "
        "totalFrames=\"8\" mouseEnabled=\"false\" mouseChildren=\"false\">\n";
    for (int f = 0; f < kFrames; ++f) {
        const std::string file = "mountlevelup/" + std::to_string(f + 1) + ".p";
        levelUpFrame(dir / file, f);
        x += "    <frame index=\"" + std::to_string(f + 1) + "\"" + (f == 0 ? " label=\"run\"" : "") +
             "><bitmap src=\"" + file + "\" x=\"0\" y=\"0\"/></frame>\n";
    }
    x += "  </clip>\n</skins>\n";
    writeText(dir / "mountlevelup.xml", x);
}

}  // namespace artgen
