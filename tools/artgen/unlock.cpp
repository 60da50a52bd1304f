// The feature-unlock art of the art generator: the icons of the features
// the next-feature hint names, one per icon number of
// "config/mapsystemcfg.txt":
//   assets/image/map/icon/1.p   the mall: a gold coin on a crate (48 x 48)
//   assets/image/map/icon/2.p   the military rank: three chevrons (48 x 48)
//   assets/image/map/icon/3.p   the corps: a flag on its pole (48 x 48)
//   assets/image/map/icon/4.p   the mount: a jeep (48 x 48)
// and the pictures the feature-unlock board shows, one per picture number:
//   assets/image/openSystem/1.j the mall: a shop front with crates (360 x 180)
//   assets/image/openSystem/2.j the military rank: a shoulder board (360 x 180)
//   assets/image/openSystem/3.j the corps: flags over a camp (360 x 180)
//   assets/image/openSystem/4.j the mount: a jeep on a road at dusk (360 x 180)
#include <cairo.h>

#include <cmath>

#include "ArtDraw.h"
#include "Parts.h"

namespace artgen {

namespace {

// The round plate every icon stands on.
void plate(cairo_t* cr, uint32_t colour) {
    cairo_arc(cr, 24, 24, 22, 0, 2 * M_PI);
    fillOutlined(cr, colour, 0x14181c, 2);
}

// Three gold chevrons, one below the other: each rises from its sides to
// its middle by `rise` and is `thick` high.
struct Chevrons {
    double left, top, width, step, rise, thick;
};

void chevrons(cairo_t* cr, const Chevrons& c, double line) {
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    const double mid = c.left + c.width / 2, right = c.left + c.width;
    for (int k = 0; k < 3; ++k) {
        const double y = c.top + c.step * k;
        cairo_move_to(cr, c.left, y + c.rise);
        cairo_line_to(cr, mid, y);
        cairo_line_to(cr, right, y + c.rise);
        cairo_line_to(cr, right, y + c.rise + c.thick);
        cairo_line_to(cr, mid, y + c.thick);
        cairo_line_to(cr, c.left, y + c.rise + c.thick);
        cairo_close_path(cr);
        fillOutlined(cr, 0xffd860, 0x5a3000, line);
    }
}

void mall(cairo_t* cr) {
    plate(cr, 0x3a5a7a);
    roundRect(cr, 11, 24, 26, 15, 2);
    fillOutlined(cr, 0xa07040, 0x3a2410, 1.5);
    set(cr, 0x3a2410);
    cairo_rectangle(cr, 11, 30, 26, 2);
    cairo_fill(cr);
    cairo_arc(cr, 24, 19, 9, 0, 2 * M_PI);
    fillOutlined(cr, 0xffd040, 0x7a5010, 1.5);
    set(cr, 0x7a5010);
    cairo_rectangle(cr, 22.5, 13, 3, 12);
    cairo_fill(cr);
}

void rank(cairo_t* cr) {
    plate(cr, 0x5a4a2a);
    chevrons(cr, {11, 12, 26, 9, 6, 5}, 1.2);
}

void corps(cairo_t* cr) {
    plate(cr, 0x4a5a3a);
    set(cr, 0xd8d0b8);
    cairo_rectangle(cr, 13, 9, 3, 31);
    cairo_fill(cr);
    cairo_move_to(cr, 16, 10);
    cairo_curve_to(cr, 24, 6, 28, 16, 36, 12);
    cairo_line_to(cr, 36, 26);
    cairo_curve_to(cr, 28, 30, 24, 20, 16, 24);
    cairo_close_path(cr);
    fillOutlined(cr, 0xc83030, 0x4a1010, 1.5);
    set(cr, 0xffd860);
    cairo_arc(cr, 25, 18, 3, 0, 2 * M_PI);
    cairo_fill(cr);
}

// A jeep of width w standing on (x, y): body, bonnet, windscreen, wheels.
void jeep(cairo_t* cr, double x, double y, double w, double line) {
    const double u = w / 40;
    roundRect(cr, x, y - 14 * u, 40 * u, 8 * u, 1.5 * u);
    fillOutlined(cr, 0x5a6a3a, 0x1e2410, line);
    roundRect(cr, x + 4 * u, y - 20 * u, 16 * u, 7 * u, 1 * u);
    fillOutlined(cr, 0x4a5a2e, 0x1e2410, line);
    box(cr, x + 20 * u, y - 24 * u, 2 * u, 11 * u, 0x9ab0c0);
    box(cr, x + 33 * u, y - 12 * u, 5 * u, 3 * u, 0xfff0a0);
    for (const double cx : {x + 9 * u, x + 31 * u}) {
        cairo_arc(cr, cx, y - 5 * u, 5 * u, 0, 2 * kPi);
        fillOutlined(cr, 0x202020, 0x101010, line);
        cairo_arc(cr, cx, y - 5 * u, 2 * u, 0, 2 * kPi);
        fillOutlined(cr, 0x8a8a80, 0x101010, 0);
    }
}

void mount(cairo_t* cr) {
    plate(cr, 0x3a4a5a);
    jeep(cr, 5, 36, 38, 1);
}

// The board pictures: a sky over ground with a frame line.
constexpr int kBoardW = 360, kBoardH = 180;

void backdrop(cairo_t* cr, uint32_t sky, uint32_t ground) {
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, kBoardH);
    const Rgb top = hex(sky), low = hex(ground);
    cairo_pattern_add_color_stop_rgb(g, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(g, 1, low.r, low.g, low.b);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
    box(cr, 0, 130, kBoardW, 50, ground);
}

void frameLine(cairo_t* cr) {
    set(cr, 0xc8a050);
    cairo_set_line_width(cr, 4);
    cairo_rectangle(cr, 2, 2, kBoardW - 4, kBoardH - 4);
    cairo_stroke(cr);
}

void mallBoard(cairo_t* cr) {
    backdrop(cr, 0x6a8cb0, 0x4a3a2a);
    roundRect(cr, 90, 50, 180, 90, 4);
    fillOutlined(cr, 0x8a6a48, 0x2a1a0a, 2);
    for (int k = 0; k < 6; ++k) box(cr, 90 + 30 * k, 36, 30, 18, k % 2 ? 0xf0f0e0 : 0xc83030);
    box(cr, 150, 90, 60, 50, 0x3a2a1a);
    for (int k = 0; k < 3; ++k) {
        roundRect(cr, 30 + 260 * (k % 2), 108 - 22 * (k / 2), 44, 32, 2);
        fillOutlined(cr, 0xa07040, 0x3a2410, 1.5);
    }
    for (int k = 0; k < 4; ++k) {
        cairo_arc(cr, 112 + 40 * k, 150, 9, 0, 2 * kPi);
        fillOutlined(cr, 0xffd040, 0x7a5010, 1.5);
    }
    frameLine(cr);
}

void rankBoard(cairo_t* cr) {
    backdrop(cr, 0x4a5a6a, 0x2a3028);
    roundRect(cr, 80, 40, 200, 96, 10);
    fillOutlined(cr, 0x3a4a2a, 0xc8a050, 3);
    chevrons(cr, {130, 52, 100, 22, 12, 10}, 1.5);
    for (int k = 0; k < 2; ++k) {
        cairo_arc(cr, 100 + 160 * k, 88, 7, 0, 2 * kPi);
        fillOutlined(cr, 0xd8c070, 0x5a3000, 1.2);
    }
    frameLine(cr);
}

void corpsBoard(cairo_t* cr) {
    backdrop(cr, 0x8a7a6a, 0x3a4a2a);
    for (int k = 0; k < 3; ++k) {
        const double x = 60 + 110 * k;
        cairo_move_to(cr, x, 140);
        cairo_line_to(cr, x + 40, 100);
        cairo_line_to(cr, x + 80, 140);
        cairo_close_path(cr);
        fillOutlined(cr, 0x6a7a4a, 0x2a3018, 1.5);
    }
    for (int k = 0; k < 3; ++k) {
        const double x = 96 + 80 * k;
        box(cr, x, 26, 4, 80, 0xd8d0b8);
        cairo_move_to(cr, x + 4, 28);
        cairo_curve_to(cr, x + 20, 22, x + 28, 38, x + 46, 32);
        cairo_line_to(cr, x + 46, 56);
        cairo_curve_to(cr, x + 28, 62, x + 20, 46, x + 4, 52);
        cairo_close_path(cr);
        fillOutlined(cr, k == 1 ? 0xc83030 : 0x3050a0, 0x1a1010, 1.5);
    }
    frameLine(cr);
}

void mountBoard(cairo_t* cr) {
    backdrop(cr, 0xc07850, 0x3a3a2a);
    set(cr, 0xffe0a0);
    cairo_arc(cr, 300, 70, 22, 0, 2 * kPi);
    cairo_fill(cr);
    box(cr, 0, 148, kBoardW, 14, 0x5a5040);
    for (int k = 0; k < 6; ++k) box(cr, 12 + 62 * k, 154, 30, 3, 0xd8d0a0);
    jeep(cr, 90, 156, 180, 2);
    frameLine(cr);
}

}  // namespace

void unlockArt(const fs::path& res) {
    const fs::path dir = res / "assets/image/map/icon";
    picture(dir / "1.p", 48, 48, mall);
    picture(dir / "2.p", 48, 48, rank);
    picture(dir / "3.p", 48, 48, corps);
    picture(dir / "4.p", 48, 48, mount);
    const fs::path boards = res / "assets/image/openSystem";
    picture(boards / "1.j", kBoardW, kBoardH, mallBoard, true);
    picture(boards / "2.j", kBoardW, kBoardH, rankBoard, true);
    picture(boards / "3.j", kBoardW, kBoardH, corpsBoard, true);
    picture(boards / "4.j", kBoardW, kBoardH, mountBoard, true);
}

}  // namespace artgen
