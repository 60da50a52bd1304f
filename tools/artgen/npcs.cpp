// The scene figures of the art generator: the sample NPCs, the city looks
// of the players and the followers' field looks, drawn as standing soldiers
// and civilians in uniform (cairo) and packed into role sprite sheets.
//
//   assets/swf/npc/npc_<skin>.p/.css   the sample NPCs (stand, speak): a
//                                      quartermaster, a smith, an intelligence
//                                      officer, a messenger, a commander and a
//                                      captured scientist
#include "npcs.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "ArtDraw.h"

namespace figures {

using artgen::fillOutlined;
using artgen::kPi;
using artgen::limb;
using artgen::roundRect;
using artgen::set;
using artgen::writePng;
namespace fs = std::filesystem;

namespace {

// Poses are filled in by position, as in {bob, leg, arm, flash, recoil}, so reordering the fields
// would silently change the figures. Lengths are in pixels.
struct Pose {
    double bob = 0;      // body lift
    double leg = 0;      // stride angle, radians
    double arm = 0;      // front arm raise, radians
    // For a medic this draws a thrown bandage roll instead of a flash.
    bool flash = false;  // muzzle flash
    double recoil = 0;   // weapon pulled back
};

constexpr int kFrameW = 124, kFrameH = 104;
// The point on the ground between the feet. The figures are built from it and it becomes the
// registration point of the sheet. It lies left of the frame's centre because the figures face
// right and need room for weapons and flashes.
constexpr double kFootX = 46, kFootY = 98;

// What the scene figures wear over the body: an apron, a satchel, a coat's
// buttons and collar.
void bodyExtras(cairo_t* cr, const Look& look, double hipX, double hipY) {
    // Offsets are taken from the hip, and the body's top edge is at hipY - 30. The medic's cross
    // and the officer's collar are drawn by drawSoldier() itself.
    switch (look.kind) {
    case Kind::Smith:
        // The apron ends 12 below the hip and is painted after the belt, so it hides the belt's
        // middle.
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
        // The satchel is painted after the strap and covers its lower end.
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
            // The buttons are at 13 and 5 above the hip and 3 below it. The lowest one needs the
            // long coat, which reaches 16 below the hip.
            cairo_arc(cr, hipX + 1, hipY - 13 + i * 8, 1.2, 0, 2 * kPi);
            cairo_fill(cr);
        }
        break;
    default: break;
    }
}

// What the scene figures hold in the front hand.
void handItem(cairo_t* cr, const Look& look, double handX, double handY) {
    // Called after the front arm is drawn, so that the item covers the hand. Riflemen, officers
    // and medics get nothing here; drawSoldier() adds what they carry.
    switch (look.kind) {
    case Kind::Quartermaster:
    case Kind::Scientist:  // a clipboard
        roundRect(cr, handX - 2, handY - 10, 12, 15, 1.5);
        fillOutlined(cr, 0x8a6a3a);
        set(cr, 0xf4f0e0);
        cairo_rectangle(cr, handX, handY - 7, 8, 10);
        cairo_fill(cr);
        set(cr, 0x606060);
        // The three rectangles are gathered into one path, and the single fill after the loop
        // paints them.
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

void drawSoldier(cairo_t* cr, const Look& look, const Pose& p) {
    // The painting order gives the depth: legs, back arm, body, head, and the front arm last. A
    // larger bob means a smaller y, so the body rises.
    const double hipY = kFootY - 34 - p.bob, hipX = kFootX;
    // Back leg, then front leg.
    for (int side : {1, -1}) {
        const double a = side * p.leg;
        const double kneeX = hipX + std::sin(a) * 17, kneeY = hipY + std::cos(a) * 17;
        // The lower limit on y keeps the feet on the ground while the body sways. Standing
        // upright, 64 + 17 + 17 gives 98 and is held at 96; with a bob of 1.2 the sum is 96.8 and
        // the foot stays where it was.
        const double footX = kneeX + std::sin(a * 0.6) * 17, footY = std::min(kFootY - 2, kneeY + 17);
        limb(cr, hipX, hipY, kneeX, kneeY, 7, look.trousers);
        limb(cr, kneeX, kneeY, footX, footY, 6, look.trousers);
        roundRect(cr, footX - 4, footY - 3, 11, 6, 2);
        fillOutlined(cr, 0x2b2015);
    }
    // Back arm.
    const double shoulderX = hipX + 2, shoulderY = hipY - 26;
    // The smith's arms are bare, so both take the skin colour.
    const uint32_t sleeve = look.kind == Kind::Smith ? look.skin : look.uniform;
    limb(cr, shoulderX, shoulderY, shoulderX - 8 - p.leg * 6, shoulderY + 20, 6, sleeve);
    // Body; coats reach below the hips.
    const bool coat = look.kind == Kind::Intel || look.kind == Kind::Scientist;
    // An ordinary tunic ends 3 below the hip, a coat 16 below it.
    roundRect(cr, hipX - 10, hipY - 30, 21, coat ? 46 : 33, 6);
    fillOutlined(cr, look.uniform);
    if (look.kind != Kind::Scientist) {
        set(cr, 0x3a2a18);
        cairo_rectangle(cr, hipX - 10, hipY - 4, 21, 4);  // belt
        cairo_fill(cr);
    }
    bodyExtras(cr, look, hipX, hipY);
    if (look.kind == Kind::Medic) {
        set(cr, 0xffffff);
        cairo_rectangle(cr, hipX - 7, hipY - 24, 14, 14);
        cairo_fill(cr);
        set(cr, 0xd01010);
        cairo_rectangle(cr, hipX - 2, hipY - 22, 4, 10);
        cairo_rectangle(cr, hipX - 5, hipY - 19, 10, 4);
        cairo_fill(cr);
    }
    if (look.kind == Kind::Officer) {
        set(cr, 0xc02020);
        cairo_rectangle(cr, hipX - 6, hipY - 30, 12, 4);  // collar
        cairo_fill(cr);
        set(cr, 0xf0d040);
        for (int i = 0; i < 3; ++i) {
            cairo_arc(cr, hipX + 1, hipY - 21 + i * 7, 1.3, 0, 2 * kPi);
            cairo_fill(cr);
        }
    }
    // Head.
    const double headX = hipX + 2, headY = hipY - 39;
    cairo_arc(cr, headX, headY, 8, 0, 2 * kPi);
    fillOutlined(cr, look.skin);
    set(cr, 0x1a1a1a);
    // A single eye to the right of the middle: the figure is seen from the side, facing right.
    cairo_arc(cr, headX + 4, headY - 1, 1.2, 0, 2 * kPi);
    cairo_fill(cr);
    switch (look.kind) {
    case Kind::Rifleman:
    case Kind::Medic:
        if (look.enemy) {  // flared at the back and over the ears
            cairo_move_to(cr, headX - 13, headY + 2);
            cairo_line_to(cr, headX - 9, headY - 4);
            // cairo_arc joins its start to the current point with a line, so the rear flare and
            // the dome make one closed outline.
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
        // The visor follows either crown and reaches further to the right, the side the figure
        // faces.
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
        // The arc starts a little below its centre at the back and ends above it at the front, so
        // closing it gives a slanting hairline. The headgear colour serves as the hair colour.
        cairo_arc(cr, headX - 1, headY - 3, 8, kPi * 0.95, kPi * 1.9);  // hair
        cairo_close_path(cr);
        fillOutlined(cr, look.headgear);
        if (look.kind == Kind::Scientist) {  // round spectacles
            set(cr, 0x1a1a1a);
            cairo_set_line_width(cr, 1);
            // Same centre as the eye. The radius of 2.6 puts the lens's rear edge at headX + 1.4,
            // where the side piece starts.
            cairo_arc(cr, headX + 4, headY - 1, 2.6, 0, 2 * kPi);
            cairo_stroke(cr);
            cairo_move_to(cr, headX + 1.4, headY - 1);
            cairo_line_to(cr, headX - 4, headY - 2);
            cairo_stroke(cr);
        }
        break;
    default: break;
    }
    // Front arm with the weapon.
    const double handX = shoulderX + 14 * std::cos(-p.arm) - p.recoil, handY = shoulderY + 14 + 14 * std::sin(-p.arm);
    limb(cr, shoulderX, shoulderY, handX, handY, 6, sleeve);
    handItem(cr, look, handX, handY);
    if (look.kind == Kind::Rifleman) {
        cairo_save(cr);
        cairo_translate(cr, handX, handY);
        // The weapon turns with the arm, and the minus sign lifts the muzzle because y points
        // down. The save and restore around it keep the turn out of later drawing.
        cairo_rotate(cr, -p.arm);
        roundRect(cr, -14, -3, 40, 5, 2);
        fillOutlined(cr, 0x5a3a1c);
        cairo_rectangle(cr, 10, -4, 18, 3);
        fillOutlined(cr, 0x404040, 0x101010, 1);
        if (p.flash) {
            set(cr, 0xffe040);
            cairo_move_to(cr, 28, -3);
            cairo_line_to(cr, 40, -9);
            cairo_line_to(cr, 36, -2);
            cairo_line_to(cr, 42, 3);
            cairo_line_to(cr, 28, 0);
            cairo_close_path(cr);
            cairo_fill(cr);
        }
        cairo_restore(cr);
    } else if (look.kind == Kind::Officer) {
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
    } else if (look.kind == Kind::Medic) {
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
    }
}

// The look isn't passed in, so tanks have fixed colours, and the pose's leg and arm are ignored.
void drawTank(cairo_t* cr, const Pose& p, int frame) {
    const double base = kFootY - p.bob;
    // Tracks.
    roundRect(cr, kFootX - 34, base - 14, 66, 14, 7);
    fillOutlined(cr, 0x3a3a32);
    for (int i = 0; i < 6; ++i) {
        cairo_arc(cr, kFootX - 26 + i * 10.4, base - 7, 4, 0, 2 * kPi);
        fillOutlined(cr, 0x6a6a5a, 0x1a1a1a, 1);
    }
    set(cr, 0x1a1a1a);
    for (int i = 0; i < 8; ++i) {  // tread marks move with the frame
        // The marks are 8 apart, move 3 per frame and wrap at 62: mark 7 in frame 2 gives 56 + 6 =
        // 62, which wraps to 0 and puts it at x 14, back at the left end.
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
    fillOutlined(cr, 0x6b7a3a);
    roundRect(cr, kFootX - 16, base - 42, 30, 15, 5);
    fillOutlined(cr, 0x5d6b32);
    // The barrel starts inside the turret's outline, so it still meets the turret when recoil
    // pulls it back by 4.
    cairo_rectangle(cr, kFootX + 12 - p.recoil, base - 38, 26, 5);
    fillOutlined(cr, 0x4a5428);
    set(cr, 0xffffff);
    cairo_arc(cr, kFootX - 4, base - 35, 3.5, 0, 2 * kPi);  // white star
    cairo_fill(cr);
    if (p.flash) {
        set(cr, 0xffd040);
        cairo_arc(cr, kFootX + 42 - p.recoil, base - 36, 6, 0, 2 * kPi);
        cairo_fill(cr);
        set(cr, 0xff8020);
        cairo_arc(cr, kFootX + 47 - p.recoil, base - 36, 3, 0, 2 * kPi);
        cairo_fill(cr);
    }
}

Frame renderFrame(const Look& look, const Pose& p, int index) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kFrameW, kFrameH);
    cairo_t* cr = cairo_create(s);
    // A soft shadow under the feet.
    cairo_save(cr);
    // The unit circle becomes a flat ellipse because its points are transformed as they are added.
    // cairo_restore undoes the scale but keeps the path, so the fill further down still finds it.
    cairo_translate(cr, kFootX, kFootY);
    cairo_scale(cr, look.kind == Kind::Tank ? 38 : 18, 4);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
    set(cr, 0x000000, 0.3);
    cairo_fill(cr);
    if (look.kind == Kind::Tank) drawTank(cr, p, index);
    else drawSoldier(cr, look, p);
    cairo_destroy(cr);
    // Needed before the pixels are read directly. In ARGB32 each pixel is a 32 bit word with alpha
    // in the top byte, hence the stride divided by 4 and the shift by 24 below.
    cairo_surface_flush(s);
    const auto* px = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(s));
    const int stride = cairo_image_surface_get_stride(s) / 4;
    // The bounds start inside out, so the first visible pixel sets all four. The shadow guarantees
    // that there is one.
    int minX = kFrameW, minY = kFrameH, maxX = -1, maxY = -1;
    for (int y = 0; y < kFrameH; ++y)
        for (int x = 0; x < kFrameW; ++x)
            if (px[y * stride + x] >> 24) {
                minX = std::min(minX, x), maxX = std::max(maxX, x);
                minY = std::min(minY, y), maxY = std::max(maxY, y);
            }
    // The surface goes out with the frame, whole and uncropped; packSheet() destroys it.
    return {s, minX, minY, maxX - minX + 1, maxY - minY + 1};
}

// The order and counts here, stand, run, attack, must agree with the labels in roleSheet(): 2 + 4
// + 4 frames for a tank and 4 + 6 + 4 for the others.
std::vector<Pose> poses(Kind kind) {
    std::vector<Pose> out;
    const bool tank = kind == Kind::Tank;
    for (int i = 0; i < (tank ? 2 : 4); ++i) out.push_back({std::sin(i * kPi / 2) * 1.2, 0, 0.1, false, 0});
    for (int i = 0; i < (tank ? 4 : 6); ++i) {
        const double ph = i * 2 * kPi / (tank ? 4 : 6);
        // One full turn of the phase is one stride. The absolute value lifts the body twice in it,
        // once for each leg; pose 1 of 6 has a bob of about 2.2 and a leg angle of about 0.48.
        out.push_back({std::abs(std::sin(ph)) * 2.5, std::sin(ph) * 0.55, 0.25, false, 0});
    }
    // The shot falls on the second frame, with a recoil of 4 that eases to 2 and then 0.
    for (int i = 0; i < 4; ++i) out.push_back({0, 0.15, 0.05, i == 1, i == 1 ? 4.0 : i == 2 ? 2.0 : 0.0});
    return out;
}

// The sheet of the poses under assets/swf/name, labelled in order.
void writeSheet(const fs::path& res, const std::string& name, const Look& look, const std::vector<Pose>& ps,
                const std::vector<Labelled>& labels) {
    std::vector<Frame> frames;
    // The index counts through the whole sheet and moves the tank's tread marks, so they move in
    // the standing frames too.
    for (size_t i = 0; i < ps.size(); ++i) frames.push_back(renderFrame(look, ps[i], int(i)));
    packSheet(res / "assets/swf" / name, labels, frames, int(kFootX), int(kFootY));
}

}  // namespace

void packSheet(const fs::path& base, const std::vector<Labelled>& labels, std::vector<Frame>& frames, int regX,
               int regY) {
    // Shelf packing, 2 pixels apart, 256 pixels wide.
    const int sheetW = 256;
    std::vector<std::pair<int, int>> at;
    int x = 0, y = 0, shelf = 0;
    for (auto& f : frames) {
        // The gap isn't counted in this test, so a frame may end exactly at 256. With frames 60
        // wide, four fit, at x 0, 62, 124 and 186, and the fifth opens a new shelf. A frame wider
        // than 256 would be cut off.
        if (x + f.w > sheetW) {
            x = 0;
            y += shelf + 2;
            shelf = 0;
        }
        at.push_back({x, y});
        x += f.w + 2;
        shelf = std::max(shelf, f.h);
    }
    const int sheetH = y + shelf;
    cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, sheetW, sheetH);
    cairo_t* cr = cairo_create(sheet);
    std::string table;
    int first = 1;
    for (const Labelled& l : labels) {
        // Each label is written with its first frame, counted from 1: 4, 6 and 4 frames give
        // "stand,1|run,5|attack,11". The counts aren't compared with the number of frames, so the
        // caller must keep them equal.
        table += (first > 1 ? "|" : "") + l.label + "," + std::to_string(first);
        first += l.frames;
    }
    table += "@";
    for (size_t i = 0; i < frames.size(); ++i) {
        const Frame& f = frames[i];
        // Shifting the source by the crop's origin puts the crop's corner on its cell, and the
        // rectangle keeps the rest of the frame out.
        cairo_set_source_surface(cr, f.surface, at[i].first - f.x0, at[i].second - f.y0);
        cairo_rectangle(cr, at[i].first, at[i].second, f.w, f.h);
        cairo_fill(cr);
        if (i) table += "|";
        // The last two numbers are the registration point measured from the crop's corner, so
        // differently cropped frames still line up: with regX 46, a crop that starts at x 28 gives
        // 18.
        table += std::to_string(at[i].first) + "," + std::to_string(at[i].second) + "," + std::to_string(f.w) + "," +
                 std::to_string(f.h) + "," + std::to_string(regX - f.x0) + "," + std::to_string(regY - f.y0);
        cairo_surface_destroy(f.surface);
    }
    cairo_destroy(cr);
    const bool ok = writePng(sheet, base.string() + ".p");
    cairo_surface_destroy(sheet);
    std::ofstream(base.string() + ".css", std::ios::binary) << table;
    std::printf("%s %s.p/.css (%zu frames)\n", ok ? "wrote" : "FAILED", base.c_str(), frames.size());
    // The surfaces are already destroyed, so the list is emptied to leave the caller no dead
    // handles.
    frames.clear();
}

// Finds the crop as renderFrame() does, but for a surface of any size drawn elsewhere. It has to
// be ARGB32, and it stays alive inside the returned frame.
Frame opaqueFrame(cairo_surface_t* s) {
    cairo_surface_flush(s);
    const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    const auto* px = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(s));
    const int stride = cairo_image_surface_get_stride(s) / 4;
    int minX = w, minY = h, maxX = -1, maxY = -1;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (px[y * stride + x] >> 24) {
                minX = std::min(minX, x), maxX = std::max(maxX, x);
                minY = std::min(minY, y), maxY = std::max(maxY, y);
            }
    // Without a visible pixel the bounds stay inside out and the width would be negative, -124 for
    // a surface 124 wide. A blank frame gets a 1 x 1 crop instead.
    if (maxX < 0) return {s, 0, 0, 1, 1};
    return {s, minX, minY, maxX - minX + 1, maxY - minY + 1};
}

void roleSheet(const fs::path& res, const std::string& name, const Look& look) {
    // These counts repeat the ones in poses() and have to change with them, or the labels would
    // point at the wrong frames.
    const int standN = look.kind == Kind::Tank ? 2 : 4, runN = look.kind == Kind::Tank ? 4 : 6;
    writeSheet(res, name, look, poses(look.kind), {{"stand", standN}, {"run", runN}, {"attack", 4}});
}

// An NPC: standing with a slight sway, and speaking with a raised hand.
void npcSheet(const fs::path& res, int skin, const Look& look) {
    std::vector<Pose> ps;
    for (int i = 0; i < 4; ++i) ps.push_back({std::sin(i * kPi / 2) * 1.2, 0, 0.1, false, 0});
    // The arm swings about 0.5, through 0.5, 0.85, 0.5 and 0.15, while the body lifts by 1.5 on
    // the second and fourth frames.
    for (int i = 0; i < 4; ++i)
        ps.push_back({std::abs(std::sin(i * kPi / 2)) * 1.5, 0, 0.5 + 0.35 * std::sin(i * kPi / 2), false, 0});
    writeSheet(res, "npc/npc_" + std::to_string(skin), look, ps, {{"stand", 4}, {"speak", 4}});
}

void drawSeated(cairo_t* cr, const Look& look, double bob) {
    const double hipY = kFootY - 34;
    cairo_save(cr);
    // Puts the hip at the caller's origin. The clip then cuts the figure off 2 below the hip,
    // which removes the legs. The bob isn't part of this hip height, so the cut stays still while
    // the body moves.
    cairo_translate(cr, -kFootX, -hipY);
    cairo_rectangle(cr, 0, 0, kFrameW, hipY + 2);
    cairo_clip(cr);
    drawSoldier(cr, look, Pose{bob, 0, 0.35, false, 0});
    cairo_restore(cr);
}

void npcSheets(const fs::path& res) {
    // The number becomes the file name, here npc/npc_30001.p and .css.
    npcSheet(res, 30001, {Kind::Quartermaster, 0x6b7a3a, 0x4a5228, 0x5a6a30});
    npcSheet(res, 30002, {Kind::Smith, 0x8a8a80, 0x4a4438, 0x3a2a1a, 0xe0a878});
    npcSheet(res, 30003, {Kind::Intel, 0xb09a6a, 0x5a5040, 0x6a5a3a});
    npcSheet(res, 20006, {Kind::Messenger, 0x5b6b34, 0x4a5228, 0x4f5a2a});
    npcSheet(res, 20001, {Kind::Officer, 0x7a7450, 0x4e4a34, 0x6a6442});
    npcSheet(res, 20005, {Kind::Scientist, 0xf0f0ea, 0x505058, 0xa8a8a8, 0xecc0a0});
}

}  // namespace figures
