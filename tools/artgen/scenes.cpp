// The art of the walkable scenes:
//   assets/swf/lc_<skin>.p/.css               the city looks of the player's
//                                             commander (101) and of other
//                                             players (102, 301, 401, 501)
//   assets/swf/lf_20001, lf_20002 .p/.css     the follower generals' field
//                                             and fight looks (the fight poses too)
//   assets/swf/mount/1/ms_1, ms1_101 .p/.css  mount 1, a jeep, and the
//                                             commander at its wheel
//   assets/image/scene/scenebg1..2.j          the two cities: a harbour town
//                                             and a river town
//   assets/image/fieldscene/fieldbg1..8.j     the fields of the sample gates
//   skins/city/door_*.p                       the city's way out and the
//                                             tutorial's gate
//   skins/city/goarrow.p, guidearrow.p        the go arrow, the guide arrow
//   skins/mapGate/bg.p                        the gate map's chart
// Every scene picture is 480 high and walkable from y 240 down (the walk
// mask of the scenes): the upper half is scenery behind a clear edge, the
// lower half the ground a figure walks on. Cities are paved and built up,
// fields are open ground with the war's traces.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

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
using figures::Kind;
using figures::Look;

constexpr int kHeight = 480;
constexpr int kEdge = 240;  // the top of the walkable ground

// A fixed sequence of numbers in [0, 1), so every run draws the same. A
// call that takes several numbers draws them into names first, last
// argument first (the order the committed art was made in): the order in
// which a call's arguments are worked out is the compiler's choice, and
// the art must be the same whichever compiler builds the generator.
struct Dice {
    uint32_t state;
    double next() {
        state = state * 1664525u + 1013904223u;
        return (state >> 8) / double(1u << 24);
    }
    double range(double lo, double hi) { return lo + (hi - lo) * next(); }
};

void vertical(cairo_t* cr, double x, double y, double w, double h, uint32_t top, uint32_t bottom) {
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y, 0, y + h);
    auto stop = [&](double at, uint32_t c) {
        cairo_pattern_add_color_stop_rgb(g, at, ((c >> 16) & 0xff) / 255.0, ((c >> 8) & 0xff) / 255.0,
                                         (c & 0xff) / 255.0);
    };
    stop(0, top);
    stop(1, bottom);
    cairo_rectangle(cr, x, y, w, h);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

// Soft clouds across the sky.
void clouds(cairo_t* cr, int w, Dice& dice, double alpha) {
    for (int i = 0; i < w / 160; ++i) {
        const double cx = dice.range(0, w), cy = dice.range(25, 110), s = dice.range(0.7, 1.4);
        set(cr, 0xffffff, alpha);
        for (int k = 0; k < 4; ++k) {
            cairo_arc(cr, cx + (k - 1.5) * 22 * s, cy + (k % 2) * 6 * s, (16 + (k % 2) * 6) * s, 0, 2 * kPi);
            cairo_fill(cr);
        }
    }
}

// The ground band with speckles, and the edge line at its top.
void ground(cairo_t* cr, int w, uint32_t top, uint32_t bottom, uint32_t speck, Dice& dice, double speckAlpha = 0.35) {
    vertical(cr, 0, kEdge, w, kHeight - kEdge, top, bottom);
    for (int i = 0; i < w * 3; ++i) {
        const double x = dice.range(0, w), y = dice.range(kEdge + 4, kHeight);
        set(cr, speck, speckAlpha * dice.next());
        cairo_arc(cr, x, y, dice.range(0.6, 2.2), 0, 2 * kPi);
        cairo_fill(cr);
    }
}

// Barbed wire on posts along y.
void barbedWire(cairo_t* cr, double x0, double x1, double y) {
    set(cr, 0x3a3028);
    for (double x = x0; x <= x1; x += 70) {
        cairo_rectangle(cr, x, y - 26, 4, 28);
        cairo_fill(cr);
    }
    set(cr, 0x202020, 0.9);
    cairo_set_line_width(cr, 1.2);
    for (int row = 0; row < 2; ++row) {
        cairo_move_to(cr, x0, y - 20 + row * 9);
        for (double x = x0; x <= x1; x += 10) cairo_line_to(cr, x, y - 20 + row * 9 + std::sin(x * 0.3) * 2);
        cairo_stroke(cr);
    }
    for (double x = x0; x <= x1; x += 12) {
        cairo_move_to(cr, x - 2, y - 22), cairo_line_to(cr, x + 2, y - 17);
        cairo_move_to(cr, x + 4, y - 12), cairo_line_to(cr, x + 8, y - 8);
    }
    cairo_stroke(cr);
}

// A steel beach obstacle: three crossed girders.
void hedgehog(cairo_t* cr, double x, double y, double s) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_SQUARE);
    for (int k = 0; k < 3; ++k) {
        const double a = k * kPi / 3 + 0.3;
        set(cr, 0x1e1e1e);
        cairo_set_line_width(cr, 6 * s);
        cairo_move_to(cr, x - std::cos(a) * 20 * s, y - 16 * s - std::sin(a) * 16 * s);
        cairo_line_to(cr, x + std::cos(a) * 20 * s, y - 16 * s + std::sin(a) * 16 * s);
        cairo_stroke(cr);
        set(cr, 0x5a5048);
        cairo_set_line_width(cr, 3.5 * s);
        cairo_move_to(cr, x - std::cos(a) * 19 * s, y - 16 * s - std::sin(a) * 15 * s);
        cairo_line_to(cr, x + std::cos(a) * 19 * s, y - 16 * s + std::sin(a) * 15 * s);
        cairo_stroke(cr);
    }
}

void crater(cairo_t* cr, double x, double y, double r) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, 1, 0.35);
    cairo_arc(cr, 0, 0, r + 6, 0, 2 * kPi);
    set(cr, 0x3a3024, 0.5);
    cairo_fill(cr);
    cairo_arc(cr, 0, 0, r, 0, 2 * kPi);
    set(cr, 0x1e1810, 0.55);
    cairo_fill(cr);
    cairo_restore(cr);
}

void sandbags(cairo_t* cr, double x, double y, int n) {
    for (int row = 0; row < 2; ++row)
        for (int i = 0; i < n - row; ++i) {
            roundRect(cr, x + i * 26 + row * 13, y - 14 - row * 12, 28, 14, 6);
            fillOutlined(cr, 0x9a8a60, 0x3a3020, 1.2);
        }
}

void tree(cairo_t* cr, double x, double y, double s, uint32_t leaves) {
    box(cr, x - 4 * s, y - 40 * s, 8 * s, 40 * s, 0x4a3420);
    for (int k = 0; k < 3; ++k) {
        cairo_arc(cr, x + (k - 1) * 16 * s, y - 52 * s - (k == 1) * 14 * s, 22 * s, 0, 2 * kPi);
        fillOutlined(cr, leaves, 0x1e2a14, 1.2);
    }
}

// A lamp post standing at y.
void lamp(cairo_t* cr, double x, double y) {
    box(cr, x - 2, y - 92, 4, 92, 0x2a2a2e);
    box(cr, x - 7, y - 6, 14, 6, 0x2a2a2e);
    roundRect(cr, x - 8, y - 106, 16, 16, 3);
    fillOutlined(cr, 0xf4e0a0, 0x2a2a2e, 2);
}

void crate(cairo_t* cr, double x, double y, double s) {
    cairo_rectangle(cr, x, y - 26 * s, 30 * s, 26 * s);
    fillOutlined(cr, 0x9a7040, 0x4a3018, 1.5);
    set(cr, 0x4a3018);
    cairo_set_line_width(cr, 1.5);
    cairo_move_to(cr, x, y - 26 * s), cairo_line_to(cr, x + 30 * s, y);
    cairo_move_to(cr, x + 30 * s, y - 26 * s), cairo_line_to(cr, x, y);
    cairo_stroke(cr);
}

void barrel(cairo_t* cr, double x, double y) {
    roundRect(cr, x, y - 30, 20, 30, 4);
    fillOutlined(cr, 0x4a6a3a, 0x1e2a14, 1.5);
    box(cr, x, y - 22, 20, 2, 0x1e2a14);
    box(cr, x, y - 10, 20, 2, 0x1e2a14);
}

// ------------------------------------------------------------------ cities

// Cobbled street: rows of rounded stones, offset from row to row, lighter
// toward the viewer; a curb with a gutter at the top.
void cobbles(cairo_t* cr, int w, uint32_t stone, uint32_t joint, Dice& dice) {
    box(cr, 0, kEdge, w, kHeight - kEdge, joint);
    for (int row = 0; (kEdge + 14 + row * 16) < kHeight; ++row) {
        const double y = kEdge + 14 + row * 16, h = 12 + row * 0.25;
        for (double x = -(row % 2) * 14; x < w; x += 28) {
            roundRect(cr, x + 1, y, 26, h, 4);
            set(cr, stone, 0.75 + 0.25 * dice.next());
            cairo_fill(cr);
        }
    }
    box(cr, 0, kEdge, w, 8, 0xb8b0a0);  // the curb
    box(cr, 0, kEdge + 8, w, 4, 0x4a463e);
}

// Square paving of a town square.
void paving(cairo_t* cr, int w, uint32_t tile, uint32_t joint, Dice& dice) {
    box(cr, 0, kEdge, w, kHeight - kEdge, joint);
    for (double y = kEdge + 12; y < kHeight; y += 30)
        for (double x = 0; x < w; x += 40) {
            cairo_rectangle(cr, x + 1.5, y + 1.5, 37, 27);
            set(cr, tile, 0.8 + 0.2 * dice.next());
            cairo_fill(cr);
        }
    box(cr, 0, kEdge, w, 10, 0x9a8a70);
    box(cr, 0, kEdge + 10, w, 3, 0x5a4a36);
}

// A town house: facade, roof, windows, a door.
void house(cairo_t* cr, double x, double w, double top, uint32_t wall, uint32_t roof, bool timbered, Dice& dice) {
    const double bottom = kEdge;
    cairo_rectangle(cr, x, top, w, bottom - top);
    fillOutlined(cr, wall, 0x2a2420, 1.5);
    cairo_move_to(cr, x - 6, top), cairo_line_to(cr, x + w / 2, top - 34 - dice.range(0, 16));
    cairo_line_to(cr, x + w + 6, top), cairo_close_path(cr);
    fillOutlined(cr, roof, 0x2a1a14, 1.5);
    if (timbered) {
        set(cr, 0x5a3a22);
        cairo_set_line_width(cr, 4);
        for (double bx = x + 6; bx < x + w; bx += 26) {
            cairo_move_to(cr, bx, top), cairo_line_to(cr, bx, bottom);
            cairo_move_to(cr, bx, top + 10), cairo_line_to(cr, std::min(x + w, bx + 26), top + 40);
        }
        for (double by = top + 2; by < bottom; by += 42) cairo_move_to(cr, x, by), cairo_line_to(cr, x + w, by);
        cairo_stroke(cr);
    }
    for (double wy = top + 18; wy < bottom - 46; wy += 38)
        for (double wx = x + 12; wx + 16 < x + w - 6; wx += 30) {
            cairo_rectangle(cr, wx, wy, 16, 22);
            fillOutlined(cr, dice.next() < 0.3 ? 0xf0d890 : 0x3a4658, 0x2a2420, 1.2);
            box(cr, wx + 7, wy, 2, 22, 0x2a2420);
        }
    cairo_rectangle(cr, x + w / 2 - 11, bottom - 38, 22, 38);
    fillOutlined(cr, 0x5a3a22, 0x2a1a10, 1.5);
}

void ship(cairo_t* cr, double x, double y, double s) {
    cairo_move_to(cr, x, y), cairo_line_to(cr, x + 120 * s, y), cairo_line_to(cr, x + 104 * s, y + 16 * s);
    cairo_line_to(cr, x + 10 * s, y + 16 * s), cairo_close_path(cr);
    set(cr, 0x4a5258);
    cairo_fill(cr);
    box(cr, x + 40 * s, y - 20 * s, 34 * s, 20 * s, 0x5a6268);
    box(cr, x + 52 * s, y - 34 * s, 8 * s, 14 * s, 0x3a3e42);
}

void crane(cairo_t* cr, double x, double y) {
    set(cr, 0x8a3a22);
    cairo_set_line_width(cr, 5);
    cairo_move_to(cr, x, y), cairo_line_to(cr, x, y - 130), cairo_line_to(cr, x + 90, y - 120);
    cairo_move_to(cr, x, y - 110), cairo_line_to(cr, x + 60, y - 118);
    cairo_stroke(cr);
    set(cr, 0x202020);
    cairo_set_line_width(cr, 1.5);
    cairo_move_to(cr, x + 80, y - 121), cairo_line_to(cr, x + 80, y - 60);
    cairo_stroke(cr);
    box(cr, x + 72, y - 60, 16, 12, 0x6a5a3a);
}

void flag(cairo_t* cr, double x, double y, uint32_t a, uint32_t b) {
    box(cr, x, y - 120, 3, 120, 0x3a3a3a);
    cairo_move_to(cr, x + 3, y - 118), cairo_curve_to(cr, x + 24, y - 126, x + 36, y - 110, x + 54, y - 116);
    cairo_line_to(cr, x + 54, y - 88), cairo_curve_to(cr, x + 36, y - 82, x + 24, y - 98, x + 3, y - 90);
    cairo_close_path(cr);
    set(cr, a);
    cairo_fill(cr);
    box(cr, x + 3, y - 108, 51, 8, b);
}

void harbourTown(cairo_t* cr, int w) {
    Dice dice{101};
    vertical(cr, 0, 0, w, kEdge, 0x8ab4d8, 0xe8eef0);
    clouds(cr, w, dice, 0.7);
    vertical(cr, 0, 150, w, kEdge - 150, 0x3a6a90, 0x5a8aa8);  // the sea behind the quay
    for (int i = 0; i < w; i += 36) {
        set(cr, 0xffffff, 0.35);
        cairo_rectangle(cr, i + (i / 36 % 3) * 8, 170 + (i / 36 % 4) * 14, 18, 2);
        cairo_fill(cr);
    }
    ship(cr, 120, 190, 1.1);
    ship(cr, 1180, 180, 0.8);
    box(cr, 1450, 100, 22, 90, 0xe8e0d0);  // a lighthouse
    box(cr, 1450, 120, 22, 12, 0xc03028);
    box(cr, 1446, 88, 30, 14, 0x3a3a3a);
    crane(cr, 70, 240);
    const uint32_t walls[] = {0xa85a3a, 0xc8a070, 0x8a6a52, 0xb87848, 0x9aa0a0};
    const uint32_t roofs[] = {0x5a3028, 0x4a4a52, 0x6a3a2a};
    double x = 260;
    for (int i = 0; x < w - 200; ++i) {
        const double bw = dice.range(110, 170);
        house(cr, x, bw, dice.range(80, 130), walls[i % 5], roofs[i % 3], false, dice);
        x += bw + dice.range(8, 30);
    }
    cobbles(cr, w, 0x8a8278, 0x4e4a44, dice);
    for (double lx = 200; lx < w - 150; lx += 330) lamp(cr, lx, 262);
    crate(cr, 330, 268, 1), crate(cr, 362, 268, 0.8), barrel(cr, 396, 270);
    crate(cr, 1220, 266, 1), barrel(cr, 1256, 268), barrel(cr, 1280, 270);
    flag(cr, 560, 250, 0x2a4aa0, 0xf0f0f0);
    flag(cr, 980, 250, 0xc02828, 0xf0f0f0);
}

void cathedral(cairo_t* cr, double x, double base) {
    set(cr, 0x6a6058);
    for (int t = 0; t < 2; ++t) {
        const double tx = x + t * 70;
        cairo_rectangle(cr, tx, base - 150, 40, 150);
        cairo_move_to(cr, tx - 4, base - 150), cairo_line_to(cr, tx + 20, base - 230),
            cairo_line_to(cr, tx + 44, base - 150);
        cairo_close_path(cr);
        cairo_fill(cr);
    }
    cairo_rectangle(cr, x + 40, base - 100, 30, 100);
    cairo_fill(cr);
    set(cr, 0x3a3430);
    for (int t = 0; t < 2; ++t)
        for (int k = 0; k < 3; ++k) {
            cairo_rectangle(cr, x + t * 70 + 15, base - 140 + k * 40, 10, 22);
            cairo_fill(cr);
        }
}

void riverTown(cairo_t* cr, int w) {
    Dice dice{202};
    vertical(cr, 0, 0, w, kEdge, 0x5a7ab0, 0xf0c890);
    clouds(cr, w, dice, 0.45);
    cathedral(cr, 880, 190);
    for (double hx = 0; hx < w; hx += 60) tree(cr, hx + dice.range(0, 30), 200, 0.9, 0x4a7a3a);
    const uint32_t walls[] = {0xf0e8d8, 0xe8dcc0, 0xf4ecdc};
    const uint32_t roofs[] = {0x8a3a2a, 0x7a4a30, 0x5a5058};
    double x = 40;
    for (int i = 0; x < w - 100; ++i) {
        const double bw = dice.range(100, 150);
        if (x > 820 && x < 1040) {
            x = 1050;
            continue;
        }
        house(cr, x, bw, dice.range(100, 140), walls[i % 3], roofs[i % 3], true, dice);
        x += bw + dice.range(14, 40);
    }
    paving(cr, w, 0xc8b898, 0x7a6a52, dice);
    for (double tx = 150; tx < w; tx += 420) {  // trees in planters along the square's edge
        roundRect(cr, tx - 22, 246, 44, 22, 4);
        fillOutlined(cr, 0x8a7a62, 0x3a3020, 1.5);
        tree(cr, tx, 250, 0.8, 0x3a6a2a);
    }
    for (double lx = 360; lx < w - 100; lx += 420) lamp(cr, lx, 262);
    flag(cr, 660, 250, 0x2a5a2a, 0xf0e060);
}

// ------------------------------------------------------------------ fields

struct FieldLook {
    uint32_t skyTop, skyBottom, groundTop, groundBottom, speck;
};

void hills(cairo_t* cr, int w, double y, double amp, uint32_t colour, double phase) {
    cairo_move_to(cr, 0, kEdge);
    for (int x = 0; x <= w; x += 20) cairo_line_to(cr, x, y - amp * (0.5 + 0.5 * std::sin(x * 0.004 + phase)));
    cairo_line_to(cr, w, kEdge);
    cairo_close_path(cr);
    set(cr, colour);
    cairo_fill(cr);
}

void bunker(cairo_t* cr, double x, double y) {
    cairo_move_to(cr, x, y), cairo_line_to(cr, x + 14, y - 44), cairo_line_to(cr, x + 126, y - 44);
    cairo_line_to(cr, x + 140, y), cairo_close_path(cr);
    fillOutlined(cr, 0x8a8a82, 0x3a3a36, 2);
    box(cr, x + 34, y - 30, 72, 10, 0x1a1a1a);
}

void ruin(cairo_t* cr, double x, double w, double top, uint32_t wall, Dice& dice) {
    cairo_move_to(cr, x, kEdge);
    cairo_line_to(cr, x, top);
    for (double k = x; k < x + w; k += 18) cairo_line_to(cr, k + 9, top + dice.range(0, 40));
    cairo_line_to(cr, x + w, top + 20);
    cairo_line_to(cr, x + w, kEdge);
    cairo_close_path(cr);
    fillOutlined(cr, wall, 0x2a2420, 1.5);
    for (double wy = top + 46; wy < kEdge - 30; wy += 40)
        for (double wx = x + 14; wx + 16 < x + w; wx += 32) box(cr, wx, wy, 16, 22, 0x1e1a18);
}

void chimney(cairo_t* cr, double x, double top, Dice& dice) {
    cairo_move_to(cr, x, kEdge), cairo_line_to(cr, x + 6, top), cairo_line_to(cr, x + 26, top);
    cairo_line_to(cr, x + 32, kEdge), cairo_close_path(cr);
    fillOutlined(cr, 0x7a4a3a, 0x2a1a14, 1.5);
    for (int k = 0; k < 5; ++k) {
        set(cr, 0x5a5a5a, 0.35 - k * 0.05);
        cairo_arc(cr, x + 16 + k * 18, top - 14 - k * 12, 12 + k * 5 + dice.range(0, 4), 0, 2 * kPi);
        cairo_fill(cr);
    }
}

void bridge(cairo_t* cr, int w, double y) {
    box(cr, 0, y, w, 8, 0x3a3a3e);
    set(cr, 0x4a4a50);
    cairo_set_line_width(cr, 4);
    for (double x = 400; x < 1700; x += 60) {
        cairo_move_to(cr, x, y), cairo_line_to(cr, x + 30, y - 50), cairo_line_to(cr, x + 60, y);
        cairo_move_to(cr, x + 30, y - 50), cairo_line_to(cr, x + 90, y - 50);
    }
    cairo_stroke(cr);
    for (double x = 380; x < 1760; x += 340) box(cr, x, y + 8, 24, 60, 0x5a5a5e);
}

void warningSign(cairo_t* cr, double x, double y) {
    box(cr, x - 2, y - 50, 4, 50, 0x5a4028);
    cairo_move_to(cr, x - 20, y - 48), cairo_line_to(cr, x, y - 78), cairo_line_to(cr, x + 20, y - 48);
    cairo_close_path(cr);
    fillOutlined(cr, 0xe8c830, 0x2a2010, 1.5);
    set(cr, 0x1a1a1a);
    cairo_arc(cr, x, y - 60, 5, 0, 2 * kPi);  // a skull, simply
    cairo_fill(cr);
    box(cr, x - 5, y - 56, 10, 4, 0x1a1a1a);
}

void hedge(cairo_t* cr, int w, double y, Dice& dice) {
    for (double x = -20; x < w + 20; x += 26) {
        const double r = dice.range(20, 30), lift = dice.range(6, 24);
        cairo_arc(cr, x, y - lift, r, 0, 2 * kPi);
        fillOutlined(cr, dice.next() < 0.5 ? 0x3a6a2a : 0x2e5a24, 0x1a2a10, 1);
    }
    box(cr, 0, y - 6, w, 12, 0x2a4a1e);
}

void field(cairo_t* cr, int w, int id) {
    Dice dice{uint32_t(1000 + id)};
    static const FieldLook looks[] = {
        {0x8aa0b8, 0xd8dcd8, 0xd8c898, 0xb8a070, 0x8a7448},  // 1 the beach
        {0x90a8c0, 0xe0e4e0, 0x8a9a58, 0x6a7a40, 0x3a4a20},  // 2 the coastal dunes
        {0x9098a0, 0xc8c0b8, 0x8a8070, 0x6a6050, 0x3a3024},  // 3 the port's outskirts
        {0x8890a0, 0xc8c4b0, 0x7a6448, 0x5a4630, 0x2a2014},  // 4 the minefield path
        {0x88b0d8, 0xe8f0e8, 0x7aa048, 0x5a8034, 0x2a4a18},  // 5 the hedgerows
        {0xa0b0c8, 0xf0e4c0, 0xc8b060, 0xa08a44, 0x6a5a24},  // 6 the wheat fields
        {0x7890b0, 0xd8d0c0, 0x8a8478, 0x6a645a, 0x2a2824},  // 7 the bridgehead
        {0x6a6a70, 0xb0a89c, 0x4a4640, 0x2e2c2a, 0x101010},  // 8 the industrial district
    };
    const FieldLook& look = looks[std::clamp(id, 1, 8) - 1];
    vertical(cr, 0, 0, w, kEdge, look.skyTop, look.skyBottom);
    clouds(cr, w, dice, id == 8 ? 0.25 : 0.6);
    switch (id) {
    case 1:
        hills(cr, w, 130, 40, 0x8a8a70, 1.2);  // headlands beyond the bay
        vertical(cr, 0, 150, w, kEdge - 150, 0x4a6a80, 0x7a98a8);
        for (int i = 0; i < w; i += 30) box(cr, i + (i / 30 % 3) * 7, 160 + (i / 30 % 5) * 14, 16, 2, 0xffffff, 0.4);
        for (int i = 0; i < 3; ++i) ship(cr, 200 + i * 700, 190 - i * 6, 0.7);
        break;
    case 2:
        hills(cr, w, 170, 60, 0xa0a078, 0.2);
        for (double x = 150; x < w; x += 520) bunker(cr, x, 228);
        break;
    case 3:
        hills(cr, w, 180, 30, 0x9a9088, 2.0);
        for (double x = 60; x < w; x += dice.range(180, 260)) {
            const double top = dice.range(110, 160), rw = dice.range(90, 140);
            ruin(cr, x, rw, top, 0x8a7a6a, dice);
        }
        break;
    case 4:
        hills(cr, w, 170, 40, 0x6a6a50, 0.7);
        for (double x = 80; x < w; x += dice.range(120, 200)) tree(cr, x, 238, 0.8, 0x4a5a30);
        break;
    case 5:
        hills(cr, w, 160, 50, 0x6a9a48, 0.4);
        hedge(cr, w, 236, dice);
        break;
    case 6:
        hills(cr, w, 175, 40, 0xb8a050, 1.6);
        for (double x = 120; x < w; x += 560) ruin(cr, x, 120, 140, 0xd8c8a8, dice);
        for (double x = 380; x < w; x += 560) tree(cr, x, 236, 1, 0x4a7a34);
        break;
    case 7:
        hills(cr, w, 150, 30, 0x6a7a5a, 0.9);                      // the far bank
        vertical(cr, 0, 178, w, kEdge - 178, 0x4a6a7a, 0x6a8a98);  // the river
        for (int i = 0; i < w; i += 40) box(cr, i + (i / 40 % 3) * 9, 190 + (i / 40 % 4) * 11, 20, 2, 0xffffff, 0.3);
        bridge(cr, w, 170);
        break;
    default:
        hills(cr, w, 190, 20, 0x5a5650, 0.5);
        for (double x = 60; x < w; x += dice.range(150, 230)) {
            const double top = dice.range(120, 170), rw = dice.range(120, 180);
            ruin(cr, x, rw, top, 0x5a4a44, dice);
            chimney(cr, x + 40, dice.range(40, 80), dice);
        }
        break;
    }
    ground(cr, w, look.groundTop, look.groundBottom, look.speck, dice);
    box(cr, 0, kEdge, w, 6, look.speck, 0.45);  // the ground's edge
    switch (id) {
    case 1:
        vertical(cr, 0, kEdge, w, 30, 0x9a8a68, look.groundTop);  // wet sand at the waterline
        for (double x = 120; x < w; x += dice.range(110, 180)) {
            const double scale = dice.range(0.8, 1.1), y = dice.range(262, 300);
            hedgehog(cr, x, y, scale);
        }
        break;
    case 2:
        barbedWire(cr, 40, w - 40, 266);
        for (double x = 300; x < w; x += 560) sandbags(cr, x, 300, 4);
        break;
    case 3:
    case 8:
        for (int i = 0; i < 14; ++i) {
            const double r = dice.range(18, 34), y = dice.range(300, 450), x = dice.range(60, w - 60);
            crater(cr, x, y, r);
        }
        if (id == 8) {
            set(cr, 0x6a6a6a);  // rails
            for (double y : {330.0, 352.0}) box(cr, 0, y, w, 4, 0x8a8a8a);
            for (double x = 0; x < w; x += 24) box(cr, x, 326, 8, 34, 0x3a2a1e, 0.8);
        }
        break;
    case 4:
        vertical(cr, 0, 320, w, 70, 0x8a7050, 0x7a6444);  // the cleared path
        for (double x = 140; x < w; x += 260) warningSign(cr, x, 300);
        for (double x = 270; x < w; x += 260) warningSign(cr, x, 440);
        break;
    case 5:
    case 6:
        vertical(cr, 0, 330, w, 60, 0x9a8658, 0x8a7648);  // a dirt lane
        break;
    default:
        vertical(cr, 0, 300, w, 80, 0x9a9488, 0x8a8478);  // the road to the bridge
        for (double x = 0; x < w; x += 90) box(cr, x, 338, 44, 4, 0xe8e0c0, 0.7);
        sandbags(cr, 600, 290, 3);
        sandbags(cr, 1500, 290, 3);
        break;
    }
    // Tracks of those who came before, leading right.
    for (double x = 60; x < w - 60; x += 34) {
        set(cr, 0x000000, 0.08);
        cairo_save(cr);
        cairo_translate(cr, x, 360 + std::sin(x * 0.01) * 20);
        cairo_scale(cr, 1, 0.5);
        cairo_arc(cr, 0, 0, 5, 0, 2 * kPi);
        cairo_restore(cr);
        cairo_fill(cr);
    }
}

// ------------------------------------------------------------------ figures

void cityLooks(const fs::path& res) {
    using figures::roleSheet;
    roleSheet(res, "lc_101", {Kind::Rifleman, 0x5b6b34, 0x4a5228, 0x4f5a2a});  // the commander
    roleSheet(res, "lc_102", {Kind::Rifleman, 0x6a7a44, 0x505a30, 0x5a6434, 0xf0c8a0});
    roleSheet(res, "lc_301", {Kind::Rifleman, 0x7a6a4a, 0x5a4c34, 0x6a5a3a});
    roleSheet(res, "lc_401", {Kind::Officer, 0x5a6878, 0x3a4450, 0x44505c});
    roleSheet(res, "lc_501", {Kind::Medic, 0xb8a878, 0x8a7a50, 0xd8d8d0});
    // The follower generals also fight, so their sheets carry the fight poses.
    figures::fightSheet(res, "lf_20001", {Kind::Officer, 0x7a7450, 0x4e4a34, 0x6a6442});  // a general in olive
    figures::fightSheet(res, "lf_20002", {Kind::Officer, 0x7a5a3a, 0x4a3a28, 0x5a4a30});  // one in brown
}

// Mount 1: a jeep, and the commander at its wheel, frame by frame alike
// (stand 2 frames, run 4), feet on the ground at (80, 100) of the canvas.
void jeep(const fs::path& res) {
    constexpr double X = 80, Y = 100;
    const Look commander{Kind::Rifleman, 0x5b6b34, 0x4a5228, 0x4f5a2a};
    figures::Vehicle v{170, 110, X, Y, 56, 5, 14, 2, 0.6, -8, commander, [](cairo_t* cr, double base, double spin) {
                           roundRect(cr, X - 58, base - 22, 116, 24, 5);  // the body
                           fillOutlined(cr, 0x5d6b32);
                           cairo_move_to(cr, X + 18, base - 22), cairo_line_to(cr, X + 58, base - 16),
                               cairo_line_to(cr, X + 58, base - 22);
                           cairo_close_path(cr);
                           fillOutlined(cr, 0x4e5a2a);                     // the bonnet
                           cairo_rectangle(cr, X + 12, base - 46, 6, 24);  // the windscreen
                           set(cr, 0xc8dce8, 0.55);
                           cairo_fill_preserve(cr);
                           set(cr, 0x2a2a26);
                           cairo_set_line_width(cr, 2);
                           cairo_stroke(cr);
                           set(cr, 0xffffff);
                           cairo_arc(cr, X - 4, base - 11, 6, 0, 2 * kPi);  // white star on the door
                           cairo_fill(cr);
                           for (double wx : {X - 36.0, X + 38.0}) figures::spokedWheel(cr, wx, Y - 12, 12, 5, spin);
                       }};
    figures::vehicleSheets(res / "assets/swf/mount/1/ms_1", res / "assets/swf/mount/1/ms1_101", v);
}

// ------------------------------------------------------------------ skins

// The way out of the city: a sandbagged gateway with a signpost toward the
// fields ("left"/"right" by the side it stands on), and the tutorial's
// closed wooden gate.
void doors(const fs::path& res) {
    const fs::path dir = res / "skins/city";
    for (int kind = 0; kind < 3; ++kind) {
        const char* name = kind == 0 ? "door_left.p" : kind == 1 ? "door_right.p" : "door_gate.p";
        artgen::picture(dir / name, 130, 170, [kind](cairo_t* cr) {
            const double cx = 65, base = 168;
            box(cr, cx - 58, base - 150, 18, 150, 0x7a7468);  // posts
            box(cr, cx + 40, base - 150, 18, 150, 0x7a7468);
            box(cr, cx - 62, base - 160, 124, 16, 0x5a5448);  // the beam
            set(cr, 0xf0e0b0);
            cairo_rectangle(cr, cx - 40, base - 140, 80, 20);
            cairo_fill(cr);
            if (kind == 2) {
                for (int k = 0; k < 2; ++k) {  // two closed wings
                    cairo_rectangle(cr, cx - 40 + k * 40, base - 118, 40, 118);
                    fillOutlined(cr, 0x8a5a30, 0x3a2010, 2);
                }
            } else {
                set(cr, 0x000000, 0.25);  // the way through
                cairo_rectangle(cr, cx - 40, base - 118, 80, 118);
                cairo_fill(cr);
                const double dir = kind == 1 ? 1 : -1;  // the signpost's arrow
                cairo_move_to(cr, cx - 30 * dir, base - 108), cairo_line_to(cr, cx + 18 * dir, base - 108);
                cairo_line_to(cr, cx + 18 * dir, base - 118), cairo_line_to(cr, cx + 36 * dir, base - 100);
                cairo_line_to(cr, cx + 18 * dir, base - 82), cairo_line_to(cr, cx + 18 * dir, base - 92);
                cairo_line_to(cr, cx - 30 * dir, base - 92), cairo_close_path(cr);
                fillOutlined(cr, 0xe0b040, 0x4a3010, 1.5);
            }
            sandbags(cr, 0, base, 2);
            sandbags(cr, 130 - 56, base, 2);
        });
    }
}

// An arrow of yellow paint, pointing along (dx, dy) from its tail.
void arrowShape(cairo_t* cr, double x, double y, double length, double dx, double dy) {
    const double nx = -dy, ny = dx;
    auto at = [&](double along, double across) {
        return std::pair{x + dx * along + nx * across, y + dy * along + ny * across};
    };
    const std::pair<double, double> points[] = {at(0, -8),     at(length - 20, -8), at(length - 20, -18),
                                                at(length, 0), at(length - 20, 18), at(length - 20, 8),
                                                at(0, 8)};
    cairo_move_to(cr, points[0].first, points[0].second);
    for (const auto& [px, py] : points) cairo_line_to(cr, px, py);
    cairo_close_path(cr);
    fillOutlined(cr, 0xf0c030, 0x4a3008, 2.5);
}

// The go arrow (toward the right) and the formation guide's arrow (down).
void arrows(const fs::path& res) {
    artgen::picture(res / "skins/city/goarrow.p", 84, 46, [](cairo_t* cr) {
        arrowShape(cr, 4, 23, 44, 1, 0);
        arrowShape(cr, 36, 23, 44, 1, 0);
    });
    artgen::picture(res / "skins/city/guidearrow.p", 40, 52, [](cairo_t* cr) { arrowShape(cr, 20, 2, 48, 0, 1); });
}

// The gate map's chart: a coast along the top, land, woods and fields, and
// the dotted road that winds through the gates' slots (three rows of six;
// the map stretches the chart over the stage, so the slots' centres lie at
// about x 77 + 101 s and y 90, 220, 350 of the chart at any screen size).
void mapChart(const fs::path& res) {
    artgen::picture(res / "skins/mapGate/bg.p", 660, 460, [](cairo_t* cr) {
        roundRect(cr, 2, 2, 656, 456, 14);
        set(cr, 0xe8dcb8);
        cairo_fill_preserve(cr);
        set(cr, 0x5a4428);
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
        cairo_move_to(cr, 14, 14), cairo_line_to(cr, 646, 14);  // the sea in the north, above the first row
        cairo_line_to(cr, 646, 30);
        for (int i = 0; i < 8; ++i) {
            const double x0 = 646 - i * 79;
            cairo_curve_to(cr, x0 - 26, 44, x0 - 52, 24, x0 - 79, 34);
        }
        cairo_close_path(cr);
        set(cr, 0x8ab0c8);
        cairo_fill(cr);
        Dice dice{77};
        for (int i = 0; i < 40; ++i) {  // woods and fields
            set(cr, dice.next() < 0.5 ? 0x9ab07a : 0xc8b888, 0.6);
            const double r = dice.range(10, 28), y = dice.range(60, 440), x = dice.range(30, 640);
            cairo_arc(cr, x, y, r, 0, 2 * kPi);
            cairo_fill(cr);
        }
        set(cr, 0x6a4a2a, 0.6);
        cairo_set_line_width(cr, 3);
        const double dash[] = {8, 6};
        cairo_set_dash(cr, dash, 2, 0);
        cairo_move_to(cr, 40, 90), cairo_line_to(cr, 583, 90);  // the first row, then down the east side
        cairo_curve_to(cr, 640, 90, 640, 220, 583, 220);
        cairo_line_to(cr, 77, 220);  // the second row, then down the west side
        cairo_curve_to(cr, 20, 220, 20, 350, 77, 350);
        cairo_line_to(cr, 620, 350);
        cairo_stroke(cr);
        cairo_set_dash(cr, nullptr, 0, 0);
        set(cr, 0x5a4428);  // the compass, in the south-east corner
        cairo_move_to(cr, 610, 400), cairo_line_to(cr, 618, 430), cairo_line_to(cr, 610, 424),
            cairo_line_to(cr, 602, 430);
        cairo_close_path(cr);
        cairo_fill(cr);
    });
}

}  // namespace

void artgen::drawSceneArt(const fs::path& res) {
    cityLooks(res);
    jeep(res);
    artgen::picture(
        res / "assets/image/scene/scenebg1.j", 1600, kHeight, [](cairo_t* cr) { harbourTown(cr, 1600); }, true);
    artgen::picture(
        res / "assets/image/scene/scenebg2.j", 1500, kHeight, [](cairo_t* cr) { riverTown(cr, 1500); }, true);
    for (int id = 1; id <= 8; ++id)
        artgen::picture(
            res / ("assets/image/fieldscene/fieldbg" + std::to_string(id) + ".j"), 2100, kHeight,
            [id](cairo_t* cr) { field(cr, 2100, id); }, true);
    doors(res);
    arrows(res);
    mapChart(res);
}
