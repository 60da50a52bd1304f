// The dialogue box's and the guide arrow's art of the art generator:
//   skins/talkSwf/strip.p          the dialogue strip's plate (1600 x 132)
//   skins/talkSwf/next.p           the "tap to go on" marker (22 x 16)
//   skins/mainUISwf/arrow_<d>.p    the guide arrow pointing up, down, left
//                                  and right (40 x 34 or 34 x 40)
//   assets/image/talkicon/<name>.p the dialogue portraits: the commanders
//                                  ("role_icon" + skin id) and the sample
//                                  NPCs ("npc_icon" + number), 180 x 210
// The portraits are the scene figures from the belt up, scaled, over a
// soft round backdrop, looking to the right (the box mirrors them).
#include <cairo.h>

#include <cmath>
#include <string>

#include "ArtDraw.h"
#include "HudDraw.h"
#include "Parts.h"
#include "figures.h"

namespace artgen {

namespace {

constexpr int kPortraitW = 180, kPortraitH = 210;

void portrait(const fs::path& res, const std::string& name, const figures::Look& look, uint32_t backdrop) {
    picture(res / "assets/image/talkicon" / (name + ".p"), kPortraitW, kPortraitH, [&](cairo_t* cr) {
        cairo_pattern_t* g = cairo_pattern_create_radial(90, 110, 10, 90, 120, 96);
        const Rgb k = hex(backdrop);
        cairo_pattern_add_color_stop_rgba(g, 0, k.r, k.g, k.b, 0.85);
        cairo_pattern_add_color_stop_rgba(g, 0.75, k.r, k.g, k.b, 0.45);
        cairo_pattern_add_color_stop_rgba(g, 1, k.r, k.g, k.b, 0);
        cairo_set_source(cr, g);
        cairo_arc(cr, 90, 120, 96, 0, 2 * kPi);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
        cairo_save(cr);
        cairo_translate(cr, 84, kPortraitH + 4);
        cairo_scale(cr, 3.2, 3.2);
        figures::drawSeated(cr, look, 0);
        cairo_restore(cr);
    });
}

// A fat arrow pointing up in a 40 x 34 box, turned by `quarter` quarter
// turns clockwise.
void arrow(const fs::path& path, int quarter) {
    const bool upright = quarter % 2 == 0;
    const int w = upright ? 40 : 34, h = upright ? 34 : 40;
    picture(path, w, h, [&](cairo_t* cr) {
        cairo_translate(cr, w / 2.0, h / 2.0);
        cairo_rotate(cr, quarter * kPi / 2);
        cairo_move_to(cr, 0, -16);
        cairo_line_to(cr, 18, 2);
        cairo_line_to(cr, 7, 2);
        cairo_line_to(cr, 7, 15);
        cairo_line_to(cr, -7, 15);
        cairo_line_to(cr, -7, 2);
        cairo_line_to(cr, -18, 2);
        cairo_close_path(cr);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        hudart::linear(cr, -16, 15, 0xfff2a0, 0xf0a020);
        cairo_fill_preserve(cr);
        set(cr, 0x5a3000);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    });
}

}  // namespace

void talkArt(const fs::path& res) {
    const fs::path dir = res / "skins/talkSwf";
    picture(dir / "strip.p", 1600, 132, [](cairo_t* cr) {
        hudart::linear(cr, 0, 132, 0x1c2634, 0x0c1018);
        cairo_rectangle(cr, 0, 4, 1600, 128);
        cairo_fill(cr);
        set(cr, hudart::kBrass);
        cairo_rectangle(cr, 0, 0, 1600, 4);
        cairo_fill(cr);
        set(cr, hudart::kBrassDark);
        cairo_rectangle(cr, 0, 4, 1600, 2);
        cairo_fill(cr);
    });
    picture(dir / "next.p", 22, 16, [](cairo_t* cr) {
        cairo_move_to(cr, 2, 2);
        cairo_line_to(cr, 20, 2);
        cairo_line_to(cr, 11, 14);
        cairo_close_path(cr);
        fillOutlined(cr, 0xffd27a, 0x5a3000, 1.5);
    });
    const fs::path hud = res / "skins/mainUISwf";
    arrow(hud / "arrow_up.p", 0);
    arrow(hud / "arrow_right.p", 1);
    arrow(hud / "arrow_down.p", 2);
    arrow(hud / "arrow_left.p", 3);

    using figures::Kind;
    // The commanders, by skin id (the city looks lc_101 to lc_501).
    portrait(res, "role_icon101", {Kind::Rifleman, 0x5b6b34, 0x4a5228, 0x4f5a2a}, 0x3a5a80);
    portrait(res, "role_icon102", {Kind::Rifleman, 0x6a7a44, 0x505a30, 0x5a6434, 0xf0c8a0}, 0x3a5a80);
    portrait(res, "role_icon301", {Kind::Rifleman, 0x7a6a4a, 0x5a4c34, 0x6a5a3a}, 0x3a5a80);
    portrait(res, "role_icon401", {Kind::Officer, 0x5a6878, 0x3a4450, 0x44505c}, 0x3a5a80);
    portrait(res, "role_icon501", {Kind::Medic, 0xb8a878, 0x8a7a50, 0xd8d8d0}, 0x3a5a80);
    // The sample NPCs by their portrait number: the quartermaster, the
    // intelligence officer and the smith; the girl of GirlLv 5.
    portrait(res, "npc_icon3", {Kind::Quartermaster, 0x6b7a3a, 0x4a5228, 0x5a6a30}, 0x6a5a3a);
    portrait(res, "npc_icon7", {Kind::Intel, 0xb09a6a, 0x5a5040, 0x6a5a3a}, 0x6a5a3a);
    portrait(res, "npc_icon10", {Kind::Smith, 0x8a8a80, 0x4a4438, 0x3a2a1a, 0xe0a878}, 0x6a5a3a);
    portrait(res, "npc_icon1705", {Kind::Medic, 0xe8e0d0, 0x8a7a6a, 0xf4f0e8, 0xf0c8a8}, 0x8a4a5a);
}

}  // namespace artgen
