// The mall's and the stores' pictures of the art generator, below
// skins/backpack/ of "backpackSwf":
//   currency1.p .. currency4.p   the currency icons (24 x 24): a green army
//                                vote ticket, a pink gift voucher, a gold
//                                bar, an honour medal
//   badge.p                      the red corner ribbon of the hot, new and
//                                sale marks (40 x 40)
//   buycursor.p                  the sell-mode pointer: a coin over a
//                                downward arrow (32 x 32)
#include <cairo.h>

#include <cmath>

#include "ArtDraw.h"
#include "CurrencyDraw.h"
#include "Parts.h"

namespace artgen {

namespace {

constexpr int kIcon = 24;

void badge(cairo_t* cr) {
    cairo_move_to(cr, 0, 0), cairo_line_to(cr, 40, 0), cairo_line_to(cr, 0, 40);
    cairo_close_path(cr);
    fillOutlined(cr, 0xd02020, 0x601010);
}

void buyCursor(cairo_t* cr) {
    cairo_arc(cr, 16, 11, 9, 0, 2 * kPi);
    fillOutlined(cr, 0xf0c030, 0x6a4a08, 2);
    set(cr, 0x6a4a08);
    cairo_rectangle(cr, 14, 6, 4, 10);
    cairo_fill(cr);
    cairo_move_to(cr, 10, 22), cairo_line_to(cr, 22, 22), cairo_line_to(cr, 16, 31);
    cairo_close_path(cr);
    fillOutlined(cr, 0x40c040, 0x184018);
}

}  // namespace

void mallArt(const fs::path& res) {
    const fs::path dir = res / "skins" / "backpack";
    fs::create_directories(dir);
    picture(dir / "currency1.p", kIcon, kIcon, currency::voteTicket);
    picture(dir / "currency2.p", kIcon, kIcon, currency::giftVoucher);
    picture(dir / "currency3.p", kIcon, kIcon, currency::goldBar);
    picture(dir / "currency4.p", kIcon, kIcon, currency::honourMedal);
    picture(dir / "badge.p", 40, 40, badge);
    picture(dir / "buycursor.p", 32, 32, buyCursor);
}

}  // namespace artgen
