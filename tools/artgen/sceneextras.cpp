// The scene extras of the art generator: what stands on and beside the
// figures of the scenes, and the mode result boards.
//   assets/swf/mount/2/ms_2, ms2_401 .p/.css   mount 2, a motorcycle with
//                                             sidecar, and an officer
//                                             riding it
//   assets/swf/mount/9/ms_9 .p/.css            mount 9, a walking war
//                                             machine with its take-off
//                                             ("readyrun": crouch and
//                                             steam, "readyrun1": the leap
//                                             on its jets); no rider
//   assets/swf/black/b_1, b_301 .p/.css        the soot-black figures of
//                                             the black state (skins below
//                                             300, and 300 to 599)
//   skins/mainUISwf/rest_plate.p               the resting counter's plate
//   skins/restEffect/zzz1..4.p                 the sleep bubbles over a
//                                             resting figure
//   skins/expEffect/levelup1..6.p              the level-up burst
//   skins/fight/hp/r0..9, g0..9, minus, plus   the HP numbers' digits (red
//                                             losses, green gains)
//   skins/modeResult/                          the mode result boards'
//                                             banners, titles and the
//                                             honour and corps-funds icons
//                                             (the award and experience
//                                             icons are the victory
//                                             board's)
#include <cairo.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "ArtDraw.h"
#include "Parts.h"
#include "figures.h"

namespace artgen {

namespace {

using figures::Kind;
using figures::Look;

// ------------------------------------------------------------------ mounts

// Mount 2: a motorcycle with sidecar (stand 2 frames, run 4), and the
// officer of skin 401 riding it, frame by frame alike; feet on the ground
// at (70, 96) of the canvas.
void motorcycle(const fs::path& res) {
    constexpr double X = 70, Y = 96;
    const Look officer{Kind::Officer, 0x5a6878, 0x3a4450, 0x44505c};
    figures::Vehicle v{150, 104, X, Y, 54, 4, 12, 1.5, 0.5, 8, officer, [](cairo_t* cr, double base, double spin) {
                           roundRect(cr, X - 52, base - 20, 34, 18, 8);  // the sidecar behind
                           fillOutlined(cr, 0x4f5a2a);
                           cairo_move_to(cr, X - 14, base - 6), cairo_line_to(cr, X + 30, base - 6);
                           cairo_line_to(cr, X + 36, base - 18), cairo_line_to(cr, X - 6, base - 22);
                           cairo_close_path(cr);
                           fillOutlined(cr, 0x3e4a22);                     // the frame and tank
                           cairo_rectangle(cr, X + 28, base - 34, 4, 16);  // the handlebar post
                           fillOutlined(cr, 0x2a2a26);
                           for (double wx : {X - 32.0, X - 2.0, X + 34.0})
                               figures::spokedWheel(cr, wx, Y - 10, 10, 4, spin);
                       }};
    figures::vehicleSheets(res / "assets/swf/mount/2/ms_2", res / "assets/swf/mount/2/ms2_401", v);
}

// One moment of the walker: legs apart by `stride` (radians), the hull
// lowered by `crouch` and lifted off the ground by `lift`, steam puffs and
// the jets' flames.
struct WalkerPose {
    double stride = 0, crouch = 0, lift = 0;
    double steam = 0;  // 0 to 1
    double jets = 0;   // 0 to 1
};

figures::Frame walkerFrame(const WalkerPose& p) {
    constexpr int W = 170, H = 190;
    constexpr double X = 80, Y = 180;
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, W, H);
    cairo_t* cr = cairo_create(s);
    cairo_save(cr);
    cairo_translate(cr, X, Y);
    cairo_scale(cr, 50 - p.lift * 0.4, 5);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
    set(cr, 0x000000, 0.3 - std::min(0.2, p.lift * 0.005));
    cairo_fill(cr);
    const double hip = Y - 70 + p.crouch - p.lift;
    for (int side = -1; side <= 1; side += 2) {  // two legs with knee and foot
        const double a = side * p.stride;
        const double kx = X + side * 14 + std::sin(a) * 30, ky = hip + 34 - p.crouch * 0.5;
        const double fx = kx - std::sin(a) * 6, fy = Y - 6 - p.lift;
        limb(cr, X + side * 10, hip, kx, ky, 12, side < 0 ? 0x4a5030 : 0x5d6b32);
        limb(cr, kx, ky, fx, fy, 10, side < 0 ? 0x4a5030 : 0x5d6b32);
        roundRect(cr, fx - 14, fy - 4, 28, 8, 3);
        fillOutlined(cr, 0x3a3e2a);
    }
    roundRect(cr, X - 44, hip - 58, 88, 58, 10);  // the hull
    fillOutlined(cr, 0x5d6b32);
    roundRect(cr, X - 10, hip - 52, 40, 16, 5);  // the cockpit glass
    set(cr, 0xc8dce8, 0.7);
    cairo_fill_preserve(cr);
    set(cr, 0x2a2a26);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    set(cr, 0xffffff);
    star(cr, X - 24, hip - 30, 9, 3.6);  // the white star
    cairo_fill(cr);
    cairo_rectangle(cr, X + 40, hip - 40, 34, 7);  // the gun
    fillOutlined(cr, 0x2a2e22);
    for (int k = 0; k < 2; ++k) {  // exhaust stacks
        cairo_rectangle(cr, X - 36 + k * 10, hip - 74, 7, 18);
        fillOutlined(cr, 0x3a3a32);
    }
    if (p.steam > 0)
        for (int k = 0; k < 3; ++k) {  // steam puffs rising from the stacks
            cairo_arc(cr, X - 32 + k * 6, hip - 82 - k * 10 * p.steam, 6 + 5 * p.steam, 0, 2 * kPi);
            set(cr, 0xe8e8e0, 0.75 - 0.2 * k);
            cairo_fill(cr);
        }
    if (p.jets > 0)
        for (int side = -1; side <= 1; side += 2) {  // flames under the feet
            const double fx = X + side * 16, fy = Y - p.lift;
            cairo_move_to(cr, fx - 8, fy), cairo_line_to(cr, fx + 8, fy);
            cairo_line_to(cr, fx, fy + 10 + 26 * p.jets);
            cairo_close_path(cr);
            set(cr, 0xffa020, 0.9);
            cairo_fill(cr);
            cairo_move_to(cr, fx - 4, fy), cairo_line_to(cr, fx + 4, fy);
            cairo_line_to(cr, fx, fy + 6 + 14 * p.jets);
            cairo_close_path(cr);
            set(cr, 0xfff0a0);
            cairo_fill(cr);
        }
    cairo_destroy(cr);
    return figures::opaqueFrame(s);
}

// Mount 9: the walker (stand 2, run 4, readyrun 4, readyrun1 3).
void walker(const fs::path& res) {
    std::vector<figures::Frame> frames;
    for (int i = 0; i < 2; ++i) frames.push_back(walkerFrame({0, i * 1.0, 0, 0, 0}));
    for (int i = 0; i < 4; ++i) frames.push_back(walkerFrame({std::sin(i * kPi / 2) * 0.45, 0, 0, 0, 0}));
    for (int i = 0; i < 4; ++i) frames.push_back(walkerFrame({0, 4.0 + i * 3, 0, 0.25 + i * 0.25, 0}));
    for (int i = 0; i < 3; ++i) frames.push_back(walkerFrame({0.15, 4, 6.0 + i * 8, 0.5, 0.4 + i * 0.3}));
    const std::vector<figures::Labelled> labels{{"stand", 2}, {"run", 4}, {"readyrun", 4}, {"readyrun1", 3}};
    figures::packSheet(res / "assets/swf/mount/9/ms_9", labels, frames, 80, 180);
}

// The black state: a figure standing, blackened by a take-off's exhaust
// (stand 2 frames), on the figures' canvas.
void blackSheet(const fs::path& res, const std::string& name, const Look& look) {
    std::vector<figures::Frame> frames;
    for (int i = 0; i < 2; ++i) {
        figures::Pose pose;
        pose.bob = i * 0.6;
        figures::Frame frame = figures::renderFrame(look, pose, i);
        cairo_t* cr = cairo_create(frame.surface);
        cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
        set(cr, 0x161412, 0.86);
        cairo_paint(cr);
        cairo_destroy(cr);
        frames.push_back(frame);
    }
    figures::packSheet(res / ("assets/swf/black/" + name), {{"stand", 2}}, frames, int(figures::kFootX),
                       int(figures::kFootY));
}

// ------------------------------------------------------------------ resting

void rest(const fs::path& res) {
    picture(res / "skins/mainUISwf/rest_plate.p", 150, 44, [](cairo_t* cr) {
        roundRect(cr, 1, 1, 148, 42, 8);
        set(cr, 0x101820, 0.78);
        cairo_fill_preserve(cr);
        set(cr, 0x8ab0d0);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
        cairo_arc(cr, 18, 22, 10, 0, 2 * kPi);  // a clock face
        fillOutlined(cr, 0xf0e8c8, 0x404040, 1.5);
        set(cr, 0x303030);
        cairo_set_line_width(cr, 1.5);
        cairo_move_to(cr, 18, 22), cairo_line_to(cr, 18, 15);
        cairo_move_to(cr, 18, 22), cairo_line_to(cr, 23, 24);
        cairo_stroke(cr);
    });
    for (int f = 0; f < 4; ++f) {  // three Z letters drifting up and growing
        picture(res / ("skins/restEffect/zzz" + std::to_string(f + 1) + ".p"), 60, 70, [f](cairo_t* cr) {
            cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
            for (int k = 0; k < 3; ++k) {
                const double t = std::fmod((f + k * 1.33) / 4.0, 1.0);
                cairo_set_font_size(cr, 11 + 10 * t);
                cairo_move_to(cr, 8 + 30 * t + k * 3, 64 - 52 * t);
                cairo_text_path(cr, "Z");
                set(cr, 0x1a2a4a, 0.9 - 0.5 * t);
                cairo_set_line_width(cr, 3);
                cairo_stroke_preserve(cr);
                set(cr, 0xd8ecff, 1 - 0.6 * t);
                cairo_fill(cr);
            }
        });
    }
}

// ------------------------------------------------------------------ level-up

void levelUp(const fs::path& res) {
    for (int f = 0; f < 6; ++f) {  // a golden ring widening and rays with an arrow rising
        picture(res / ("skins/expEffect/levelup" + std::to_string(f + 1) + ".p"), 140, 160, [f](cairo_t* cr) {
            const double t = (f + 1) / 6.0;
            cairo_save(cr);
            cairo_translate(cr, 70, 140);
            cairo_scale(cr, 1, 0.35);
            cairo_arc(cr, 0, 0, 20 + 46 * t, 0, 2 * kPi);
            cairo_restore(cr);
            set(cr, 0xffd040, 1 - 0.7 * t);
            cairo_set_line_width(cr, 5);
            cairo_stroke(cr);
            for (int k = 0; k < 7; ++k) {
                const double x = 22 + k * 16, top = 140 - (60 + 30 * std::sin(k * 1.7)) * t;
                cairo_move_to(cr, x, 140), cairo_line_to(cr, x, top);
                set(cr, 0xfff0a0, 0.55 * (1 - t) + 0.2);
                cairo_set_line_width(cr, 4);
                cairo_stroke(cr);
            }
            const double ay = 110 - 80 * t;  // the arrow
            cairo_move_to(cr, 70, ay - 22), cairo_line_to(cr, 88, ay), cairo_line_to(cr, 78, ay);
            cairo_line_to(cr, 78, ay + 20), cairo_line_to(cr, 62, ay + 20), cairo_line_to(cr, 62, ay);
            cairo_line_to(cr, 52, ay);
            cairo_close_path(cr);
            set(cr, 0x7a4a00, 1 - 0.5 * t);
            cairo_set_line_width(cr, 2.5);
            cairo_stroke_preserve(cr);
            set(cr, 0xffc020, 1 - 0.5 * t);
            cairo_fill(cr);
        });
    }
}

// ------------------------------------------------------------------ HP digits

void hpDigits(const fs::path& res) {
    const fs::path dir = res / "skins/fight/hp";
    auto glyph = [](const fs::path& path, const std::string& text, uint32_t fill) {
        outlinedWord(path, 18, 24, text, 22, fill, 0x1a0a00, 3, "DejaVu Sans");
    };
    for (int d = 0; d < 10; ++d) {
        glyph(dir / ("r" + std::to_string(d) + ".p"), std::to_string(d), 0xff4030);
        glyph(dir / ("g" + std::to_string(d) + ".p"), std::to_string(d), 0x50e040);
    }
    glyph(dir / "minus.p", "-", 0xff4030);
    glyph(dir / "plus.p", "+", 0x50e040);
}

// ------------------------------------------------------------------ result boards

void resultBoards(const fs::path& res) {
    const fs::path dir = res / "skins/modeResult";
    outlinedWord(dir / "win.p", 220, 64, "胜 利", 44, 0xffd850, 0x5a1000, 5);
    outlinedWord(dir / "defeat.p", 220, 64, "失 败", 44, 0xc8c8c8, 0x300808, 5);
    const std::vector<std::pair<std::string, std::string>> titles{
        {"worldboss", "世界BOSS战报"}, {"armyjunk", "军团采集结算"}, {"assassin", "刺杀任务结束"},
        {"resource", "资源战结算"},    {"armyfight", "军团战结算"},  {"pvpfb", "战场结算"}};
    for (const auto& [name, text] : titles)
        outlinedWord(dir / ("title_" + name + ".p"), 300, 40, text, 26, 0xf0e0b0, 0x2a1a08, 5);
    picture(dir / "honour.p", 26, 26, [](cairo_t* cr) {  // honour: a laurel shield
        cairo_move_to(cr, 13, 2), cairo_line_to(cr, 23, 6), cairo_line_to(cr, 21, 16);
        cairo_line_to(cr, 13, 24), cairo_line_to(cr, 5, 16), cairo_line_to(cr, 3, 6), cairo_close_path(cr);
        set(cr, 0x5a1a1a), cairo_set_line_width(cr, 2), cairo_stroke_preserve(cr);
        set(cr, 0xd04a3a), cairo_fill(cr);
        set(cr, 0xffe080);
        star(cr, 13, 12, 6, 2.5);
        cairo_fill(cr);
    });
    picture(dir / "funds.p", 26, 26, [](cairo_t* cr) {  // corps funds: a stack of coins
        for (int k = 0; k < 3; ++k) {
            cairo_save(cr);
            cairo_translate(cr, 13, 20 - k * 5);
            cairo_scale(cr, 10, 4);
            cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
            cairo_restore(cr);
            fillOutlined(cr, 0xe8c040, 0x6a4a00, 1.5);
        }
    });
}

}  // namespace

void sceneExtrasArt(const fs::path& res) {
    motorcycle(res);
    walker(res);
    blackSheet(res, "b_1", {Kind::Rifleman, 0x5b6b34, 0x4a5228, 0x4f5a2a});
    blackSheet(res, "b_301", {Kind::Officer, 0x5a6878, 0x3a4450, 0x44505c});
    rest(res);
    levelUp(res);
    hpDigits(res);
    resultBoards(res);
}

}  // namespace artgen
