// The bag's pictures of the art generator:
//   assets/image/item/<picId>.j          the pictures of the sample items in
//                                        the item cells (48 x 48, PNG): each
//                                        a small drawing of what it names;
//                                        the chips also under item/chip/
//   skins/backpack/*.p                   the closed grids of "backpackSwf"
//                                        (locked, counting down, its mask) and
//                                        the backs of its bag panel, bag-full
//                                        dialog and buy-grid dialog
//   assets/swf/itemeffect/itemEffect_1.xml and its frames
//                                        the effect clip of a used medkit
#include <cairo.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <sstream>
#include <string>

#include "ArtDraw.h"
#include "ItemCellDraw.h"
#include "Parts.h"

namespace artgen {

namespace {

void shadow(cairo_t* cr, double cx, double cy, double rx) { floorShadow(cr, cx, cy, rx); }

void redCross(cairo_t* cr, double cx, double cy, double arm, double width) {
    set(cr, 0xd01818);
    cairo_rectangle(cr, cx - width / 2, cy - arm, width, 2 * arm);
    cairo_rectangle(cr, cx - arm, cy - width / 2, 2 * arm, width);
    cairo_fill(cr);
}

void itemPictures(const fs::path& res) {
    itemPicture(res, 2001, [](cairo_t* cr) {  // medkit: a white case with a red cross and a handle
        shadow(cr, 24, 41, 18);
        roundRect(cr, 17, 8, 14, 8, 3), set(cr, 0x404040), cairo_set_line_width(cr, 3), cairo_stroke(cr);
        roundRect(cr, 6, 13, 36, 27, 5), fillOutlined(cr, 0xf2f0e8, 0x505050, 2);
        cairo_rectangle(cr, 6, 33, 36, 3), set(cr, 0xc8c4b8), cairo_fill(cr);
        redCross(cr, 24, 25, 8, 6);
    });
    itemPicture(res, 2002, [](cairo_t* cr) {  // field medical box: an olive crate with a cross disc
        shadow(cr, 24, 42, 20);
        roundRect(cr, 4, 14, 40, 27, 3), fillOutlined(cr, 0x6b7a3a, 0x2a3010, 2);
        cairo_rectangle(cr, 4, 21, 40, 2), set(cr, 0x4a5428), cairo_fill(cr);
        cairo_arc(cr, 24, 29, 8, 0, 2 * kPi), fillOutlined(cr, 0xf4f4f0, 0x2a3010, 1.5);
        redCross(cr, 24, 29, 5.5, 3.5);
        cairo_rectangle(cr, 17, 9, 14, 5), fillOutlined(cr, 0x4a5428, 0x2a3010, 1.5);
    });
    itemPicture(res, 3001, [](cairo_t* cr) {  // steel: a grey bar seen from the side and above
        shadow(cr, 24, 38, 20);
        cairo_move_to(cr, 6, 34), cairo_line_to(cr, 12, 20), cairo_line_to(cr, 42, 20), cairo_line_to(cr, 42, 34);
        cairo_close_path(cr), fillOutlined(cr, 0x8c949c, 0x30343a, 2);
        cairo_move_to(cr, 12, 20), cairo_line_to(cr, 16, 14), cairo_line_to(cr, 44, 14), cairo_line_to(cr, 42, 20);
        cairo_close_path(cr), fillOutlined(cr, 0xc4ccd4, 0x30343a, 2);
        cairo_move_to(cr, 42, 20), cairo_line_to(cr, 44, 14), cairo_line_to(cr, 44, 29), cairo_line_to(cr, 42, 34);
        cairo_close_path(cr), fillOutlined(cr, 0x6a7078, 0x30343a, 2);
        set(cr, 0xffffff, 0.6), cairo_set_line_width(cr, 1.5);
        cairo_move_to(cr, 18, 16.5), cairo_line_to(cr, 38, 16.5), cairo_stroke(cr);
    });
    itemPicture(res, 4001, [](cairo_t* cr) {  // supply crate: wooden box with cross braces
        shadow(cr, 24, 42, 20);
        cairo_rectangle(cr, 6, 10, 36, 31), fillOutlined(cr, 0xb08040, 0x402808, 2);
        set(cr, 0x7a5424), cairo_set_line_width(cr, 3);
        cairo_move_to(cr, 8, 12), cairo_line_to(cr, 40, 39), cairo_move_to(cr, 40, 12), cairo_line_to(cr, 8, 39);
        cairo_stroke(cr);
        cairo_rectangle(cr, 6, 10, 36, 31), set(cr, 0x402808), cairo_set_line_width(cr, 2), cairo_stroke(cr);
        cairo_rectangle(cr, 16, 21, 16, 9), fillOutlined(cr, 0xe8d8a0, 0x402808, 1);
    });
    itemPicture(res, 4002, [](cairo_t* cr) {  // anti-tank mine: a flat disc with a pressure plate
        shadow(cr, 24, 36, 21);
        cairo_save(cr), cairo_translate(cr, 24, 30), cairo_scale(cr, 20, 9), cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
        cairo_restore(cr), fillOutlined(cr, 0x5a6030, 0x202008, 2);
        cairo_save(cr), cairo_translate(cr, 24, 26), cairo_scale(cr, 20, 8), cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
        cairo_restore(cr), fillOutlined(cr, 0x727a40, 0x202008, 2);
        cairo_save(cr), cairo_translate(cr, 24, 24), cairo_scale(cr, 7, 3), cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
        cairo_restore(cr), fillOutlined(cr, 0x9a9a80, 0x202008, 1.5);
    });
    itemPicture(res, 4003, [](cairo_t* cr) {  // hand grenade: a stick grenade, head and wooden handle
        shadow(cr, 24, 43, 16);
        cairo_save(cr), cairo_translate(cr, 24, 24), cairo_rotate(cr, -0.6);
        roundRect(cr, -3.5, 0, 7, 22, 2), fillOutlined(cr, 0xa87840, 0x3a2408, 1.5);
        roundRect(cr, -8, -16, 16, 17, 3), fillOutlined(cr, 0x5a6a3a, 0x1a2010, 2);
        cairo_rectangle(cr, -8, -3, 16, 3), set(cr, 0x3a4624), cairo_fill(cr);
        cairo_arc(cr, 0, 23, 2.5, 0, 2 * kPi), fillOutlined(cr, 0xd0c060, 0x3a2408, 1);
        cairo_restore(cr);
    });
    itemPicture(res, 4101, [](cairo_t* cr) {  // rename card: an identity card with a pen
        roundRect(cr, 6, 9, 34, 28, 3), fillOutlined(cr, 0xf0ecd8, 0x405050, 2);
        cairo_rectangle(cr, 10, 14, 10, 12), fillOutlined(cr, 0x90a8b0, 0x405050, 1);
        set(cr, 0x405050);
        for (int k = 0; k < 3; ++k) cairo_rectangle(cr, 23, 15 + k * 5, 13, 2);
        cairo_rectangle(cr, 10, 30, 26, 2), cairo_fill(cr);
        cairo_move_to(cr, 26, 42), cairo_line_to(cr, 42, 24), cairo_line_to(cr, 45, 27), cairo_line_to(cr, 29, 45);
        cairo_close_path(cr), fillOutlined(cr, 0xffa020, 0x402000, 1.5);
    });
    itemPicture(res, 4102, [](cairo_t* cr) {  // intelligence book: a closed field manual with a star
        shadow(cr, 24, 42, 18);
        roundRect(cr, 10, 7, 30, 34, 2), fillOutlined(cr, 0xe8e4d4, 0x303030, 1.5);  // the pages
        roundRect(cr, 7, 6, 30, 34, 2), fillOutlined(cr, 0x7a2a20, 0x2a0a08, 2);     // the cover
        cairo_rectangle(cr, 7, 6, 5, 34), set(cr, 0x5a1a14), cairo_fill(cr);         // the spine
        star(cr, 24.5, 21, 8, 3.4), fillOutlined(cr, 0xf0c040, 0x5a4000, 1);
        cairo_rectangle(cr, 16, 32, 17, 2), set(cr, 0xf0c040), cairo_fill(cr);
    });
    itemPicture(res, 5001, [](cairo_t* cr) {  // semi-automatic rifle, lying diagonally
        cairo_save(cr), cairo_translate(cr, 24, 24), cairo_rotate(cr, -0.55);
        cairo_move_to(cr, -22, -1), cairo_line_to(cr, -8, -3), cairo_line_to(cr, -6, 1), cairo_line_to(cr, -12, 5);
        cairo_line_to(cr, -22, 5), cairo_close_path(cr), fillOutlined(cr, 0x8a5a2a, 0x2a1808, 1.5);  // stock
        cairo_rectangle(cr, -8, -3.5, 18, 4), fillOutlined(cr, 0x9a6a32, 0x2a1808, 1.2);             // fore-end
        cairo_rectangle(cr, -6, -5.5, 30, 2.5), fillOutlined(cr, 0x50545a, 0x1a1a1a, 1);             // barrel
        cairo_rectangle(cr, -4, 0.5, 4, 4), fillOutlined(cr, 0x50545a, 0x1a1a1a, 1);                 // trigger guard
        cairo_restore(cr);
    });
    // Chips: a circuit square with pins, a sword (attack) or a shield
    // (defence), one more gold bar per level.
    const uint32_t boards[3] = {0x2a6a3a, 0x2a4a8a, 0x6a2a8a};
    for (int kind = 1; kind <= 2; ++kind) {
        for (int level = 1; level <= 3; ++level) {
            const int picId = 6000 + kind * 10 + level;
            const auto drawChip = [kind, level, &boards](cairo_t* cr) {
                set(cr, 0xc0a040), cairo_set_line_width(cr, 2);
                for (int k = 0; k < 4; ++k) {
                    const double o = 15 + k * 6;
                    cairo_move_to(cr, o, 6), cairo_line_to(cr, o, 11), cairo_move_to(cr, o, 37),
                        cairo_line_to(cr, o, 42);
                    cairo_move_to(cr, 6, o), cairo_line_to(cr, 11, o), cairo_move_to(cr, 37, o),
                        cairo_line_to(cr, 42, o);
                }
                cairo_stroke(cr);
                roundRect(cr, 11, 11, 26, 26, 3), fillOutlined(cr, boards[level - 1], 0x0a1010, 2);
                set(cr, 0xf0f0e0), cairo_set_line_width(cr, 2.5);
                if (kind == 1) {
                    cairo_move_to(cr, 17, 29), cairo_line_to(cr, 29, 17), cairo_stroke(cr);
                    cairo_move_to(cr, 18, 22), cairo_line_to(cr, 24, 28), cairo_stroke(cr);
                } else {
                    cairo_move_to(cr, 18, 16), cairo_line_to(cr, 30, 16), cairo_line_to(cr, 29, 24);
                    cairo_line_to(cr, 24, 30), cairo_line_to(cr, 19, 24), cairo_close_path(cr), cairo_stroke(cr);
                }
                set(cr, 0xf0c040);
                for (int k = 0; k < level; ++k) cairo_rectangle(cr, 15 + k * 6, 32, 4, 2.5);
                cairo_fill(cr);
            };
            itemPicture(res, picId, drawChip);
            chipPicture(res, picId, drawChip);  // the same chip in an equipment tip's hole
        }
    }
}

// ------------------------------------------------------------ closed grids

constexpr int kGrid = 58;

void gridBack(cairo_t* cr, uint32_t top, uint32_t bottom) {
    roundRect(cr, 2, 2, kGrid - 4, kGrid - 4, 6);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, kGrid);
    Rgb a = hex(top), b = hex(bottom);
    cairo_pattern_add_color_stop_rgb(g, 0, a.r, a.g, a.b);
    cairo_pattern_add_color_stop_rgb(g, 1, b.r, b.g, b.b);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    set(cr, 0x4a4a4a), cairo_set_line_width(cr, 2), cairo_stroke(cr);
}

void closedGrids(const fs::path& res) {
    const fs::path dir = res / "skins/backpack";
    picture(dir / "gridlock.p", kGrid, kGrid, [](cairo_t* cr) {  // a closed grid: a padlock on a dark cell
        gridBack(cr, 0x2a2c30, 0x18191c);
        cairo_arc(cr, 29, 25, 8, kPi, 2 * kPi);
        set(cr, 0xb0b4b8), cairo_set_line_width(cr, 4), cairo_stroke(cr);
        roundRect(cr, 17, 25, 24, 18, 3), fillOutlined(cr, 0xc8a040, 0x3a2a08, 1.5);
        set(cr, 0x3a2a08), cairo_arc(cr, 29, 32, 2.5, 0, 2 * kPi), cairo_fill(cr);
        cairo_rectangle(cr, 28, 33, 2, 5), cairo_fill(cr);
    });
    picture(dir / "gridcountdown.p", kGrid, kGrid, [](cairo_t* cr) {  // the next grid: an hourglass
        gridBack(cr, 0x30343a, 0x1c1e22);
        set(cr, 0x8a6a3a);
        cairo_rectangle(cr, 17, 12, 24, 4), cairo_rectangle(cr, 17, 42, 24, 4), cairo_fill(cr);
        cairo_move_to(cr, 20, 16), cairo_line_to(cr, 38, 16), cairo_line_to(cr, 30, 29), cairo_line_to(cr, 38, 42);
        cairo_line_to(cr, 20, 42), cairo_line_to(cr, 28, 29), cairo_close_path(cr);
        fillOutlined(cr, 0xd8e4ec, 0x506070, 1.5);
        cairo_move_to(cr, 23, 18), cairo_line_to(cr, 35, 18), cairo_line_to(cr, 29, 27), cairo_close_path(cr);
        set(cr, 0xe0b850), cairo_fill(cr);
        cairo_move_to(cr, 22, 41), cairo_line_to(cr, 36, 41), cairo_line_to(cr, 29, 35), cairo_close_path(cr);
        cairo_fill(cr);
    });
    picture(dir / "gridcountdownmask.p", kGrid, kGrid, [](cairo_t* cr) {  // the share already waited: a green veil
        roundRect(cr, 2, 2, kGrid - 4, kGrid - 4, 6);
        set(cr, 0x40c060, 0.45), cairo_fill(cr);
    });
}

// ------------------------------------------------------------ panel and dialogs

// A board back: a dark olive plate with a brass rim, a lighter band at the
// top and rivets in the corners.
void plate(cairo_t* cr, int w, int h) {
    roundRect(cr, 1.5, 1.5, w - 3, h - 3, 12);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, h);
    cairo_pattern_add_color_stop_rgb(g, 0, 0.16, 0.19, 0.12);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.09, 0.11, 0.07);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    set(cr, 0xc8b070), cairo_set_line_width(cr, 3), cairo_stroke(cr);
    roundRect(cr, 6, 6, w - 12, 14, 6);
    set(cr, 0xffffff, 0.06), cairo_fill(cr);
    for (double x : {10.0, w - 10.0})
        for (double y : {10.0, h - 10.0}) {
            cairo_arc(cr, x, y, 2.5, 0, 2 * kPi);
            fillOutlined(cr, 0xb09050, 0x3a2a08, 1);
        }
}

// A sunken well for cells or text.
void well(cairo_t* cr, double x, double y, double w, double h) {
    roundRect(cr, x, y, w, h, 8);
    set(cr, 0x0c0f08, 0.9), cairo_fill_preserve(cr);
    set(cr, 0x5a5438), cairo_set_line_width(cr, 1.5), cairo_stroke(cr);
}

void bagBoards(const fs::path& res) {
    const fs::path dir = res / "skins/backpack";
    picture(dir / "panel.p", 400, 392, [](cairo_t* cr) {  // the bag panel: the grid's well under the tabs
        plate(cr, 400, 392);
        well(cr, 18, 52, 367, 298);
    });
    picture(dir / "fullboard.p", 306, 230, [](cairo_t* cr) {  // the bag-full dialog: the held items' well
        plate(cr, 306, 230);
        well(cr, 22, 19, 262, 136);
    });
    picture(dir / "opengrid.p", 320, 200, [](cairo_t* cr) {  // the buy-grid dialog: a well behind its lines
        plate(cr, 320, 200);
        well(cr, 12, 14, 296, 118);
    });
}

// ------------------------------------------------------------ use effect

// The medkit's effect: a green cross that swells and fades within rising
// sparks, 12 frames, ending with "stop".
void healEffect(const fs::path& res) {
    const fs::path dir = res / "assets/swf/itemeffect";
    constexpr int frames = 12, size = 160;
    std::ostringstream x;
    x << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
         "<!-- The effect clip of a used medkit (effect id 1): a green cross that\n"
         "     swells and fades within rising sparks; its last frame stops and\n"
         "     announces \"stop\". Made by tools/artgen. -->\n"
         "<skins name=\"itemEffect_1\" version=\"1\">\n"
         "  <clip class=\"itemEffect_1\">\n";
    for (int f = 0; f < frames; ++f) {
        const std::string name = "heal_" + std::to_string(f + 1) + ".p";
        picture(dir / "heal" / name, size, size, [f](cairo_t* cr) {
            const double t = f / double(frames - 1);
            const double c = size / 2.0, arm = 18 + 30 * std::sin(t * kPi * 0.6), a = 1 - t * t;
            cairo_pattern_t* glow = cairo_pattern_create_radial(c, c, 0, c, c, arm * 1.6);
            cairo_pattern_add_color_stop_rgba(glow, 0, 0.5, 1, 0.6, 0.55 * a);
            cairo_pattern_add_color_stop_rgba(glow, 1, 0.2, 0.8, 0.3, 0);
            cairo_set_source(cr, glow);
            cairo_paint(cr);
            cairo_pattern_destroy(glow);
            const double wdt = arm * 0.55;
            cairo_rectangle(cr, c - wdt / 2, c - arm, wdt, 2 * arm);
            cairo_rectangle(cr, c - arm, c - wdt / 2, 2 * arm, wdt);
            set(cr, 0x60f080, a);
            cairo_fill_preserve(cr);
            set(cr, 0x107030, a), cairo_set_line_width(cr, 2), cairo_stroke(cr);
            for (int k = 0; k < 8; ++k) {  // sparks rising on both sides
                const double sx = c + (k % 2 ? 1 : -1) * (22 + 7 * k), sy = c + 40 - t * 90 - k * 6;
                cairo_arc(cr, sx, sy, 2.5 + (k % 3), 0, 2 * kPi);
                set(cr, 0xd0ffd8, a * 0.9), cairo_fill(cr);
            }
        });
        x << "    <frame" << (f == 0 ? " label=\"play\"" : "") << "><bitmap x=\"" << -size / 2 << "\" y=\"" << -size / 2
          << "\" src=\"heal/" << name << "\"/>" << (f == frames - 1 ? "<stop/><dispatch event=\"stop\"/>" : "")
          << "</frame>\n";
    }
    x << "  </clip>\n</skins>\n";
    writeText(dir / "itemEffect_1.xml", x.str());
}

}  // namespace

void bagArt(const fs::path& res) {
    itemPictures(res);
    closedGrids(res);
    bagBoards(res);
    healEffect(res);
}

}  // namespace artgen
