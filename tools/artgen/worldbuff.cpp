// The world buff pictures: assets/image/item/<icon>.j for the icons of
// config/worldbuffcfg.txt (501 attack, 502 double experience, 503 defence),
// 24 by 24, each a coloured disc with a sign a player can tell apart.
#include <cairo.h>

#include <string>

#include "ArtDraw.h"
#include "Parts.h"

namespace artgen {

void worldBuffArt(const std::filesystem::path& res) {
    const fs::path dir = res / "assets/image/item";
    auto buff = [&](int icon, uint32_t fill, const char* sign) {
        picture(
            dir / (std::to_string(icon) + ".j"), 24, 24,
            [&](cairo_t* cr) {
                set(cr, 0x101418), cairo_paint(cr);
                cairo_arc(cr, 12, 12, 11, 0, 2 * kPi), fillOutlined(cr, fill, 0xf0e0a0, 1.5);
                set(cr, 0xffffff);
                cairo_select_font_face(cr, "sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
                cairo_set_font_size(cr, 11);
                cairo_text_extents_t e;
                cairo_text_extents(cr, sign, &e);
                cairo_move_to(cr, 12 - e.width / 2 - e.x_bearing, 12 - e.height / 2 - e.y_bearing);
                cairo_show_text(cr, sign);
            },
            true);
    };
    buff(501, 0xc03020, "AT");  // attack raise
    buff(502, 0x3080c0, "x2");  // double experience
    buff(503, 0x408040, "DF");  // defence raise
}

}  // namespace artgen
