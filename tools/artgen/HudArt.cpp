// The HUD's programmer art, written into skins/mainUISwf/ beside the skin
// library res/skins/mainUISwf.xml, which places them:
//   badge_<name>.p     the round activity buttons of the top row and the
//                      prompt row (58 x 58): brass rim, olive face, symbol
//   menu_<name>.p      the square menu bar buttons (54 x 54)
//   selfinfo_bg.p      the player panel's plate with its portrait frame
//   portrait.p         the commander's portrait
//   coin_<name>.p      the small currency icons (16 x 16): gold, ticket,
//                      silver and honor the one picture of each currency
//                      (CurrencyDraw.h), stamina and force
//   force_digits.p     the combat power digits "0123456789w", 11 x 15 each
//   dot.p              the red attention dot
//   timebar.p          the countdown plate under an activity button
//   exp_line.p, progress_line.p   the bars of the level strip and the
//                      timed progress bar
//   lv_ring.p, lv_rays.p          the two layers of the unlock effect
// Symbols are drawn on a 60 x 60 grid and scaled to the button; the
// helpers and symbols that other parts of artgen reuse are declared in
// HudDraw.h.
#include <string>
#include <vector>

#include "ArtDraw.h"
#include "CurrencyDraw.h"
#include "HudDraw.h"
#include "Parts.h"

using namespace artgen;

namespace hudart {

// Relative to the resource root passed as res. Hud2Art.cpp spells out the same directory in kHud,
// so a move has to change both.
const fs::path kDir = "skins/mainUISwf";

// Sets a vertical gradient as the current source and draws nothing itself; the caller fills,
// paints or strokes afterwards. The heights are in the units in force at the call, and above y0 or
// below y1 the end colours simply continue.
void linear(cairo_t* cr, double y0, double y1, uint32_t top, uint32_t bottom) {
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y0, 0, y1);
    Rgb a = hex(top), b = hex(bottom);
    cairo_pattern_add_color_stop_rgb(g, 0, a.r, a.g, a.b);
    cairo_pattern_add_color_stop_rgb(g, 1, b.r, b.g, b.b);
    cairo_set_source(cr, g);
    // The context holds its own reference to the pattern by now, so this gives up ours without
    // losing the source.
    cairo_pattern_destroy(g);
}

// Paints a white gloss whose bright spot sits up and to the left of the centre: for (30, 28) and
// radius 24 it is at (22.8, 16). The opacity falls to zero at the rim, so the disc shows no edge.
// The gradient stays behind as the current source, so later drawing must set its own colour.
void shine(cairo_t* cr, double cx, double cy, double r) {
    cairo_pattern_t* g = cairo_pattern_create_radial(cx - r * 0.3, cy - r * 0.5, 1, cx, cy, r);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 0.35);
    cairo_pattern_add_color_stop_rgba(g, 0.6, 1, 1, 1, 0.05);
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 1, 0);
    cairo_set_source(cr, g);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

// A round button: brass rim around a face of the tint, with a soft shadow.
void badgeBack(cairo_t* cr, uint32_t tint) {
    set(cr, 0x000000, 0.45);
    // The shadow is the rim's circle moved by (1, 2). It reaches down to y 60, the very end of the
    // grid, so a larger offset or radius would be cut off.
    cairo_arc(cr, 31, 32, 28, 0, 2 * kPi);
    cairo_fill(cr);
    linear(cr, 2, 58, kBrass, kBrassDark);
    cairo_arc(cr, 30, 30, 28, 0, 2 * kPi);
    cairo_fill(cr);
    Rgb k = hex(tint);
    cairo_pattern_t* g = cairo_pattern_create_radial(26, 22, 3, 30, 30, 26);
    // The lit spot takes the tint times 1.4 plus 0.1, held at full brightness: a red part of 0.75
    // would come to 1.15 and becomes 1.0. The outer stop below darkens the tint to 45 percent.
    cairo_pattern_add_color_stop_rgb(g, 0, std::min(1.0, k.r * 1.4 + 0.1), std::min(1.0, k.g * 1.4 + 0.1),
                                     std::min(1.0, k.b * 1.4 + 0.1));
    cairo_pattern_add_color_stop_rgb(g, 1, k.r * 0.45, k.g * 0.45, k.b * 0.45);
    cairo_set_source(cr, g);
    // Four units smaller than the brass disc, and that difference is the visible rim. The gradient
    // ends at radius 26, a little outside this face, so the edge does not quite reach the darkest
    // shade.
    cairo_arc(cr, 30, 30, 24, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    set(cr, kInk, 0.8);
    cairo_set_line_width(cr, 1.2);
    cairo_arc(cr, 30, 30, 24, 0, 2 * kPi);
    cairo_stroke(cr);
}

// A square menu button: a steel plate with a brass edge.
void plateBack(cairo_t* cr, uint32_t tint) {
    set(cr, 0x000000, 0.45);
    roundRect(cr, 3, 4, 56, 56, 10);
    cairo_fill(cr);
    linear(cr, 1, 58, kBrass, kBrassDark);
    // The brass plate covers 1 to 58 and the face drawn later 4 to 55, which leaves an edge of 3
    // units around it.
    roundRect(cr, 1, 1, 57, 57, 10);
    cairo_fill(cr);
    Rgb k = hex(tint);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 4, 0, 56);
    // No clamp is needed for the tints used below: their largest part is 0x6a, about 0.42, which
    // gives 0.57. Cairo also limits colour stops to the range 0 to 1 itself.
    cairo_pattern_add_color_stop_rgb(g, 0, k.r * 1.25 + 0.05, k.g * 1.25 + 0.05, k.b * 1.25 + 0.05);
    cairo_pattern_add_color_stop_rgb(g, 1, k.r * 0.5, k.g * 0.5, k.b * 0.5);
    cairo_set_source(cr, g);
    roundRect(cr, 4, 4, 51, 51, 8);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

// ---- symbols on the 60 x 60 grid

void flag(cairo_t* cr) {
    set(cr, 0x8a6a3a);
    cairo_rectangle(cr, 18, 12, 3, 36), cairo_fill(cr);
    // The cloth begins at x 21, the right edge of the pole. The lower edge is traced back from
    // right to left with the same kind of wave, so the flag keeps its height along its length.
    cairo_move_to(cr, 21, 13), cairo_curve_to(cr, 30, 9, 36, 19, 45, 14);
    cairo_line_to(cr, 45, 30), cairo_curve_to(cr, 36, 35, 30, 25, 21, 29), cairo_close_path(cr);
    fillOutlined(cr, 0xd83a24, 0x5a1008, 1.5);
    star(cr, 32, 21, 5, 2.2), set(cr, 0xffe070), cairo_fill(cr);
    cairo_arc(cr, 19.5, 11, 2.5, 0, 2 * kPi), fillOutlined(cr, kBrass, kBrassDark, 1);
}

void ingots(cairo_t* cr) {
    auto ingot = [cr](double x, double y) {
        cairo_move_to(cr, x, y + 10), cairo_line_to(cr, x + 4, y), cairo_line_to(cr, x + 18, y);
        cairo_line_to(cr, x + 22, y + 10), cairo_close_path(cr);
        fillOutlined(cr, 0xf4c030, 0x6a4400, 1.5);
        set(cr, 0xfff0a0), cairo_rectangle(cr, x + 6, y + 2, 10, 2), cairo_fill(cr);
    };
    // The lower two span 8 to 30 and 30 to 52; the third spans 19 to 41 and so sits over their
    // seam. Its base is at y 33, one unit above their tops.
    ingot(8, 34), ingot(30, 34), ingot(19, 23);
    star(cr, 44, 17, 5, 2), set(cr, 0xffffff), cairo_fill(cr);
}

void giftBox(cairo_t* cr, uint32_t box, uint32_t ribbon) {
    // The body comes first, then a lid 3 units wider on each side, then the ribbon across both.
    cairo_rectangle(cr, 14, 26, 32, 22), fillOutlined(cr, box, kInk, 1.5);
    cairo_rectangle(cr, 11, 19, 38, 8), fillOutlined(cr, box, kInk, 1.5);
    set(cr, ribbon);
    cairo_rectangle(cr, 27, 19, 6, 29), cairo_fill(cr);
    // Each half of the bow is a unit circle stretched to an ellipse of 6 by 3.5 and tilted. The
    // path outlives cairo_restore, so it can be filled once the transform is undone.
    cairo_save(cr), cairo_translate(cr, 24, 16), cairo_rotate(cr, -0.5), cairo_scale(cr, 6, 3.5);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi), cairo_restore(cr), cairo_fill(cr);
    cairo_save(cr), cairo_translate(cr, 36, 16), cairo_rotate(cr, 0.5), cairo_scale(cr, 6, 3.5);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi), cairo_restore(cr), cairo_fill(cr);
}

void firework(cairo_t* cr) {
    const uint32_t colours[3] = {0xffe060, 0xff7040, 0x70d0ff};
    // Twelve rays, 30 degrees apart, each stroked on its own because the colour changes from ray
    // to ray. The three colours repeat evenly, so opposite rays 0 and 6 match.
    for (int i = 0; i < 12; ++i) {
        const double a = i * kPi / 6;
        set(cr, colours[i % 3]);
        cairo_set_line_width(cr, 2.4);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_move_to(cr, 30 + std::cos(a) * 7, 30 + std::sin(a) * 7);
        cairo_line_to(cr, 30 + std::cos(a) * 19, 30 + std::sin(a) * 19);
        cairo_stroke(cr);
    }
    // The star's points reach radius 8 while the rays begin at 7, so it is drawn last to overlap
    // their inner ends.
    star(cr, 30, 30, 8, 3.5), fillOutlined(cr, 0xffffff, 0xd08000, 1);
}

void crown(cairo_t* cr) {
    cairo_move_to(cr, 12, 40), cairo_line_to(cr, 14, 18), cairo_line_to(cr, 23, 28), cairo_line_to(cr, 30, 14);
    cairo_line_to(cr, 37, 28), cairo_line_to(cr, 46, 18), cairo_line_to(cr, 48, 40), cairo_close_path(cr);
    fillOutlined(cr, 0xf4c030, 0x6a4400, 1.8);
    cairo_rectangle(cr, 12, 40, 36, 6), fillOutlined(cr, 0xd8a020, 0x6a4400, 1.5);
    // The jewels sit on the three tips of the outline above, the middle one at y 14 and the outer
    // ones at y 18. Moving a tip means moving its jewel too.
    for (double x : {14.0, 30.0, 46.0})
        cairo_arc(cr, x, x == 30 ? 14 : 18, 2.6, 0, 2 * kPi), set(cr, 0xe03030), cairo_fill(cr);
}

void clockFace(cairo_t* cr) {
    cairo_arc(cr, 30, 31, 17, 0, 2 * kPi), fillOutlined(cr, kCream, kInk, 2);
    set(cr, kInk);
    for (int i = 0; i < 12; ++i) {
        const double a = i * kPi / 6;
        // Every third mark is larger, at the quarters of the dial. Filling each one separately
        // keeps cairo_arc from joining the dots with lines.
        cairo_arc(cr, 30 + std::cos(a) * 13, 31 + std::sin(a) * 13, i % 3 ? 0.8 : 1.5, 0, 2 * kPi), cairo_fill(cr);
    }
    cairo_set_line_width(cr, 2.5), cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // The long hand points straight up and the short one to the lower right, which reads as about
    // four o'clock.
    cairo_move_to(cr, 30, 31), cairo_line_to(cr, 30, 20), cairo_stroke(cr);
    cairo_move_to(cr, 30, 31), cairo_line_to(cr, 38, 35), cairo_stroke(cr);
    cairo_rectangle(cr, 27, 10, 6, 4), fillOutlined(cr, kBrass, kBrassDark, 1);
}

void medal(cairo_t* cr) {
    cairo_move_to(cr, 20, 8), cairo_line_to(cr, 28, 8), cairo_line_to(cr, 32, 28), cairo_line_to(cr, 26, 28);
    cairo_close_path(cr), fillOutlined(cr, 0xc03030, kInk, 1);
    // The mirror image of the red ribbon about x 30, laid over it where they cross. Both end at y
    // 28, and the disc, whose top is at y 26, hides the cut ends.
    cairo_move_to(cr, 40, 8), cairo_line_to(cr, 32, 8), cairo_line_to(cr, 28, 28), cairo_line_to(cr, 34, 28);
    cairo_close_path(cr), fillOutlined(cr, 0x3060c0, kInk, 1);
    cairo_arc(cr, 30, 38, 12, 0, 2 * kPi), fillOutlined(cr, 0xf4c030, 0x6a4400, 1.8);
    star(cr, 30, 38, 7, 3), set(cr, 0xfff0b0), cairo_fill(cr);
}

void book(cairo_t* cr) {
    roundRect(cr, 13, 12, 34, 38, 3), fillOutlined(cr, 0x6a2a18, kInk, 1.8);
    cairo_rectangle(cr, 17, 12, 3, 38), set(cr, 0x3a1408), cairo_fill(cr);
    roundRect(cr, 24, 20, 18, 12, 2), fillOutlined(cr, kBrass, kBrassDark, 1);
    // The star has the cover's own colour, so it looks cut out of the brass plate.
    star(cr, 33, 26, 4, 1.8), set(cr, 0x6a2a18), cairo_fill(cr);
    cairo_rectangle(cr, 24, 37, 18, 2), cairo_rectangle(cr, 24, 42, 12, 2), set(cr, kBrass), cairo_fill(cr);
}

void chevrons(cairo_t* cr) {
    for (int i = 0; i < 3; ++i) {
        // Bands start at 18, 27 and 36. Each is 6 units thick measured upright, so the pitch of 9
        // leaves 3 units between neighbours.
        const double y = 18 + i * 9;
        cairo_move_to(cr, 14, y + 6), cairo_line_to(cr, 30, y - 3), cairo_line_to(cr, 46, y + 6);
        cairo_line_to(cr, 46, y + 12), cairo_line_to(cr, 30, y + 3), cairo_line_to(cr, 14, y + 12),
            cairo_close_path(cr);
        fillOutlined(cr, 0xf4c030, 0x6a4400, 1.2);
    }
}

void backpack(cairo_t* cr) {
    roundRect(cr, 16, 16, 28, 32, 7), fillOutlined(cr, 0x8a7a48, kInk, 1.8);
    roundRect(cr, 20, 30, 20, 14, 3), fillOutlined(cr, 0x6a5a30, kInk, 1.4);
    cairo_set_line_width(cr, 2.5), set(cr, kInk);
    cairo_arc(cr, 30, 16, 7, kPi, 2 * kPi), cairo_stroke(cr);
    cairo_rectangle(cr, 27, 33, 6, 4), set(cr, kBrass), cairo_fill(cr);
}

void upArrow(cairo_t* cr) {
    // The bars grow by 7 units a step, with heights of 6, 13 and 20, and the top edge moves up by
    // the same amount so that they share the base line at y 44. They are gathered in one path and
    // filled together.
    for (int i = 0; i < 3; ++i) cairo_rectangle(cr, 14 + i * 12, 44 - i * 7 - 6, 8, 6 + i * 7);
    fillOutlined(cr, 0x70b0e0, kInk, 1.2);
    cairo_move_to(cr, 30, 8), cairo_line_to(cr, 44, 22), cairo_line_to(cr, 36, 22), cairo_line_to(cr, 36, 30);
    cairo_line_to(cr, 24, 30), cairo_line_to(cr, 24, 22), cairo_line_to(cr, 16, 22), cairo_close_path(cr);
    fillOutlined(cr, 0x60e070, 0x104a10, 1.6);
}

void helmet(cairo_t* cr) {
    cairo_move_to(cr, 10, 38), cairo_curve_to(cr, 10, 14, 50, 14, 50, 38), cairo_close_path(cr);
    fillOutlined(cr, 0x5e6e3a, kInk, 2);
    // The brim is a unit circle scaled to 24 by 4. The transform is undone before the outline is
    // drawn; otherwise the line itself would be stretched, thick at the sides and thin above and
    // below.
    cairo_save(cr), cairo_translate(cr, 30, 39), cairo_scale(cr, 24, 4);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi), cairo_restore(cr);
    fillOutlined(cr, 0x4a5830, kInk, 1.6);
    set(cr, 0xffffff, 0.25), cairo_arc(cr, 22, 26, 5, 0, 2 * kPi), cairo_fill(cr);
}

void bulb(cairo_t* cr) {
    for (int i = 0; i < 8; ++i) {
        // Dividing by 7 and not by 8 puts rays on both ends of the half circle: i 0 points left, i
        // 7 points right, and the others fan out over the top. The side of the socket stays free.
        const double a = -kPi + i * kPi / 7;
        set(cr, 0xffe060), cairo_set_line_width(cr, 2);
        cairo_move_to(cr, 30 + std::cos(a) * 17, 26 + std::sin(a) * 17);
        cairo_line_to(cr, 30 + std::cos(a) * 22, 26 + std::sin(a) * 22), cairo_stroke(cr);
    }
    cairo_arc(cr, 30, 26, 12, 0, 2 * kPi), fillOutlined(cr, 0xfff0a0, 0x6a5000, 1.6);
    cairo_rectangle(cr, 24, 37, 12, 9), fillOutlined(cr, 0xa0a0a0, kInk, 1.2);
}

void clipboard(cairo_t* cr) {
    roundRect(cr, 15, 12, 30, 38, 3), fillOutlined(cr, 0x9a6a38, kInk, 1.6);
    cairo_rectangle(cr, 19, 17, 22, 29), fillOutlined(cr, kCream, kInk, 1);
    roundRect(cr, 24, 9, 12, 7, 2), fillOutlined(cr, 0xb0b0b0, kInk, 1);
    set(cr, 0x208020), cairo_set_line_width(cr, 3), cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // The pen set just above has round caps, so the tick's ends are soft like its joins.
    cairo_move_to(cr, 23, 31), cairo_line_to(cr, 28, 37), cairo_line_to(cr, 38, 23), cairo_stroke(cr);
}

void globe(cairo_t* cr) {
    cairo_arc(cr, 30, 30, 18, 0, 2 * kPi), fillOutlined(cr, 0x3080c0, kInk, 2);
    set(cr, 0x60b040);
    cairo_move_to(cr, 20, 18), cairo_curve_to(cr, 28, 14, 32, 24, 26, 28), cairo_curve_to(cr, 22, 32, 16, 28, 20, 18);
    cairo_fill(cr);
    cairo_move_to(cr, 34, 30), cairo_curve_to(cr, 44, 28, 46, 38, 38, 44), cairo_curve_to(cr, 32, 42, 30, 36, 34, 30);
    cairo_fill(cr);
    set(cr, 0xffffff, 0.5), cairo_set_line_width(cr, 1);
    // The meridian is a unit circle scaled to 8 by 18, which touches the globe at top and bottom.
    // It is stroked after the restore so that the line keeps an even width of 1 unit.
    cairo_save(cr), cairo_translate(cr, 30, 30), cairo_scale(cr, 8, 18), cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr), cairo_stroke(cr);
    cairo_move_to(cr, 12, 30), cairo_line_to(cr, 48, 30), cairo_stroke(cr);
}

void grenade(cairo_t* cr) {
    cairo_save(cr), cairo_translate(cr, 30, 30), cairo_rotate(cr, -0.6);
    // The handle reaches 2 units into the head, which is painted over it. Both are drawn upright
    // around the origin, and the turn of -0.6 radians tilts the whole grenade to the left.
    cairo_rectangle(cr, -3, -2, 6, 24), fillOutlined(cr, 0x8a6a3a, kInk, 1.4);
    roundRect(cr, -8, -20, 16, 20, 3), fillOutlined(cr, 0x4e5a30, kInk, 1.6);
    set(cr, 0x2a3018), cairo_rectangle(cr, -8, -12, 16, 2), cairo_fill(cr);
    cairo_restore(cr);
}

void gear(cairo_t* cr, uint32_t colour) {
    for (int i = 0; i < 8; ++i) {
        cairo_save(cr), cairo_translate(cr, 30, 30), cairo_rotate(cr, i * kPi / 4);
        // Adds one tooth under its own rotation; the path keeps the finished points after the
        // restore, so the eight are filled in one go. They start at radius 12, and the disc of
        // radius 15 drawn next covers their roots.
        cairo_rectangle(cr, -4, -21, 8, 9), cairo_restore(cr);
    }
    set(cr, colour), cairo_fill(cr);
    cairo_arc(cr, 30, 30, 15, 0, 2 * kPi), fillOutlined(cr, colour, kInk, 1.6);
    cairo_arc(cr, 30, 30, 6, 0, 2 * kPi), set(cr, kInk), cairo_fill(cr);
}

void cards(cairo_t* cr) {
    cairo_save(cr), cairo_translate(cr, 25, 31), cairo_rotate(cr, -0.25);
    roundRect(cr, -10, -15, 20, 28, 3), fillOutlined(cr, kCream, kInk, 1.4), cairo_restore(cr);
    // The second card overlaps the first and carries the star, which is drawn before the restore
    // so that it tilts with the card.
    cairo_save(cr), cairo_translate(cr, 35, 30), cairo_rotate(cr, 0.2);
    roundRect(cr, -10, -15, 20, 28, 3), fillOutlined(cr, kCream, kInk, 1.4);
    star(cr, 0, -1, 6, 2.6), set(cr, 0xd03020), cairo_fill(cr), cairo_restore(cr);
}

void tank(cairo_t* cr) {
    roundRect(cr, 8, 32, 44, 12, 6), fillOutlined(cr, 0x3a3a30, kInk, 1.4);
    // The comma expression is the whole loop body, so each wheel is filled before the next is
    // added. The centres run from x 14 to 46 in steps of 8.
    for (int i = 0; i < 5; ++i) cairo_arc(cr, 14 + i * 8, 38, 3, 0, 2 * kPi), set(cr, 0x8a8a80), cairo_fill(cr);
    cairo_rectangle(cr, 11, 25, 38, 8), fillOutlined(cr, 0x5e6e3a, kInk, 1.4);
    roundRect(cr, 20, 17, 18, 9, 3), fillOutlined(cr, 0x6a7a44, kInk, 1.4);
    cairo_rectangle(cr, 37, 19, 16, 3), fillOutlined(cr, 0x4a5830, kInk, 1);
}

void lighter(cairo_t* cr) {
    roundRect(cr, 20, 28, 20, 22, 3), fillOutlined(cr, 0xc0c4c8, kInk, 1.6);
    cairo_rectangle(cr, 20, 24, 12, 5), fillOutlined(cr, 0xa0a4a8, kInk, 1.2);
    cairo_move_to(cr, 34, 24), cairo_curve_to(cr, 28, 16, 36, 12, 34, 6), cairo_curve_to(cr, 42, 12, 44, 20, 38, 24);
    cairo_close_path(cr), fillOutlined(cr, 0xff9020, 0xc04000, 1.2);
    cairo_arc(cr, 37, 20, 2.5, 0, 2 * kPi), set(cr, 0xffe080), cairo_fill(cr);
}

void coinBag(cairo_t* cr) {
    cairo_move_to(cr, 22, 18), cairo_curve_to(cr, 6, 30, 10, 50, 30, 50), cairo_curve_to(cr, 50, 50, 54, 30, 38, 18);
    cairo_close_path(cr), fillOutlined(cr, 0xb08a50, kInk, 1.8);
    cairo_move_to(cr, 22, 18), cairo_line_to(cr, 18, 10), cairo_line_to(cr, 42, 10), cairo_line_to(cr, 38, 18);
    cairo_close_path(cr), fillOutlined(cr, 0x9a7440, kInk, 1.4);
    cairo_arc(cr, 30, 35, 8, 0, 2 * kPi), fillOutlined(cr, 0xf4c030, 0x6a4400, 1.4);
}

void shield(cairo_t* cr, uint32_t colour) {
    cairo_move_to(cr, 30, 10), cairo_line_to(cr, 46, 16), cairo_curve_to(cr, 46, 34, 40, 44, 30, 50);
    cairo_curve_to(cr, 20, 44, 14, 34, 14, 16), cairo_close_path(cr);
    fillOutlined(cr, colour, kInk, 2);
    // The star keeps its cream colour whatever the shield's tint, so a very light tint would make
    // it hard to see.
    star(cr, 30, 28, 8, 3.4), set(cr, kCream), cairo_fill(cr);
}

void envelope(cairo_t* cr) {
    cairo_rectangle(cr, 12, 18, 36, 26), fillOutlined(cr, kCream, kInk, 1.6);
    // An open path, so only the two sides of the flap are drawn. They meet at (30, 33), where the
    // wax seal is centred.
    cairo_move_to(cr, 12, 18), cairo_line_to(cr, 30, 33), cairo_line_to(cr, 48, 18);
    set(cr, kInk), cairo_set_line_width(cr, 1.6), cairo_stroke(cr);
    cairo_arc(cr, 30, 33, 4, 0, 2 * kPi), set(cr, 0xc03020), cairo_fill(cr);
}

void bubble(cairo_t* cr) {
    roundRect(cr, 8, 12, 44, 28, 10), fillOutlined(cr, kCream, kInk, 1.8);
    // Painted after the body so that the tail's cream fill breaks through the body's lower border
    // at y 40 and joins the two shapes. The smaller cream rectangle then covers whatever line of
    // the tail reaches inside the bubble.
    cairo_move_to(cr, 18, 38), cairo_line_to(cr, 14, 50), cairo_line_to(cr, 28, 39),
        fillOutlined(cr, kCream, kInk, 1.8);
    set(cr, kCream), roundRect(cr, 10, 14, 40, 24, 9), cairo_fill(cr);
    set(cr, 0x606060);
    for (double x : {20.0, 30.0, 40.0}) cairo_arc(cr, x, 26, 3, 0, 2 * kPi), cairo_fill(cr);
}

// Runs a symbol inside its own save and restore, so the colours, line widths, caps and transforms
// it sets do not reach the caller. Corners are rounded by default for the symbols. The callers
// pass 60, which makes the factor 1, and do their shrinking beforehand.
void scaledSymbol(cairo_t* cr, double size, const std::function<void(cairo_t*)>& symbol) {
    cairo_save(cr);
    cairo_scale(cr, size / 60, size / 60);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    symbol(cr);
    cairo_restore(cr);
}

void badge(const fs::path& res, const std::string& name, uint32_t tint, const std::function<void(cairo_t*)>& symbol) {
    picture(res / kDir / ("badge_" + name + ".p"), 58, 58, [&](cairo_t* cr) {
        // The face and symbol code works in grid units, so the size in pixels matters only in this
        // factor and the canvas. The layout matches that of activity in Hud2Art.cpp, and a change
        // to one makes the two sets differ.
        cairo_scale(cr, 58.0 / 60, 58.0 / 60);
        badgeBack(cr, tint);
        cairo_save(cr), cairo_translate(cr, 6, 6), cairo_scale(cr, 0.8, 0.8);
        scaledSymbol(cr, 60, symbol);
        cairo_restore(cr);
        shine(cr, 30, 28, 24);
    });
}

void menuButton(const fs::path& res, const std::string& name, uint32_t tint,
                const std::function<void(cairo_t*)>& symbol) {
    picture(res / kDir / ("menu_" + name + ".p"), 54, 54, [&](cairo_t* cr) {
        cairo_scale(cr, 54.0 / 60, 54.0 / 60);
        plateBack(cr, tint);
        // The symbol covers 8 to 51.2 across and 5 to 48.2 down. It is centred sideways on the
        // plate but sits about 3 units above its middle.
        cairo_save(cr), cairo_translate(cr, 8, 5), cairo_scale(cr, 0.72, 0.72);
        scaledSymbol(cr, 60, symbol);
        cairo_restore(cr);
    });
}

void coin(const fs::path& res, const std::string& name, const std::function<void(cairo_t*)>& draw) {
    picture(res / kDir / ("coin_" + name + ".p"), 16, 16, [&](cairo_t* cr) {
        // Unlike the buttons, no scale is set here: the draw function works straight in the 16 x
        // 16 pixels unless it scales for itself.
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        draw(cr);
    });
}

void digits(const fs::path& res) {
    // A digit's cell number equals its value, since no sign comes first as it does in the revive
    // strip; "w" is cell 10, at x 110.
    const std::string order = "0123456789w";
    picture(res / kDir / "force_digits.p", 11 * int(order.size()), 15, [&](cairo_t* cr) {
        cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
        cairo_set_font_size(cr, 15);
        for (size_t i = 0; i < order.size(); ++i) {
            const char text[2] = {order[i], 0};
            cairo_text_extents_t e;
            cairo_text_extents(cr, text, &e);
            // Puts the middle of the ink on the middle of the cell. For cell 3 with a width of 8
            // and a bearing of 1, x is 33 + 1.5 - 1 = 33.5, the ink spans 34.5 to 42.5, and its
            // middle is 38.5.
            const double x = i * 11 + (11 - e.width) / 2 - e.x_bearing;
            const double y = 13;
            cairo_move_to(cr, x, y);
            cairo_text_path(cr, text);
            set(cr, 0x3a1800), cairo_set_line_width(cr, 2.4), cairo_stroke_preserve(cr);
            // Set after the dark stroke, since it replaces the current source. Filling last keeps
            // the strokes of the small digits from being eaten up by their outline.
            linear(cr, 2, 14, 0xfff0a0, 0xf08a10);
            cairo_fill(cr);
        }
    });
}

void panels(const fs::path& res) {
    // The player panel: a dark plate with a brass edge and a round frame for
    // the portrait on the left.
    picture(res / kDir / "selfinfo_bg.p", 300, 76, [](cairo_t* cr) {
        set(cr, 0x000000, 0.35), roundRect(cr, 40, 6, 258, 68, 12), cairo_fill(cr);
        linear(cr, 4, 70, 0x2c3426, 0x161a12);
        // The plate starts at x 38, the centre of the portrait ring, so the ring drawn later hides
        // both of its left corners.
        roundRect(cr, 38, 4, 258, 66, 12), cairo_fill_preserve(cr);
        set(cr, kBrass, 0.9), cairo_set_line_width(cr, 1.5), cairo_stroke(cr);
        set(cr, kBrass, 0.25), cairo_rectangle(cr, 80, 27, 210, 1), cairo_rectangle(cr, 80, 48, 210, 1), cairo_fill(cr);
        linear(cr, 0, 76, kBrass, kBrassDark);
        // Radius 37 in brass with a dark disc of radius 32 on top leaves a ring 5 pixels wide. The
        // opening is 64 across, the size of portrait.p.
        cairo_arc(cr, 38, 38, 37, 0, 2 * kPi), cairo_fill(cr);
        set(cr, 0x1c2016), cairo_arc(cr, 38, 38, 32, 0, 2 * kPi), cairo_fill(cr);
    });
    // The commander: an officer's head and shoulders.
    picture(res / kDir / "portrait.p", 64, 64, [](cairo_t* cr) {
        // Limits everything after it to a disc, so the corners stay transparent and the shoulders,
        // which run to the bottom of the canvas, end on the curve.
        cairo_arc(cr, 32, 32, 32, 0, 2 * kPi), cairo_clip(cr);
        linear(cr, 0, 64, 0x6a7a8a, 0x2a3440), cairo_paint(cr);
        cairo_move_to(cr, 6, 64), cairo_curve_to(cr, 8, 46, 20, 42, 32, 42), cairo_curve_to(cr, 44, 42, 56, 46, 58, 64);
        cairo_close_path(cr), fillOutlined(cr, 0x4a5a3a, kInk, 1.5);
        cairo_move_to(cr, 26, 43), cairo_line_to(cr, 32, 54), cairo_line_to(cr, 38, 43), set(cr, kCream),
            cairo_fill(cr);
        // The parts go from back to front: shoulders, collar, head, cap. The head covers the upper
        // edge of the collar, and the cap covers the top of the head.
        cairo_arc(cr, 32, 31, 12, 0, 2 * kPi), fillOutlined(cr, 0xe8b890, kInk, 1.5);
        cairo_move_to(cr, 16, 25), cairo_curve_to(cr, 18, 10, 46, 10, 48, 25), cairo_line_to(cr, 50, 27);
        cairo_line_to(cr, 14, 27), cairo_close_path(cr), fillOutlined(cr, 0x3e4a2e, kInk, 1.5);
        cairo_rectangle(cr, 20, 25, 24, 3), set(cr, 0x1a1a14), cairo_fill(cr);
        star(cr, 32, 19, 4, 1.7), set(cr, kBrass), cairo_fill(cr);
        set(cr, kInk), cairo_arc(cr, 27.5, 32, 1.3, 0, 2 * kPi), cairo_fill(cr);
        cairo_arc(cr, 36.5, 32, 1.3, 0, 2 * kPi), cairo_fill(cr);
        set(cr, 0xf4c030);
        for (double x : {12.0, 46.0}) cairo_rectangle(cr, x, 50, 6, 3), cairo_fill(cr);
    });
    picture(res / kDir / "dot.p", 18, 18, [](cairo_t* cr) {
        // The disc is one pixel short of the canvas on each side, which leaves room for its white
        // outline. The two white bars that follow form an exclamation mark.
        cairo_arc(cr, 9, 9, 8, 0, 2 * kPi), fillOutlined(cr, 0xe02010, 0xffffff, 1.5);
        set(cr, 0xffffff), cairo_rectangle(cr, 8, 4, 2, 6), cairo_rectangle(cr, 8, 11.5, 2, 2), cairo_fill(cr);
    });
    picture(res / kDir / "timebar.p", 44, 16, [](cairo_t* cr) {
        // The half-pixel inset puts the 1-pixel border exactly on a row of pixels, so it stays
        // sharp and is not cut off at the canvas edge.
        roundRect(cr, 0.5, 0.5, 43, 15, 7), set(cr, 0x000000, 0.75), cairo_fill_preserve(cr);
        set(cr, kBrass), cairo_set_line_width(cr, 1), cairo_stroke(cr);
    });
    picture(res / kDir / "exp_line.p", 160, 8, [](cairo_t* cr) {
        // The corner radius is half the height, which gives fully round ends. The progress bar
        // below does the same with 5 of 10, so radius and height must change together.
        linear(cr, 0, 8, 0x90f070, 0x208a20), roundRect(cr, 0, 0, 160, 8, 4), cairo_fill(cr);
        set(cr, 0xffffff, 0.35), cairo_rectangle(cr, 2, 1, 156, 2), cairo_fill(cr);
    });
    picture(res / kDir / "progress_line.p", 200, 10, [](cairo_t* cr) {
        linear(cr, 0, 10, 0xffe070, 0xe07010), roundRect(cr, 0, 0, 200, 10, 5), cairo_fill(cr);
        set(cr, 0xffffff, 0.4), cairo_rectangle(cr, 3, 1.5, 194, 2), cairo_fill(cr);
    });
}

void coins(const fs::path& res) {
    // The four currencies: their one picture (CurrencyDraw.h) at 16 x 16.
    const auto currencyCoin = [&](const std::string& name, void (*draw)(cairo_t*)) {
        coin(res, name, [draw](cairo_t* cr) {
            // The shared pictures are drawn on a square of currency::kSize units, which this fits
            // to the 16 pixels of the icon.
            cairo_scale(cr, 16 / currency::kSize, 16 / currency::kSize);
            draw(cr);
        });
    };
    // The left name goes into the file name, the right one is the drawing, and the two do not
    // match word for word: "ticket" shows giftVoucher, while voteTicket belongs to "silver".
    currencyCoin("gold", currency::goldBar);
    currencyCoin("ticket", currency::giftVoucher);
    currencyCoin("silver", currency::voteTicket);
    currencyCoin("honor", currency::honourMedal);
    coin(res, "stamina", [](cairo_t* cr) {
        cairo_move_to(cr, 9, 0), cairo_line_to(cr, 3, 9), cairo_line_to(cr, 7, 9), cairo_line_to(cr, 5, 16);
        cairo_line_to(cr, 13, 6), cairo_line_to(cr, 9, 6), cairo_close_path(cr),
            fillOutlined(cr, 0xffe040, 0x6a5000, 1);
    });
    coin(res, "force", [](cairo_t* cr) {
        cairo_move_to(cr, 2, 14), cairo_line_to(cr, 12, 4), cairo_line_to(cr, 14, 2), cairo_line_to(cr, 12, 6);
        cairo_line_to(cr, 4, 14), cairo_close_path(cr), fillOutlined(cr, 0xe0e4e8, kInk, 1);
        cairo_move_to(cr, 1, 10), cairo_line_to(cr, 6, 15), set(cr, 0x8a6a3a), cairo_set_line_width(cr, 2.5),
            cairo_stroke(cr);
    });
}

void unlockEffect(const fs::path& res) {
    // A golden ring of light and a star of rays, turned and scaled by the
    // clip "lvEffect".
    picture(res / kDir / "lv_ring.p", 120, 120, [](cairo_t* cr) {
        cairo_pattern_t* g = cairo_pattern_create_radial(60, 60, 20, 60, 60, 58);
        cairo_pattern_add_color_stop_rgba(g, 0, 1, 0.95, 0.6, 0);
        // The stops are fractions of the way from radius 20 to 58, so the brightest band lies at
        // 20 + 0.55 * 38, about 41. The first and last stops are fully transparent, so painting
        // the whole canvas leaves the middle and the corners empty.
        cairo_pattern_add_color_stop_rgba(g, 0.55, 1, 0.9, 0.4, 0.9);
        cairo_pattern_add_color_stop_rgba(g, 0.7, 1, 0.75, 0.2, 0.6);
        cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.6, 0.1, 0);
        cairo_set_source(cr, g), cairo_paint(cr), cairo_pattern_destroy(g);
    });
    picture(res / kDir / "lv_rays.p", 120, 120, [](cairo_t* cr) {
        for (int i = 0; i < 16; ++i) {
            // Sixteen rays, 22.5 degrees apart, long and wide in turn with short and narrow. w is
            // half of a ray's angle in radians, so an even ray is about 12.6 degrees wide in all.
            const double a = i * kPi / 8, w = i % 2 ? 0.06 : 0.11, r = i % 2 ? 44 : 58;
            cairo_move_to(cr, 60, 60);
            cairo_line_to(cr, 60 + std::cos(a - w) * r, 60 + std::sin(a - w) * r);
            cairo_line_to(cr, 60 + std::cos(a + w) * r, 60 + std::sin(a + w) * r);
            cairo_close_path(cr);
        }
        // One gradient serves the whole star and fades to nothing at radius 58, where the long
        // rays end. The short ones stop at 44, with about a quarter of the opacity left.
        cairo_pattern_t* g = cairo_pattern_create_radial(60, 60, 4, 60, 60, 58);
        cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 0.9, 1);
        cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.8, 0.2, 0);
        cairo_set_source(cr, g), cairo_fill(cr), cairo_pattern_destroy(g);
        shine(cr, 60, 60, 18);
    });
}

}  // namespace hudart

using namespace hudart;

void artgen::hudArt(const fs::path& res) {
    // A new button takes one line here: a file name, a tint and a function that draws on the 60 x
    // 60 grid. The names must differ within each prefix, since a repeated one would point two
    // pictures at the same path.
    badge(res, "activityAll", 0xc04030, flag);
    badge(res, "firstRecharge", 0xc08a20, ingots);
    // Symbols with extra colour parameters are wrapped in a lambda that fixes them, which lets one
    // drawing serve several buttons: giftBox returns below in blue, and gear and shield each
    // appear twice.
    badge(res, "openWelfare", 0x3a8a50, [](cairo_t* cr) { giftBox(cr, 0xe04060, 0xffe060); });
    badge(res, "wonderfulActivity", 0x6a40a0, firework);
    badge(res, "vipExp", 0xa06a10, crown);
    badge(res, "onlineAward", 0x2a6a9a, clockFace);
    badge(res, "herogift", 0x8a3a3a, medal);
    badge(res, "warBible", 0x5a4a30, book);

    menuButton(res, "military", 0x4a5a6a, chevrons);
    menuButton(res, "back", 0x4a5a3a, backpack);
    menuButton(res, "growUp", 0x3a5a6a, upArrow);
    menuButton(res, "team", 0x4a5a3a, helmet);
    menuButton(res, "talent", 0x5a4a6a, bulb);
    menuButton(res, "task", 0x5a4a3a, clipboard);
    menuButton(res, "worldMap", 0x2a4a6a, globe);
    menuButton(res, "grenade", 0x4a5030, grenade);
    menuButton(res, "tech", 0x3a4a6a, [](cairo_t* cr) { gear(cr, 0x90b0e0); });
    menuButton(res, "card", 0x6a3a3a, cards);
    menuButton(res, "mount", 0x4a4a3a, tank);
    menuButton(res, "zippo", 0x6a4a2a, lighter);
    menuButton(res, "mall", 0x6a5a2a, coinBag);
    menuButton(res, "gift", 0x6a2a4a, [](cairo_t* cr) { giftBox(cr, 0x40a0e0, 0xffe060); });
    menuButton(res, "armyGroup", 0x5a2a2a, [](cairo_t* cr) { shield(cr, 0xa03030); });
    menuButton(res, "equipment", 0x3a4a5a, [](cairo_t* cr) { shield(cr, 0x6a7a8a); });
    menuButton(res, "email", 0x4a4a5a, envelope);
    menuButton(res, "setting", 0x3a3a3a, [](cairo_t* cr) { gear(cr, 0xc0c4c8); });
    menuButton(res, "chat", 0x2a4a5a, bubble);

    // The remaining groups write their own files and take nothing from the buttons above, so they
    // could run in any order.
    panels(res);
    coins(res);
    digits(res);
    unlockEffect(res);
}
