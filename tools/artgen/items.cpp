// The item pictures of the art generator:
//   assets/image/icon/<picId>.j       item icons of the item table
//   assets/image/item/1.j             the fallback picture
//   assets/image/common/base1.p       the placeholder of loading views
//   skins/itemEffect/*.p              the item cell art of "itemEffectSwf"
//                                     (cell backs, quality borders, locks)
#include <cairo.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <string>

#include "ArtDraw.h"
#include "Parts.h"

namespace artgen {

namespace {

// Paints the shared backdrop of the 60 x 60 icons over the whole surface. Each channel of the tint
// is scaled by 0.55 and raised by 0.1, so a full channel gives 0.65 and a zero channel 0.1: even a
// black tint keeps a faint glow.
void iconBack(cairo_t* cr, uint32_t tint) {
    // The bright circle sits at y 26, slightly above the centre, so the light seems to come from
    // above. The outer radius 42 nearly equals the distance from the centre to a corner (about
    // 42.4), which puts the darkest tone in the corners.
    cairo_pattern_t* g = cairo_pattern_create_radial(30, 26, 4, 30, 30, 42);
    Rgb k = hex(tint);
    cairo_pattern_add_color_stop_rgb(g, 0, k.r * 0.55 + 0.1, k.g * 0.55 + 0.1, k.b * 0.55 + 0.1);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.08, 0.09, 0.1);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    // The context holds its own reference to its source, so this gives up just the one taken at
    // creation.
    cairo_pattern_destroy(g);
}

void icons(const fs::path& res) {
    const fs::path dir = res / "assets/image/icon";
    // Wraps the steps the item icons share: the file name from the id, the backdrop, round line
    // joins, then the icon's own drawing. The backdrop has to come first because it paints the
    // full surface and would cover anything drawn before it.
    auto icon = [&](int id, uint32_t tint, const std::function<void(cairo_t*)>& draw) {
        picture(
            dir / (std::to_string(id) + ".j"), 60, 60,
            [&](cairo_t* cr) {
                iconBack(cr, tint);
                cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
                draw(cr);
            },
            true);
    };
    icon(1001, 0xffc020, [](cairo_t* cr) {  // gold bar
        // A trapezoid, wider at the foot (12 to 50) than at the top (20 to 44), reads as a bar
        // seen from the front.
        cairo_move_to(cr, 12, 42), cairo_line_to(cr, 20, 22), cairo_line_to(cr, 44, 22), cairo_line_to(cr, 50, 42);
        cairo_close_path(cr);
        fillOutlined(cr, 0xf0b820, 0x6a4a00, 2);
        // A pale line just under the top edge serves as the metal's shine.
        cairo_move_to(cr, 22, 26), cairo_line_to(cr, 40, 26);
        set(cr, 0xfff0a0), cairo_set_line_width(cr, 2), cairo_stroke(cr);
    });
    icon(1002, 0xe04080, [](cairo_t* cr) {  // gift voucher
        roundRect(cr, 8, 18, 44, 24, 3);
        fillOutlined(cr, 0xf06090, 0x601030, 2);
        set(cr, 0xffffff);
        cairo_rectangle(cr, 26, 18, 5, 24), cairo_fill(cr);
        // The fill above has emptied the path, so this arc starts fresh and no line joins it to
        // the ribbon.
        cairo_arc(cr, 28, 17, 5, 0, 2 * kPi), cairo_fill(cr);
    });
    icon(1003, 0x40a040, [](cairo_t* cr) {  // army vote: a banknote
        roundRect(cr, 6, 16, 48, 28, 2);
        fillOutlined(cr, 0x8cc070, 0x204a10, 2);
        cairo_arc(cr, 30, 30, 8, 0, 2 * kPi);
        fillOutlined(cr, 0xd8ecc0, 0x204a10, 1.5);
        // Drawn last so that the star lies on the pale medallion; its outer radius 6 stays inside
        // the medallion's 8.
        star(cr, 30, 30, 6, 2.6), set(cr, 0xc02020), cairo_fill(cr);
    });
    icon(1004, 0x40a0ff, [](cairo_t* cr) {  // experience: a star
        star(cr, 30, 31, 22, 9);
        fillOutlined(cr, 0x60c8ff, 0x10406a, 2);
    });
    icon(1028, 0xa08040, [](cairo_t* cr) {  // grenade shell casing
        roundRect(cr, 20, 10, 20, 40, 6);
        fillOutlined(cr, 0xc8a050, 0x5a3a10, 2);
        cairo_rectangle(cr, 18, 44, 24, 6), fillOutlined(cr, 0xa07830, 0x5a3a10, 1.5);
    });
    icon(1029, 0xffe040, [](cairo_t* cr) {  // stamina: a lightning bolt
        cairo_move_to(cr, 34, 6), cairo_line_to(cr, 16, 34), cairo_line_to(cr, 28, 34);
        cairo_line_to(cr, 22, 54), cairo_line_to(cr, 44, 24), cairo_line_to(cr, 31, 24), cairo_close_path(cr);
        fillOutlined(cr, 0xffe040, 0x6a5000, 2);
    });
    icon(1030, 0x505050, [](cairo_t* cr) {  // grenade powder: a keg
        roundRect(cr, 14, 14, 32, 36, 8);
        fillOutlined(cr, 0x8a5a2a, 0x3a2008, 2);
        set(cr, 0x404040);
        cairo_rectangle(cr, 14, 22, 32, 3), cairo_rectangle(cr, 14, 39, 32, 3), cairo_fill(cr);
        set(cr, 0x202020), cairo_arc(cr, 30, 31, 5, 0, 2 * kPi), cairo_fill(cr);
    });
    icon(1034, 0x8080ff, [](cairo_t* cr) {  // operator attribute: a gear
        // Eight teeth at steps of 45 degrees. Save and restore cover the transformation but not
        // the path, so each rectangle stays in the path after its rotation is undone, and one fill
        // after the loop paints them all.
        for (int i = 0; i < 8; ++i) {
            const double a = i * kPi / 4;
            cairo_save(cr), cairo_translate(cr, 30, 30), cairo_rotate(cr, a);
            // A tooth reaches from 12 to 22 units from the centre. The disc drawn next has radius
            // 15, so it hides the inner 3 units and leaves no gap at the root.
            cairo_rectangle(cr, -4, -22, 8, 10), cairo_restore(cr);
        }
        set(cr, 0xa0a0e0), cairo_fill(cr);
        cairo_arc(cr, 30, 30, 15, 0, 2 * kPi), fillOutlined(cr, 0xa0a0e0, 0x20206a, 2);
        cairo_arc(cr, 30, 30, 6, 0, 2 * kPi), set(cr, 0x20206a), cairo_fill(cr);
    });
    icon(2001, 0xe04040, [](cairo_t* cr) {  // first-aid kit
        // The cross is two rectangles filled as one path. Both run in the same direction, so under
        // cairo's default winding rule their overlap stays filled.
        roundRect(cr, 10, 18, 40, 30, 4), fillOutlined(cr, 0xf4f4f0, 0x505050, 2);
        set(cr, 0xd01010), cairo_rectangle(cr, 26, 23, 8, 20), cairo_rectangle(cr, 20, 29, 20, 8), cairo_fill(cr);
    });
    icon(2002, 0xe04040, [](cairo_t* cr) {  // field medical box
        roundRect(cr, 6, 20, 48, 28, 3), fillOutlined(cr, 0x6b7a3a, 0x2a3010, 2);
        // The white disc must precede the cross, which is 12 units long both ways and fits inside
        // the radius of 9.
        cairo_arc(cr, 30, 34, 9, 0, 2 * kPi), fillOutlined(cr, 0xf4f4f0, 0x2a3010, 1.5);
        set(cr, 0xd01010), cairo_rectangle(cr, 28, 28, 4, 12), cairo_rectangle(cr, 24, 32, 12, 4), cairo_fill(cr);
        cairo_rectangle(cr, 22, 14, 16, 6), fillOutlined(cr, 0x4a5428, 0x2a3010, 1.5);
    });
    icon(2003, 0x40e060, [](cairo_t* cr) {  // stamina potion
        cairo_move_to(cr, 26, 8), cairo_line_to(cr, 34, 8), cairo_line_to(cr, 34, 20);
        // The flask's body is a circle left open by 0.3 radians on either side of the top. The
        // opening is 2 * 14 * sin(0.3), about 8.3 units, which nearly matches the neck between x
        // 26 and x 34, so the short joining lines look upright.
        cairo_arc(cr, 30, 38, 14, -kPi / 2 + 0.3, 3 * kPi / 2 - 0.3), cairo_line_to(cr, 26, 20);
        cairo_close_path(cr), fillOutlined(cr, 0x60e080, 0x105a20, 2);
        set(cr, 0xffffff, 0.6), cairo_arc(cr, 24, 34, 4, 0, 2 * kPi), cairo_fill(cr);
    });
    // Indexed by the loop below: entry i colours icon 3001 + i, both its backdrop and its ingots.
    const uint32_t metals[3] = {0x9aa0a6, 0x6a9ad0, 0xc070e0};
    for (int i = 0; i < 3; ++i) {  // steel, fine steel, alloy: ingots of three colours
        icon(3001 + i, metals[i], [&, i](cairo_t* cr) {
            // Icon 3001 + i shows i + 1 ingots, so a better metal has a higher pile: one for 3001,
            // three for 3003.
            for (int k = 0; k <= i; ++k) {
                // Each ingot is 10 high and starts where the one below ends, while its sides move
                // in by 4. For k = 2 the foot is at y 20 from x 18 to 42, and the top at y 10 from
                // x 24 to 36.
                const double y = 40 - k * 10;
                cairo_move_to(cr, 10 + k * 4, y), cairo_line_to(cr, 16 + k * 4, y - 10);
                cairo_line_to(cr, 44 - k * 4, y - 10), cairo_line_to(cr, 50 - k * 4, y), cairo_close_path(cr);
                fillOutlined(cr, metals[i], 0x202020, 2);
            }
        });
    }
    icon(4001, 0xc09040, [](cairo_t* cr) {  // supply crate
        cairo_rectangle(cr, 10, 14, 40, 34), fillOutlined(cr, 0xb08040, 0x402808, 2);
        // The second move starts a new line without joining it to the first, so one stroke draws
        // both diagonal braces.
        cairo_move_to(cr, 10, 14), cairo_line_to(cr, 50, 48), cairo_move_to(cr, 50, 14), cairo_line_to(cr, 10, 48);
        set(cr, 0x402808), cairo_set_line_width(cr, 3), cairo_stroke(cr);
    });
    icon(4002, 0x808040, [](cairo_t* cr) {  // anti-tank mine
        // A unit circle scaled by 22 and 12 gives an ellipse 44 wide and 24 high.
        cairo_save(cr), cairo_translate(cr, 30, 34), cairo_scale(cr, 22, 12), cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
        // The scale is undone before the outline is drawn. The path keeps its shape, but a pen
        // used under that scale would be stretched 22 times one way and 12 the other.
        cairo_restore(cr), fillOutlined(cr, 0x5a6030, 0x202008, 2);
        cairo_rectangle(cr, 25, 20, 10, 8), fillOutlined(cr, 0x9a9a80, 0x202008, 1.5);
    });
    icon(4101, 0x40c0c0, [](cairo_t* cr) {  // rename card
        roundRect(cr, 10, 10, 40, 40, 4), fillOutlined(cr, 0xf0f0e0, 0x405050, 2);
        set(cr, 0x405050);
        // Three lines of writing at y 18, 26 and 34, gathered into one path for the fill after the
        // loop.
        for (int k = 0; k < 3; ++k) cairo_rectangle(cr, 16, 18 + k * 8, 28, 3);
        cairo_fill(cr);
        // The slanted orange pen comes last so that it crosses the card's lower right corner.
        cairo_move_to(cr, 30, 46), cairo_line_to(cr, 48, 28), cairo_line_to(cr, 52, 32), cairo_line_to(cr, 34, 50);
        cairo_close_path(cr), fillOutlined(cr, 0xffa020, 0x402000, 1.5);
    });
    // Built like the item icons but outside the helper, since it goes into another directory.
    picture(
        res / "assets/image/item/1.j", 60, 60,
        [](cairo_t* cr) {  // the fallback: a question mark
            iconBack(cr, 0x808080);
            roundRect(cr, 10, 10, 40, 40, 6), fillOutlined(cr, 0x505860, 0x202428, 2);
            set(cr, 0xe0e0e0);
            cairo_select_font_face(cr, "sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
            cairo_set_font_size(cr, 30);
            // cairo places text by the left end of its baseline, not by its top corner, so y 41 is
            // the foot of the glyph.
            cairo_move_to(cr, 21, 41), cairo_show_text(cr, "?");
        },
        true);
    // No backdrop is painted here, and the grey itself has alpha 0.6, unlike the icons with their
    // full-surface back.
    picture(res / "assets/image/common/base1.p", 40, 60, [](cairo_t* cr) {  // placeholder silhouette
        set(cr, 0x808890, 0.6);
        cairo_arc(cr, 20, 14, 9, 0, 2 * kPi), cairo_fill(cr);
        roundRect(cr, 8, 26, 24, 30, 7), cairo_fill(cr);
    });
}

// ------------------------------------------------------------------ item cell art

const uint32_t kQuality[6] = {0xFFFFFF, 0x00FF00, 0x00CCFF, 0xD100FE, 0xFF7E00, 0xFFE77A};

// Draws the square back of a cell for any edge length. The path lies 1 unit inside the picture and
// the line is 2 wide, so the line ends exactly at the picture's edge: for size 64 the path runs
// from 1 to 63 and the line covers 0 to 64.
void cellBack(cairo_t* cr, double size) {
    roundRect(cr, 1, 1, size - 2, size - 2, 6);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, size);
    cairo_pattern_add_color_stop_rgb(g, 0, 0.23, 0.25, 0.27);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.12, 0.13, 0.14);
    cairo_set_source(cr, g);
    // The path is kept here because the stroke at the end outlines the same rounded square.
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    set(cr, 0x5a5040), cairo_set_line_width(cr, 2), cairo_stroke(cr);
}

// Insets the path by half the line width plus 1, so the whole line stays inside the picture with a
// margin of 1 whatever its width. With size 64 and width 3 the path runs from 2.5 to 61.5 and the
// line covers 1 to 63.
void border(cairo_t* cr, double size, uint32_t color, double width) {
    roundRect(cr, width / 2 + 1, width / 2 + 1, size - width - 2, size - width - 2, 6);
    set(cr, color), cairo_set_line_width(cr, width), cairo_stroke(cr);
}

void padlock(cairo_t* cr, uint32_t body) {
    // In cairo's downward y axis the angles from pi to 2 pi trace the upper half of the circle,
    // which makes the shackle. It is drawn before the body so that the body covers its two ends.
    cairo_arc(cr, 10, 9, 5, kPi, 2 * kPi);
    set(cr, 0xd0d0d0), cairo_set_line_width(cr, 2.5), cairo_stroke(cr);
    roundRect(cr, 3, 9, 14, 11, 2), fillOutlined(cr, body, 0x202020, 1.2);
    set(cr, 0x202020), cairo_arc(cr, 10, 14, 1.8, 0, 2 * kPi), cairo_fill(cr);
}

void cellArt(const fs::path& res) {
    const fs::path dir = res / "skins/itemEffect";
    picture(dir / "gridbg.p", 64, 64, [](cairo_t* cr) { cellBack(cr, 64); });
    picture(dir / "maxgridbg.p", 84, 84, [](cairo_t* cr) { cellBack(cr, 84); });
    // The file number is the quality and the table starts at quality 1, hence q - 1: border2.p
    // takes kQuality[1], green, and border6.p takes kQuality[5].
    for (int q = 2; q <= 6; ++q)
        picture(dir / ("border" + std::to_string(q) + ".p"), 64, 64,
                [q](cairo_t* cr) { border(cr, 64, kQuality[q - 1], 3); });
    picture(dir / "lock.p", 20, 22, [](cairo_t* cr) { padlock(cr, 0xc0a040); });
    picture(dir / "lock1.p", 20, 22, [](cairo_t* cr) { padlock(cr, 0x808890); });
    // The timed badge: a clock on a dark tab; the expired one: the clock
    // struck through on a red tab.
    auto clockBadge = [](cairo_t* cr, uint32_t tab, bool struck) {
        // The tab fills the whole 22 x 18 picture at alpha 0.9, and the clock face goes over it.
        roundRect(cr, 0, 0, 22, 18, 4), set(cr, tab, 0.9), cairo_fill(cr);
        cairo_arc(cr, 11, 9, 6.5, 0, 2 * kPi), fillOutlined(cr, 0xf4f4f0, 0x202020, 1.2);
        set(cr, 0x202020), cairo_set_line_width(cr, 1.5), cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        // Both hands start from the centre (11, 9), one pointing straight up and the shorter one
        // to the lower right.
        cairo_move_to(cr, 11, 9), cairo_line_to(cr, 11, 4.5), cairo_move_to(cr, 11, 9), cairo_line_to(cr, 14, 10.5);
        cairo_stroke(cr);
        // The plain badge ends here; the rest adds the strike for the expired one.
        if (!struck) return;
        set(cr, 0xffffff), cairo_set_line_width(cr, 3.5);
        // A wider white line lies under the red one drawn next along the same points. The widths
        // 3.5 and 2 leave 0.75 of white on each side, which sets the strike apart from the dark
        // hands and the red tab.
        cairo_move_to(cr, 4, 15), cairo_line_to(cr, 18, 3), cairo_stroke(cr);
        set(cr, 0xd02020), cairo_set_line_width(cr, 2);
        cairo_move_to(cr, 4, 15), cairo_line_to(cr, 18, 3), cairo_stroke(cr);
    };
    picture(dir / "countdown.p", 22, 18, [&](cairo_t* cr) { clockBadge(cr, 0x303840, false); });
    picture(dir / "countdown1.p", 22, 18, [&](cairo_t* cr) { clockBadge(cr, 0xa01818, true); });
    picture(dir / "star.p", 16, 16,
            [](cairo_t* cr) { star(cr, 8, 8.5, 7.5, 3.2), fillOutlined(cr, 0xffd030, 0x6a4a00, 1); });
    // The selection frame: gold corner brackets breathing over six frames.
    for (int f = 0; f < 6; ++f) {
        // The file numbers start at 1 while the phase starts at 0, so select1.p is the brightest
        // frame.
        picture(dir / ("select" + std::to_string(f + 1) + ".p"), 72, 72, [f](cairo_t* cr) {
            // The phase moves 60 degrees a frame, so six frames make one full turn and the last
            // leads back into the first. The inset swings between about 0.27 and 3.73 and the
            // opacity between 0.3 and 1: frame 1 has inset 2 and opacity 1, frame 4 inset 2 and
            // opacity 0.3.
            const double in = 2 + 2 * std::sin(f * kPi / 3), a = 0.65 + 0.35 * std::cos(f * kPi / 3);
            set(cr, 0xffe060, a), cairo_set_line_width(cr, 3.5), cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            const double lo = in, hi = 72 - in, len = 18;
            // Each entry is a corner and the signs that point from it into the picture, so one
            // body draws all four brackets.
            for (auto [x, y, dx, dy] :
                 {std::array<double, 4>{lo, lo, 1, 1}, {hi, lo, -1, 1}, {lo, hi, 1, -1}, {hi, hi, -1, -1}}) {
                // Runs from the end of one arm through the corner to the end of the other. In the
                // first frame the top right bracket goes (70, 20), (70, 2), (52, 2).
                cairo_move_to(cr, x, y + dy * len), cairo_line_to(cr, x, y), cairo_line_to(cr, x + dx * len, y);
            }
            cairo_stroke(cr);
        });
    }
    // Special-attribute glints running round the cell: quality 4 (purple)
    // and 5 (orange), small and large cells.
    struct Glint {
        // The stem of the file names: "super4" gives super4_1.p to super4_8.p.
        const char* name;
        // The picture's edge, equal to that of the cell back it belongs to: 64 for gridbg.p, 84
        // for maxgridbg.p.
        int size;
        // Used for the standing border as well as for the halo of the moving light.
        uint32_t color;
    };
    // The large cells' numbers are the small ones' plus 5: super4 and super9 share a colour, as do
    // super5 and super10.
    for (const Glint& g : {Glint{"super4", 64, kQuality[3]}, Glint{"super5", 64, kQuality[4]},
                           Glint{"super9", 84, kQuality[3]}, Glint{"super10", 84, kQuality[4]}}) {
        for (int f = 0; f < 8; ++f) {
            picture(dir / (std::string(g.name) + "_" + std::to_string(f + 1) + ".p"), g.size, g.size,
                    [&, f](cairo_t* cr) {
                        border(cr, g.size, g.color, 2.5);
                        // t counts sides travelled, clockwise from the top left corner, and each
                        // of the eight frames adds half a side. The track lies 3 units inside the
                        // picture. Dividing by 8.0 matters, since integer division would give 0 in
                        // every frame.
                        const double s = g.size - 6, t = f / 8.0 * 4;  // position along the perimeter
                        // The whole part of t picks the side: 0 top, 1 right, 2 bottom, 3 left. As
                        // f stops at 7, t ends at 3.5 and the side stays below 4.
                        const int side = int(t);
                        const double u = (t - side) * s;
                        // For f = 3 in a 64 cell, s is 58 and t is 1.5, so side is 1 and u is 29.
                        // That gives x 61 and y 32, the middle of the right edge.
                        const double x = 3 + (side == 0 ? u : side == 1 ? s : side == 2 ? s - u : 0);
                        const double y = 3 + (side == 0 ? 0 : side == 1 ? u : side == 2 ? s : s - u);
                        // White at the centre, the quality colour at radius 4 and full
                        // transparency at radius 10, where the filled circle ends, so the light
                        // has no visible rim.
                        cairo_pattern_t* p = cairo_pattern_create_radial(x, y, 0, x, y, 10);
                        cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 1);
                        Rgb k = hex(g.color);
                        cairo_pattern_add_color_stop_rgba(p, 0.4, k.r, k.g, k.b, 0.8);
                        cairo_pattern_add_color_stop_rgba(p, 1, k.r, k.g, k.b, 0);
                        cairo_set_source(cr, p);
                        cairo_arc(cr, x, y, 10, 0, 2 * kPi);
                        cairo_fill(cr);
                        cairo_pattern_destroy(p);
                    });
        }
    }
    // The red alert overlay: red edges fading to a clear middle.
    picture(res / "skins/mainUISwf/redhp.p", 400, 240, [](cairo_t* cr) {
        cairo_save(cr);
        // The gradient is laid out in a 240 x 240 square, and this scale widens it to 400 x 240,
        // which turns its circles into ellipses. The centre at 120 lands on x 200.
        cairo_scale(cr, 400.0 / 240.0, 1);
        // Inside radius 60 the overlay is fully clear. The middle of an edge, at distance 120, is
        // two thirds of the way to the outer radius and gets alpha of about 0.57. The corners lie
        // beyond 150 and keep the last stop's 0.85.
        cairo_pattern_t* p = cairo_pattern_create_radial(120, 120, 60, 120, 120, 150);
        cairo_pattern_add_color_stop_rgba(p, 0, 0.8, 0, 0, 0);
        cairo_pattern_add_color_stop_rgba(p, 1, 0.85, 0, 0, 0.85);
        cairo_set_source(cr, p);
        cairo_paint(cr);
        cairo_pattern_destroy(p);
        cairo_restore(cr);
    });
}

}  // namespace

// Runs both halves of the item art under the resource root. They write different files and neither
// reads what the other wrote, so their order does not matter.
void itemArt(const fs::path& res) {
    icons(res);
    cellArt(res);
}

}  // namespace artgen
