#pragma once
// The one picture of each currency, drawn on a 24 x 24 square: a green army
// vote ticket, a pink gift voucher, a gold bar and an honour medal. The
// mall, the stores and the bag show them at that size (mall.cpp), the HUD's
// player panel at 16 x 16 (HudArt.cpp), so that a currency looks the same
// wherever its amount shows. The other libraries of skins/ show the mall's
// files themselves (pictureXml).
#include <cairo.h>

#include <string>

#include "ArtDraw.h"

namespace artgen::currency {

constexpr double kSize = 24;

inline void voteTicket(cairo_t* cr) {
    roundRect(cr, 2, 5, 20, 14, 2);
    fillOutlined(cr, 0x3f8f3a, 0x1c3c18);
    set(cr, 0xe8f0c8);
    cairo_rectangle(cr, 6, 9, 12, 2);
    cairo_rectangle(cr, 6, 13, 8, 2);
    cairo_fill(cr);
}

inline void giftVoucher(cairo_t* cr) {
    roundRect(cr, 2, 6, 20, 14, 2);
    fillOutlined(cr, 0xe060a0, 0x5a1838);
    set(cr, 0xffe070);
    cairo_rectangle(cr, 10, 6, 4, 14);
    cairo_fill(cr);
    cairo_arc(cr, 9, 5, 3, 0, 2 * kPi);
    cairo_arc(cr, 15, 5, 3, 0, 2 * kPi);
    cairo_fill(cr);
}

inline void goldBar(cairo_t* cr) {
    cairo_move_to(cr, 5, 8), cairo_line_to(cr, 19, 8), cairo_line_to(cr, 22, 18), cairo_line_to(cr, 2, 18);
    cairo_close_path(cr);
    fillOutlined(cr, 0xf0c030, 0x6a4a08);
    set(cr, 0xfff0a0);
    cairo_rectangle(cr, 7, 10, 8, 2);
    cairo_fill(cr);
}

inline void honourMedal(cairo_t* cr) {
    set(cr, 0xc02828);
    cairo_move_to(cr, 7, 1), cairo_line_to(cr, 12, 10), cairo_line_to(cr, 17, 1);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_arc(cr, 12, 15, 7, 0, 2 * kPi);
    fillOutlined(cr, 0xe0b040, 0x5a3a08);
    set(cr, 0xfff4c0);
    star(cr, 12, 15, 4.5, 2);
    cairo_fill(cr);
}

// The mall's picture of currency `kind` (1 army votes, 2 gift vouchers,
// 3 gold, 4 honour) as a bitmap element of a library in skins/, its box
// `side` square at (x, y).
inline std::string pictureXml(int kind, double x, double y, double side) {
    std::string s =
        "<bitmap src=\"backpack/currency" + std::to_string(kind) + ".p\" x=\"" + num(x) + "\" y=\"" + num(y) + "\"";
    if (side != kSize) s += " width=\"" + num(side) + "\" height=\"" + num(side) + "\" smoothing=\"true\"";
    return s + "/>";
}

}  // namespace artgen::currency
