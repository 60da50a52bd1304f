// The art of the battlefield board ("battlefieldSwf"):
//   skins/battlefieldSwf/room_open.p, room_closed.p  a room slot's badges: two
//                                                    crossed rifles (a room that
//                                                    takes players) and a barred
//                                                    gate (a full room)
//   skins/battlefieldSwf/stage_lock.p                the padlock of a stage not
//                                                    reached yet
//   assets/image/battlefield/battle1..3.j            the three stages' pictures:
//                                                    a forest, a town, a city
//                                                    skyline at dusk
//   assets/image/battlefield/battleT1..3.j           the stages' rank badges
//                                                    (one, two, three bars)
#include <cmath>
#include <string>

#include "ArtDraw.h"
#include "Parts.h"

namespace {

namespace fs = std::filesystem;
using artgen::box;
using artgen::fillOutlined;
using artgen::kPi;
using artgen::roundRect;
using artgen::set;

void rifles(const fs::path& path) {
    artgen::picture(path, 40, 40, [](cairo_t* cr) {
        cairo_arc(cr, 20, 20, 18, 0, 2 * kPi);
        fillOutlined(cr, 0x3a6a2a, 0xe0f0c0, 2);
        for (int side : {-1, 1}) {
            // The save and restore keep the two rifles independent. Without them the second
            // quarter turn would add to the first, and the second rifle would stand upright and
            // off centre.
            cairo_save(cr);
            cairo_translate(cr, 20, 20);
            cairo_rotate(cr, side * kPi / 4);
            // Drawn upright around the disc's centre, muzzle at -16 and butt down to 14, so the
            // rotated shape stays inside the radius of 18.
            box(cr, -2, -14, 4, 22, 0x4a3018);
            box(cr, -1, -16, 2, 6, 0x202020);
            box(cr, -3, 6, 6, 8, 0x6a4020);
            cairo_restore(cr);
        }
    });
}

void barredGate(const fs::path& path) {
    artgen::picture(path, 40, 40, [](cairo_t* cr) {
        cairo_arc(cr, 20, 20, 18, 0, 2 * kPi);
        fillOutlined(cr, 0x6a4a14, 0xffe0a0, 2);
        // Bars start at x 10, 16, 22 and 28 and end at 31, so the crossbar from 8 to 32 overhangs
        // them on both sides.
        for (int i = 0; i < 4; ++i) box(cr, 10 + i * 6, 9, 3, 22, 0x2a1a08);
        box(cr, 8, 18, 24, 4, 0x2a1a08);
    });
}

void padlock(const fs::path& path) {
    artgen::picture(path, 48, 48, [](cairo_t* cr) {
        set(cr, 0xb0b8c0);
        cairo_set_line_width(cr, 5);
        // With y pointing down, the sweep from pi to 2 pi runs over the top, from (15, 19) to (33,
        // 19).
        cairo_arc(cr, 24, 19, 9, kPi, 2 * kPi);
        // Starts a new subpath; a plain line from the arc's end would cross the shackle's opening.
        cairo_move_to(cr, 15, 19);
        cairo_line_to(cr, 15, 24);
        cairo_move_to(cr, 33, 19);
        cairo_line_to(cr, 33, 24);
        cairo_stroke(cr);
        // Painted after the shackle, so the body, starting at y 23, covers the leg ends at y 24.
        roundRect(cr, 10, 23, 28, 21, 4);
        fillOutlined(cr, 0x707880, 0x20242a, 2);
        box(cr, 22, 29, 4, 9, 0x20242a);
    });
}

// A stage picture: a sky in two colours, a ground band and `draw` between.
void stage(const fs::path& path, uint32_t sky, uint32_t ground, const std::function<void(cairo_t*)>& draw) {
    artgen::picture(
        path, 120, 76,
        [&](cairo_t* cr) {
            cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, 76);
            const auto top = artgen::hex(sky), low = artgen::hex(ground);
            cairo_pattern_add_color_stop_rgb(g, 0, top.r, top.g, top.b);
            cairo_pattern_add_color_stop_rgb(g, 1, low.r, low.g, low.b);
            cairo_rectangle(cr, 0, 0, 120, 76);
            cairo_set_source(cr, g);
            cairo_fill(cr);
            // The context holds its own reference to the pattern, so this only drops the one from
            // its creation.
            cairo_pattern_destroy(g);
            // The scene must leave no open path, transform or clip behind, since the frame is
            // added to the same context. The frame comes last to cover what reaches the border,
            // such as the first tree's corner at x -2.
            draw(cr);
            set(cr, 0xd0c090);
            cairo_set_line_width(cr, 2);
            cairo_rectangle(cr, 1, 1, 118, 74);
            cairo_stroke(cr);
        },
        true);
}

void forest(cairo_t* cr) {
    box(cr, 0, 58, 120, 18, 0x2a3a1a);
    for (int i = 0; i < 9; ++i) {
        // The remainder varies the heights without random numbers, so each run draws the same
        // picture: 26, 33, 28, 35 and so on. Trees are 16 wide but 13 apart, so neighbours overlap
        // and the alternating greens separate them.
        const double x = 6 + i * 13, h = 26 + (i * 7) % 12;
        cairo_move_to(cr, x, 60 - h);
        cairo_line_to(cr, x + 8, 60);
        cairo_line_to(cr, x - 8, 60);
        cairo_close_path(cr);
        set(cr, i % 2 ? 0x1e4a22 : 0x2a5a2a);
        cairo_fill(cr);
    }
}

void town(cairo_t* cr) {
    box(cr, 0, 60, 120, 16, 0x5a5040);
    for (int i = 0; i < 6; ++i) {
        // Walls are 15 wide at a step of 19. The roofs overhang by 2 on each side, so neighbouring
        // eaves just touch.
        const double x = 4 + i * 19, h = 18 + (i * 5) % 14;
        box(cr, x, 60 - h, 15, h, i % 2 ? 0x8a6a4a : 0x9a8a70);
        cairo_move_to(cr, x - 2, 60 - h);
        cairo_line_to(cr, x + 7.5, 60 - h - 9);
        cairo_line_to(cr, x + 17, 60 - h);
        cairo_close_path(cr);
        set(cr, 0x7a2a1a);
        cairo_fill(cr);
    }
}

void skyline(cairo_t* cr) {
    box(cr, 0, 62, 120, 14, 0x303030);
    for (int i = 0; i < 8; ++i) {
        const double x = 2 + i * 15, h = 20 + (i * 11) % 28;
        box(cr, x, 62 - h, 12, h, 0x3a3440);
        // One window row per full 8 units of height, the first 2 below the roof. A tower of 47
        // gets five rows, the last ending at y 52, above the ground at 62.
        for (int w = 0; w < int(h / 8); ++w) box(cr, x + 3, 64 - h + w * 8, 3, 3, 0xffc860);
    }
}

void rankBadge(const fs::path& path, int bars) {
    artgen::picture(
        path, 44, 44,
        [bars](cairo_t* cr) {
            box(cr, 0, 0, 44, 44, 0x202830);
            roundRect(cr, 4, 4, 36, 36, 6);
            fillOutlined(cr, 0x304050, 0xffd850, 2);
            // Rows are counted from the top and not centred. Three bars end at y 32; a fourth
            // would run to 40, onto the plate's outline.
            for (int i = 0; i < bars; ++i) box(cr, 10, 11 + i * 8, 24, 5, 0xffd850);
        },
        true);
}

}  // namespace

namespace artgen {

void battlefieldArt(const fs::path& res) {
    const fs::path skins = res / "skins" / "battlefieldSwf";
    rifles(skins / "room_open.p");
    barredGate(skins / "room_closed.p");
    padlock(skins / "stage_lock.p");
    const fs::path images = res / "assets" / "image" / "battlefield";
    // The last colour only ends the sky's gradient; the scene paints its own ground over the
    // lowest rows.
    stage(images / "battle1.j", 0x8ab0d0, 0x506a40, forest);
    stage(images / "battle2.j", 0xb0c0d0, 0x7a7060, town);
    stage(images / "battle3.j", 0xd08050, 0x403040, skyline);
    for (int i = 1; i <= 3; ++i) rankBadge(images / ("battleT" + std::to_string(i) + ".j"), i);
}

}  // namespace artgen
