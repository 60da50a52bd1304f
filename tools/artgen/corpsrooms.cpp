// The art of the corps battle's rooms:
//   assets/image/fieldscene/fieldbg12.j   the corps battle's waiting room
//                                         (room 904): a staging yard with
//                                         tents and a road that leaves to
//                                         the right, 1600 wide
//   assets/image/fieldscene/fieldbg13.j   the corps battle's field (room
//                                         905), 2800 wide: side 1's camp on
//                                         the left and side 2's on the right,
//                                         each with the depot pad of its
//                                         resource point (x 296 and 2515, the
//                                         floor at y 333), and the dirt road
//                                         between them
// Both rooms keep the scenes' walk mask: the floor a figure walks on is the
// lower half of the picture (from y 240).
#include <cmath>
#include <string>

#include "ArtDraw.h"
#include "Parts.h"

namespace {

namespace fs = std::filesystem;
using artgen::box;
using artgen::colour;
using artgen::fillOutlined;
using artgen::kPi;
using artgen::num;
using artgen::roundRect;
using artgen::set;

constexpr int kHeight = 480;
constexpr int kEdge = 240;
constexpr int kWaitingWidth = 1600;
constexpr int kFieldWidth = 2800;
constexpr double kPointY = 333;
constexpr double kPointX[] = {296, 2515};

// An evening sky over far hills, and the trodden earth of the floor in bands
// that darken towards the front.
void outdoors(cairo_t* cr, int w, uint32_t earth) {
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, kEdge);
    cairo_pattern_add_color_stop_rgb(sky, 0, 0.42, 0.52, 0.62);
    cairo_pattern_add_color_stop_rgb(sky, 1, 0.78, 0.74, 0.62);
    cairo_set_source(cr, sky);
    cairo_rectangle(cr, 0, 0, w, kEdge);
    cairo_fill(cr);
    cairo_pattern_destroy(sky);
    set(cr, 0x5a6a50);
    cairo_move_to(cr, 0, kEdge - 40);
    for (int x = 0; x <= w; x += 40)
        cairo_line_to(cr, x, kEdge - 60 - 30 * std::sin(x / 210.0) - 14 * std::sin(x / 67.0));
    cairo_line_to(cr, w, kEdge), cairo_line_to(cr, 0, kEdge), cairo_close_path(cr);
    cairo_fill(cr);
    for (int row = 0; row < 6; ++row) {
        const double shade = 1.0 - row * 0.06;
        const uint32_t r = uint32_t(((earth >> 16) & 0xff) * shade), g = uint32_t(((earth >> 8) & 0xff) * shade),
                       b = uint32_t((earth & 0xff) * shade);
        box(cr, 0, kEdge + row * 40, w, 40, (r << 16) | (g << 8) | b);
    }
    set(cr, 0x000000, 0.12);  // tufts and stones
    for (int x = 17; x < w; x += 53) {
        cairo_arc(cr, x, kEdge + 20 + (x * 37) % 220, 3 + (x % 3), 0, 2 * kPi);
        cairo_fill(cr);
    }
}

// A dirt road along the floor from x0 to x1, its ruts in a darker brown.
void road(cairo_t* cr, double x0, double x1, double y) {
    box(cr, x0, y - 30, x1 - x0, 60, 0x9a8058);
    set(cr, 0x6a5436);
    cairo_set_line_width(cr, 3);
    cairo_move_to(cr, x0, y - 12), cairo_line_to(cr, x1, y - 12);
    cairo_move_to(cr, x0, y + 12), cairo_line_to(cr, x1, y + 12);
    cairo_stroke(cr);
}

// A row of sandbags on the floor, `n` bags from x.
void sandbags(cairo_t* cr, double x, double y, int n) {
    for (int row = 0; row < 2; ++row)
        for (int k = 0; k < n - row; ++k) {
            roundRect(cr, x + k * 34 + row * 17, y - row * 16, 34, 18, 8);
            fillOutlined(cr, 0xb09a6a, 0x4a3a20, 1.5);
        }
}

// A tent standing on the floor's edge, its door flap dark.
void tent(cairo_t* cr, double x, uint32_t canvas) {
    cairo_move_to(cr, x, kEdge + 6), cairo_line_to(cr, x + 60, kEdge - 80), cairo_line_to(cr, x + 120, kEdge + 6);
    cairo_close_path(cr);
    fillOutlined(cr, canvas, 0x2a2a1a, 2);
    cairo_move_to(cr, x + 46, kEdge + 6), cairo_line_to(cr, x + 60, kEdge - 40), cairo_line_to(cr, x + 74, kEdge + 6);
    cairo_close_path(cr);
    set(cr, 0x1a1a10);
    cairo_fill(cr);
}

// A banner on a pole: a plain field of the side's colour and a white bar.
void banner(cairo_t* cr, double x, uint32_t field) {
    box(cr, x - 2, kEdge - 150, 4, 160, 0x3a3020);
    box(cr, x + 2, kEdge - 148, 54, 36, field);
    box(cr, x + 2, kEdge - 133, 54, 6, 0xf0f0f0);
}

// A painted arrow on the road pointing right.
void roadArrow(cairo_t* cr, double x, double y) {
    cairo_move_to(cr, x, y - 6), cairo_line_to(cr, x + 40, y - 6), cairo_line_to(cr, x + 40, y - 16);
    cairo_line_to(cr, x + 64, y), cairo_line_to(cr, x + 40, y + 16), cairo_line_to(cr, x + 40, y + 6);
    cairo_line_to(cr, x, y + 6), cairo_close_path(cr);
    set(cr, 0xf0e0a0, 0.85);
    cairo_fill(cr);
}

// The waiting room: the staging yard behind the lines.
void waitingRoom(cairo_t* cr) {
    const int w = kWaitingWidth;
    outdoors(cr, w, 0x8a7a56);
    box(cr, 0, kEdge - 24, w, 8, 0x4a3a24);  // the yard's fence rail
    for (int x = 20; x < w; x += 60) box(cr, x, kEdge - 40, 6, 44, 0x4a3a24);
    for (int k = 0; k < 4; ++k) tent(cr, 120 + k * 280, k % 2 ? 0x6a7448 : 0x7a7a52);
    banner(cr, 80, 0x3a5a8a);
    banner(cr, 1200, 0x8a3a2a);
    for (int k = 0; k < 3; ++k) sandbags(cr, 160 + k * 380, kEdge + 200, 4);
    road(cr, 0, w, kEdge + 100);
    for (double x = 300; x < w - 100; x += 300) roadArrow(cr, x, kEdge + 100);
    cairo_rectangle(cr, w - 260, kEdge - 110, 200, 40);  // the signpost to the front
    fillOutlined(cr, 0xd8c890, 0x3a2a10, 2);
    box(cr, w - 164, kEdge - 70, 8, 80, 0x4a3a24);
    set(cr, 0x3a2a10);
    cairo_move_to(cr, w - 240, kEdge - 90), cairo_line_to(cr, w - 90, kEdge - 90);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    cairo_move_to(cr, w - 90, kEdge - 102), cairo_line_to(cr, w - 72, kEdge - 90),
        cairo_line_to(cr, w - 90, kEdge - 78);
    cairo_close_path(cr);
    cairo_fill(cr);
}

// One side's camp around its resource point at x: a bunker, crates, a
// banner of the side's colour and the depot pad the point stands on.
void camp(cairo_t* cr, double x, uint32_t field, int facing) {
    roundRect(cr, x - 120, kEdge - 90, 240, 100, 14);  // the bunker
    fillOutlined(cr, 0x7a7a6e, 0x2a2a24, 3);
    box(cr, x - 70, kEdge - 60, 140, 16, 0x1a1a18);  // its slit
    box(cr, x - 120, kEdge - 96, 240, 10, field);
    banner(cr, x - facing * 160, field);
    for (int k = 0; k < 3; ++k) {  // crates of resources
        const double cx = x + facing * (150 + k * 46), cy = kEdge + 10 - (k == 1 ? 40 : 0);
        cairo_rectangle(cr, cx - 20, cy - 36, 40, 36);
        fillOutlined(cr, 0x8a6a3a, 0x3a2a10, 2);
        cairo_move_to(cr, cx - 20, cy - 36), cairo_line_to(cr, cx + 20, cy);
        cairo_stroke(cr);
    }
    cairo_save(cr);  // the depot pad under the point
    cairo_translate(cr, x, kPointY);
    cairo_scale(cr, 90, 30);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
    set(cr, field, 0.55);
    cairo_fill_preserve(cr);
    set(cr, 0xf0f0e0);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    sandbags(cr, x - 3 * 34 / 2.0, kPointY + 70, 3);
    sandbags(cr, x - facing * 210 - 51, kPointY - 10, 3);
}

// The corps battle's field: two camps and the road between them.
void battleField(cairo_t* cr) {
    const int w = kFieldWidth;
    outdoors(cr, w, 0x7a6e4a);
    road(cr, kPointX[0], kPointX[1], kPointY + 6);
    for (double x = 700; x < 2200; x += 500) {  // shell craters and wire in no man's land
        cairo_save(cr);
        cairo_translate(cr, x, kEdge + 180);
        cairo_scale(cr, 60, 18);
        cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
        cairo_restore(cr);
        set(cr, 0x4a3e28);
        cairo_fill(cr);
        set(cr, 0x3a3a3a);
        cairo_set_line_width(cr, 2);
        for (int k = 0; k < 4; ++k) {
            cairo_arc(cr, x + 140 + k * 18, kEdge + 30, 9, 0, 2 * kPi);
            cairo_stroke(cr);
        }
    }
    camp(cr, kPointX[0], 0x3a5a8a, -1);
    camp(cr, kPointX[1], 0x8a3a2a, 1);
}

}  // namespace

void artgen::corpsRoomArt(const fs::path& res) {
    const fs::path fields = res / "assets/image/fieldscene";
    artgen::picture(fields / "fieldbg12.j", kWaitingWidth, kHeight, waitingRoom, true);
    artgen::picture(fields / "fieldbg13.j", kFieldWidth, kHeight, battleField, true);
}
