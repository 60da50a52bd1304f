// The fight's pictures of the art generator:
//   assets/swf/fight/action/*.p/.css  the action effect sheets
//   assets/image/fight/fightbg1..3.j  the fight backgrounds
//   assets/image/carve/               the statue pedestals and statues
//   skins/fight/*.p, skins/city/*.p   the bomb, hurt, armour, heal, step and
//                                     power digit strips, the vocation
//                                     badges, the top bar emblem
//   skins/fight/words/*.p             the fight's floating words: miss,
//                                     block, counter, talents, skill names
#include <cairo.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ArtDraw.h"
#include "Parts.h"
#include "figures.h"

namespace artgen {

namespace {

// An action effect sheet: `n` frames of w x h drawn around the canvas
// centre, which is the registration point; one label "run".
void effectSheet(const fs::path& res, const std::string& id, int w, int h, int n,
                 const std::function<void(cairo_t*, double t, int i)>& draw) {
    std::vector<figures::Frame> frames;
    for (int i = 0; i < n; ++i) {
        cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
        cairo_t* cr = cairo_create(s);
        cairo_translate(cr, w / 2.0, h / 2.0);
        draw(cr, n > 1 ? double(i) / (n - 1) : 0, i);
        cairo_destroy(cr);
        frames.push_back(figures::opaqueFrame(s, w / 2, h / 2));
    }
    figures::packSheet(res / "assets/swf/fight/action" / id, {{"run", n}}, frames, w / 2, h / 2);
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

}  // namespace

void fightArt(const fs::path& res) {
    actionEffects(res);
    for (int id = 1; id <= 3; ++id) fightBackground(res, id);
    statues(res);
    fightWidgets(res);
    fightWords(res);
}

}  // namespace artgen
