// The military rank board's art of the art generator:
//   assets/image/military/<img>.p   the rank insignia by picture number: a
//                                   shield with one chevron per rank up to
//                                   four, then a star for the officer
#include <cairo.h>

#include <string>

#include "ArtDraw.h"
#include "Parts.h"

namespace artgen {

namespace {

constexpr int kSize = 70;

void insignia(const fs::path& res, int img, int chevrons, bool officer, uint32_t plate) {
    picture(res / ("assets/image/military/" + std::to_string(img) + ".p"), kSize, kSize, [&](cairo_t* cr) {
        // The shield.
        cairo_move_to(cr, 8, 8);
        cairo_line_to(cr, 62, 8);
        cairo_line_to(cr, 62, 38);
        cairo_curve_to(cr, 62, 52, 48, 62, 35, 66);
        cairo_curve_to(cr, 22, 62, 8, 52, 8, 38);
        cairo_close_path(cr);
        fillOutlined(cr, plate, 0xe8d090, 3);
        // The chevrons, from the bottom up.
        cairo_set_line_width(cr, 5);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        for (int k = 0; k < chevrons; ++k) {
            const double y = 48 - 9 * k;
            cairo_move_to(cr, 20, y - 8);
            cairo_line_to(cr, 35, y);
            cairo_line_to(cr, 50, y - 8);
            set(cr, 0xf4e4b0);
            cairo_stroke(cr);
        }
        if (officer) {
            star(cr, 35, 28, 15, 6);
            set(cr, 0xffd84a);
            cairo_fill_preserve(cr);
            set(cr, 0x6a4a10);
            cairo_set_line_width(cr, 1.5);
            cairo_stroke(cr);
        }
    });
}

}  // namespace

void militaryRankArt(const fs::path& res) {
    // 列兵, 下士, 中士, 上士, 少尉 (config/militaryrank.txt).
    insignia(res, 1, 0, false, 0x4a5a3a);
    insignia(res, 2, 1, false, 0x4a5a3a);
    insignia(res, 3, 2, false, 0x4a5a3a);
    insignia(res, 4, 3, false, 0x5a4a2a);
    insignia(res, 5, 0, true, 0x2a3a5a);
}

}  // namespace artgen
