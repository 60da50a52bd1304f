// The team board's art of the art generator:
//   assets/image/icon/<sImg>.j   the portraits of the sample generals
//                                (60 x 60): the commanders' looks 10101 to
//                                10502 (five classes, a man and a woman
//                                each) and the generals 20001 to 20006, each the
//                                scene figure from the belt up over a
//                                backdrop of its class's colour
//   skins/hometownSwf/seat.p     a formation seat's plate (120 x 104)
//   skins/hometownSwf/row.p      a roster row's plate (240 x 76)
//   skins/hometownSwf/book<t>.p  the intelligence book of attribute type t
//                                (1 to 6; 64 x 80): a bound book in the
//                                type's colour with its number on the cover
#include <cairo.h>

#include <string>

#include "ArtDraw.h"
#include "Parts.h"
#include "figures.h"

namespace artgen {

namespace {

void portrait(const fs::path& res, int sImg, const figures::Look& look, uint32_t backdrop) {
    picture(
        res / "assets/image/icon" / (std::to_string(sImg) + ".j"), 60, 60,
        [&](cairo_t* cr) {
            cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, 60);
            const Rgb k = hex(backdrop);
            cairo_pattern_add_color_stop_rgb(g, 0, k.r, k.g, k.b);
            cairo_pattern_add_color_stop_rgb(g, 1, k.r * 0.35, k.g * 0.35, k.b * 0.35);
            cairo_set_source(cr, g);
            cairo_paint(cr);
            cairo_pattern_destroy(g);
            cairo_save(cr);
            cairo_translate(cr, 30, 66);
            cairo_scale(cr, 1.1, 1.1);
            figures::drawSeated(cr, look, 0);
            cairo_restore(cr);
            set(cr, 0xd8c088);
            cairo_set_line_width(cr, 2);
            cairo_rectangle(cr, 1, 1, 58, 58);
            cairo_stroke(cr);
        },
        true);
}

void plate(const fs::path& path, int w, int h, uint32_t fill, uint32_t line) {
    picture(path, w, h, [&](cairo_t* cr) {
        roundRect(cr, 1, 1, w - 2, h - 2, 8);
        cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, h);
        const Rgb k = hex(fill);
        cairo_pattern_add_color_stop_rgb(g, 0, k.r * 1.3, k.g * 1.3, k.b * 1.3);
        cairo_pattern_add_color_stop_rgb(g, 1, k.r * 0.7, k.g * 0.7, k.b * 0.7);
        cairo_set_source(cr, g);
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(g);
        set(cr, line);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    });
}

// A closed book: the cover in the type's colour, the pages at the right,
// a band and the type's number as pips on the cover.
void book(const fs::path& path, int type, uint32_t cover) {
    picture(path, 64, 80, [&](cairo_t* cr) {
        roundRect(cr, 10, 4, 50, 72, 3);
        set(cr, 0xf0e8d0);
        cairo_fill(cr);
        roundRect(cr, 4, 2, 50, 74, 4);
        fillOutlined(cr, cover, 0xe8d090, 2);
        cairo_rectangle(cr, 4, 14, 50, 6);
        set(cr, 0xe8d090);
        cairo_fill(cr);
        cairo_rectangle(cr, 4, 58, 50, 4);
        cairo_fill(cr);
        for (int k = 0; k < type; ++k) {
            cairo_arc(cr, 16 + (k % 3) * 13, 32 + (k / 3) * 13, 4.5, 0, 6.2832);
            set(cr, 0xfff4c0);
            cairo_fill(cr);
        }
    });
}

}  // namespace

// The other commanders' looks, over the backdrop of their class: infantry
// blue, armour slate, snipers brown, artillery red, medics teal; the women
// lighter-skinned in a lighter cloth.
void commanderPortraits(const fs::path& res) {
    using figures::Kind;
    portrait(res, 10102, {Kind::Rifleman, 0x6a7a44, 0x505a30, 0x5a6434, 0xf0c8a0}, 0x4a6a90);
    portrait(res, 10201, {Kind::Officer, 0x2e3034, 0x26282c, 0x1a1a1c}, 0x5a6474);
    portrait(res, 10202, {Kind::Officer, 0x40444a, 0x30343a, 0x26282c, 0xf0c8a0}, 0x5a6474);
    portrait(res, 10301, {Kind::Rifleman, 0x7a6a4a, 0x5a4c34, 0x6a5a3a}, 0x7a6040);
    portrait(res, 10302, {Kind::Rifleman, 0x8a7a5a, 0x5a4c34, 0x7a6a4a, 0xf0c8a0}, 0x7a6040);
    portrait(res, 10401, {Kind::Officer, 0x5a6878, 0x3a4450, 0x44505c}, 0x8a4a3a);
    portrait(res, 10402, {Kind::Officer, 0x6a7888, 0x3a4450, 0x54606c, 0xf0c8a0}, 0x8a4a3a);
    portrait(res, 10501, {Kind::Medic, 0xb8a878, 0x8a7a50, 0xd8d8d0}, 0x3a7a7a);
    portrait(res, 10502, {Kind::Medic, 0xd8d0b0, 0x8a7a50, 0xf0f0f0, 0xf0c8a0}, 0x3a7a7a);
}

void teamArt(const fs::path& res) {
    using figures::Kind;
    portrait(res, 10101, {Kind::Rifleman, 0x5b6b34, 0x4a5228, 0x4f5a2a}, 0x4a6a90);
    commanderPortraits(res);
    portrait(res, 20001, {Kind::Officer, 0x5a6878, 0x3a4450, 0x44505c}, 0x7a5a3a);
    portrait(res, 20002, {Kind::Officer, 0x6a5a48, 0x4a4034, 0x8a3a2a}, 0x8a3a3a);
    portrait(res, 20003, {Kind::Rifleman, 0x7a6a4a, 0x5a4c34, 0x6a5a3a}, 0x3a6a4a);
    portrait(res, 20004, {Kind::Officer, 0x8a7a58, 0x5a5040, 0x6a6048}, 0x9a7a3a);  // desert khaki
    portrait(res, 20005, {Kind::Medic, 0xf0f0ea, 0x505058, 0xa8a8a8, 0xecc0a0}, 0x6a4a6a);
    portrait(res, 20006, {Kind::Rifleman, 0x6e7470, 0x555a58, 0x4a504e}, 0x50585a);  // a recruit in grey
    const fs::path skins = res / "skins/hometownSwf";
    plate(skins / "seat.p", 120, 104, 0x2a3440, 0x8a7a4a);
    plate(skins / "row.p", 240, 76, 0x30302a, 0x6a6040);
    const uint32_t covers[6] = {0xa04030, 0x3a7a3a, 0x3060a0, 0x806020, 0x6a3a8a, 0x2a7a80};
    for (int t = 1; t <= 6; ++t) book(skins / ("book" + std::to_string(t) + ".p"), t, covers[t - 1]);
}

}  // namespace artgen
