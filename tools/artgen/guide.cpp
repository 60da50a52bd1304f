// The tutorial step driver's art of the art generator (skin library
// "mainUISwf"):
//   skins/mainUISwf/drag_down.p    drag hint arrow 1: a fat arrow bending
//                                  down onto the figure to drag (48 x 70)
//   skins/mainUISwf/drag_long.p    drag hint arrow 2: a long dashed arrow
//                                  pointing right at the seat (330 x 40)
//   skins/mainUISwf/hand.p         the hand pointer, its fingertip at
//                                  (14, 2) (44 x 56)
//   skins/mainUISwf/reward_gift.p  the tutorial reward: a wrapped box on a
//                                  round brass badge (60 x 60)
//   skins/mainUISwf/move_arrow.p   the walk arrow: two green chevrons
//                                  pointing down onto a ground ring, the
//                                  place the commander walks to (64 x 56)
#include <cairo.h>

#include <cmath>

#include "ArtDraw.h"
#include "HudDraw.h"
#include "Parts.h"

namespace artgen {

namespace {

constexpr uint32_t kFill = 0xfff2a0, kFillDark = 0xf0a020, kEdge = 0x5a3000;

// Fills the path with the arrows' gold from y0 down to y1 and outlines it.
void gold(cairo_t* cr, double y0, double y1, double edge) {
    hudart::linear(cr, y0, y1, kFill, kFillDark);
    cairo_fill_preserve(cr);
    set(cr, kEdge);
    cairo_set_line_width(cr, edge);
    cairo_stroke(cr);
}

void dragDown(cairo_t* cr) {
    // A shaft curving from the upper left down to a head at the bottom.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, 8, 6);
    cairo_curve_to(cr, 30, 6, 30, 24, 26, 42);
    set(cr, kEdge);
    cairo_set_line_width(cr, 12);
    cairo_stroke_preserve(cr);
    hudart::linear(cr, 6, 42, kFill, kFillDark);
    cairo_set_line_width(cr, 8);
    cairo_stroke(cr);
    cairo_move_to(cr, 10, 40);
    cairo_line_to(cr, 42, 40);
    cairo_line_to(cr, 26, 66);
    cairo_close_path(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    gold(cr, 40, 66, 2);
}

void dragLong(cairo_t* cr) {
    // Dashes along the way, then the head touching the right edge.
    for (int x = 4; x < 282; x += 26) {
        roundRect(cr, x, 15, 16, 10, 4);
        gold(cr, 15, 25, 1.5);
    }
    cairo_move_to(cr, 290, 2);
    cairo_line_to(cr, 328, 20);
    cairo_line_to(cr, 290, 38);
    cairo_line_to(cr, 298, 20);
    cairo_close_path(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    gold(cr, 2, 38, 2);
}

void hand(cairo_t* cr) {
    // A glove: the pointing finger up from the fist, the thumb to the left.
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    roundRect(cr, 9, 1, 11, 30, 5.5);
    fillOutlined(cr, 0xffffff, 0x2a2a2a, 2);
    roundRect(cr, 8, 22, 30, 30, 9);
    fillOutlined(cr, 0xffffff, 0x2a2a2a, 2);
    for (double x : {20.0, 28.0}) {
        roundRect(cr, x, 18, 9, 16, 4.5);
        fillOutlined(cr, 0xffffff, 0x2a2a2a, 2);
    }
    cairo_move_to(cr, 9, 34);
    cairo_curve_to(cr, 1, 30, 1, 40, 8, 46);
    fillOutlined(cr, 0xffffff, 0x2a2a2a, 2);
    set(cr, 0xd0d0d0);
    cairo_rectangle(cr, 12, 48, 22, 4);
    cairo_fill(cr);
}

void rewardGift(cairo_t* cr) {
    hudart::badgeBack(cr, 0x8a2a2a);
    // The box, its lid and the ribbon.
    roundRect(cr, 16, 28, 28, 20, 2);
    fillOutlined(cr, 0xd04040, 0x4a1010, 1.5);
    roundRect(cr, 13, 21, 34, 9, 2);
    fillOutlined(cr, 0xe85050, 0x4a1010, 1.5);
    set(cr, 0xffd860);
    cairo_rectangle(cr, 27, 21, 6, 27);
    cairo_fill(cr);
    cairo_move_to(cr, 30, 21);
    cairo_curve_to(cr, 20, 10, 14, 18, 30, 21);
    cairo_move_to(cr, 30, 21);
    cairo_curve_to(cr, 40, 10, 46, 18, 30, 21);
    fillOutlined(cr, 0xffd860, 0x6a4c18, 1.2);
    hudart::shine(cr, 30, 30, 24);
}

void moveArrow(cairo_t* cr) {
    // The ring on the ground, flattened, then two chevrons above it.
    cairo_save(cr);
    cairo_translate(cr, 32, 47);
    cairo_scale(cr, 1, 0.35);
    cairo_arc(cr, 0, 0, 24, 0, 2 * M_PI);
    cairo_restore(cr);
    set(cr, 0x2a6a10);
    cairo_set_line_width(cr, 5);
    cairo_stroke_preserve(cr);
    set(cr, 0x9ef060);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    for (double y : {2.0, 18.0}) {
        cairo_move_to(cr, 12, y);
        cairo_line_to(cr, 32, y + 14);
        cairo_line_to(cr, 52, y);
        cairo_line_to(cr, 52, y + 8);
        cairo_line_to(cr, 32, y + 22);
        cairo_line_to(cr, 12, y + 8);
        cairo_close_path(cr);
        hudart::linear(cr, y, y + 22, 0xc8ff80, 0x4ab020);
        cairo_fill_preserve(cr);
        set(cr, 0x1e4a08);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
}

}  // namespace

void guideArt(const fs::path& res) {
    const fs::path dir = res / "skins/mainUISwf";
    picture(dir / "drag_down.p", 48, 70, dragDown);
    picture(dir / "drag_long.p", 330, 40, dragLong);
    picture(dir / "hand.p", 44, 56, hand);
    picture(dir / "reward_gift.p", 60, 60, rewardGift);
    picture(dir / "move_arrow.p", 64, 56, moveArrow);
}

}  // namespace artgen
