// The resource battle's pictures (the library "resourceBattleSwf" is
// written by hand in skins/resourceBattleSwf.xml and names them):
//   skins/resourceBattleSwf/number.p    "1234567890:" in cells of 20 x 25,
//                                       the in-room panel's countdown glyphs
//   assets/image/resourcebattle/*.j     the site pictures (96 x 72): an oil
//                                       derrick, a steel mill's chimneys, a
//                                       rubber tree, an arms depot and a
//                                       horse paddock, by the sites'
//                                       thumbnail names
#include <cairo.h>

#include <string>

#include "ArtDraw.h"
#include "Parts.h"

namespace artgen {

namespace {

// A landscape frame: sky, ground and a border.
void landscape(cairo_t* cr, uint32_t sky, uint32_t ground) {
    box(cr, 0, 0, 96, 72, sky);
    box(cr, 0, 50, 96, 22, ground);
    cairo_rectangle(cr, 1, 1, 94, 70), set(cr, 0xd0b060), cairo_set_line_width(cr, 2), cairo_stroke(cr);
}

}  // namespace

void resourceBattleArt(const std::filesystem::path& res) {
    digitStrip(res / "skins/resourceBattleSwf/number.p", 20, 25, 22, 0xfff0a0, 0x402000, 3, "1234567890:");
    const fs::path images = res / "assets/image/resourcebattle";
    picture(
        images / "res1.j", 96, 72,
        [](cairo_t* cr) {  // the oil derrick
            landscape(cr, 0x7090b0, 0x6a5a3a);
            cairo_move_to(cr, 36, 52), cairo_line_to(cr, 48, 12), cairo_line_to(cr, 60, 52);
            set(cr, 0x303030), cairo_set_line_width(cr, 3), cairo_stroke(cr);
            box(cr, 40, 32, 16, 3, 0x303030);
            cairo_arc(cr, 76, 56, 7, 0, 2 * kPi), fillOutlined(cr, 0x101010, 0x404040, 1);
        },
        true);
    picture(
        images / "res2.j", 96, 72,
        [](cairo_t* cr) {  // the steel mill
            landscape(cr, 0x8890a0, 0x505050);
            box(cr, 18, 30, 60, 22, 0x6a4a3a);
            box(cr, 26, 10, 8, 22, 0x5a3a2a), box(cr, 56, 14, 8, 18, 0x5a3a2a);
            box(cr, 24, 38, 10, 8, 0xf0a020), box(cr, 60, 38, 10, 8, 0xf0a020);
        },
        true);
    picture(
        images / "res1101.j", 96, 72,
        [](cairo_t* cr) {  // the rubber plantation
            landscape(cr, 0x80b0d0, 0x3a6a2a);
            for (int i = 0; i < 3; ++i) {
                const double x = 20 + i * 28;
                box(cr, x - 2, 30, 5, 22, 0x6a4a2a);
                cairo_arc(cr, x, 26, 12, 0, 2 * kPi), fillOutlined(cr, 0x2a8a3a, 0x1a4a1a, 1.5);
            }
        },
        true);
    picture(
        images / "res1102.j", 96, 72,
        [](cairo_t* cr) {  // the arms depot
            landscape(cr, 0x90a0b0, 0x6a6a4a);
            cairo_move_to(cr, 14, 52), cairo_line_to(cr, 14, 30), cairo_line_to(cr, 48, 14), cairo_line_to(cr, 82, 30);
            cairo_line_to(cr, 82, 52), cairo_close_path(cr), fillOutlined(cr, 0x5a6a3a, 0x2a3a1a, 2);
            box(cr, 38, 34, 20, 18, 0x2a2a1a);
            cairo_arc(cr, 48, 26, 4, 0, 2 * kPi), fillOutlined(cr, 0xc03020, 0x601010, 1);
        },
        true);
    picture(
        images / "res1103.j", 96, 72,
        [](cairo_t* cr) {  // the horse paddock
            landscape(cr, 0x90c0e0, 0x4a8a3a);
            for (int i = 0; i < 5; ++i) box(cr, 8 + i * 20, 40, 3, 14, 0x8a6a3a);
            box(cr, 8, 44, 83, 2, 0x8a6a3a);
            cairo_save(cr), cairo_translate(cr, 48, 30), cairo_scale(cr, 1.6, 1);
            cairo_arc(cr, 0, 0, 8, 0, 2 * kPi), cairo_restore(cr), fillOutlined(cr, 0x7a4a2a, 0x3a2010, 1.5);
            box(cr, 58, 18, 6, 12, 0x7a4a2a);
        },
        true);
}

}  // namespace artgen
