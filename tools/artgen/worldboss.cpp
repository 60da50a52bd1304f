// The world boss's pictures (the library "worldBossUiSwf" is written by hand
// in skins/worldBossUiSwf.xml and names them):
//   skins/worldBossUiSwf/number.p   "1234567890:" in cells of 20 x 25, the
//                                   countdown and death-time glyphs
//   skins/worldBossUiSwf/blood.p    "-0123456789" in cells of 26 x 28, the
//                                   floating damage glyphs
//   skins/worldBossUiSwf/boss1..3.p the bosses' portraits (56 x 56): an
//                                   officer's head under a peaked cap, the cap
//                                   band red, grey and blue
#include <cairo.h>

#include <string>

#include "ArtDraw.h"
#include "Parts.h"

namespace artgen {

void worldBossArt(const std::filesystem::path& res) {
    const fs::path dir = res / "skins/worldBossUiSwf";
    digitStrip(dir / "number.p", 20, 25, 22, 0xfff0a0, 0x402000, 3, "1234567890:");
    digitStrip(dir / "blood.p", 26, 28, 26, 0xff3020, 0x300000, 3, "-0123456789");
    const uint32_t bands[] = {0xb02020, 0x808890, 0x2050a0};
    for (int i = 0; i < 3; ++i) {
        picture(dir / ("boss" + std::to_string(i + 1) + ".p"), 56, 56, [&](cairo_t* cr) {
            roundRect(cr, 1, 1, 54, 54, 8), fillOutlined(cr, 0x2a2e34, 0xd0b060, 2);
            cairo_arc(cr, 28, 34, 14, 0, 2 * kPi), fillOutlined(cr, 0xe0b890, 0x3a2a1a, 1.5);  // the face
            box(cr, 12, 14, 32, 8, 0x3a4a2a);                                                  // the cap
            box(cr, 12, 20, 32, 4, bands[i]);                                                  // its band
            box(cr, 8, 24, 40, 3, 0x202020);                                                   // the peak
            cairo_arc(cr, 22, 33, 1.8, 0, 2 * kPi), set(cr, 0x101010), cairo_fill(cr);
            cairo_arc(cr, 34, 33, 1.8, 0, 2 * kPi), cairo_fill(cr);
            cairo_move_to(cr, 22, 41), cairo_line_to(cr, 34, 41), cairo_set_line_width(cr, 1.5), cairo_stroke(cr);
        });
    }
}

}  // namespace artgen
