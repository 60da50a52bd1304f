// The art of the dungeon rooms:
//   assets/image/fieldscene/fieldbg9..11.j  the three rooms of the sample
//                                           fortress: the entrance hall, the
//                                           cells and the command room, each
//                                           wider than the stage
//   skins/fbScene/go_right.p, go_left.p     the room's two "go" arrows
//   skins/fbScene/door_left.p, door_right.p the room's steel doors
//   skins/fbScene/door_portal5.p, door_portal6.p
//                                           the blue and the red portal
//   assets/swf/effect/passeffect1.xml, passeffect2.xml, passeffect.xml,
//   flageffect.xml                          the portal and flag effects
//                                           ("skin_" + name, label "run"):
//                                           the blue portal's leaving and
//                                           arriving rings (4 frames each),
//                                           the red portal's flash and the
//                                           flag's green capture rings (8
//                                           frames each), their frames under
//                                           <name>/N.p
//   skins/city/scroll_left.p, scroll_right.p, scroll_back.p
//                                           the buttons of the scroll pad
//   skins/fbScene/worldboss_block.p         the world-boss room's barricade
//                                           ("WorldBossCopyBlock")
//   assets/swf/lf_301.p/.css                the room figure of a sniper in
//                                           dark green (the other player of
//                                           the sample room 902)
// The rooms share the scenes' walk mask: the upper half is the fortress's
// concrete wall, the lower half (from y 240) the floor a figure walks on.
#include <cmath>
#include <string>

#include "ArtDraw.h"
#include "Parts.h"
#include "figures.h"

namespace {

namespace fs = std::filesystem;
using artgen::box;
using artgen::fillOutlined;
using artgen::kPi;
using artgen::roundRect;
using artgen::set;

constexpr int kHeight = 480;
constexpr int kEdge = 240;

// Concrete wall in slabs, a skirting at the floor's edge, and the floor in
// worn tiles that darken towards the front.
void shell(cairo_t* cr, int w, uint32_t wall, uint32_t floor) {
    box(cr, 0, 0, w, kEdge, wall);
    set(cr, 0x000000, 0.18);
    cairo_set_line_width(cr, 2);
    for (int x = 0; x < w; x += 160) cairo_move_to(cr, x + 0.5, 0), cairo_line_to(cr, x + 0.5, kEdge);
    for (int y = 60; y < kEdge; y += 60) cairo_move_to(cr, 0, y + 0.5), cairo_line_to(cr, w, y + 0.5);
    cairo_stroke(cr);
    box(cr, 0, 0, w, 28, 0x2a2a2a);  // the ceiling beam
    for (int x = 40; x < w; x += 200) box(cr, x, 28, 18, 24, 0x3a3a3a);
    box(cr, 0, kEdge - 14, w, 14, 0x3a3630);  // skirting
    for (int row = 0; row < 6; ++row) {
        const double y = kEdge + row * 40;
        const double shade = 1.0 - row * 0.07;
        const uint32_t r = uint32_t(((floor >> 16) & 0xff) * shade), g = uint32_t(((floor >> 8) & 0xff) * shade),
                       b = uint32_t((floor & 0xff) * shade);
        box(cr, 0, y, w, 40, (r << 16) | (g << 8) | b);
        set(cr, 0x000000, 0.25);
        cairo_set_line_width(cr, 1.5);
        cairo_move_to(cr, 0, y + 0.5), cairo_line_to(cr, w, y + 0.5);
        for (int x = (row % 2) * 40; x < w; x += 80) cairo_move_to(cr, x + 0.5, y), cairo_line_to(cr, x + 0.5, y + 40);
        cairo_stroke(cr);
    }
}

// A caged lamp on the wall and its pool of light on the floor.
void lamp(cairo_t* cr, double x) {
    box(cr, x - 3, 60, 6, 20, 0x2a2a2a);
    set(cr, 0xffe8a0);
    cairo_arc(cr, x, 90, 12, 0, 2 * kPi);
    cairo_fill(cr);
    set(cr, 0x2a2a2a);
    cairo_set_line_width(cr, 2);
    cairo_arc(cr, x, 90, 13, 0, 2 * kPi);
    cairo_stroke(cr);
    cairo_pattern_t* glow = cairo_pattern_create_radial(x, 90, 10, x, 90, 90);
    cairo_pattern_add_color_stop_rgba(glow, 0, 1, 0.95, 0.7, 0.35);
    cairo_pattern_add_color_stop_rgba(glow, 1, 1, 0.95, 0.7, 0);
    cairo_set_source(cr, glow);
    cairo_arc(cr, x, 90, 90, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_pattern_destroy(glow);
}

// Pipes along the wall.
void pipes(cairo_t* cr, int w, double y) {
    for (int k = 0; k < 2; ++k) {
        box(cr, 0, y + k * 14, w, 8, k ? 0x5a4a3a : 0x4a5a4a);
        for (int x = 90; x < w; x += 240) box(cr, x, y + k * 14 - 2, 10, 12, 0x2a2a2a);
    }
}

// The entrance hall: a banner, crates and the vault-like way in.
void entranceHall(cairo_t* cr, int w) {
    shell(cr, w, 0x7a7a70, 0x6a6458);
    pipes(cr, w, 40);
    for (double x = 150; x < w; x += 300) lamp(cr, x);
    for (int i = 0; i < 3; ++i) {  // red banners with a white star
        const double x = 260 + i * 330;
        box(cr, x, 70, 70, 120, 0xa02020);
        set(cr, 0xffffff);
        artgen::star(cr, x + 35, 120, 18, 8);
        cairo_fill(cr);
    }
    for (int i = 0; i < 4; ++i) {  // crates along the wall
        const double x = 120 + i * 280, y = kEdge - 56;
        cairo_rectangle(cr, x, y, 60, 44);
        fillOutlined(cr, 0x8a6a3a, 0x3a2a10, 2);
        cairo_move_to(cr, x, y), cairo_line_to(cr, x + 60, y + 44);
        cairo_stroke(cr);
    }
}

// The cells: barred doors along the wall.
void cells(cairo_t* cr, int w) {
    shell(cr, w, 0x6a6e70, 0x5a5c58);
    pipes(cr, w, 36);
    for (double x = 100; x < w; x += 260) lamp(cr, x);
    for (double x = 200; x + 120 < w; x += 260) {
        box(cr, x, 90, 120, kEdge - 104, 0x1a1a1a);
        set(cr, 0x8a8a8a);
        for (int b = 0; b < 7; ++b) {
            cairo_rectangle(cr, x + 8 + b * 17, 90, 5, kEdge - 104);
            cairo_fill(cr);
        }
        box(cr, x, 140, 120, 6, 0x8a8a8a);
    }
}

// The command room: a wall map, a radio desk and a flag stand.
void commandRoom(cairo_t* cr, int w) {
    shell(cr, w, 0x7a7060, 0x5a4a3a);
    for (double x = 120; x < w; x += 280) lamp(cr, x);
    roundRect(cr, 330, 60, 300, 150, 6);  // the wall map
    fillOutlined(cr, 0xe0d4a8, 0x3a2a10, 4);
    set(cr, 0x8ab0c8);
    cairo_move_to(cr, 340, 70), cairo_curve_to(cr, 420, 110, 380, 160, 340, 200);
    cairo_close_path(cr);
    cairo_fill(cr);
    set(cr, 0xc02020);
    for (int k = 0; k < 5; ++k) {
        cairo_arc(cr, 430 + k * 36, 100 + (k % 2) * 50, 5, 0, 2 * kPi);
        cairo_fill(cr);
    }
    cairo_rectangle(cr, 760, kEdge - 70, 140, 58);  // the radio desk
    fillOutlined(cr, 0x4a5a3a, 0x1a2010, 2);
    for (int k = 0; k < 4; ++k) {
        set(cr, 0xf0d040);
        cairo_arc(cr, 780 + k * 30, kEdge - 50, 6, 0, 2 * kPi);
        cairo_fill(cr);
    }
}

// A heavy steel door, 90 x 130, its wheel on the side it opens to.
void steelDoor(const fs::path& path, bool right) {
    artgen::picture(path, 90, 130, [right](cairo_t* cr) {
        roundRect(cr, 3, 3, 84, 124, 8);
        fillOutlined(cr, 0x5a6468, 0x1a2024, 3);
        set(cr, 0x000000, 0.25);
        cairo_rectangle(cr, 12, 14, 66, 102);
        cairo_fill(cr);
        for (int k = 0; k < 4; ++k) {  // rivets
            set(cr, 0x9aa4a8);
            cairo_arc(cr, k % 2 ? 80 : 10, k < 2 ? 10 : 120, 3, 0, 2 * kPi);
            cairo_fill(cr);
        }
        const double cx = right ? 62 : 28;
        set(cr, 0xd0a020);
        cairo_set_line_width(cr, 4);
        cairo_arc(cr, cx, 65, 14, 0, 2 * kPi);
        cairo_stroke(cr);
        cairo_move_to(cr, cx - 14, 65), cairo_line_to(cr, cx + 14, 65);
        cairo_move_to(cr, cx, 51), cairo_line_to(cr, cx, 79);
        cairo_stroke(cr);
    });
}

// A wide red arrow, 150 x 80, pointing along dir (1 right, -1 left).
void goArrow(const fs::path& path, double dir) {
    artgen::picture(path, 150, 80, [dir](cairo_t* cr) {
        auto px = [dir](double x) { return dir > 0 ? x : 150 - x; };
        cairo_move_to(cr, px(6), 28), cairo_line_to(cr, px(96), 28), cairo_line_to(cr, px(96), 6);
        cairo_line_to(cr, px(144), 40), cairo_line_to(cr, px(96), 74), cairo_line_to(cr, px(96), 52);
        cairo_line_to(cr, px(6), 52), cairo_close_path(cr);
        fillOutlined(cr, 0xe04020, 0x501008, 3);
    });
}

// A round pad button, 64 x 64: an arrow (dir 1 right, -1 left) or, with
// dir 0, the centring target.
void padButton(const fs::path& path, int dir) {
    artgen::picture(path, 64, 64, [dir](cairo_t* cr) {
        cairo_arc(cr, 32, 32, 29, 0, 2 * kPi);
        set(cr, 0x203040, 0.7);
        cairo_fill_preserve(cr);
        set(cr, 0xd0d8e0);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        if (dir == 0) {
            cairo_arc(cr, 32, 32, 12, 0, 2 * kPi);
            cairo_stroke(cr);
            cairo_move_to(cr, 32, 12), cairo_line_to(cr, 32, 52);
            cairo_move_to(cr, 12, 32), cairo_line_to(cr, 52, 32);
            cairo_stroke(cr);
            return;
        }
        const double d = dir;
        cairo_move_to(cr, 32 - 12 * d, 16), cairo_line_to(cr, 32 + 14 * d, 32), cairo_line_to(cr, 32 - 12 * d, 48);
        cairo_close_path(cr);
        set(cr, 0xf0d040);
        cairo_fill(cr);
    });
}

// The world-boss room's barricade, 80 x 300, standing on the floor across
// the room: stacked concrete blocks, a steel beam, barbed wire on top and
// a yellow and black warning band.
void barricade(const fs::path& path) {
    artgen::picture(path, 80, 300, [](cairo_t* cr) {
        for (int row = 0; row < 6; ++row) {
            const double y = 300 - (row + 1) * 40;
            for (int k = 0; k < 2; ++k) {
                const double x = (row % 2) * 10 + k * 34;
                roundRect(cr, x + 2, y + 2, 32, 36, 3);
                fillOutlined(cr, row % 2 ? 0x8a8a84 : 0x9a9a92, 0x3a3a36, 2);
            }
        }
        box(cr, 36, 20, 8, 280, 0x4a4e52);  // the steel beam
        for (int k = 0; k < 6; ++k) {       // the warning band
            set(cr, k % 2 ? 0x1a1a1a : 0xf0c020);
            cairo_move_to(cr, k * 14, 150), cairo_line_to(cr, k * 14 + 14, 150), cairo_line_to(cr, k * 14 + 4, 176),
                cairo_line_to(cr, k * 14 - 10, 176), cairo_close_path(cr);
            cairo_fill(cr);
        }
        set(cr, 0x3a3a3a);
        cairo_set_line_width(cr, 2);
        for (int k = 0; k < 5; ++k) {  // barbed wire coils
            cairo_arc(cr, 8 + k * 16, 14, 9, 0, 2 * kPi);
            cairo_stroke(cr);
        }
    });
}

// A portal gate, 90 x 130: an oval of light in a dark rim.
void portalGate(const fs::path& path, uint32_t glow, uint32_t rim) {
    artgen::picture(path, 90, 130, [glow, rim](cairo_t* cr) {
        cairo_save(cr);
        cairo_translate(cr, 45, 66);
        cairo_scale(cr, 40, 60);
        cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
        cairo_restore(cr);
        fillOutlined(cr, rim, 0x101010, 3);
        for (int k = 0; k < 4; ++k) {
            cairo_save(cr);
            cairo_translate(cr, 45, 66);
            cairo_scale(cr, 32 - k * 7, 50 - k * 11);
            cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
            cairo_restore(cr);
            set(cr, glow, 0.35 + k * 0.18);
            cairo_fill(cr);
        }
    });
}

// One frame of a portal effect, 120 x 160: rings of light, rising
// (`up`) or sinking, brighter towards the middle of the run.
void passFrame(const fs::path& path, uint32_t colour, int frame, int frames, bool up) {
    artgen::picture(path, 120, 160, [=](cairo_t* cr) {
        const double t = (frame + 0.5) / frames;
        const double alpha = 0.3 + 0.7 * std::sin(t * kPi);
        for (int k = 0; k < 3; ++k) {
            const double along = std::fmod(t + k / 3.0, 1.0);
            const double y = up ? 150 - along * 130 : 20 + along * 130;
            cairo_save(cr);
            cairo_translate(cr, 60, y);
            cairo_scale(cr, 50, 12);
            cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
            cairo_restore(cr);
            set(cr, colour, alpha * (0.5 + 0.25 * k));
            cairo_set_line_width(cr, 4);
            cairo_stroke(cr);
        }
        box(cr, 50, 10, 20, 140, colour, alpha * 0.25);
    });
}

// The effect library `name`: "skin_" + name playing "run" over its frames,
// standing on the door's foot.
void passEffect(const fs::path& dir, const std::string& name, const std::string& what, uint32_t colour, int frames,
                bool up) {
    std::string x = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!-- The " + what + ": \"skin_" + name +
                    "\", its label \"run\" over " + std::to_string(frames) +
                    " frames of rings.\n     Written by tools/artgen. -->\n<skins name=\"" + name +
                    "\" version=\"1\">\n  <clip class=\"skin_" + name + "\" autoPlay=\"false\" totalFrames=\"" +
                    std::to_string(frames) + "\" mouseEnabled=\"false\" mouseChildren=\"false\">\n";
    for (int f = 0; f < frames; ++f) {
        const std::string file = name + "/" + std::to_string(f + 1) + ".p";
        passFrame(dir / file, colour, f, frames, up);
        x += "    <frame index=\"" + std::to_string(f + 1) + "\"" + (f == 0 ? " label=\"run\"" : "") +
             "><bitmap src=\"" + file + "\" x=\"-60\" y=\"-160\"/></frame>\n";
    }
    x += "  </clip>\n</skins>\n";
    artgen::writeText(dir / (name + ".xml"), x);
}

}  // namespace

void artgen::roomArt(const fs::path& res) {
    const fs::path fields = res / "assets/image/fieldscene";
    artgen::picture(
        fields / "fieldbg9.j", 1200, kHeight, [](cairo_t* cr) { entranceHall(cr, 1200); }, true);
    artgen::picture(
        fields / "fieldbg10.j", 1500, kHeight, [](cairo_t* cr) { cells(cr, 1500); }, true);
    artgen::picture(
        fields / "fieldbg11.j", 1300, kHeight, [](cairo_t* cr) { commandRoom(cr, 1300); }, true);
    goArrow(res / "skins/fbScene/go_right.p", 1);
    goArrow(res / "skins/fbScene/go_left.p", -1);
    steelDoor(res / "skins/fbScene/door_left.p", false);
    steelDoor(res / "skins/fbScene/door_right.p", true);
    portalGate(res / "skins/fbScene/door_portal5.p", 0x60b0ff, 0x1a3050);
    portalGate(res / "skins/fbScene/door_portal6.p", 0xff7050, 0x501a10);
    const fs::path effects = res / "assets/swf/effect";
    passEffect(effects, "passeffect1", "blue portal's leaving effect", 0x80c8ff, 4, true);
    passEffect(effects, "passeffect2", "blue portal's arriving effect", 0x80c8ff, 4, false);
    passEffect(effects, "passeffect", "red portal's effect", 0xff9060, 8, true);
    passEffect(effects, "flageffect", "flag's capture effect", 0x70ff60, 8, true);
    padButton(res / "skins/city/scroll_left.p", -1);
    padButton(res / "skins/city/scroll_right.p", 1);
    padButton(res / "skins/city/scroll_back.p", 0);
    barricade(res / "skins/fbScene/worldboss_block.p");
    figures::roleSheet(res, "lf_301", {figures::Kind::Rifleman, 0x55664a, 0x3e4a38, 0x6a5a3a});
}
