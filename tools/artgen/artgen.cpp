// artgen: writes the programmer art and sounds of the resource folder.
//
//   build/artgen res
//
// Everything is drawn from code (cairo), so the output is the same on
// every run; the files are committed beside this program:
//   assets/swf/lf_1..lf_4 .p/.css     role sprite sheets: a rifleman, an
//                                     officer, a medic and a light tank, each
//                                     with the labels stand, run and attack
//   assets/image/icon/<picId>.j       item icons of the item table
//   assets/image/item/1.j             the fallback picture
//   assets/image/common/base1.p       the placeholder of loading views
//   skins/itemEffect/*.p              the item cell art of "itemEffectSwf"
//   skins/mainUISwf/redhp.p           the red alert overlay
//   skins/mainUISwf/*.p               the HUD's buttons, panels, digits and
//                                     unlock effect (HudArt.cpp)
//   skins/mainUISwf/act_*, prompt_*,  the activity hall's buttons, the prompt
//     rebirth_*; skins/npcBoardSwf/*  icons, the free-revive counter and the
//                                     NPC function board (Hud2Art.cpp)
//   assets/sound/music/xrhm_1.mp3     a short march loop
//   assets/sound/soundeffect/*.mp3    two effect sounds
//   assets/image/vocationimage/*.p    the recruits of the role-creation
//                                     screen, by skin id
//   skins/createRoleSwf/*             that screen's backdrop, role button
//                                     heads, banner, toggles and sounds
//   assets/swf/lf_101, lf_201,        the fighters: an infantryman and a tank
//     lf_20006, lf_20004 .p/.css      of each side, with the fight labels
//                                     (stand, run, attack, skillAttack, hurt,
//                                     grenade1, grenade2)
//   assets/swf/fight/action/*.p/.css  the action effect sheets
//   assets/swf/fight/*.xml            the grenade, buff and hurt clip
//     (and defense/, zippo/)          libraries, the mount defence shields
//                                     and the lighter flame
//   assets/image/fight/fightbg1..3.j  the fight backgrounds
//   assets/image/carve/               the statue pedestals and statues
//   skins/fight/*.p, skins/city/*.p   the bomb, hurt, armour, heal, step and
//                                     power digit strips, the vocation
//                                     badges, the top bar emblem
//   skins/fight/words/*.p             the fight's floating words: miss,
//                                     block, counter, talents, skill names
//   assets/sound/soundeffect/grenade1..3  the grenade blasts
//   assets/logo/ferlo.p, logo.j       the launcher's splash pictures: the
//                                     studio card and the title picture,
//                                     1280 x 720, opaque
//   skins/fightPass/, skins/fightfail/, skins/textEffect/  the victory
//                                     banner and award icons, the defeat
//                                     banner, the arena's win and defeat
//                                     words
// Pictures are written under the names the resource download gives them
// (".png" as ".p", ".jpg" as ".j").
#include <SDL.h>
#include <SDL_image.h>
#include <cairo.h>
#include <lame/lame.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "ArtDraw.h"
#include "HudArt.h"
#include "fieldfights.h"
#include "scenes.h"

namespace fs = std::filesystem;
using namespace artgen;

namespace {

// ------------------------------------------------------------------ roles

struct Pose {
    double bob = 0;      // body lift
    double leg = 0;      // stride angle, radians
    double arm = 0;      // front arm raise, radians
    bool flash = false;  // muzzle flash
    double recoil = 0;   // weapon pulled back
    // The fight poses only (the scene sheets leave them at their defaults).
    double lean = 0;       // whole figure tilted about the feet, radians (negative: backward)
    double hurt = 0;       // red flash over the figure, 0 to 1
    int grenade = 0;       // 1 winding up a throw, 2 letting go
    double flashSize = 1;  // muzzle flash scale
    double elevate = 0;    // tank barrel raised, radians
    double shake = 0;      // sideways jolt, pixels
};

enum class Kind { Rifleman, Officer, Medic, Tank };

struct Look {
    Kind kind;
    uint32_t uniform, trousers, headgear, skin = 0xe8b890;
};

constexpr int kFrameW = 124, kFrameH = 104;
constexpr double kFootX = 46, kFootY = 98;

void drawSoldier(cairo_t* cr, const Look& look, const Pose& p) {
    const double hipY = kFootY - 34 - p.bob, hipX = kFootX;
    // Back leg, then front leg.
    for (int side : {1, -1}) {
        const double a = side * p.leg;
        const double kneeX = hipX + std::sin(a) * 17, kneeY = hipY + std::cos(a) * 17;
        const double footX = kneeX + std::sin(a * 0.6) * 17, footY = std::min(kFootY - 2, kneeY + 17);
        limb(cr, hipX, hipY, kneeX, kneeY, 7, look.trousers);
        limb(cr, kneeX, kneeY, footX, footY, 6, look.trousers);
        roundRect(cr, footX - 4, footY - 3, 11, 6, 2);
        fillOutlined(cr, 0x2b2015);
    }
    // Back arm (raised with a grenade while throwing).
    const double shoulderX = hipX + 2, shoulderY = hipY - 26;
    if (p.grenade == 0) {
        limb(cr, shoulderX, shoulderY, shoulderX - 8 - p.leg * 6, shoulderY + 20, 6, look.uniform);
    } else {
        const bool windUp = p.grenade == 1;
        const double hx = windUp ? shoulderX - 12 : shoulderX + 12, hy = windUp ? shoulderY - 14 : shoulderY - 16;
        limb(cr, shoulderX, shoulderY, hx, hy, 6, look.uniform);
        const double gx = windUp ? hx - 2 : hx + 12, gy = windUp ? hy - 6 : hy - 10;
        cairo_arc(cr, gx, gy, 4.5, 0, 2 * kPi);  // the grenade
        fillOutlined(cr, 0x3a4a2a, 0x101010, 1.2);
        cairo_rectangle(cr, gx - 1.5, gy - 7, 3, 3);
        fillOutlined(cr, 0x808080, 0x101010, 0.8);
    }
    // Body.
    roundRect(cr, hipX - 10, hipY - 30, 21, 33, 6);
    fillOutlined(cr, look.uniform);
    set(cr, 0x3a2a18);
    cairo_rectangle(cr, hipX - 10, hipY - 4, 21, 4);  // belt
    cairo_fill(cr);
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
    cairo_arc(cr, headX + 4, headY - 1, 1.2, 0, 2 * kPi);
    cairo_fill(cr);
    switch (look.kind) {
    case Kind::Rifleman:
    case Kind::Medic:
        cairo_arc(cr, headX, headY - 2, 10, kPi, 2 * kPi);  // helmet
        cairo_close_path(cr);
        fillOutlined(cr, look.headgear);
        cairo_rectangle(cr, headX - 12, headY - 3, 24, 3);
        fillOutlined(cr, look.headgear, 0x1a1a1a, 1);
        break;
    case Kind::Officer:
        roundRect(cr, headX - 9, headY - 14, 18, 7, 3);  // peaked cap
        fillOutlined(cr, look.headgear);
        cairo_rectangle(cr, headX - 2, headY - 8, 14, 3);
        fillOutlined(cr, 0x202020, 0x101010, 1);
        set(cr, 0xf0d040);
        cairo_arc(cr, headX, headY - 11, 1.8, 0, 2 * kPi);
        cairo_fill(cr);
        break;
    default: break;
    }
    // Front arm with the weapon.
    const double handX = shoulderX + 14 * std::cos(-p.arm) - p.recoil, handY = shoulderY + 14 + 14 * std::sin(-p.arm);
    limb(cr, shoulderX, shoulderY, handX, handY, 6, look.uniform);
    if (look.kind == Kind::Rifleman) {
        cairo_save(cr);
        cairo_translate(cr, handX, handY);
        cairo_rotate(cr, -p.arm);
        roundRect(cr, -14, -3, 40, 5, 2);
        fillOutlined(cr, 0x5a3a1c);
        cairo_rectangle(cr, 10, -4, 18, 3);
        fillOutlined(cr, 0x404040, 0x101010, 1);
        if (p.flash) {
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

struct Frame {
    cairo_surface_t* surface;
    int x0, y0, w, h;  // opaque bounds in the frame canvas
};

// The frame of a drawn canvas: its opaque bounds, or one pixel at
// (emptyX, emptyY) when nothing is drawn.
Frame opaqueBounds(cairo_surface_t* s, double emptyX, double emptyY) {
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
    if (maxX < 0) return {s, int(emptyX), int(emptyY), 1, 1};
    return {s, minX, minY, maxX - minX + 1, maxY - minY + 1};
}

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
    return opaqueBounds(s, kFootX, kFootY);
}

std::vector<Pose> poses(Kind kind) {
    std::vector<Pose> out;
    const bool tank = kind == Kind::Tank;
    for (int i = 0; i < (tank ? 2 : 4); ++i) out.push_back({std::sin(i * kPi / 2) * 1.2, 0, 0.1, false, 0});
    for (int i = 0; i < (tank ? 4 : 6); ++i) {
        const double ph = i * 2 * kPi / (tank ? 4 : 6);
        out.push_back({std::abs(std::sin(ph)) * 2.5, std::sin(ph) * 0.55, 0.25, false, 0});
    }
    for (int i = 0; i < 4; ++i) out.push_back({0, 0.15, 0.05, i == 1, i == 1 ? 4.0 : i == 2 ? 2.0 : 0.0});
    return out;
}

// Packs the frames onto one picture (shelves 2 pixels apart, 256 wide) and
// writes it as base + ".p" with its frame table base + ".css": the labels
// (name and first frame), then per frame its place and the registration
// point (regX, regY) of the frame canvas. Frees the frames.
void writeSheet(const fs::path& base, const std::vector<std::pair<std::string, int>>& labels,
                std::vector<Frame>& frames, double regX, double regY) {
    const int sheetW = 256;
    std::vector<std::pair<int, int>> at;
    int x = 0, y = 0, shelf = 0;
    for (auto& f : frames) {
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
    for (const auto& [label, count] : labels) {
        table += (table.empty() ? "" : "|") + label + "," + std::to_string(first);
        first += count;
    }
    table += "@";
    for (size_t i = 0; i < frames.size(); ++i) {
        const Frame& f = frames[i];
        cairo_set_source_surface(cr, f.surface, at[i].first - f.x0, at[i].second - f.y0);
        cairo_rectangle(cr, at[i].first, at[i].second, f.w, f.h);
        cairo_fill(cr);
        if (i) table += "|";
        table += std::to_string(at[i].first) + "," + std::to_string(at[i].second) + "," + std::to_string(f.w) + "," +
                 std::to_string(f.h) + "," + std::to_string(int(regX) - f.x0) + "," + std::to_string(int(regY) - f.y0);
        cairo_surface_destroy(f.surface);
    }
    cairo_destroy(cr);
    const bool ok = writePng(sheet, base.string() + ".p");
    cairo_surface_destroy(sheet);
    fs::create_directories(base.parent_path());
    std::ofstream(base.string() + ".css", std::ios::binary) << table;
    std::printf("%s %s.p/.css (%zu frames)\n", ok ? "wrote" : "FAILED", base.c_str(), frames.size());
    frames.clear();
}

void roleSheet(const fs::path& res, const std::string& name, const Look& look) {
    const auto ps = poses(look.kind);
    std::vector<Frame> frames;
    for (size_t i = 0; i < ps.size(); ++i) frames.push_back(renderFrame(look, ps[i], int(i)));
    const int standN = look.kind == Kind::Tank ? 2 : 4, runN = look.kind == Kind::Tank ? 4 : 6;
    writeSheet(res / "assets/swf" / name, {{"stand", standN}, {"run", runN}, {"attack", 4}}, frames, kFootX, kFootY);
}

// ------------------------------------------------------------------ icons

void iconBack(cairo_t* cr, uint32_t tint) {
    cairo_pattern_t* g = cairo_pattern_create_radial(30, 26, 4, 30, 30, 42);
    Rgb k = hex(tint);
    cairo_pattern_add_color_stop_rgb(g, 0, k.r * 0.55 + 0.1, k.g * 0.55 + 0.1, k.b * 0.55 + 0.1);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.08, 0.09, 0.1);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
}

void icons(const fs::path& res) {
    const fs::path dir = res / "assets/image/icon";
    auto icon = [&](int id, uint32_t tint, const std::function<void(cairo_t*)>& draw) {
        picture(
            dir / (std::to_string(id) + ".j"), 60, 60,
            [&](cairo_t* cr) {
                iconBack(cr, tint);
                cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
                draw(cr);
            },
            true);
    };
    icon(1001, 0xffc020, [](cairo_t* cr) {  // gold bar
        cairo_move_to(cr, 12, 42), cairo_line_to(cr, 20, 22), cairo_line_to(cr, 44, 22), cairo_line_to(cr, 50, 42);
        cairo_close_path(cr);
        fillOutlined(cr, 0xf0b820, 0x6a4a00, 2);
        cairo_move_to(cr, 22, 26), cairo_line_to(cr, 40, 26);
        set(cr, 0xfff0a0), cairo_set_line_width(cr, 2), cairo_stroke(cr);
    });
    icon(1002, 0xe04080, [](cairo_t* cr) {  // gift voucher
        roundRect(cr, 8, 18, 44, 24, 3);
        fillOutlined(cr, 0xf06090, 0x601030, 2);
        set(cr, 0xffffff);
        cairo_rectangle(cr, 26, 18, 5, 24), cairo_fill(cr);
        cairo_arc(cr, 28, 17, 5, 0, 2 * kPi), cairo_fill(cr);
    });
    icon(1003, 0x40a040, [](cairo_t* cr) {  // army vote: a banknote
        roundRect(cr, 6, 16, 48, 28, 2);
        fillOutlined(cr, 0x8cc070, 0x204a10, 2);
        cairo_arc(cr, 30, 30, 8, 0, 2 * kPi);
        fillOutlined(cr, 0xd8ecc0, 0x204a10, 1.5);
        star(cr, 30, 30, 6, 2.6), set(cr, 0xc02020), cairo_fill(cr);
    });
    icon(1004, 0x40a0ff, [](cairo_t* cr) {  // experience: a star
        star(cr, 30, 31, 22, 9);
        fillOutlined(cr, 0x60c8ff, 0x10406a, 2);
    });
    icon(1028, 0xa08040, [](cairo_t* cr) {  // grenade shell casing
        roundRect(cr, 20, 10, 20, 40, 6);
        fillOutlined(cr, 0xc8a050, 0x5a3a10, 2);
        cairo_rectangle(cr, 18, 44, 24, 6), fillOutlined(cr, 0xa07830, 0x5a3a10, 1.5);
    });
    icon(1029, 0xffe040, [](cairo_t* cr) {  // stamina: a lightning bolt
        cairo_move_to(cr, 34, 6), cairo_line_to(cr, 16, 34), cairo_line_to(cr, 28, 34);
        cairo_line_to(cr, 22, 54), cairo_line_to(cr, 44, 24), cairo_line_to(cr, 31, 24), cairo_close_path(cr);
        fillOutlined(cr, 0xffe040, 0x6a5000, 2);
    });
    icon(1030, 0x505050, [](cairo_t* cr) {  // grenade powder: a keg
        roundRect(cr, 14, 14, 32, 36, 8);
        fillOutlined(cr, 0x8a5a2a, 0x3a2008, 2);
        set(cr, 0x404040);
        cairo_rectangle(cr, 14, 22, 32, 3), cairo_rectangle(cr, 14, 39, 32, 3), cairo_fill(cr);
        set(cr, 0x202020), cairo_arc(cr, 30, 31, 5, 0, 2 * kPi), cairo_fill(cr);
    });
    icon(1034, 0x8080ff, [](cairo_t* cr) {  // operator attribute: a gear
        for (int i = 0; i < 8; ++i) {
            const double a = i * kPi / 4;
            cairo_save(cr), cairo_translate(cr, 30, 30), cairo_rotate(cr, a);
            cairo_rectangle(cr, -4, -22, 8, 10), cairo_restore(cr);
        }
        set(cr, 0xa0a0e0), cairo_fill(cr);
        cairo_arc(cr, 30, 30, 15, 0, 2 * kPi), fillOutlined(cr, 0xa0a0e0, 0x20206a, 2);
        cairo_arc(cr, 30, 30, 6, 0, 2 * kPi), set(cr, 0x20206a), cairo_fill(cr);
    });
    icon(2001, 0xe04040, [](cairo_t* cr) {  // first-aid kit
        roundRect(cr, 10, 18, 40, 30, 4), fillOutlined(cr, 0xf4f4f0, 0x505050, 2);
        set(cr, 0xd01010), cairo_rectangle(cr, 26, 23, 8, 20), cairo_rectangle(cr, 20, 29, 20, 8), cairo_fill(cr);
    });
    icon(2002, 0xe04040, [](cairo_t* cr) {  // field medical box
        roundRect(cr, 6, 20, 48, 28, 3), fillOutlined(cr, 0x6b7a3a, 0x2a3010, 2);
        cairo_arc(cr, 30, 34, 9, 0, 2 * kPi), fillOutlined(cr, 0xf4f4f0, 0x2a3010, 1.5);
        set(cr, 0xd01010), cairo_rectangle(cr, 28, 28, 4, 12), cairo_rectangle(cr, 24, 32, 12, 4), cairo_fill(cr);
        cairo_rectangle(cr, 22, 14, 16, 6), fillOutlined(cr, 0x4a5428, 0x2a3010, 1.5);
    });
    icon(2003, 0x40e060, [](cairo_t* cr) {  // stamina potion
        cairo_move_to(cr, 26, 8), cairo_line_to(cr, 34, 8), cairo_line_to(cr, 34, 20);
        cairo_arc(cr, 30, 38, 14, -kPi / 2 + 0.3, 3 * kPi / 2 - 0.3), cairo_line_to(cr, 26, 20);
        cairo_close_path(cr), fillOutlined(cr, 0x60e080, 0x105a20, 2);
        set(cr, 0xffffff, 0.6), cairo_arc(cr, 24, 34, 4, 0, 2 * kPi), cairo_fill(cr);
    });
    const uint32_t metals[3] = {0x9aa0a6, 0x6a9ad0, 0xc070e0};
    for (int i = 0; i < 3; ++i) {  // steel, fine steel, alloy: ingots of three colours
        icon(3001 + i, metals[i], [&, i](cairo_t* cr) {
            for (int k = 0; k <= i; ++k) {
                const double y = 40 - k * 10;
                cairo_move_to(cr, 10 + k * 4, y), cairo_line_to(cr, 16 + k * 4, y - 10);
                cairo_line_to(cr, 44 - k * 4, y - 10), cairo_line_to(cr, 50 - k * 4, y), cairo_close_path(cr);
                fillOutlined(cr, metals[i], 0x202020, 2);
            }
        });
    }
    icon(4001, 0xc09040, [](cairo_t* cr) {  // supply crate
        cairo_rectangle(cr, 10, 14, 40, 34), fillOutlined(cr, 0xb08040, 0x402808, 2);
        cairo_move_to(cr, 10, 14), cairo_line_to(cr, 50, 48), cairo_move_to(cr, 50, 14), cairo_line_to(cr, 10, 48);
        set(cr, 0x402808), cairo_set_line_width(cr, 3), cairo_stroke(cr);
    });
    icon(4002, 0x808040, [](cairo_t* cr) {  // anti-tank mine
        cairo_save(cr), cairo_translate(cr, 30, 34), cairo_scale(cr, 22, 12), cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
        cairo_restore(cr), fillOutlined(cr, 0x5a6030, 0x202008, 2);
        cairo_rectangle(cr, 25, 20, 10, 8), fillOutlined(cr, 0x9a9a80, 0x202008, 1.5);
    });
    icon(4101, 0x40c0c0, [](cairo_t* cr) {  // rename card
        roundRect(cr, 10, 10, 40, 40, 4), fillOutlined(cr, 0xf0f0e0, 0x405050, 2);
        set(cr, 0x405050);
        for (int k = 0; k < 3; ++k) cairo_rectangle(cr, 16, 18 + k * 8, 28, 3);
        cairo_fill(cr);
        cairo_move_to(cr, 30, 46), cairo_line_to(cr, 48, 28), cairo_line_to(cr, 52, 32), cairo_line_to(cr, 34, 50);
        cairo_close_path(cr), fillOutlined(cr, 0xffa020, 0x402000, 1.5);
    });
    picture(
        res / "assets/image/item/1.j", 60, 60,
        [](cairo_t* cr) {  // the fallback: a question mark
            iconBack(cr, 0x808080);
            roundRect(cr, 10, 10, 40, 40, 6), fillOutlined(cr, 0x505860, 0x202428, 2);
            set(cr, 0xe0e0e0);
            cairo_select_font_face(cr, "sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
            cairo_set_font_size(cr, 30);
            cairo_move_to(cr, 21, 41), cairo_show_text(cr, "?");
        },
        true);
    picture(res / "assets/image/common/base1.p", 40, 60, [](cairo_t* cr) {  // placeholder silhouette
        set(cr, 0x808890, 0.6);
        cairo_arc(cr, 20, 14, 9, 0, 2 * kPi), cairo_fill(cr);
        roundRect(cr, 8, 26, 24, 30, 7), cairo_fill(cr);
    });
}

// ------------------------------------------------------------------ item cell art

const uint32_t kQuality[6] = {0xFFFFFF, 0x00FF00, 0x00CCFF, 0xD100FE, 0xFF7E00, 0xFFE77A};

void cellBack(cairo_t* cr, double size) {
    roundRect(cr, 1, 1, size - 2, size - 2, 6);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, size);
    cairo_pattern_add_color_stop_rgb(g, 0, 0.23, 0.25, 0.27);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.12, 0.13, 0.14);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    set(cr, 0x5a5040), cairo_set_line_width(cr, 2), cairo_stroke(cr);
}

void border(cairo_t* cr, double size, uint32_t color, double width) {
    roundRect(cr, width / 2 + 1, width / 2 + 1, size - width - 2, size - width - 2, 6);
    set(cr, color), cairo_set_line_width(cr, width), cairo_stroke(cr);
}

void padlock(cairo_t* cr, uint32_t body) {
    cairo_arc(cr, 10, 9, 5, kPi, 2 * kPi);
    set(cr, 0xd0d0d0), cairo_set_line_width(cr, 2.5), cairo_stroke(cr);
    roundRect(cr, 3, 9, 14, 11, 2), fillOutlined(cr, body, 0x202020, 1.2);
    set(cr, 0x202020), cairo_arc(cr, 10, 14, 1.8, 0, 2 * kPi), cairo_fill(cr);
}

void cellArt(const fs::path& res) {
    const fs::path dir = res / "skins/itemEffect";
    picture(dir / "gridbg.p", 64, 64, [](cairo_t* cr) { cellBack(cr, 64); });
    picture(dir / "maxgridbg.p", 84, 84, [](cairo_t* cr) { cellBack(cr, 84); });
    for (int q = 2; q <= 5; ++q)
        picture(dir / ("border" + std::to_string(q) + ".p"), 64, 64,
                [q](cairo_t* cr) { border(cr, 64, kQuality[q - 1], 3); });
    picture(dir / "lock.p", 20, 22, [](cairo_t* cr) { padlock(cr, 0xc0a040); });
    picture(dir / "lock1.p", 20, 22, [](cairo_t* cr) { padlock(cr, 0x808890); });
    picture(dir / "countdown.p", 60, 14,
            [](cairo_t* cr) { roundRect(cr, 0, 0, 60, 14, 4), set(cr, 0x000000, 0.65), cairo_fill(cr); });
    picture(dir / "countdown1.p", 80, 16,
            [](cairo_t* cr) { roundRect(cr, 0, 0, 80, 16, 5), set(cr, 0x601010, 0.75), cairo_fill(cr); });
    picture(dir / "star.p", 16, 16,
            [](cairo_t* cr) { star(cr, 8, 8.5, 7.5, 3.2), fillOutlined(cr, 0xffd030, 0x6a4a00, 1); });
    // The selection frame: gold corner brackets breathing over six frames.
    for (int f = 0; f < 6; ++f) {
        picture(dir / ("select" + std::to_string(f + 1) + ".p"), 72, 72, [f](cairo_t* cr) {
            const double in = 2 + 2 * std::sin(f * kPi / 3), a = 0.65 + 0.35 * std::cos(f * kPi / 3);
            set(cr, 0xffe060, a), cairo_set_line_width(cr, 3.5), cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            const double lo = in, hi = 72 - in, len = 18;
            for (auto [x, y, dx, dy] :
                 {std::array<double, 4>{lo, lo, 1, 1}, {hi, lo, -1, 1}, {lo, hi, 1, -1}, {hi, hi, -1, -1}}) {
                cairo_move_to(cr, x, y + dy * len), cairo_line_to(cr, x, y), cairo_line_to(cr, x + dx * len, y);
            }
            cairo_stroke(cr);
        });
    }
    // Special-attribute glints running round the cell: quality 4 (purple)
    // and 5 (orange), small and large cells.
    struct Glint {
        const char* name;
        int size;
        uint32_t color;
    };
    for (const Glint& g : {Glint{"super4", 64, kQuality[3]}, Glint{"super5", 64, kQuality[4]},
                           Glint{"super9", 84, kQuality[3]}, Glint{"super10", 84, kQuality[4]}}) {
        for (int f = 0; f < 8; ++f) {
            picture(dir / (std::string(g.name) + "_" + std::to_string(f + 1) + ".p"), g.size, g.size,
                    [&, f](cairo_t* cr) {
                        border(cr, g.size, g.color, 2.5);
                        const double s = g.size - 6, t = f / 8.0 * 4;  // position along the perimeter
                        const int side = int(t);
                        const double u = (t - side) * s;
                        const double x = 3 + (side == 0 ? u : side == 1 ? s : side == 2 ? s - u : 0);
                        const double y = 3 + (side == 0 ? 0 : side == 1 ? u : side == 2 ? s : s - u);
                        cairo_pattern_t* p = cairo_pattern_create_radial(x, y, 0, x, y, 10);
                        cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 1);
                        Rgb k = hex(g.color);
                        cairo_pattern_add_color_stop_rgba(p, 0.4, k.r, k.g, k.b, 0.8);
                        cairo_pattern_add_color_stop_rgba(p, 1, k.r, k.g, k.b, 0);
                        cairo_set_source(cr, p);
                        cairo_arc(cr, x, y, 10, 0, 2 * kPi);
                        cairo_fill(cr);
                        cairo_pattern_destroy(p);
                    });
        }
    }
    // The red alert overlay: red edges fading to a clear middle.
    picture(res / "skins/mainUISwf/redhp.p", 400, 240, [](cairo_t* cr) {
        cairo_save(cr);
        cairo_scale(cr, 400.0 / 240.0, 1);
        cairo_pattern_t* p = cairo_pattern_create_radial(120, 120, 60, 120, 120, 150);
        cairo_pattern_add_color_stop_rgba(p, 0, 0.8, 0, 0, 0);
        cairo_pattern_add_color_stop_rgba(p, 1, 0.85, 0, 0, 0.85);
        cairo_set_source(cr, p);
        cairo_paint(cr);
        cairo_pattern_destroy(p);
        cairo_restore(cr);
    });
}

// ------------------------------------------------------------------ sounds

constexpr int kRate = 22050;

double note(int semitonesFromA4) { return 440.0 * std::pow(2.0, semitonesFromA4 / 12.0); }

void tone(std::vector<float>& pcm, double start, double length, double freq, double volume, bool square) {
    const size_t from = size_t(start * kRate), n = size_t(length * kRate);
    if (pcm.size() < from + n) pcm.resize(from + n, 0);
    for (size_t i = 0; i < n; ++i) {
        const double t = double(i) / kRate;
        const double env = std::min(1.0, t * 200) * std::exp(-t * 3.0 / length);
        double s = std::sin(2 * kPi * freq * t);
        if (square) s = (s > 0 ? 1 : -1) * 0.6 + std::sin(2 * kPi * freq * 2 * t) * 0.2;
        pcm[from + i] += float(s * env * volume);
    }
}

void drum(std::vector<float>& pcm, double start, double volume, uint32_t seed) {
    const size_t from = size_t(start * kRate), n = size_t(0.12 * kRate);
    if (pcm.size() < from + n) pcm.resize(from + n, 0);
    uint32_t x = seed;
    for (size_t i = 0; i < n; ++i) {
        x = x * 1664525u + 1013904223u;  // noise from a fixed seed
        const double noise = double(x >> 8) / double(1 << 24) * 2 - 1;
        pcm[from + i] += float(noise * std::exp(-double(i) / kRate * 30) * volume);
    }
}

void writeMp3(const fs::path& path, std::vector<float> pcm) {
    fs::create_directories(path.parent_path());
    float peak = 0;
    for (float s : pcm) peak = std::max(peak, std::abs(s));
    const float gain = peak > 0 ? 0.85f / peak : 1;
    for (float& s : pcm) s *= gain;
    lame_t lame = lame_init();
    lame_set_in_samplerate(lame, kRate);
    lame_set_out_samplerate(lame, kRate);
    lame_set_num_channels(lame, 1);
    lame_set_mode(lame, MONO);
    lame_set_brate(lame, 48);
    lame_set_quality(lame, 5);
    lame_set_write_id3tag_automatic(lame, 0);
    lame_init_params(lame);
    std::vector<unsigned char> out(pcm.size() * 5 / 4 + 7200);
    int n = lame_encode_buffer_ieee_float(lame, pcm.data(), pcm.data(), int(pcm.size()), out.data(), int(out.size()));
    n += lame_encode_flush(lame, out.data() + n, int(out.size()) - n);
    lame_close(lame);
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(out.data()), n);
    std::printf("wrote %s (%d bytes)\n", path.c_str(), n);
}

void sounds(const fs::path& res) {
    // A march: a bugle-like square melody over a snare, 8 bars of 2/4 at
    // 112 beats per minute, looping cleanly.
    std::vector<float> march;
    const double beat = 60.0 / 112;
    const int melody[] = {-9, -5, -2, 3,  3, 0,  -2, -5, -9, -5, -2, 3,  7,   3,  0,  3,
                          5,  3,  0,  -2, 0, -2, -5, -9, -5, -2, -5, -9, -14, -9, -9, -9};
    for (int i = 0; i < 32; ++i) {
        tone(march, i * beat / 2, beat / 2 * 0.9, note(melody[i]), 0.5, true);
        if (i % 4 == 0) tone(march, i * beat / 2, beat * 1.8, note(melody[i] - 24), 0.35, false);
    }
    for (int i = 0; i < 32; ++i) drum(march, i * beat / 2, i % 2 ? 0.18 : 0.32, 12345u + uint32_t(i));
    march.resize(size_t(16 * beat * kRate), 0);
    writeMp3(res / "assets/sound/music/xrhm_1.mp3", march);

    std::vector<float> levelUp;  // a rising arpeggio
    const int up[] = {3, 7, 10, 15};
    for (int i = 0; i < 4; ++i) tone(levelUp, i * 0.09, 0.35, note(up[i]), 0.5, i % 2 == 1);
    writeMp3(res / "assets/sound/soundeffect/generallevelup.mp3", levelUp);

    std::vector<float> create;  // two bugle notes
    tone(create, 0, 0.16, note(-2), 0.5, true);
    tone(create, 0.17, 0.4, note(5), 0.5, true);
    writeMp3(res / "assets/sound/soundeffect/createrole.mp3", create);

    // Grenade blasts: a noise burst with a low thump, heavier for each level.
    for (int level = 1; level <= 3; ++level) {
        std::vector<float> blast;
        for (int i = 0; i < level + 1; ++i)
            drum(blast, i * 0.035, 0.9 - i * 0.15, 777u * uint32_t(level) + uint32_t(i));
        tone(blast, 0, 0.25 + 0.1 * level, 55.0 - 8 * level, 0.8, false);
        writeMp3(res / ("assets/sound/soundeffect/grenade" + std::to_string(level) + ".mp3"), blast);
    }
}

// ------------------------------------------------------------------ role creation

// The recruits of the role-creation screen: vocation 1 (infantry: olive,
// helmet, rifle), 4 (artillery: brown, peaked cap, binoculars and a shell)
// and 5 (medic: pale, white helmet with red crosses, medical bag), each as
// a man (look 0) and a woman (look 1).
enum class Arm { Infantry, Artillery, Medic };

struct Recruit {
    Arm arm;
    bool woman;
};

void redCross(cairo_t* cr, double cx, double cy, double size) {
    set(cr, 0xd01818);
    cairo_rectangle(cr, cx - size * 0.18, cy - size / 2, size * 0.36, size);
    cairo_rectangle(cr, cx - size / 2, cy - size * 0.18, size, size * 0.36);
    cairo_fill(cr);
}

// A standing figure, feet at (0, 0), about 300 units tall.
void drawRecruit(cairo_t* cr, const Recruit& r) {
    const uint32_t uniform = r.arm == Arm::Infantry ? 0x5b6b34 : r.arm == Arm::Artillery ? 0x8a6438 : 0xc8c4b0;
    const uint32_t trousers = r.arm == Arm::Infantry ? 0x4a5628 : r.arm == Arm::Artillery ? 0x6e4e2a : 0xa8a490;
    const uint32_t dark = 0x1a1a1a, skinTone = r.woman ? 0xf0c8a0 : 0xe0b088, hair = r.woman ? 0x7a4a20 : 0x3a2a1a;
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // Shadow.
    cairo_save(cr), cairo_scale(cr, 60, 9), cairo_arc(cr, 0, 0, 1, 0, 2 * kPi), cairo_restore(cr);
    set(cr, 0x000000, 0.35), cairo_fill(cr);
    // Long hair behind the shoulders.
    if (r.woman) {
        roundRect(cr, -31, -268, 62, 92, 22);
        fillOutlined(cr, hair, dark, 2);
    }
    // Boots and legs.
    for (int side : {-1, 1}) {
        roundRect(cr, side * 22 - 16, -22, 32, 22, 6);
        fillOutlined(cr, 0x2b2015, dark, 2);
        cairo_move_to(cr, side * 6, -130), cairo_line_to(cr, side * 34, -130);
        cairo_line_to(cr, side * 30, -20), cairo_line_to(cr, side * 10, -20), cairo_close_path(cr);
        fillOutlined(cr, trousers, dark, 2);
    }
    if (r.arm == Arm::Infantry)  // puttees
        for (int side : {-1, 1}) {
            cairo_rectangle(cr, side * 20 - 11, -46, 22, 26);
            fillOutlined(cr, 0x8a8050, dark, 1.5);
        }
    // Arms behind the body.
    for (int side : {-1, 1}) {
        cairo_save(cr), cairo_translate(cr, side * 40, -206), cairo_rotate(cr, side * -0.12);
        roundRect(cr, -11, 0, 22, 86, 10);
        fillOutlined(cr, uniform, dark, 2);
        cairo_arc(cr, 0, 92, 10, 0, 2 * kPi);
        fillOutlined(cr, skinTone, dark, 2);
        cairo_restore(cr);
    }
    // Jacket.
    cairo_move_to(cr, -40, -214), cairo_line_to(cr, 40, -214), cairo_line_to(cr, 36, -118);
    cairo_line_to(cr, -36, -118), cairo_close_path(cr);
    fillOutlined(cr, uniform, dark, 2.5);
    set(cr, 0x000000, 0.18);  // collar and pockets
    cairo_move_to(cr, -16, -214), cairo_line_to(cr, 0, -192), cairo_line_to(cr, 16, -214), cairo_close_path(cr);
    cairo_fill(cr);
    for (int side : {-1, 1}) cairo_rectangle(cr, side * 20 - 10, -196, 20, 16);
    cairo_fill(cr);
    set(cr, 0xc8a040);
    for (int i = 0; i < 3; ++i) cairo_arc(cr, 0, -182 + i * 20, 2.6, 0, 2 * kPi), cairo_fill(cr);
    cairo_rectangle(cr, -38, -134, 76, 10);  // belt
    set(cr, 0x3a2a14), cairo_fill(cr);
    cairo_rectangle(cr, -6, -136, 12, 14);
    fillOutlined(cr, 0xc8a040, dark, 1.5);
    if (r.arm == Arm::Artillery)  // red shoulder boards
        for (int side : {-1, 1}) {
            cairo_rectangle(cr, side * 32 - 9, -216, 18, 6);
            fillOutlined(cr, 0xc02020, dark, 1.5);
        }
    if (r.arm == Arm::Medic) {  // armband and a cross on the chest
        cairo_save(cr), cairo_translate(cr, -42, -180), cairo_rotate(cr, 0.12);
        cairo_rectangle(cr, -12, 0, 24, 16), fillOutlined(cr, 0xffffff, dark, 1.5);
        redCross(cr, 0, 8, 12);
        cairo_restore(cr);
        cairo_arc(cr, 18, -176, 11, 0, 2 * kPi), fillOutlined(cr, 0xffffff, dark, 1.5);
        redCross(cr, 18, -176, 14);
    }
    // Neck and head.
    cairo_rectangle(cr, -9, -230, 18, 18);
    fillOutlined(cr, skinTone, dark, 2);
    cairo_save(cr), cairo_translate(cr, 0, -252), cairo_scale(cr, 24, 28);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi), cairo_restore(cr);
    fillOutlined(cr, skinTone, dark, 2.5);
    if (r.woman) {  // fringe and cheeks
        cairo_move_to(cr, -23, -262), cairo_curve_to(cr, -14, -256, 6, -268, 23, -260);
        cairo_line_to(cr, 22, -276), cairo_line_to(cr, -22, -276), cairo_close_path(cr);
        fillOutlined(cr, hair, dark, 1.5);
        set(cr, 0xe08a8a, 0.5);
        for (int side : {-1, 1}) cairo_arc(cr, side * 14, -240, 4, 0, 2 * kPi), cairo_fill(cr);
    }
    set(cr, dark);
    for (int side : {-1, 1}) {
        cairo_save(cr), cairo_translate(cr, side * 9, -249), cairo_scale(cr, 2.8, 3.6);
        cairo_arc(cr, 0, 0, 1, 0, 2 * kPi), cairo_restore(cr), cairo_fill(cr);
        cairo_move_to(cr, side * 4, -256), cairo_line_to(cr, side * 14, -257);
        cairo_set_line_width(cr, 2), cairo_stroke(cr);
    }
    cairo_move_to(cr, -7, -235), cairo_curve_to(cr, -3, -231, 3, -231, 7, -235);
    set(cr, r.woman ? 0xc02838 : 0x7a3a2a), cairo_set_line_width(cr, r.woman ? 3 : 2), cairo_stroke(cr);
    // Headgear.
    switch (r.arm) {
    case Arm::Infantry:
    case Arm::Medic: {
        const uint32_t shell = r.arm == Arm::Medic ? 0xf2f2ec : 0x4f5a2a;
        cairo_arc(cr, 0, -268, 30, kPi, 2 * kPi), cairo_close_path(cr);
        fillOutlined(cr, shell, dark, 2.5);
        roundRect(cr, -38, -272, 76, 9, 4);
        fillOutlined(cr, shell, dark, 2);
        if (r.arm == Arm::Medic) redCross(cr, 0, -284, 16);
        break;
    }
    case Arm::Artillery:
        roundRect(cr, -28, -298, 56, 26, 8);  // crown
        fillOutlined(cr, 0x6e4e2a, dark, 2.5);
        cairo_rectangle(cr, -26, -278, 52, 6), fillOutlined(cr, 0xc02020, dark, 1.5);
        cairo_move_to(cr, -24, -272), cairo_curve_to(cr, -10, -262, 10, -262, 24, -272);  // peak
        cairo_line_to(cr, -24, -272), fillOutlined(cr, 0x1e1e1e, dark, 1.5);
        star(cr, 0, -288, 7, 3), fillOutlined(cr, 0xf0d040, dark, 1);
        break;
    }
    // Gear in front.
    switch (r.arm) {
    case Arm::Infantry:  // the rifle across the body
        cairo_save(cr), cairo_translate(cr, 0, -160), cairo_rotate(cr, -0.9);
        roundRect(cr, -70, -5, 60, 12, 4), fillOutlined(cr, 0x6a4220, dark, 2);
        cairo_rectangle(cr, -12, -3, 92, 7), fillOutlined(cr, 0x3a3a3a, dark, 1.5);
        cairo_rectangle(cr, 78, -2, 14, 4), fillOutlined(cr, 0xb0b0b0, dark, 1);
        cairo_restore(cr);
        for (int side : {-1, 1})
            cairo_rectangle(cr, side * 22 - 8, -126, 16, 14), fillOutlined(cr, 0x6a5a30, dark, 1.5);
        break;
    case Arm::Artillery:  // binoculars and a shell under the arm
        cairo_move_to(cr, -16, -214), cairo_line_to(cr, 0, -176), cairo_line_to(cr, 16, -214);
        set(cr, 0x2a1a0a), cairo_set_line_width(cr, 2), cairo_stroke(cr);
        for (int side : {-1, 1}) roundRect(cr, side * 9 - 8, -182, 16, 22, 4), fillOutlined(cr, 0x2a2a2a, dark, 1.5);
        cairo_save(cr), cairo_translate(cr, 58, -150), cairo_rotate(cr, 0.25);
        roundRect(cr, -11, -30, 22, 62, 4), fillOutlined(cr, 0xd0a040, dark, 2);
        cairo_move_to(cr, -11, -30), cairo_curve_to(cr, -9, -52, 9, -52, 11, -30);
        fillOutlined(cr, 0x808890, dark, 2);
        cairo_rectangle(cr, -11, 22, 22, 6), set(cr, 0x8a6020), cairo_fill(cr);
        cairo_restore(cr);
        break;
    case Arm::Medic:  // the bag on its strap
        cairo_move_to(cr, -34, -212), cairo_line_to(cr, 42, -120);
        set(cr, 0x8a7a5a), cairo_set_line_width(cr, 5), cairo_stroke(cr);
        roundRect(cr, 24, -132, 42, 32, 5), fillOutlined(cr, 0xf4f4ee, dark, 2);
        redCross(cr, 45, -116, 18);
        break;
    }
}

void recruitPicture(const fs::path& path, const Recruit& r) {
    picture(path, 200, 320, [&](cairo_t* cr) {
        cairo_translate(cr, 100, 310);
        drawRecruit(cr, r);
    });
}

// Head and shoulders of the recruit for its role button.
void recruitHead(const fs::path& path, const Recruit& r) {
    picture(path, 84, 84, [&](cairo_t* cr) {
        cairo_rectangle(cr, 0, 0, 84, 84), cairo_clip(cr);
        cairo_translate(cr, 42, 180);
        cairo_scale(cr, 0.56, 0.56);
        drawRecruit(cr, r);
    });
}

void createRoleArt(const fs::path& res) {
    const fs::path dir = res / "skins/createRoleSwf";
    const struct {
        int vocation;
        Arm arm;
    } arms[] = {{1, Arm::Infantry}, {4, Arm::Artillery}, {5, Arm::Medic}};
    for (const auto& a : arms)
        for (int look = 0; look < 2; ++look) {
            const Recruit r{a.arm, look == 1};
            recruitPicture(res / "assets/image/vocationimage" / (std::to_string(a.vocation * 100 + look + 1) + ".p"),
                           r);
            recruitHead(dir / ("head" + std::to_string(a.vocation) + std::to_string(look) + ".p"), r);
        }

    // The backdrop: a dusk sky over ruins, a ridge and a sandbag line.
    picture(dir / "bg.p", 800, 480, [](cairo_t* cr) {
        cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, 330);
        cairo_pattern_add_color_stop_rgb(sky, 0, 0.16, 0.2, 0.28);
        cairo_pattern_add_color_stop_rgb(sky, 0.7, 0.62, 0.42, 0.28);
        cairo_pattern_add_color_stop_rgb(sky, 1, 0.86, 0.6, 0.34);
        cairo_set_source(cr, sky), cairo_paint(cr), cairo_pattern_destroy(sky);
        for (int i = 0; i < 2; ++i) {  // searchlights
            cairo_move_to(cr, 150 + i * 520, 330), cairo_line_to(cr, 40 + i * 640, 0),
                cairo_line_to(cr, 120 + i * 600, 0);
            cairo_close_path(cr), set(cr, 0xfff4d0, 0.08), cairo_fill(cr);
        }
        set(cr, 0x3a3440);  // ruined skyline
        cairo_move_to(cr, 0, 330);
        const int tops[] = {250, 270, 232, 262, 210, 248, 276, 226, 258, 240, 268, 222, 254, 272, 236, 260};
        for (int i = 0; i < 16; ++i) {
            cairo_line_to(cr, i * 50, tops[i]);
            cairo_line_to(cr, i * 50 + 30, tops[i] + (i % 3 ? 0 : 14));
            cairo_line_to(cr, i * 50 + 50, tops[(i + 1) % 16]);
        }
        cairo_line_to(cr, 800, 330), cairo_close_path(cr), cairo_fill(cr);
        set(cr, 0x2c2a24);  // the ridge
        cairo_move_to(cr, 0, 320), cairo_curve_to(cr, 200, 290, 520, 340, 800, 300);
        cairo_line_to(cr, 800, 480), cairo_line_to(cr, 0, 480), cairo_close_path(cr), cairo_fill(cr);
        cairo_pattern_t* ground = cairo_pattern_create_linear(0, 330, 0, 480);
        cairo_pattern_add_color_stop_rgb(ground, 0, 0.32, 0.27, 0.2);
        cairo_pattern_add_color_stop_rgb(ground, 1, 0.16, 0.13, 0.1);
        cairo_move_to(cr, 0, 350), cairo_curve_to(cr, 260, 330, 540, 360, 800, 340);
        cairo_line_to(cr, 800, 480), cairo_line_to(cr, 0, 480), cairo_close_path(cr);
        cairo_set_source(cr, ground), cairo_fill(cr), cairo_pattern_destroy(ground);
        for (int row = 0; row < 2; ++row)  // sandbags behind the recruit
            for (int i = 0; i < 7; ++i) {
                roundRect(cr, 270 + i * 38 + row * 19, 372 - row * 18, 40, 20, 9);
                fillOutlined(cr, 0x9a8a60, 0x3a3020, 1.5);
            }
        set(cr, 0x202020), cairo_set_line_width(cr, 1.5);  // barbed wire
        for (int i = 0; i < 40; ++i) {
            const double x = i * 20, y = 344 + 4 * std::sin(i * 0.9);
            cairo_move_to(cr, x, y), cairo_line_to(cr, x + 20, 344 + 4 * std::sin((i + 1) * 0.9));
            cairo_move_to(cr, x + 8, y - 4), cairo_line_to(cr, x + 12, y + 4);
        }
        cairo_stroke(cr);
    });
    // The vocation name banner.
    picture(dir / "banner.p", 210, 52, [](cairo_t* cr) {
        cairo_move_to(cr, 0, 4), cairo_line_to(cr, 200, 4), cairo_line_to(cr, 210, 26), cairo_line_to(cr, 200, 48);
        cairo_line_to(cr, 0, 48), cairo_line_to(cr, 12, 26), cairo_close_path(cr);
        cairo_pattern_t* g = cairo_pattern_create_linear(0, 4, 0, 48);
        cairo_pattern_add_color_stop_rgb(g, 0, 0.62, 0.14, 0.12);
        cairo_pattern_add_color_stop_rgb(g, 1, 0.36, 0.06, 0.05);
        cairo_set_source(cr, g), cairo_fill_preserve(cr), cairo_pattern_destroy(g);
        set(cr, 0xe8c060), cairo_set_line_width(cr, 2.5), cairo_stroke(cr);
        star(cr, 30, 26, 11, 4.5), fillOutlined(cr, 0xf0d040, 0x6a4a00, 1);
    });
    // The music toggle: a speaker with sound waves (on) or crossed out (off).
    for (bool on : {false, true}) {
        picture(dir / (on ? "music_on.p" : "music_off.p"), 40, 40, [on](cairo_t* cr) {
            cairo_arc(cr, 20, 20, 19, 0, 2 * kPi), fillOutlined(cr, 0x2a2a2a, 0xc8a040, 2);
            cairo_move_to(cr, 9, 16), cairo_line_to(cr, 15, 16), cairo_line_to(cr, 22, 9), cairo_line_to(cr, 22, 31);
            cairo_line_to(cr, 15, 24), cairo_line_to(cr, 9, 24), cairo_close_path(cr);
            set(cr, on ? 0xf0e0b0 : 0x808080), cairo_fill(cr);
            cairo_set_line_width(cr, 2.2), cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            if (on) {
                set(cr, 0xf0e0b0);
                cairo_arc(cr, 22, 20, 6, -0.8, 0.8), cairo_stroke(cr);
                cairo_arc(cr, 22, 20, 11, -0.8, 0.8), cairo_stroke(cr);
            } else {
                set(cr, 0xe04030);
                cairo_move_to(cr, 25, 15), cairo_line_to(cr, 33, 25), cairo_move_to(cr, 33, 15),
                    cairo_line_to(cr, 25, 25);
                cairo_stroke(cr);
            }
        });
    }
    // The random button: a die.
    picture(dir / "dice.p", 44, 44, [](cairo_t* cr) {
        roundRect(cr, 2, 2, 40, 40, 8), fillOutlined(cr, 0xf4ecd8, 0x5a4020, 2.5);
        set(cr, 0x8a1010);
        for (auto [x, y] : {std::pair{12.0, 12.0}, {32.0, 12.0}, {22.0, 22.0}, {12.0, 32.0}, {32.0, 32.0}})
            cairo_arc(cr, x, y, 3.6, 0, 2 * kPi), cairo_fill(cr);
    });
    // The confirm button's plate.
    picture(dir / "sure.p", 150, 46, [](cairo_t* cr) {
        roundRect(cr, 2, 2, 146, 42, 10);
        cairo_pattern_t* g = cairo_pattern_create_linear(0, 2, 0, 44);
        cairo_pattern_add_color_stop_rgb(g, 0, 0.95, 0.78, 0.3);
        cairo_pattern_add_color_stop_rgb(g, 1, 0.68, 0.44, 0.1);
        cairo_set_source(cr, g), cairo_fill_preserve(cr), cairo_pattern_destroy(g);
        set(cr, 0x4a2a08), cairo_set_line_width(cr, 2.5), cairo_stroke(cr);
    });

    // Pointer over a role (a short tick) and a role chosen (a snare hit
    // with a bugle note).
    std::vector<float> over;
    tone(over, 0, 0.06, note(15), 0.4, false);
    writeMp3(dir / "over.mp3", over);
    std::vector<float> click;
    drum(click, 0, 0.5, 777u);
    tone(click, 0.02, 0.22, note(3), 0.45, true);
    writeMp3(dir / "click.mp3", click);
}

// ------------------------------------------------------------------ fight

// The fight poses of a figure, by label, in sheet order.
std::vector<std::pair<std::string, std::vector<Pose>>> fightPoses(Kind kind) {
    const bool tank = kind == Kind::Tank;
    const auto scene = poses(kind);  // stand, run, attack as in the scenes
    const size_t standN = tank ? 2 : 4, runN = tank ? 4 : 6;
    std::vector<std::pair<std::string, std::vector<Pose>>> out;
    out.push_back({"stand", {scene.begin(), scene.begin() + long(standN)}});
    out.push_back({"run", {scene.begin() + long(standN), scene.begin() + long(standN + runN)}});
    out.push_back({"attack", {scene.begin() + long(standN + runN), scene.end()}});
    std::vector<Pose> skill;  // a burst: three shots with a large flash
    for (int i = 0; i < 6; ++i) {
        Pose p{0, 0.2, 0.12, i % 2 == 1, i % 2 == 1 ? 4.0 : 1.0};
        p.flashSize = 1.7;
        if (tank) p.elevate = 0.05;
        skill.push_back(p);
    }
    out.push_back({"skillAttack", skill});
    std::vector<Pose> hurt;
    const double lean[] = {-0.14, -0.22, -0.08}, red[] = {0.55, 0.35, 0.12};
    for (int i = 0; i < 3; ++i) {
        Pose p{0, 0.1, -0.25, false, 0};
        if (tank) p.shake = i == 1 ? -3 : 2;
        else p.lean = lean[i];
        p.hurt = red[i];
        hurt.push_back(p);
    }
    out.push_back({"hurt", hurt});
    std::vector<Pose> windUp, release;
    for (int i = 0; i < (tank ? 2 : 3); ++i) {
        Pose p{0, 0.15, 0.4, false, 0};
        if (tank) p.elevate = 0.2 + 0.2 * i;
        else {
            p.grenade = 1;
            p.lean = -0.06 * (i + 1);
        }
        windUp.push_back(p);
    }
    for (int i = 0; i < 2; ++i) {
        Pose p{0, 0.25, 0.1, tank && i == 0, 0};
        if (tank) {
            p.elevate = 0.6;
            p.flashSize = 1.4;
        } else {
            p.grenade = 2;
            p.lean = 0.08;
        }
        release.push_back(p);
    }
    out.push_back({"grenade1", windUp});
    out.push_back({"grenade2", release});
    return out;
}

void fightSheet(const fs::path& res, const std::string& name, const Look& look) {
    std::vector<std::pair<std::string, int>> labels;
    std::vector<Frame> frames;
    for (const auto& [label, list] : fightPoses(look.kind)) {
        labels.push_back({label, int(list.size())});
        for (const Pose& p : list) frames.push_back(renderFrame(look, p, int(frames.size())));
    }
    writeSheet(res / "assets/swf" / name, labels, frames, kFootX, kFootY);
}

// An action effect sheet: `n` frames of w x h drawn around the canvas
// centre, which is the registration point; one label "run".
void effectSheet(const fs::path& res, const std::string& id, int w, int h, int n,
                 const std::function<void(cairo_t*, double t, int i)>& draw) {
    std::vector<Frame> frames;
    for (int i = 0; i < n; ++i) {
        cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
        cairo_t* cr = cairo_create(s);
        cairo_translate(cr, w / 2.0, h / 2.0);
        draw(cr, n > 1 ? double(i) / (n - 1) : 0, i);
        cairo_destroy(cr);
        frames.push_back(opaqueBounds(s, w / 2.0, h / 2.0));
    }
    writeSheet(res / "assets/swf/fight/action" / id, {{"run", n}}, frames, w / 2.0, h / 2.0);
}

void radial(cairo_t* cr, double r, uint32_t inner, uint32_t outer, double alpha) {
    cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, 0, 0, 0, r);
    Rgb a = hex(inner), b = hex(outer);
    cairo_pattern_add_color_stop_rgba(g, 0, a.r, a.g, a.b, alpha);
    cairo_pattern_add_color_stop_rgba(g, 0.6, b.r, b.g, b.b, alpha * 0.8);
    cairo_pattern_add_color_stop_rgba(g, 1, b.r, b.g, b.b, 0);
    cairo_set_source(cr, g);
    cairo_arc(cr, 0, 0, r, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

void sparks(cairo_t* cr, int count, double r0, double r1, uint32_t color, double alpha, double width) {
    set(cr, color, alpha);
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int k = 0; k < count; ++k) {
        const double a = k * 2 * kPi / count + 0.3;
        cairo_move_to(cr, std::cos(a) * r0, std::sin(a) * r0);
        cairo_line_to(cr, std::cos(a) * r1, std::sin(a) * r1);
    }
    cairo_stroke(cr);
}

void smokePuff(cairo_t* cr, double r, double alpha) {
    const double dx[] = {0, -0.55, 0.6, -0.2, 0.3}, dy[] = {0, 0.2, 0.1, -0.45, -0.35};
    for (int k = 0; k < 5; ++k) {
        cairo_arc(cr, dx[k] * r, dy[k] * r, r * (k ? 0.6 : 0.75), 0, 2 * kPi);
        set(cr, k % 2 ? 0x6a6a64 : 0x8a8a82, alpha);
        cairo_fill(cr);
    }
}

void actionEffects(const fs::path& res) {
    effectSheet(res, "hit_rifle", 48, 48, 5, [](cairo_t* cr, double t, int) {  // bullet strikes
        radial(cr, 6 + 12 * t, 0xfff8c0, 0xff9020, 1 - t * 0.9);
        sparks(cr, 7, 4 + 8 * t, 9 + 14 * t, 0xffe060, 1 - t, 2);
    });
    effectSheet(res, "hit_tank", 96, 96, 6, [](cairo_t* cr, double t, int) {  // a shell bursts
        smokePuff(cr, 14 + 24 * t, 0.8 * (1 - t));
        radial(cr, 10 + 30 * (1 - std::abs(t - 0.3)), 0xffffff, 0xff6010, 1 - t);
        sparks(cr, 10, 10 + 20 * t, 18 + 26 * t, 0xffc040, 1 - t, 2.5);
    });
    effectSheet(res, "smoke", 80, 80, 6, [](cairo_t* cr, double t, int) {  // a drifting smoke cloud
        cairo_translate(cr, 0, -10 * t);
        smokePuff(cr, 10 + 22 * t, 0.75 * (1 - t * 0.9));
    });
    effectSheet(res, "hit_snipe", 120, 32, 4, [](cairo_t* cr, double t, int) {  // a tracer and its strike
        set(cr, 0xfff0a0, 1 - t);
        cairo_set_line_width(cr, 2.5);
        cairo_move_to(cr, -56 + 70 * t, 0), cairo_line_to(cr, 40, 0), cairo_stroke(cr);
        cairo_translate(cr, 44, 0);
        radial(cr, 5 + 8 * t, 0xffffff, 0xffa030, 1 - t * 0.7);
    });
    effectSheet(res, "hit_shell", 110, 90, 6, [](cairo_t* cr, double t, int) {  // an incoming round
        if (t < 0.5) {
            const double k = t / 0.5;
            cairo_save(cr);
            cairo_translate(cr, -40 + 40 * k, -30 + 30 * k * k);
            cairo_rotate(cr, 0.6);
            roundRect(cr, -8, -3, 16, 6, 3), fillOutlined(cr, 0x505050, 0x101010, 1);
            cairo_restore(cr);
        } else {
            const double k = (t - 0.5) / 0.5;
            smokePuff(cr, 10 + 18 * k, 0.7 * (1 - k));
            radial(cr, 14 + 18 * k, 0xffffe0, 0xff7010, 1 - k);
        }
    });
    effectSheet(res, "blast", 120, 120, 7, [](cairo_t* cr, double t, int i) {  // a large explosion
        smokePuff(cr, 18 + 34 * t, 0.85 * (1 - t));
        radial(cr, 16 + 40 * std::sin(std::min(1.0, t * 1.6) * kPi * 0.5) * (1 - t * 0.5), 0xffffff, 0xff5010,
               1 - t * 0.8);
        set(cr, 0x3a2a1a, 1 - t);
        for (int k = 0; k < 6; ++k) {  // debris
            const double a = k * kPi / 3 + i * 0.1, r = 12 + 46 * t;
            cairo_rectangle(cr, std::cos(a) * r, std::sin(a) * r - 10 * t, 4, 4);
        }
        cairo_fill(cr);
    });
    effectSheet(res, "heal", 64, 80, 6, [](cairo_t* cr, double t, int) {  // green crosses rising
        radial(cr, 22, 0xc0ffc0, 0x20c040, 0.55 * std::sin(t * kPi));
        for (int k = 0; k < 3; ++k) {
            const double x = -16 + k * 16, y = 18 - 44 * std::fmod(t + k * 0.3, 1.0);
            set(cr, 0x40ff60, 1 - std::fmod(t + k * 0.3, 1.0) * 0.7);
            cairo_rectangle(cr, x - 2, y - 6, 4, 12), cairo_rectangle(cr, x - 6, y - 2, 12, 4), cairo_fill(cr);
        }
    });
    effectSheet(res, "mount_dust", 72, 40, 4, [](cairo_t* cr, double t, int) {  // dust behind wheels
        for (int k = 0; k < 3; ++k) {
            cairo_arc(cr, -18 + k * 14 - 10 * t, 6 - 6 * t, 6 + 8 * t, 0, 2 * kPi);
            set(cr, 0xa08860, 0.6 * (1 - t));
            cairo_fill(cr);
        }
    });
}

// A stage of the fight: sky, hills, ruins, the field, sandbags at both
// edges and a paved square in the middle where the statues of the arena
// stand. Three lights: dusk, day and winter.
void fightBackground(const fs::path& res, int id) {
    struct Palette {
        uint32_t skyTop, skyLow, hills, ruins, ground, groundFar, paving;
        bool snow;
    };
    const Palette pal[3] = {{0x3a3050, 0xe08a4a, 0x5a4a48, 0x3a3236, 0x6a5a3a, 0x8a6e4a, 0x8a8070, false},
                            {0x4a7ab8, 0xb8d4e8, 0x6a8058, 0x5a5a58, 0x6e6a3e, 0x8a845a, 0x9a9488, false},
                            {0x707a88, 0xd0d4dc, 0xa8b0b8, 0x6a6e74, 0xe8ecf0, 0xd0d6dc, 0xb0b4b8, true}};
    const Palette& p = pal[id - 1];
    picture(
        res / ("assets/image/fight/fightbg" + std::to_string(id) + ".j"), 960, 480,
        [&](cairo_t* cr) {
            cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, 250);
            Rgb a = hex(p.skyTop), b = hex(p.skyLow);
            cairo_pattern_add_color_stop_rgb(sky, 0, a.r, a.g, a.b);
            cairo_pattern_add_color_stop_rgb(sky, 1, b.r, b.g, b.b);
            cairo_set_source(cr, sky);
            cairo_paint(cr);
            cairo_pattern_destroy(sky);
            // Hills.
            cairo_move_to(cr, 0, 230);
            for (int x = 0; x <= 960; x += 40)
                cairo_line_to(cr, x, 200 - 30 * std::sin(x / 150.0) - 12 * std::sin(x / 47.0));
            cairo_line_to(cr, 960, 260), cairo_line_to(cr, 0, 260), cairo_close_path(cr);
            set(cr, p.hills), cairo_fill(cr);
            // Ruined houses on the skyline.
            set(cr, p.ruins);
            const int houses[][3] = {{60, 70, 50}, {150, 50, 34}, {700, 80, 60}, {800, 60, 40}, {880, 40, 28}};
            for (const auto& h : houses) {
                cairo_move_to(cr, h[0], 240), cairo_line_to(cr, h[0], 240 - h[2]);
                cairo_line_to(cr, h[0] + h[1] * 0.3, 240 - h[2] - 12),
                    cairo_line_to(cr, h[0] + h[1] * 0.5, 240 - h[2] + 6);
                cairo_line_to(cr, h[0] + h[1], 240 - h[2] - 4), cairo_line_to(cr, h[0] + h[1], 240),
                    cairo_close_path(cr);
            }
            cairo_fill(cr);
            // The field.
            cairo_pattern_t* g = cairo_pattern_create_linear(0, 240, 0, 480);
            Rgb f = hex(p.groundFar), n = hex(p.ground);
            cairo_pattern_add_color_stop_rgb(g, 0, f.r, f.g, f.b);
            cairo_pattern_add_color_stop_rgb(g, 1, n.r, n.g, n.b);
            cairo_set_source(cr, g);
            cairo_rectangle(cr, 0, 240, 960, 240);
            cairo_fill(cr);
            cairo_pattern_destroy(g);
            // The paved square.
            cairo_save(cr);
            cairo_translate(cr, 480, 300);
            cairo_scale(cr, 330, 60);
            cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
            cairo_restore(cr);
            set(cr, p.paving, 0.55), cairo_fill(cr);
            set(cr, 0x000000, 0.12);
            for (int k = -4; k <= 4; ++k) {  // joints of the paving
                cairo_move_to(cr, 480 + k * 70, 246), cairo_line_to(cr, 480 + k * 82, 354);
            }
            cairo_set_line_width(cr, 1.5), cairo_stroke(cr);
            // Craters.
            const double craters[][3] = {{150, 420, 40}, {820, 440, 46}, {600, 400, 24}, {330, 380, 20}};
            for (const auto& c : craters) {
                cairo_save(cr);
                cairo_translate(cr, c[0], c[1]);
                cairo_scale(cr, c[2], c[2] * 0.35);
                cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
                cairo_restore(cr);
                set(cr, 0x2a2016, p.snow ? 0.25 : 0.45), cairo_fill(cr);
            }
            // Sandbag walls at both edges.
            for (int side = 0; side < 2; ++side) {
                for (int row = 0; row < 3; ++row)
                    for (int k = 0; k < 4 - row; ++k) {
                        const double x = side ? 960 - 30 - k * 28 - row * 14 : 6 + k * 28 + row * 14,
                                     y = 452 - row * 16;
                        roundRect(cr, x, y, 28, 16, 6);
                        fillOutlined(cr, p.snow ? 0xd8d0c0 : 0xb09868, 0x4a3a20, 1.2);
                    }
            }
            if (p.snow) {  // falling snow
                set(cr, 0xffffff, 0.8);
                for (int k = 0; k < 160; ++k) {
                    cairo_arc(cr, std::fmod(k * 137.0, 960), std::fmod(k * 61.0, 470), 1.2 + (k % 3) * 0.5, 0, 2 * kPi);
                    cairo_fill(cr);
                }
            }
        },
        true);
}

// The pedestals of the arena statues ("carve" + rank) and the players'
// statues set on them, in stone.
void statues(const fs::path& res) {
    const uint32_t plates[3] = {0xf0c040, 0xc8ccd4, 0xc08050};
    for (int rank = 1; rank <= 3; ++rank) {
        picture(res / ("assets/image/carve/carve" + std::to_string(rank) + ".p"), 96, 60, [&](cairo_t* cr) {
            cairo_move_to(cr, 10, 16), cairo_line_to(cr, 86, 16), cairo_line_to(cr, 92, 58), cairo_line_to(cr, 4, 58);
            cairo_close_path(cr);
            fillOutlined(cr, 0x8a8880, 0x2a2a28, 2);
            roundRect(cr, 6, 4, 84, 14, 3), fillOutlined(cr, 0xa8a69e, 0x2a2a28, 2);
            roundRect(cr, 30, 26, 36, 22, 3), fillOutlined(cr, plates[rank - 1], 0x4a3a10, 1.5);
            set(cr, 0x2a2010);
            cairo_select_font_face(cr, "sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
            cairo_set_font_size(cr, 17);
            cairo_move_to(cr, 43, 43), cairo_show_text(cr, std::to_string(rank).c_str());
        });
        for (int id : {10101, 10102}) {
            const bool woman = id == 10102;
            // A bust on the pedestal's top: the picture is set 111 above the
            // statue's foot (its carvecfg point), the pedestal 60 high.
            picture(
                res / ("assets/image/carve/" + std::to_string(rank) + "/" + std::to_string(id) + ".p"), 60, 54,
                [&](cairo_t* cr) {
                    const uint32_t stone = 0xb8b4aa, dark = 0x4a4844;
                    roundRect(cr, 14, 34, 32, 18, 6), fillOutlined(cr, stone, dark, 2);  // body
                    limb(cr, 40, 40, 52, 20, 7, stone);                                  // a raised arm
                    cairo_arc(cr, 30, 22, 11, 0, 2 * kPi), fillOutlined(cr, 0xc8c4ba, dark, 2);
                    if (woman) {
                        cairo_arc(cr, 30, 20, 12, kPi * 0.9, kPi * 2.1), set(cr, stone), cairo_set_line_width(cr, 5);
                        cairo_stroke(cr);
                    } else {
                        cairo_arc(cr, 30, 18, 12, kPi, 2 * kPi), cairo_close_path(cr), fillOutlined(cr, stone, dark, 2);
                    }
                    roundRect(cr, 49, 8, 6, 16, 2), fillOutlined(cr, stone, dark, 1.5);  // a torch
                    set(cr, 0xf0a030), cairo_arc(cr, 52, 6, 4, 0, 2 * kPi), cairo_fill(cr);
                });
        }
    }
}

// Digit strips: the glyphs of `order` side by side in equal cells.
void digitStrip(const fs::path& path, int cellW, int cellH, double size, uint32_t fill, uint32_t line, double lineWidth,
                const std::string& order = "0123456789") {
    picture(path, cellW * int(order.size()), cellH, [&](cairo_t* cr) {
        cairo_select_font_face(cr, "sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
        cairo_set_font_size(cr, size);
        for (size_t d = 0; d < order.size(); ++d) {
            const std::string text(1, order[d]);
            cairo_text_extents_t e;
            cairo_text_extents(cr, text.c_str(), &e);
            const double x = double(d) * cellW + (cellW - e.width) / 2 - e.x_bearing,
                         y = (cellH - e.height) / 2 - e.y_bearing;
            cairo_move_to(cr, x, y);
            cairo_text_path(cr, text.c_str());
            set(cr, line), cairo_set_line_width(cr, lineWidth), cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
            cairo_stroke_preserve(cr);
            set(cr, fill), cairo_fill(cr);
        }
    });
}

// A word of the fight screen (miss, block, a talent, a skill name): bold
// Chinese letters with a dark outline, centred in a box of 100 x 30 (the
// screen puts the box's left edge 50 left of the fighter).
void fightWord(const fs::path& path, const std::string& word, uint32_t fill, uint32_t line) {
    picture(path, 100, 30, [&](cairo_t* cr) {
        cairo_select_font_face(cr, "WenQuanYi Micro Hei", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
        double size = 22;
        cairo_text_extents_t e;
        for (;; size -= 1) {
            cairo_set_font_size(cr, size);
            cairo_text_extents(cr, word.c_str(), &e);
            if (e.width <= 92 || size <= 10) break;
        }
        cairo_move_to(cr, (100 - e.width) / 2 - e.x_bearing, (30 - e.height) / 2 - e.y_bearing);
        cairo_text_path(cr, word.c_str());
        set(cr, line), cairo_set_line_width(cr, 4), cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(cr);
        set(cr, fill), cairo_fill(cr);
    });
}

void fightWords(const fs::path& res) {
    const fs::path dir = res / "skins/fight/words";
    fightWord(dir / "miss.p", "闪避", 0xe8e8e8, 0x303030);
    fightWord(dir / "knock.p", "击退", 0xffb040, 0x3a1a00);
    fightWord(dir / "fightBack.p", "反击", 0xff7030, 0x3a0a00);
    fightWord(dir / "block.p", "格挡", 0x80c0ff, 0x0a1a3a);
    fightWord(dir / "unSkill.p", "封技", 0xc080ff, 0x20083a);
    // The talents the fight shows by their effect type.
    const std::pair<int, const char*> talents[] = {{15, "坚守"}, {23, "鼓舞"}, {24, "狙杀"},     {32, "压制"},
                                                   {33, "连击"}, {44, "复仇"}, {45, "炮火覆盖"}, {52, "急救"},
                                                   {54, "铁壁"}, {55, "突袭"}, {101, "统帅"}};
    for (const auto& [type, word] : talents)
        fightWord(dir / ("talent" + std::to_string(type) + ".p"), word, 0x90ff70, 0x0a2a08);
    // Skill names by picture number - 1.
    const char* skills[] = {"冲锋", "狙击", "装甲突击", "炮击", "空袭", "战地急救"};
    for (int i = 0; i < 6; ++i) fightWord(dir / ("skill" + std::to_string(i) + ".p"), skills[i], 0xffe060, 0x4a1a00);
}

void fightWidgets(const fs::path& res) {
    digitStrip(res / "skins/city/totalPointNum.p", 24, 23, 21, 0xffd850, 0x4a2a00, 3);
    digitStrip(res / "skins/fight/bombHurtNum.p", 55, 55, 50, 0xff5a20, 0x2a0800, 5);
    // Floating numbers: losses, losses of an armoured fighter, heals; the
    // step counter's digits.
    digitStrip(res / "skins/fight/hurtNum.p", 34, 37, 32, 0xff3a28, 0x2a0000, 4, "-0123456789");
    digitStrip(res / "skins/fight/zjNum.p", 34, 37, 32, 0xb8d0e8, 0x102030, 4, "-0123456789");
    digitStrip(res / "skins/fight/helpNum.p", 34, 37, 32, 0x60f040, 0x082a00, 4, "+0123456789");
    digitStrip(res / "skins/fight/roundNum.p", 26, 37, 30, 0xffe8a0, 0x3a2000, 3);
    // Vocation badges: rifle, tank, crosshair, shell, cross.
    const uint32_t backs[5] = {0x5a7a3a, 0x6a6a50, 0x3a5a7a, 0x7a4a3a, 0xe8e8e0};
    for (int v = 1; v <= 5; ++v) {
        picture(res / ("skins/fight/voc" + std::to_string(v) + ".p"), 20, 20, [&](cairo_t* cr) {
            cairo_arc(cr, 10, 10, 9, 0, 2 * kPi), fillOutlined(cr, backs[v - 1], 0x101010, 1.5);
            set(cr, v == 5 ? 0xd01010 : 0xf0f0e0);
            switch (v) {
            case 1: cairo_rectangle(cr, 4, 9, 12, 2.5), cairo_rectangle(cr, 5, 11, 3, 3); break;
            case 2:
                cairo_rectangle(cr, 4, 10, 10, 4), cairo_rectangle(cr, 7, 7, 5, 3), cairo_rectangle(cr, 12, 8, 5, 1.5);
                break;
            case 3:
                cairo_arc(cr, 10, 10, 5, 0, 2 * kPi), cairo_set_line_width(cr, 1.5), cairo_stroke(cr);
                cairo_rectangle(cr, 9.3, 3, 1.4, 14), cairo_rectangle(cr, 3, 9.3, 14, 1.4);
                break;
            case 4: roundRect(cr, 7, 4, 6, 12, 3); break;
            default: cairo_rectangle(cr, 8.5, 4, 3, 12), cairo_rectangle(cr, 4, 8.5, 12, 3); break;
            }
            cairo_fill(cr);
        });
    }
    // The emblem between the two sides' bars.
    picture(res / "skins/city/vs.p", 84, 56, [](cairo_t* cr) {
        cairo_move_to(cr, 6, 4), cairo_line_to(cr, 78, 4), cairo_line_to(cr, 66, 52), cairo_line_to(cr, 18, 52);
        cairo_close_path(cr);
        fillOutlined(cr, 0x3a2a1a, 0xc0a060, 2.5);
        star(cr, 42, 27, 18, 7.5), fillOutlined(cr, 0xd02a1a, 0xffe080, 1.5);
        set(cr, 0xffffff);
        cairo_select_font_face(cr, "sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
        cairo_set_font_size(cr, 15);
        cairo_move_to(cr, 32, 33), cairo_show_text(cr, "VS");
    });
}

// ---- the effect libraries, written as skin documents of vector clips

struct Xml {
    std::string text;
    Xml& operator<<(const std::string& s) {
        text += s;
        return *this;
    }
};

std::string num(double v) {
    char b[32];
    std::snprintf(b, sizeof b, "%.3g", v);
    return b;
}
std::string colour(uint32_t c) {
    char b[8];
    std::snprintf(b, sizeof b, "#%06x", c & 0xffffff);
    return b;
}

void writeText(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
    std::printf("wrote %s\n", path.c_str());
}

// Frames `from`..`to` of a clip: each `set`s the named shapes by the
// function of its place 0..1 in the run.
struct Channel {
    std::string ref;
    std::function<std::string(double t)> values;  // attributes of the set
};
void animate(Xml& x, int from, int to, const std::vector<Channel>& channels, const std::string& lastActions = "") {
    for (int f = from; f <= to; ++f) {
        const double t = to > from ? double(f - from) / (to - from) : 1;
        x << "    <frame index=\"" + std::to_string(f) + "\">";
        for (const auto& c : channels) x << "<set ref=\"" + c.ref + "\" " + c.values(t) + "/>";
        if (f == to) x << lastActions;
        x << "</frame>\n";
    }
}

std::string burstShapes(uint32_t core, uint32_t rim, double radius) {
    return "<shape name=\"smoke\" alpha=\"0.8\" scale=\"0.3\"><circle radius=\"" + num(radius * 0.9) +
           "\" fill=\"#6a6a62\"/><circle x=\"" + num(-radius * 0.5) + "\" y=\"" + num(radius * 0.2) + "\" radius=\"" +
           num(radius * 0.6) + "\" fill=\"#84847a\"/><circle x=\"" + num(radius * 0.55) + "\" y=\"" +
           num(-radius * 0.1) + "\" radius=\"" + num(radius * 0.55) + "\" fill=\"#5a5a52\"/></shape>" +
           "<shape name=\"fire\" scale=\"0.3\"><circle radius=\"" + num(radius) + "\" fill=\"" + colour(rim) +
           "\" fillAlpha=\"0.85\"/><circle radius=\"" + num(radius * 0.55) + "\" fill=\"" + colour(core) +
           "\"/></shape>" + "<shape name=\"ring\" scale=\"0.3\"><circle radius=\"" + num(radius * 1.2) +
           "\" line=\"#fff0c0\" lineWidth=\"3\"/></shape>";
}

void effectLibraries(const fs::path& res) {
    // Grenades: frame 1 is the grenade in flight (it waits there), then the
    // explosion, announcing "stop" on its last frame.
    {
        Xml x;
        x << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
             "<!-- The grenade explosions \"Bomb1\"..\"Bomb7\": frame 1 shows the grenade in flight and stops;\n"
             "     played on, the explosion runs and its last frame dispatches \"stop\". Written by\n"
             "     tools/artgen. Loaded under the loader name \"bombEffect\". -->\n"
             "<skins name=\"bombEffect\" version=\"1\">\n";
        const int ends[7] = {21, 21, 29, 21, 25, 34, 37};
        const uint32_t cores[7] = {0xfff8c0, 0xffffff, 0xe0f0ff, 0xfff0a0, 0xffe0e0, 0xf0fff0, 0xffffd0};
        const uint32_t rims[7] = {0xff7010, 0xff4010, 0x40a0ff, 0xffb020, 0xe02060, 0x40d040, 0xff9000};
        for (int k = 0; k < 7; ++k) {
            const int end = ends[k];
            const double r = 26 + k * 4;
            x << "  <clip class=\"Bomb" + std::to_string(k + 1) + "\">\n";
            x << "    <frame index=\"1\"><stop/><shape name=\"shell\"><circle radius=\"7\" fill=\"#3a4a2a\" "
                 "line=\"#101010\" "
                 "lineWidth=\"1.5\"/><rect x=\"-2\" y=\"-11\" width=\"4\" height=\"5\" "
                 "fill=\"#808080\"/></shape></frame>\n";
            x << "    <frame index=\"2\">" + burstShapes(cores[k], rims[k], r) + "</frame>\n";
            animate(
                x, 3, end,
                {{"fire",
                  [](double t) {
                      return "scale=\"" + num(0.3 + 0.9 * std::sin(std::min(1.0, t * 2) * kPi / 2)) + "\" alpha=\"" +
                             num(1 - t * 0.95) + "\"";
                  }},
                 {"ring", [](double t) { return "scale=\"" + num(0.3 + 1.5 * t) + "\" alpha=\"" + num(1 - t) + "\""; }},
                 {"smoke",
                  [](double t) {
                      return "scale=\"" + num(0.3 + 1.1 * t) + "\" y=\"" + num(-18 * t) + "\" alpha=\"" +
                             num(0.8 * (1 - t)) + "\"";
                  }}},
                "<dispatch event=\"stop\"/>");
            x << "  </clip>\n";
        }
        x << "</skins>\n";
        writeText(res / "assets/swf/fight/bombeffect.xml", x.text);
    }
    // Buffs (looping over their frames) and the hurt flashes (announcing
    // "stop" on their frame).
    {
        Xml x;
        x << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
             "<!-- The buff clips \"buff\" + id (looping; buff 6 is the anger-full aura) and the hurt\n"
             "     flashes \"hurt\", \"hurtSkill1\"..\"hurtSkill3\", which dispatch \"stop\" on their frame 3, 4,\n"
             "     9 and 3. Written by tools/artgen. Loaded under the loader name \"skillEffect\". -->\n"
             "<skins name=\"skillEffect\" version=\"1\">\n";
        struct BuffLook {
            int id;
            const char* what;
            std::string shapes;
        };
        const BuffLook buffs[] = {
            {1, "attack up: red arrows",
             "<shape name=\"a\"><rect x=\"-12\" y=\"-4\" width=\"6\" height=\"10\" fill=\"#ff3020\"/>"
             "<rect x=\"6\" y=\"-4\" width=\"6\" height=\"10\" fill=\"#ff3020\"/></shape>"
             "<shape name=\"b\"><circle x=\"-9\" y=\"-8\" radius=\"5\" fill=\"#ff8060\"/><circle x=\"9\" y=\"-8\" "
             "radius=\"5\" fill=\"#ff8060\"/></shape>"},
            {2, "shield: a blue ring",
             "<shape name=\"a\"><ellipse x=\"-34\" y=\"-14\" width=\"68\" height=\"28\" line=\"#60c0ff\" "
             "lineWidth=\"3\"/></shape>"
             "<shape name=\"b\"><ellipse x=\"-26\" y=\"-9\" width=\"52\" height=\"18\" fill=\"#60c0ff\" "
             "fillAlpha=\"0.3\"/></shape>"},
            {3, "poison: green bubbles",
             "<shape name=\"a\"><circle x=\"-8\" radius=\"5\" fill=\"#60e040\" fillAlpha=\"0.8\"/><circle x=\"7\" "
             "y=\"-6\" radius=\"4\" fill=\"#40c030\"/></shape>"
             "<shape name=\"b\"><circle y=\"-12\" radius=\"3\" fill=\"#a0ff80\"/></shape>"},
            {4, "stunned: circling stars",
             "<shape name=\"a\"><circle x=\"-14\" radius=\"4\" fill=\"#ffe040\"/><circle x=\"14\" radius=\"4\" "
             "fill=\"#ffe040\"/></shape>"
             "<shape name=\"b\"><circle y=\"-6\" radius=\"4\" fill=\"#fff0a0\"/></shape>"},
            {5, "burning: flames",
             "<shape name=\"a\"><ellipse x=\"-12\" y=\"-18\" width=\"24\" height=\"30\" fill=\"#ff6010\" "
             "fillAlpha=\"0.8\"/></shape>"
             "<shape name=\"b\"><ellipse x=\"-6\" y=\"-14\" width=\"12\" height=\"20\" fill=\"#ffe060\"/></shape>"},
            {6, "anger full: a red aura",
             "<shape name=\"a\"><ellipse x=\"-30\" y=\"-70\" width=\"60\" height=\"80\" fill=\"#ff2010\" "
             "fillAlpha=\"0.35\"/></shape>"
             "<shape name=\"b\"><ellipse x=\"-22\" y=\"-60\" width=\"44\" height=\"64\" line=\"#ffb020\" "
             "lineWidth=\"3\"/></shape>"},
        };
        for (const BuffLook& b : buffs) {
            x << "  <!-- " + std::string(b.what) + " -->\n";
            x << "  <clip class=\"buff" + std::to_string(b.id) + "\">\n";
            x << "    <frame index=\"1\">" + b.shapes + "</frame>\n";
            animate(x, 2, 12,
                    {{"a",
                      [](double t) {
                          return "scale=\"" + num(1 + 0.15 * std::sin(t * 2 * kPi)) + "\" y=\"" +
                                 num(-4 * std::sin(t * 2 * kPi)) + "\"";
                      }},
                     {"b", [](double t) {
                          return "alpha=\"" + num(0.55 + 0.45 * std::cos(t * 2 * kPi)) + "\" rotation=\"" +
                                 num(360 * t) + "\"";
                      }}});
            x << "  </clip>\n";
        }
        struct Hurt {
            const char* cls;
            int stopAt;
            uint32_t color;
            double radius;
        };
        for (const Hurt& h : {Hurt{"hurt", 3, 0xffffff, 16}, Hurt{"hurtSkill1", 4, 0xffd040, 24},
                              Hurt{"hurtSkill2", 9, 0xff6040, 40}, Hurt{"hurtSkill3", 3, 0x80d0ff, 20}}) {
            x << "  <clip class=\"" + std::string(h.cls) + "\">\n";
            x << "    <frame index=\"1\"><shape name=\"flash\"><circle radius=\"" + num(h.radius) + "\" fill=\"" +
                     colour(h.color) +
                     "\" fillAlpha=\"0.8\"/></shape>"
                     "<shape name=\"slash\" rotation=\"-30\"><rect x=\"" +
                     num(-h.radius * 1.3) + "\" y=\"-2\" width=\"" + num(h.radius * 2.6) +
                     "\" height=\"4\" fill=\"#ffffff\"/></shape></frame>\n";
            animate(x, 2, h.stopAt,
                    {{"flash",
                      [](double t) { return "scale=\"" + num(1 + 0.8 * t) + "\" alpha=\"" + num(1 - 0.9 * t) + "\""; }},
                     {"slash", [](double t) { return "scaleX=\"" + num(1 + t) + "\" alpha=\"" + num(1 - t) + "\""; }}},
                    "<dispatch event=\"stop\"/>");
            x << "  </clip>\n";
        }
        x << "</skins>\n";
        writeText(res / "assets/swf/fight/skilleffect.xml", x.text);
    }
    // Mount defence shields and the lighter flame, one library each.
    for (int n = 1; n <= 2; ++n) {
        Xml x;
        const std::string cls = "skin_defense" + std::to_string(n);
        x << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
             "<!-- The mount defence effect \"" +
                 cls +
                 "\": a shield flashing up in front of the\n"
                 "     fighter. Written by tools/artgen. -->\n"
                 "<skins name=\"mountDefenseEffect" +
                 std::to_string(n) +
                 "\" version=\"1\">\n"
                 "  <clip class=\"" +
                 cls +
                 "\">\n"
                 "    <frame index=\"1\"><shape name=\"shield\" x=\"30\" y=\"-40\"><ellipse x=\"-12\" y=\"-36\" "
                 "width=\"24\" height=\"72\" fill=\"" +
                 colour(n == 1 ? 0x60b0ff : 0xffc040) +
                 "\" fillAlpha=\"0.6\" line=\"#ffffff\" lineWidth=\"2\"/></shape></frame>\n";
        animate(x, 2, 8, {{"shield", [](double t) {
                               return "scaleX=\"" + num(0.4 + 0.8 * t) + "\" alpha=\"" + num(1 - t) + "\"";
                           }}});
        x << "  </clip>\n</skins>\n";
        writeText(res / ("assets/swf/fight/defense/" + std::to_string(n) + ".xml"), x.text);
    }
    {
        Xml x;
        x << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
             "<!-- The lighter effect \"zippoeffect1\": a tongue of flame licking over the fighter.\n"
             "     Written by tools/artgen. -->\n"
             "<skins name=\"zippoeffect1\" version=\"1\">\n"
             "  <clip class=\"zippoeffect1\">\n"
             "    <frame index=\"1\"><shape name=\"flame\" y=\"-40\"><ellipse x=\"-18\" y=\"-30\" width=\"36\" "
             "height=\"60\" fill=\"#ff6010\" fillAlpha=\"0.85\"/>"
             "<ellipse x=\"-9\" y=\"-18\" width=\"18\" height=\"36\" fill=\"#ffe060\"/></shape></frame>\n";
        animate(x, 2, 10, {{"flame", [](double t) {
                                return "scale=\"" + num(0.5 + 0.9 * std::sin(t * kPi)) + "\" alpha=\"" +
                                       num(1 - 0.8 * t) + "\"";
                            }}});
        x << "  </clip>\n</skins>\n";
        writeText(res / "assets/swf/fight/zippo/1.xml", x.text);
    }
}

// --------------------------------------------------------------- launcher

// Centred (or left-aligned) text in a Pango font description.
void caption(cairo_t* cr, const char* utf8, const char* font, double x, double y, Rgb colour, bool centre = true) {
    PangoLayout* layout = pango_cairo_create_layout(cr);
    PangoFontDescription* desc = pango_font_description_from_string(font);
    pango_layout_set_font_description(layout, desc);
    pango_layout_set_text(layout, utf8, -1);
    int tw = 0, th = 0;
    pango_layout_get_pixel_size(layout, &tw, &th);
    cairo_set_source_rgb(cr, colour.r, colour.g, colour.b);
    cairo_move_to(cr, centre ? x - tw / 2.0 : x, y - th / 2.0);
    pango_cairo_show_layout(cr, layout);
    pango_font_description_free(desc);
    g_object_unref(layout);
}

constexpr int kSplashW = 1280, kSplashH = 720;

// The studio card: a cog emblem on deep blue with the studio's line.
void studioCard(cairo_t* cr) {
    cairo_pattern_t* bg =
        cairo_pattern_create_radial(kSplashW / 2.0, kSplashH / 2.0, 60, kSplashW / 2.0, kSplashH / 2.0, 760);
    cairo_pattern_add_color_stop_rgb(bg, 0, 0.10, 0.17, 0.30);
    cairo_pattern_add_color_stop_rgb(bg, 1, 0.02, 0.03, 0.07);
    cairo_set_source(cr, bg);
    cairo_paint(cr);
    cairo_pattern_destroy(bg);
    const double cx = kSplashW / 2.0, cy = 290;
    // Cog: twelve teeth around a ring.
    cairo_set_source_rgb(cr, 0.85, 0.69, 0.38);
    for (int i = 0; i < 12; ++i) {
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_rotate(cr, i * kPi / 6);
        cairo_rectangle(cr, -18, -150, 36, 44);
        cairo_fill(cr);
        cairo_restore(cr);
    }
    cairo_arc(cr, cx, cy, 118, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 0.06, 0.10, 0.19);
    cairo_arc(cr, cx, cy, 84, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 0.95, 0.85, 0.55);
    star(cr, cx, cy, 62, 25);
    cairo_fill(cr);
    caption(cr, "开发工作室", "WenQuanYi Micro Hei Bold 54", cx, 520, {0.96, 0.90, 0.72});
    caption(cr, "DEVELOPMENT STUDIO  ·  出品", "WenQuanYi Micro Hei 26", cx, 590, {0.62, 0.70, 0.80});
}

// The title picture: a tank's outline against a dusk sky, the title over it.
void titlePicture(cairo_t* cr) {
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, kSplashH);
    cairo_pattern_add_color_stop_rgb(sky, 0, 0.16, 0.12, 0.10);
    cairo_pattern_add_color_stop_rgb(sky, 0.62, 0.62, 0.34, 0.14);
    cairo_pattern_add_color_stop_rgb(sky, 1, 0.20, 0.14, 0.08);
    cairo_set_source(cr, sky);
    cairo_paint(cr);
    // Ground.
    cairo_set_source_rgb(cr, 0.12, 0.09, 0.06);
    cairo_move_to(cr, 0, 560);
    cairo_curve_to(cr, 300, 520, 900, 600, kSplashW, 540);
    cairo_line_to(cr, kSplashW, kSplashH);
    cairo_line_to(cr, 0, kSplashH);
    cairo_close_path(cr);
    cairo_fill(cr);
    // Tank: hull, turret, gun, wheels.
    cairo_set_source_rgb(cr, 0.06, 0.05, 0.04);
    cairo_move_to(cr, 760, 520);
    cairo_line_to(cr, 1140, 520);
    cairo_line_to(cr, 1110, 560);
    cairo_line_to(cr, 790, 560);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_rectangle(cr, 860, 470, 160, 52);
    cairo_fill(cr);
    cairo_rectangle(cr, 1010, 484, 190, 14);
    cairo_fill(cr);
    for (int i = 0; i < 6; ++i) {
        cairo_arc(cr, 815 + i * 55, 566, 20, 0, 2 * kPi);
        cairo_fill(cr);
    }
    // Title.
    cairo_set_source_rgba(cr, 0, 0, 0, 0.35);
    cairo_rectangle(cr, 0, 150, kSplashW, 220);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 0.78, 0.16, 0.12);
    star(cr, 250, 260, 70, 28);
    cairo_fill(cr);
    caption(cr, "WAR CLIENT", "WenQuanYi Micro Hei Bold 96", 690, 230, {0.98, 0.88, 0.60});
    caption(cr, "第二次世界大战 · 策略", "WenQuanYi Micro Hei 40", 690, 320, {0.92, 0.92, 0.88});
}

// The two splash pictures, opaque: the studio card as PNG data, the title
// picture as JPEG data.
void launcherArt(const fs::path& res) {
    const fs::path dir = res / "assets/logo";
    auto splash = [&](const fs::path& path, void (*draw)(cairo_t*), bool jpeg) {
        cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kSplashW, kSplashH);
        cairo_t* cr = cairo_create(s);
        draw(cr);
        cairo_destroy(cr);
        cairo_surface_flush(s);
        const bool ok = jpeg ? writeJpg(s, path, 90) : writePng(s, path);
        cairo_surface_destroy(s);
        std::printf("%s %s\n", ok ? "wrote" : "FAILED", path.c_str());
    };
    splash(dir / "ferlo.p", studioCard, false);
    splash(dir / "logo.j", titlePicture, true);
}

}  // namespace

// A bold word with a dark outline, centred in a w x h picture, the font
// shrunk until the word fits 92 % of the width.
void outlinedWord(const fs::path& path, int w, int h, const std::string& word, double size, uint32_t fill,
                  uint32_t line, double lineWidth) {
    picture(path, w, h, [&](cairo_t* cr) {
        cairo_select_font_face(cr, "WenQuanYi Micro Hei", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
        cairo_text_extents_t e;
        for (;; size -= 1) {
            cairo_set_font_size(cr, size);
            cairo_text_extents(cr, word.c_str(), &e);
            if (e.width <= w * 0.92 || size <= 10) break;
        }
        cairo_move_to(cr, (w - e.width) / 2 - e.x_bearing, (h - e.height) / 2 - e.y_bearing);
        cairo_text_path(cr, word.c_str());
        set(cr, line), cairo_set_line_width(cr, lineWidth), cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(cr);
        set(cr, fill), cairo_fill(cr);
    });
}

// The result boards and captions: the victory banner and the four award
// icons (experience star, silver coin, exploit medal, prestige shield), the
// defeat banner, and the big win and defeat words of the arena caption.
void resultArt(const fs::path& res) {
    outlinedWord(res / "skins/fightPass/banner.p", 360, 72, "战斗胜利", 46, 0xffd850, 0x5a1000, 6);
    outlinedWord(res / "skins/fightfail/banner.p", 300, 60, "战斗失败", 38, 0xc8c8c8, 0x300808, 5);
    outlinedWord(res / "skins/textEffect/win.p", 320, 130, "胜 利", 96, 0xffd040, 0x6a1800, 8);
    outlinedWord(res / "skins/textEffect/fail.p", 320, 130, "失 败", 96, 0xb0b4b8, 0x2a0a0a, 8);
    const fs::path dir = res / "skins/fightPass";
    picture(dir / "award1.p", 28, 28, [](cairo_t* cr) {  // experience: a star
        for (int i = 0; i < 10; ++i) {
            const double a = -M_PI / 2 + i * M_PI / 5, r = i % 2 ? 5.5 : 13;
            i ? cairo_line_to(cr, 14 + r * std::cos(a), 14 + r * std::sin(a))
              : cairo_move_to(cr, 14 + r * std::cos(a), 14 + r * std::sin(a));
        }
        cairo_close_path(cr);
        set(cr, 0x6a4a00), cairo_set_line_width(cr, 2), cairo_stroke_preserve(cr);
        set(cr, 0x9ae060), cairo_fill(cr);
    });
    picture(dir / "award2.p", 28, 28, [](cairo_t* cr) {  // silver: a coin
        cairo_arc(cr, 14, 14, 12, 0, 2 * M_PI);
        set(cr, 0x505860), cairo_set_line_width(cr, 2), cairo_stroke_preserve(cr);
        set(cr, 0xd8dce0), cairo_fill(cr);
        cairo_arc(cr, 14, 14, 7, 0, 2 * M_PI);
        set(cr, 0x8a9098), cairo_set_line_width(cr, 2), cairo_stroke(cr);
    });
    picture(dir / "award3.p", 28, 28, [](cairo_t* cr) {  // exploit: a medal on a ribbon
        cairo_rectangle(cr, 9, 1, 4, 12), cairo_rectangle(cr, 15, 1, 4, 12);
        set(cr, 0xc03030), cairo_fill(cr);
        cairo_arc(cr, 14, 18, 9, 0, 2 * M_PI);
        set(cr, 0x6a4a00), cairo_set_line_width(cr, 2), cairo_stroke_preserve(cr);
        set(cr, 0xf0b030), cairo_fill(cr);
    });
    picture(dir / "award4.p", 28, 28, [](cairo_t* cr) {  // prestige: a shield
        cairo_move_to(cr, 14, 2), cairo_line_to(cr, 25, 6), cairo_line_to(cr, 23, 17);
        cairo_line_to(cr, 14, 26), cairo_line_to(cr, 5, 17), cairo_line_to(cr, 3, 6), cairo_close_path(cr);
        set(cr, 0x1a2a5a), cairo_set_line_width(cr, 2), cairo_stroke_preserve(cr);
        set(cr, 0x5a8ae0), cairo_fill(cr);
    });
}

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: artgen RES_FOLDER\n");
        return 2;
    }
    const fs::path res = argv[1];
    roleSheet(res, "lf_1", {Kind::Rifleman, 0x5b6b34, 0x4a5228, 0x4f5a2a});
    roleSheet(res, "lf_2", {Kind::Officer, 0x5a6878, 0x3a4450, 0x44505c});
    roleSheet(res, "lf_3", {Kind::Medic, 0xb8a878, 0x8a7a50, 0xd8d8d0});
    roleSheet(res, "lf_4", {Kind::Tank, 0, 0, 0});
    // The fighters: an infantryman and a tank of each side.
    fightSheet(res, "lf_101", {Kind::Rifleman, 0x5b6b34, 0x4a5228, 0x4f5a2a});
    fightSheet(res, "lf_201", {Kind::Tank, 0, 0, 0});
    fightSheet(res, "lf_20006", {Kind::Rifleman, 0x6e7470, 0x555a58, 0x4a504e});
    fightSheet(res, "lf_20004", {Kind::Tank, 0x6a6e6a, 0x585c58, 0xe8e8e8});
    actionEffects(res);
    for (int id = 1; id <= 3; ++id) fightBackground(res, id);
    statues(res);
    fightWidgets(res);
    fightWords(res);
    effectLibraries(res);
    icons(res);
    cellArt(res);
    hudArt(res);
    hud2Art(res);
    sounds(res);
    createRoleArt(res);
    launcherArt(res);
    drawSceneArt(res);  // the scenes' figures and pictures (npcs.cpp, scenes.cpp)
    resultArt(res);
    drawFieldFightArt(res);  // the halo and the treasure boxes (fieldfights.cpp)
    return 0;
}
