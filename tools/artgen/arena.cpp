// The arena's pictures (the library "challengeswf" is written by hand in
// skins/challengeswf.xml and names them):
//   skins/challengeswf/bgtop.p     the upper half of the arena board's
//                                  background (780 x 220): a stadium's
//                                  stands under an evening sky
//   skins/challengeswf/bgbottom.p  the lower half (780 x 230): the sand of
//                                  the ring with its painted lines
//   skins/challengeswf/crown.p     the streak king's crown (24 x 24)
#include <cairo.h>

#include "ArtDraw.h"
#include "Parts.h"

namespace artgen {

void arenaArt(const std::filesystem::path& res) {
    const fs::path skins = res / "skins/challengeswf";
    picture(skins / "bgtop.p", 780, 220, [](cairo_t* cr) {
        box(cr, 0, 0, 780, 220, 0x2a2440);
        box(cr, 0, 0, 780, 70, 0x4a3a5a);
        for (int row = 0; row < 5; ++row) {
            const double y = 90 + row * 26;
            box(cr, 0, y, 780, 20, row % 2 ? 0x4a3a2a : 0x5a4632);
            for (int seat = 0; seat < 39; ++seat)
                box(cr, 6 + seat * 20, y + 4, 10, 8, (seat + row) % 3 ? 0x7a6a5a : 0x9a3a2a);
        }
        for (int i = 0; i < 6; ++i) {
            cairo_arc(cr, 60 + i * 132, 40, 10, 0, 2 * kPi);
            fillOutlined(cr, 0xfff0b0, 0x806020, 1.5);
        }
        cairo_rectangle(cr, 1, 1, 778, 218), set(cr, 0xc0a050), cairo_set_line_width(cr, 2), cairo_stroke(cr);
    });
    picture(skins / "bgbottom.p", 780, 230, [](cairo_t* cr) {
        box(cr, 0, 0, 780, 230, 0xb89860);
        box(cr, 0, 0, 780, 14, 0x6a4a2a);
        cairo_arc(cr, 390, 130, 80, 0, 2 * kPi), set(cr, 0xf0e0c0), cairo_set_line_width(cr, 3), cairo_stroke(cr);
        cairo_move_to(cr, 390, 14), cairo_line_to(cr, 390, 230), cairo_stroke(cr);
        cairo_rectangle(cr, 1, 1, 778, 228), set(cr, 0xc0a050), cairo_set_line_width(cr, 2), cairo_stroke(cr);
    });
    picture(skins / "crown.p", 24, 24, [](cairo_t* cr) {
        cairo_move_to(cr, 2, 20), cairo_line_to(cr, 2, 6), cairo_line_to(cr, 8, 12), cairo_line_to(cr, 12, 3);
        cairo_line_to(cr, 16, 12), cairo_line_to(cr, 22, 6), cairo_line_to(cr, 22, 20), cairo_close_path(cr);
        fillOutlined(cr, 0xf0c030, 0x805010, 1.5);
    });
}

}  // namespace artgen
