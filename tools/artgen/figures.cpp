// The figures of the art generator, drawn with cairo in the frame canvas:
// soldiers of the roles and the fights (rifleman, officer, medic), the
// sample NPCs in uniform or work clothes (quartermaster, smith,
// intelligence officer, messenger, scientist) and a light tank. One drawer
// serves every sheet: the look picks the clothes, headgear and what the
// hands hold, the pose the stride, the aim, the throw, the lean and the
// red flash of a hit.
#include <algorithm>
#include <cmath>

#include "ArtDraw.h"
#include "figures.h"

namespace figures {

using artgen::fillOutlined;
using artgen::kPi;
using artgen::limb;
using artgen::roundRect;
using artgen::set;

namespace {

// The legs, back one first, in the stride of the pose.
void legs(cairo_t* cr, const Look& look, const Pose& p, double hipX, double hipY) {
    for (int side : {1, -1}) {
        const double a = side * p.leg;
        const double kneeX = hipX + std::sin(a) * 17, kneeY = hipY + std::cos(a) * 17;
        const double footX = kneeX + std::sin(a * 0.6) * 17, footY = std::min(kFootY - 2, kneeY + 17);
        limb(cr, hipX, hipY, kneeX, kneeY, 7, look.trousers);
        limb(cr, kneeX, kneeY, footX, footY, 6, look.trousers);
        roundRect(cr, footX - 4, footY - 3, 11, 6, 2);
        fillOutlined(cr, 0x2b2015);
    }
}

// The back arm: swinging with the stride, or raised with a grenade while
// winding up (1) and letting go (2).
void backArm(cairo_t* cr, const Pose& p, double shoulderX, double shoulderY, uint32_t sleeve) {
    if (p.grenade == 0) {
        limb(cr, shoulderX, shoulderY, shoulderX - 8 - p.leg * 6, shoulderY + 20, 6, sleeve);
        return;
    }
    const bool windUp = p.grenade == 1;
    const double hx = windUp ? shoulderX - 12 : shoulderX + 12, hy = windUp ? shoulderY - 14 : shoulderY - 16;
    limb(cr, shoulderX, shoulderY, hx, hy, 6, sleeve);
    const double gx = windUp ? hx - 2 : hx + 12, gy = windUp ? hy - 6 : hy - 10;
    cairo_arc(cr, gx, gy, 4.5, 0, 2 * kPi);  // the grenade
    fillOutlined(cr, 0x3a4a2a, 0x101010, 1.2);
    cairo_rectangle(cr, gx - 1.5, gy - 7, 3, 3);
    fillOutlined(cr, 0x808080, 0x101010, 0.8);
}

// The body with its belt (coats reach below the hips, the scientist's
// has none) and what each kind wears over it.
void body(cairo_t* cr, const Look& look, double hipX, double hipY) {
    const bool coat = look.kind == Kind::Intel || look.kind == Kind::Scientist;
    roundRect(cr, hipX - 10, hipY - 30, 21, coat ? 46 : 33, 6);
    fillOutlined(cr, look.uniform);
    if (look.kind != Kind::Scientist) {
        set(cr, 0x3a2a18);
        cairo_rectangle(cr, hipX - 10, hipY - 4, 21, 4);  // belt
        cairo_fill(cr);
    }
    switch (look.kind) {
    case Kind::Medic:  // a red cross on white
        set(cr, 0xffffff);
        cairo_rectangle(cr, hipX - 7, hipY - 24, 14, 14);
        cairo_fill(cr);
        set(cr, 0xd01010);
        cairo_rectangle(cr, hipX - 2, hipY - 22, 4, 10);
        cairo_rectangle(cr, hipX - 5, hipY - 19, 10, 4);
        cairo_fill(cr);
        break;
    case Kind::Officer:
        set(cr, 0xc02020);
        cairo_rectangle(cr, hipX - 6, hipY - 30, 12, 4);  // collar
        cairo_fill(cr);
        set(cr, 0xf0d040);
        for (int i = 0; i < 3; ++i) {
            cairo_arc(cr, hipX + 1, hipY - 21 + i * 7, 1.3, 0, 2 * kPi);
            cairo_fill(cr);
        }
        break;
    case Kind::Smith:
        roundRect(cr, hipX - 8, hipY - 22, 17, 34, 3);  // leather apron
        fillOutlined(cr, 0x6a4424);
        set(cr, 0x3a2410);
        cairo_rectangle(cr, hipX - 3, hipY - 30, 2, 8);
        cairo_fill(cr);
        break;
    case Kind::Messenger:
        set(cr, 0x4a3418);  // strap across the chest, satchel on the hip
        cairo_set_line_width(cr, 2.5);
        cairo_move_to(cr, hipX + 8, hipY - 29);
        cairo_line_to(cr, hipX - 9, hipY - 2);
        cairo_stroke(cr);
        roundRect(cr, hipX - 14, hipY - 6, 12, 10, 2);
        fillOutlined(cr, 0x7a5a30);
        break;
    case Kind::Quartermaster:
        set(cr, 0x000000, 0.2);  // breast pockets
        cairo_rectangle(cr, hipX - 7, hipY - 24, 6, 6);
        cairo_rectangle(cr, hipX + 2, hipY - 24, 6, 6);
        cairo_fill(cr);
        break;
    case Kind::Intel:
    case Kind::Scientist:
        set(cr, look.kind == Kind::Intel ? 0x6a5434 : 0xb8b8b8);  // lapels and buttons
        cairo_move_to(cr, hipX - 5, hipY - 30);
        cairo_line_to(cr, hipX + 1, hipY - 18);
        cairo_line_to(cr, hipX + 7, hipY - 30);
        cairo_close_path(cr);
        cairo_fill(cr);
        for (int i = 0; i < 3; ++i) {
            cairo_arc(cr, hipX + 1, hipY - 13 + i * 8, 1.2, 0, 2 * kPi);
            cairo_fill(cr);
        }
        break;
    default: break;
    }
}

// The head and what is on it: a helmet, a peaked cap (the other side's:
// a flared helmet, a high crown), a side cap, or bare hair.
void head(cairo_t* cr, const Look& look, double headX, double headY) {
    cairo_arc(cr, headX, headY, 8, 0, 2 * kPi);
    fillOutlined(cr, look.skin);
    set(cr, 0x1a1a1a);
    cairo_arc(cr, headX + 4, headY - 1, 1.2, 0, 2 * kPi);
    cairo_fill(cr);
    switch (look.kind) {
    case Kind::Rifleman:
    case Kind::Medic:
        if (look.enemy) {  // flared at the back and over the ears
            cairo_move_to(cr, headX - 13, headY + 2);
            cairo_line_to(cr, headX - 9, headY - 4);
            cairo_arc(cr, headX, headY - 3, 9.5, kPi, 2 * kPi);
            cairo_line_to(cr, headX + 11, headY - 1);
            cairo_line_to(cr, headX - 6, headY - 1);
            cairo_line_to(cr, headX - 8, headY + 3);
            cairo_close_path(cr);
            fillOutlined(cr, look.headgear);
            break;
        }
        cairo_arc(cr, headX, headY - 2, 10, kPi, 2 * kPi);  // helmet
        cairo_close_path(cr);
        fillOutlined(cr, look.headgear);
        cairo_rectangle(cr, headX - 12, headY - 3, 24, 3);
        fillOutlined(cr, look.headgear, 0x1a1a1a, 1);
        break;
    case Kind::Officer:
    case Kind::Intel:
        if (look.enemy) {  // a crown that rises to the front
            cairo_move_to(cr, headX - 8, headY - 7);
            cairo_line_to(cr, headX - 7, headY - 13);
            cairo_line_to(cr, headX + 10, headY - 18);
            cairo_line_to(cr, headX + 9, headY - 7);
            cairo_close_path(cr);
            fillOutlined(cr, look.headgear);
        } else {
            roundRect(cr, headX - 9, headY - 14, 18, 7, 3);  // peaked cap
            fillOutlined(cr, look.headgear);
        }
        cairo_rectangle(cr, headX - 2, headY - 8, 14, 3);
        fillOutlined(cr, 0x202020, 0x101010, 1);
        set(cr, look.enemy ? 0xd0d0d0 : 0xf0d040);
        cairo_arc(cr, headX, headY - 11, 1.8, 0, 2 * kPi);
        cairo_fill(cr);
        break;
    case Kind::Quartermaster:
    case Kind::Messenger:
        cairo_move_to(cr, headX - 9, headY - 6);  // side cap
        cairo_line_to(cr, headX - 7, headY - 12);
        cairo_line_to(cr, headX + 8, headY - 10);
        cairo_line_to(cr, headX + 9, headY - 6);
        cairo_close_path(cr);
        fillOutlined(cr, look.headgear);
        break;
    case Kind::Smith:
    case Kind::Scientist:
        cairo_arc(cr, headX - 1, headY - 3, 8, kPi * 0.95, kPi * 1.9);  // hair
        cairo_close_path(cr);
        fillOutlined(cr, look.headgear);
        if (look.kind == Kind::Scientist) {  // round spectacles
            set(cr, 0x1a1a1a);
            cairo_set_line_width(cr, 1);
            cairo_arc(cr, headX + 4, headY - 1, 2.6, 0, 2 * kPi);
            cairo_stroke(cr);
            cairo_move_to(cr, headX + 1.4, headY - 1);
            cairo_line_to(cr, headX - 4, headY - 2);
            cairo_stroke(cr);
        }
        break;
    default: break;
    }
}

// What the front hand holds: the rifle, the pistol or the medical bag,
// each with its flash when the pose fires (a thrown bandage roll for the
// medic), or the NPC's clipboard, hammer, file or envelope.
void handItem(cairo_t* cr, const Look& look, const Pose& p, double handX, double handY) {
    switch (look.kind) {
    case Kind::Rifleman:
        cairo_save(cr);
        cairo_translate(cr, handX, handY);
        cairo_rotate(cr, -p.arm);
        roundRect(cr, -14, -3, 40, 5, 2);
        fillOutlined(cr, 0x5a3a1c);
        cairo_rectangle(cr, 10, -4, 18, 3);
        fillOutlined(cr, 0x404040, 0x101010, 1);
        if (p.flash) {  // scaled about the muzzle
            set(cr, 0xffe040);
            cairo_translate(cr, 28, -1);
            cairo_scale(cr, p.flashSize, p.flashSize);
            cairo_translate(cr, -28, 1);
            cairo_move_to(cr, 28, -3);
            cairo_line_to(cr, 40, -9);
            cairo_line_to(cr, 36, -2);
            cairo_line_to(cr, 42, 3);
            cairo_line_to(cr, 28, 0);
            cairo_close_path(cr);
            cairo_fill(cr);
        }
        cairo_restore(cr);
        break;
    case Kind::Officer:
        cairo_save(cr);
        cairo_translate(cr, handX, handY);
        cairo_rotate(cr, -p.arm);
        cairo_rectangle(cr, 0, -3, 12, 4);
        fillOutlined(cr, 0x303030, 0x101010, 1);
        if (p.flash) {
            set(cr, 0xffe040);
            cairo_arc(cr, 15, -1, 4, 0, 2 * kPi);
            cairo_fill(cr);
        }
        cairo_restore(cr);
        break;
    case Kind::Medic:
        roundRect(cr, handX - 4, handY - 1, 13, 10, 2);  // the medical bag
        fillOutlined(cr, 0xf4f4f0);
        set(cr, 0xd01010);
        cairo_rectangle(cr, handX + 1, handY + 1, 3, 6);
        cairo_rectangle(cr, handX - 1, handY + 3, 7, 2);
        cairo_fill(cr);
        if (p.flash) {  // a thrown bandage roll
            cairo_arc(cr, handX + 16, handY - 6, 3, 0, 2 * kPi);
            fillOutlined(cr, 0xffffff, 0x808080, 1);
        }
        break;
    case Kind::Quartermaster:
    case Kind::Scientist:  // a clipboard
        roundRect(cr, handX - 2, handY - 10, 12, 15, 1.5);
        fillOutlined(cr, 0x8a6a3a);
        set(cr, 0xf4f0e0);
        cairo_rectangle(cr, handX, handY - 7, 8, 10);
        cairo_fill(cr);
        set(cr, 0x606060);
        for (int i = 0; i < 3; ++i) cairo_rectangle(cr, handX + 1, handY - 5 + i * 3, 6, 1);
        cairo_fill(cr);
        break;
    case Kind::Smith:  // a hammer
        limb(cr, handX, handY, handX + 4, handY - 16, 3, 0x8a5a2a);
        roundRect(cr, handX - 2, handY - 21, 13, 7, 1.5);
        fillOutlined(cr, 0x505860);
        break;
    case Kind::Intel:  // a file with a red stamp
        roundRect(cr, handX - 1, handY - 6, 14, 10, 1);
        fillOutlined(cr, 0xc8a860);
        set(cr, 0xc02020);
        cairo_arc(cr, handX + 8, handY - 1, 2.4, 0, 2 * kPi);
        cairo_fill(cr);
        break;
    case Kind::Messenger:  // an envelope
        cairo_rectangle(cr, handX - 1, handY - 5, 13, 8);
        fillOutlined(cr, 0xf0ead8);
        set(cr, 0x806040);
        cairo_set_line_width(cr, 1);
        cairo_move_to(cr, handX - 1, handY - 5);
        cairo_line_to(cr, handX + 5.5, handY);
        cairo_line_to(cr, handX + 12, handY - 5);
        cairo_stroke(cr);
        break;
    default: break;
    }
}

// Every figure on foot, feet at (kFootX, kFootY): the look picks the kind's
// clothes, headgear and hand item and the side's headgear, the pose the
// stride, the aim, the shot and the throw. The smith works in shirt
// sleeves.
void drawSoldier(cairo_t* cr, const Look& look, const Pose& p) {
    const double hipX = kFootX, hipY = kFootY - 34 - p.bob;
    const double shoulderX = hipX + 2, shoulderY = hipY - 26;
    const uint32_t sleeve = look.kind == Kind::Smith ? look.skin : look.uniform;
    legs(cr, look, p, hipX, hipY);
    backArm(cr, p, shoulderX, shoulderY, sleeve);
    body(cr, look, hipX, hipY);
    head(cr, look, hipX + 2, hipY - 39);
    const double handX = shoulderX + 14 * std::cos(-p.arm) - p.recoil, handY = shoulderY + 14 + 14 * std::sin(-p.arm);
    limb(cr, shoulderX, shoulderY, handX, handY, 6, sleeve);
    handItem(cr, look, p, handX, handY);
}

void drawTank(cairo_t* cr, const Look& look, const Pose& p, int frame) {
    const double base = kFootY - p.bob;
    const uint32_t hull = look.uniform ? look.uniform : 0x6b7a3a, turret = look.trousers ? look.trousers : 0x5d6b32;
    const uint32_t barrel = look.uniform ? 0x3e423e : 0x4a5428;
    // Tracks.
    roundRect(cr, kFootX - 34, base - 14, 66, 14, 7);
    fillOutlined(cr, 0x3a3a32);
    for (int i = 0; i < 6; ++i) {
        cairo_arc(cr, kFootX - 26 + i * 10.4, base - 7, 4, 0, 2 * kPi);
        fillOutlined(cr, 0x6a6a5a, 0x1a1a1a, 1);
    }
    set(cr, 0x1a1a1a);
    for (int i = 0; i < 8; ++i) {  // tread marks move with the frame
        const double x = kFootX - 32 + std::fmod(i * 8.0 + frame * 3.0, 62.0);
        cairo_rectangle(cr, x, base - 2, 2, 2);
    }
    cairo_fill(cr);
    // Hull and turret.
    cairo_move_to(cr, kFootX - 36, base - 14);
    cairo_line_to(cr, kFootX - 30, base - 28);
    cairo_line_to(cr, kFootX + 30, base - 28);
    cairo_line_to(cr, kFootX + 36, base - 14);
    cairo_close_path(cr);
    fillOutlined(cr, hull);
    roundRect(cr, kFootX - 16, base - 42, 30, 15, 5);
    fillOutlined(cr, turret);
    cairo_save(cr);  // the barrel turns about the turret front
    cairo_translate(cr, kFootX + 12, base - 35.5);
    cairo_rotate(cr, -p.elevate);
    cairo_translate(cr, -(kFootX + 12), -(base - 35.5));
    cairo_rectangle(cr, kFootX + 12 - p.recoil, base - 38, 26, 5);
    fillOutlined(cr, barrel);
    if (p.flash) {
        const double fx = kFootX + 42 - p.recoil, fy = base - 36;
        set(cr, 0xffd040);
        cairo_arc(cr, fx, fy, 6 * p.flashSize, 0, 2 * kPi);
        cairo_fill(cr);
        set(cr, 0xff8020);
        cairo_arc(cr, fx + 5 * p.flashSize, fy, 3 * p.flashSize, 0, 2 * kPi);
        cairo_fill(cr);
    }
    cairo_restore(cr);
    set(cr, look.headgear ? look.headgear : 0xffffff);
    if (look.headgear) cairo_rectangle(cr, kFootX - 9, base - 39, 4, 9);  // a painted band
    else cairo_arc(cr, kFootX - 4, base - 35, 3.5, 0, 2 * kPi);           // white star
    cairo_fill(cr);
}

}  // namespace

Frame renderFrame(const Look& look, const Pose& p, int index) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kFrameW, kFrameH);
    cairo_t* cr = cairo_create(s);
    // A soft shadow under the feet.
    cairo_save(cr);
    cairo_translate(cr, kFootX, kFootY);
    cairo_scale(cr, look.kind == Kind::Tank ? 38 : 18, 4);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
    set(cr, 0x000000, 0.3);
    cairo_fill(cr);
    if (p.hurt > 0) cairo_push_group(cr);  // the red flash covers the figure, not its shadow
    cairo_save(cr);
    cairo_translate(cr, kFootX + p.shake, kFootY);
    cairo_rotate(cr, p.lean);
    cairo_translate(cr, -kFootX, -kFootY);
    if (look.kind == Kind::Tank) drawTank(cr, look, p, index);
    else drawSoldier(cr, look, p);
    cairo_restore(cr);
    if (p.hurt > 0) {
        cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
        set(cr, 0xff2010, p.hurt);
        cairo_paint(cr);
        cairo_pop_group_to_source(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
        cairo_paint(cr);
    }
    cairo_destroy(cr);
    return opaqueFrame(s, int(kFootX), int(kFootY));
}

void drawSeated(cairo_t* cr, const Look& look, double bob) {
    const double hipY = kFootY - 34;
    cairo_save(cr);
    cairo_translate(cr, -kFootX, -hipY);
    cairo_rectangle(cr, 0, 0, kFrameW, hipY + 2);
    cairo_clip(cr);
    drawSoldier(cr, look, Pose{bob, 0, 0.35, false, 0});
    cairo_restore(cr);
}

}  // namespace figures
