// The result boards' art of the art generator:
//   skins/fightPass/    the victory banner and the four award icons
//   skins/fightfail/    the defeat banner
//   skins/textEffect/   the arena caption's win and defeat words
#include <cairo.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "ArtDraw.h"
#include "Parts.h"

namespace artgen {

namespace {

// The result boards and captions: the victory banner and the four award
// icons (experience star, silver coin, exploit medal, prestige shield), the
// defeat banner, and the big win and defeat words of the arena caption.

}  // namespace

void resultArt(const fs::path& res) {
    outlinedWord(res / "skins/fightPass/banner.p", 360, 72, "战斗胜利", 46, 0xffd850, 0x5a1000, 6);
    outlinedWord(res / "skins/fightfail/banner.p", 300, 60, "战斗失败", 38, 0xc8c8c8, 0x300808, 5);
    outlinedWord(res / "skins/textEffect/win.p", 320, 130, "胜 利", 96, 0xffd040, 0x6a1800, 8);
    outlinedWord(res / "skins/textEffect/fail.p", 320, 130, "失 败", 96, 0xb0b4b8, 0x2a0a0a, 8);
    const fs::path dir = res / "skins/fightPass";
    picture(dir / "award1.p", 28, 28, [](cairo_t* cr) {  // experience: a star
        for (int i = 0; i < 10; ++i) {
            const double a = -M_PI / 2 + i * M_PI / 5, r = i % 2 ? 5.5 : 13;
            i ? cairo_line_to(cr, 14 + r * std::cos(a), 14 + r * std::sin(a))
              : cairo_move_to(cr, 14 + r * std::cos(a), 14 + r * std::sin(a));
        }
        cairo_close_path(cr);
        set(cr, 0x6a4a00), cairo_set_line_width(cr, 2), cairo_stroke_preserve(cr);
        set(cr, 0x9ae060), cairo_fill(cr);
    });
    picture(dir / "award2.p", 28, 28, [](cairo_t* cr) {  // silver: a coin
        cairo_arc(cr, 14, 14, 12, 0, 2 * M_PI);
        set(cr, 0x505860), cairo_set_line_width(cr, 2), cairo_stroke_preserve(cr);
        set(cr, 0xd8dce0), cairo_fill(cr);
        cairo_arc(cr, 14, 14, 7, 0, 2 * M_PI);
        set(cr, 0x8a9098), cairo_set_line_width(cr, 2), cairo_stroke(cr);
    });
    picture(dir / "award3.p", 28, 28, [](cairo_t* cr) {  // exploit: a medal on a ribbon
        cairo_rectangle(cr, 9, 1, 4, 12), cairo_rectangle(cr, 15, 1, 4, 12);
        set(cr, 0xc03030), cairo_fill(cr);
        cairo_arc(cr, 14, 18, 9, 0, 2 * M_PI);
        set(cr, 0x6a4a00), cairo_set_line_width(cr, 2), cairo_stroke_preserve(cr);
        set(cr, 0xf0b030), cairo_fill(cr);
    });
    picture(dir / "award4.p", 28, 28, [](cairo_t* cr) {  // prestige: a shield
        cairo_move_to(cr, 14, 2), cairo_line_to(cr, 25, 6), cairo_line_to(cr, 23, 17);
        cairo_line_to(cr, 14, 26), cairo_line_to(cr, 5, 17), cairo_line_to(cr, 3, 6), cairo_close_path(cr);
        set(cr, 0x1a2a5a), cairo_set_line_width(cr, 2), cairo_stroke_preserve(cr);
        set(cr, 0x5a8ae0), cairo_fill(cr);
    });
}

}  // namespace artgen
