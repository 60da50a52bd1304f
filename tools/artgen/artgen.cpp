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
//   assets/sound/music/xrhm_1.mp3     a short march loop
//   assets/sound/soundeffect/*.mp3    two effect sounds
// Pictures are written under the names the resource download gives them
// (".png" as ".p", ".jpg" as ".j").
#include <SDL.h>
#include <SDL_image.h>
#include <cairo.h>
#include <lame/lame.h>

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

namespace fs = std::filesystem;
using namespace artgen;

namespace {

void limb(cairo_t* cr, double x0, double y0, double x1, double y1, double width, uint32_t color) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    set(cr, 0x1a1a1a);
    cairo_set_line_width(cr, width + 2.5);
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    cairo_stroke(cr);
    set(cr, color);
    cairo_set_line_width(cr, width);
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    cairo_stroke(cr);
}

// ------------------------------------------------------------------ roles

struct Pose {
    double bob = 0;      // body lift
    double leg = 0;      // stride angle, radians
    double arm = 0;      // front arm raise, radians
    bool flash = false;  // muzzle flash
    double recoil = 0;   // weapon pulled back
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
    // Back arm.
    const double shoulderX = hipX + 2, shoulderY = hipY - 26;
    limb(cr, shoulderX, shoulderY, shoulderX - 8 - p.leg * 6, shoulderY + 20, 6, look.uniform);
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

struct Frame {
    cairo_surface_t* surface;
    int x0, y0, w, h;  // opaque bounds in the frame canvas
};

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
    if (look.kind == Kind::Tank) drawTank(cr, p, index);
    else drawSoldier(cr, look, p);
    cairo_destroy(cr);
    cairo_surface_flush(s);
    const auto* px = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(s));
    const int stride = cairo_image_surface_get_stride(s) / 4;
    int minX = kFrameW, minY = kFrameH, maxX = -1, maxY = -1;
    for (int y = 0; y < kFrameH; ++y)
        for (int x = 0; x < kFrameW; ++x)
            if (px[y * stride + x] >> 24) {
                minX = std::min(minX, x), maxX = std::max(maxX, x);
                minY = std::min(minY, y), maxY = std::max(maxY, y);
            }
    return {s, minX, minY, maxX - minX + 1, maxY - minY + 1};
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

void roleSheet(const fs::path& res, const std::string& name, const Look& look) {
    const auto ps = poses(look.kind);
    std::vector<Frame> frames;
    for (size_t i = 0; i < ps.size(); ++i) frames.push_back(renderFrame(look, ps[i], int(i)));
    // Shelf packing, 2 pixels apart, 256 pixels wide.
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
    const int standN = look.kind == Kind::Tank ? 2 : 4, runN = look.kind == Kind::Tank ? 4 : 6;
    table = "stand,1|run," + std::to_string(standN + 1) + "|attack," + std::to_string(standN + runN + 1) + "@";
    for (size_t i = 0; i < frames.size(); ++i) {
        const Frame& f = frames[i];
        cairo_set_source_surface(cr, f.surface, at[i].first - f.x0, at[i].second - f.y0);
        cairo_rectangle(cr, at[i].first, at[i].second, f.w, f.h);
        cairo_fill(cr);
        if (i) table += "|";
        table += std::to_string(at[i].first) + "," + std::to_string(at[i].second) + "," + std::to_string(f.w) + "," +
                 std::to_string(f.h) + "," + std::to_string(int(kFootX) - f.x0) + "," +
                 std::to_string(int(kFootY) - f.y0);
        cairo_surface_destroy(f.surface);
    }
    cairo_destroy(cr);
    const fs::path base = res / "assets/swf" / name;
    const bool ok = writePng(sheet, base.string() + ".p");
    cairo_surface_destroy(sheet);
    std::ofstream(base.string() + ".css", std::ios::binary) << table;
    std::printf("%s %s.p/.css (%zu frames)\n", ok ? "wrote" : "FAILED", base.c_str(), frames.size());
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
}

}  // namespace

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
    icons(res);
    cellArt(res);
    hudArt(res);
    sounds(res);
    return 0;
}
