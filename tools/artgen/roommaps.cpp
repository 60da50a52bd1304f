// The art of the room maps and mode timers:
//   assets/image/navigationmap/mm_fortress.p  the map picture of the sample
//                                             fortress (three rooms along a
//                                             corridor), 640 x 300
//   skins/city/fbarttext1.p                   the countdown digits
//                                             "FbArtText1": glyphs
//                                             "1234567890:" in 20 x 25 cells
//   assets/swf/flag/flag1.p                   the flag of kind 1 ("skin_flag_1")
#include "ArtDraw.h"
#include "Parts.h"

namespace {

namespace fs = std::filesystem;
using artgen::fillOutlined;
using artgen::kPi;
using artgen::roundRect;
using artgen::set;

// Painted back to front on one canvas, so the order of the steps decides what covers what: ground,
// grid, corridor, rooms, compass.
void fortressMap(const fs::path& path) {
    artgen::picture(path, 640, 300, [](cairo_t* cr) {
        set(cr, 0x1c2420);
        cairo_paint(cr);
        set(cr, 0x2e3a30);
        // Both loops only add thin rectangles to one path, which the single fill below paints; x
        // runs 0 to 608 and y 0 to 288, giving 20 by 10 lines.
        for (int x = 0; x < 640; x += 32) cairo_rectangle(cr, x, 0, 1, 300);
        for (int y = 0; y < 300; y += 32) cairo_rectangle(cr, 0, y, 640, 1);
        cairo_fill(cr);
        roundRect(cr, 100, 130, 440, 40, 8);  // the corridor
        fillOutlined(cr, 0x4a5448, 0x10140f, 2);
        const double rooms[] = {150, 310, 470};
        // Each x is a room's centre: 150 gives a box from 110 to 190. Rooms overlap the corridor
        // by 30 above and below, and cover it because they come later.
        for (double x : rooms) {
            roundRect(cr, x - 40, 100, 80, 100, 10);
            fillOutlined(cr, 0x66705e, 0x10140f, 3);
        }
        set(cr, 0xb0a060);
        cairo_set_line_width(cr, 3);
        cairo_arc(cr, 600, 40, 22, 0, 2 * kPi);  // the compass
        // The stroke also clears the path; were the ring kept, the needle's fill would flood it
        // into a solid disc.
        cairo_stroke(cr);
        cairo_move_to(cr, 600, 14), cairo_line_to(cr, 592, 40), cairo_line_to(cr, 608, 40), cairo_close_path(cr);
        cairo_fill(cr);
    });
}

void flagPicture(const fs::path& path) {
    artgen::picture(path, 60, 90, [](cairo_t* cr) {
        set(cr, 0x3a3028);
        cairo_rectangle(cr, 10, 6, 5, 80);
        cairo_fill(cr);
        roundRect(cr, 2, 80, 22, 8, 3);
        fillOutlined(cr, 0x5a5048, 0x1a1208, 1.5);
        // The cloth starts at the pole's right edge, 10 + 5, and its lower curve repeats the upper
        // one 30 lower, so the height stays even along the wave.
        cairo_move_to(cr, 15, 8), cairo_curve_to(cr, 30, 2, 40, 16, 56, 10);
        cairo_line_to(cr, 56, 40), cairo_curve_to(cr, 40, 46, 30, 32, 15, 38), cairo_close_path(cr);
        fillOutlined(cr, 0xc03020, 0x401008, 2);
        set(cr, 0xf0d040);
        cairo_arc(cr, 35, 24, 7, 0, 2 * kPi);
        cairo_fill(cr);
    });
}

}  // namespace

void artgen::roomMapArt(const fs::path& res) {
    fortressMap(res / "assets/image/navigationmap/mm_fortress.p");
    artgen::digitStrip(res / "skins/city/fbarttext1.p", 20, 25, 22, 0xffd040, 0x3a1a00, 3, "1234567890:");
    flagPicture(res / "assets/swf/flag/flag1.p");
}
