// The general boards' art of the art generator:
//   assets/swf/k_<skin>.p         the standing model of a general on the
//                                 detail board, by skin id (centre-bottom
//                                 on its anchor)
//   assets/image/icon/talent*.j   the talents' icons
#include <cairo.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "ArtDraw.h"
#include "Parts.h"
#include "figures.h"

namespace artgen {

namespace {

using figures::Kind;
using figures::Look;

constexpr double kModelScale = 1.5;

// The figure standing, half again the scene's size, on a transparent picture
// whose bottom centre is the figure's feet.
void model(const fs::path& res, int skin, const Look& look) {
    figures::Frame frame = figures::renderFrame(look, figures::Pose{}, 0);
    const int w = int(figures::kFrameW * kModelScale), h = int(figures::kFrameH * kModelScale);
    picture(res / ("assets/swf/k_" + std::to_string(skin) + ".p"), w, h, [&](cairo_t* cr) {
        // The feet go to the bottom centre.
        cairo_translate(cr, w / 2.0 - figures::kFootX * kModelScale, h - figures::kFootY * kModelScale - 4);
        cairo_scale(cr, kModelScale, kModelScale);
        cairo_set_source_surface(cr, frame.surface, 0, 0);
        cairo_paint(cr);
    });
    cairo_surface_destroy(frame.surface);
}

// A talent icon: a round badge of the class colour with its sign.
void talentIcon(const fs::path& res, int id, uint32_t colour, int sign) {
    picture(
        res / ("assets/image/icon/talent" + std::to_string(id) + ".j"), 58, 58,
        [&](cairo_t* cr) {
            set(cr, 0x1a1c14), cairo_paint(cr);
            cairo_arc(cr, 29, 29, 25, 0, 2 * kPi);
            fillOutlined(cr, colour, 0xe8d8a0, 3);
            set(cr, 0xfff4d8);
            cairo_set_line_width(cr, 5);
            switch (sign) {
            case 0:  // toughness: a cross of health
                cairo_rectangle(cr, 25, 14, 8, 30), cairo_rectangle(cr, 14, 25, 30, 8), cairo_fill(cr);
                break;
            case 1:  // mastery: an arrow up
                cairo_move_to(cr, 29, 12), cairo_line_to(cr, 43, 30), cairo_line_to(cr, 15, 30), cairo_close_path(cr);
                cairo_fill(cr);
                cairo_rectangle(cr, 24, 30, 10, 16), cairo_fill(cr);
                break;
            default:  // focus: a target
                cairo_arc(cr, 29, 29, 12, 0, 2 * kPi), cairo_stroke(cr);
                cairo_arc(cr, 29, 29, 4, 0, 2 * kPi), cairo_fill(cr);
                break;
            }
        },
        true);
}

// The other commanders (armour in black, the women in a lighter cloth) and
// generals 20003 to 20006, in the looks of their portraits.
void otherModels(const fs::path& res) {
    model(res, 201, {Kind::Officer, 0x2e3034, 0x26282c, 0x1a1a1c});
    model(res, 202, {Kind::Officer, 0x40444a, 0x30343a, 0x26282c, 0xf0c8a0});
    model(res, 302, {Kind::Rifleman, 0x8a7a5a, 0x5a4c34, 0x7a6a4a, 0xf0c8a0});
    model(res, 402, {Kind::Officer, 0x6a7888, 0x3a4450, 0x54606c, 0xf0c8a0});
    model(res, 502, {Kind::Medic, 0xd8d0b0, 0x8a7a50, 0xf0f0f0, 0xf0c8a0});
    model(res, 20003, {Kind::Rifleman, 0x7a6a4a, 0x5a4c34, 0x6a5a3a});
    model(res, 20004, {Kind::Officer, 0x8a7a58, 0x5a5040, 0x6a6048});
    model(res, 20005, {Kind::Medic, 0xf0f0ea, 0x505058, 0xa8a8a8, 0xecc0a0});
    model(res, 20006, {Kind::Rifleman, 0x6e7470, 0x555a58, 0x4a504e});
}

}  // namespace

void generalsArt(const fs::path& res) {
    // The commanders by skin id, as in the city, and the sample generals.
    model(res, 101, {Kind::Rifleman, 0x5b6b34, 0x4a5228, 0x4f5a2a});
    model(res, 102, {Kind::Rifleman, 0x6a7a44, 0x505a30, 0x5a6434, 0xf0c8a0});
    model(res, 301, {Kind::Rifleman, 0x7a6a4a, 0x5a4c34, 0x6a5a3a});
    model(res, 401, {Kind::Officer, 0x5a6878, 0x3a4450, 0x44505c});
    model(res, 501, {Kind::Medic, 0xb8a878, 0x8a7a50, 0xd8d8d0});
    model(res, 20001, {Kind::Officer, 0x7a7450, 0x4e4a34, 0x6a6442});
    model(res, 20002, {Kind::Officer, 0x7a5a3a, 0x4a3a28, 0x5a4a30});
    otherModels(res);
    // Infantry talents in olive, sniper talents in brown.
    talentIcon(res, 5001, 0x4a6a2a, 0);
    talentIcon(res, 5002, 0x4a6a2a, 1);
    talentIcon(res, 5003, 0x4a6a2a, 2);
    talentIcon(res, 5007, 0x7a5a30, 0);
    talentIcon(res, 5008, 0x7a5a30, 1);
    // The talent board's other talents: armour in steel, artillery in red,
    // medics in teal; the fourth and fifth of each class after them.
    talentIcon(res, 5004, 0x4a5a6a, 0);
    talentIcon(res, 5005, 0x4a5a6a, 1);
    talentIcon(res, 5006, 0x4a5a6a, 2);
    talentIcon(res, 5009, 0x7a5a30, 2);
    talentIcon(res, 5010, 0x7a3a2a, 0);
    talentIcon(res, 5011, 0x7a3a2a, 1);
    talentIcon(res, 5012, 0x7a3a2a, 2);
    talentIcon(res, 5013, 0x2a6a6a, 0);
    talentIcon(res, 5014, 0x2a6a6a, 1);
    talentIcon(res, 5015, 0x2a6a6a, 2);
    const uint32_t classColours[] = {0x4a6a2a, 0x4a5a6a, 0x7a5a30, 0x7a3a2a, 0x2a6a6a};
    for (int k = 0; k < 10; ++k) talentIcon(res, 5016 + k, classColours[k / 2], 1 + k % 2);
}

}  // namespace artgen
