// The feature-unlock art of the art generator: the icons of the features
// the next-feature hint names, one per icon number of
// "config/mapsystemcfg.txt":
//   assets/image/map/icon/1.p   the mall: a gold coin on a crate (48 x 48)
//   assets/image/map/icon/2.p   the military rank: three chevrons (48 x 48)
//   assets/image/map/icon/3.p   the corps: a flag on its pole (48 x 48)
#include <cairo.h>

#include <cmath>

#include "ArtDraw.h"
#include "Parts.h"

namespace artgen {

namespace {

// The round plate every icon stands on.
void plate(cairo_t* cr, uint32_t colour) {
    cairo_arc(cr, 24, 24, 22, 0, 2 * M_PI);
    fillOutlined(cr, colour, 0x14181c, 2);
}

void mall(cairo_t* cr) {
    plate(cr, 0x3a5a7a);
    roundRect(cr, 11, 24, 26, 15, 2);
    fillOutlined(cr, 0xa07040, 0x3a2410, 1.5);
    set(cr, 0x3a2410);
    cairo_rectangle(cr, 11, 30, 26, 2);
    cairo_fill(cr);
    cairo_arc(cr, 24, 19, 9, 0, 2 * M_PI);
    fillOutlined(cr, 0xffd040, 0x7a5010, 1.5);
    set(cr, 0x7a5010);
    cairo_rectangle(cr, 22.5, 13, 3, 12);
    cairo_fill(cr);
}

void rank(cairo_t* cr) {
    plate(cr, 0x5a4a2a);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    for (int k = 0; k < 3; ++k) {
        const double y = 12 + 9 * k;
        cairo_move_to(cr, 11, y + 6);
        cairo_line_to(cr, 24, y);
        cairo_line_to(cr, 37, y + 6);
        cairo_line_to(cr, 37, y + 11);
        cairo_line_to(cr, 24, y + 5);
        cairo_line_to(cr, 11, y + 11);
        cairo_close_path(cr);
        fillOutlined(cr, 0xffd860, 0x5a3000, 1.2);
    }
}

void corps(cairo_t* cr) {
    plate(cr, 0x4a5a3a);
    set(cr, 0xd8d0b8);
    cairo_rectangle(cr, 13, 9, 3, 31);
    cairo_fill(cr);
    cairo_move_to(cr, 16, 10);
    cairo_curve_to(cr, 24, 6, 28, 16, 36, 12);
    cairo_line_to(cr, 36, 26);
    cairo_curve_to(cr, 28, 30, 24, 20, 16, 24);
    cairo_close_path(cr);
    fillOutlined(cr, 0xc83030, 0x4a1010, 1.5);
    set(cr, 0xffd860);
    cairo_arc(cr, 25, 18, 3, 0, 2 * M_PI);
    cairo_fill(cr);
}

}  // namespace

void unlockArt(const fs::path& res) {
    const fs::path dir = res / "assets/image/map/icon";
    picture(dir / "1.p", 48, 48, mall);
    picture(dir / "2.p", 48, 48, rank);
    picture(dir / "3.p", 48, 48, corps);
}

}  // namespace artgen
