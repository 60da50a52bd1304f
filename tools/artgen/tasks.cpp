// The task art of the art generator:
//   skins/npcBoardSwf/taskstrip.p      the NPC task dialog's strip (960 x 250)
//   assets/swf/effect/accepttask.xml   the accept effect ("skin_accepttask")
//   assets/swf/effect/completetask.xml the hand-in effect ("skin_completetask")
//   assets/swf/effect/accepttask/banner.p, completetask/banner.p
//                                      their banners with the word drawn in
// Each effect clip plays its label "run" over 8 frames: the banner grows in,
// holds and fades, with a flash behind it.
#include <cairo.h>

#include "ArtDraw.h"
#include "Parts.h"

namespace artgen {

namespace {

constexpr uint32_t kBrass = 0xd8b060, kBrassDark = 0x6a4a18;

void taskStrip(const fs::path& res) {
    // Like the NPC board's strip, with a second brass rule above the lists.
    picture(res / "skins/npcBoardSwf/taskstrip.p", 960, 250, [](cairo_t* cr) {
        cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, 250);
        const Rgb top = hex(0x262e1e), bottom = hex(0x0e120a);
        cairo_pattern_add_color_stop_rgb(p, 0, top.r, top.g, top.b);
        cairo_pattern_add_color_stop_rgb(p, 1, bottom.r, bottom.g, bottom.b);
        cairo_set_source(cr, p);
        cairo_paint(cr);
        cairo_pattern_destroy(p);
        box(cr, 0, 0, 960, 3, kBrass);
        box(cr, 0, 3, 960, 2, kBrassDark);
        box(cr, 240, 206, 700, 1, kBrass, 0.5);
        set(cr, 0xffffff, 0.04);
        for (int x = 0; x < 960; x += 24) cairo_rectangle(cr, x, 5, 12, 245);
        cairo_fill(cr);
    });
}

void banner(const fs::path& path, const std::string& word, uint32_t plate, uint32_t glow) {
    picture(path, 240, 64, [&](cairo_t* cr) {
        roundRect(cr, 4, 8, 232, 48, 10);
        fillOutlined(cr, plate, 0x1a1208, 3);
        roundRect(cr, 10, 14, 220, 36, 7);
        set(cr, glow, 0.35), cairo_set_line_width(cr, 2), cairo_stroke(cr);
        cairo_select_font_face(cr, "WenQuanYi Micro Hei", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
        cairo_set_font_size(cr, 30);
        cairo_text_extents_t e;
        cairo_text_extents(cr, word.c_str(), &e);
        cairo_move_to(cr, (240 - e.width) / 2 - e.x_bearing, (64 - e.height) / 2 - e.y_bearing);
        cairo_text_path(cr, word.c_str());
        set(cr, 0x2a1800), cairo_set_line_width(cr, 4), cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(cr);
        set(cr, 0xfff2b0), cairo_fill(cr);
    });
}

// The clip: frame 1 labelled "run"; the banner centred on the origin.
std::string effectLibrary(const std::string& name, const std::string& what, uint32_t flash) {
    const std::string cls = "skin_" + name;
    std::string x = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!-- The " + what + " effect: \"" + cls +
                    "\", its label \"run\" over 8 frames: a flash, the banner\n     grows in, holds and fades. "
                    "Written by tools/artgen. -->\n<skins name=\"" +
                    name + "\" version=\"1\">\n  <clip class=\"" + cls + "\" autoPlay=\"false\" totalFrames=\"8\">\n";
    x += "    <shape name=\"flash\" alpha=\"0\"><ellipse x=\"-150\" y=\"-40\" width=\"300\" height=\"80\" fill=\"" +
         colour(flash) + "\"/></shape>\n";
    x += "    <sprite name=\"banner\" scale=\"0.5\"><bitmap src=\"" + name +
         "/banner.p\" x=\"-120\" y=\"-32\"/></sprite>\n";
    const double scale[8] = {0.5, 0.8, 1.1, 1, 1, 1, 1, 1};
    const double alpha[8] = {0.6, 0.9, 1, 1, 1, 1, 0.7, 0.3};
    const double flashAlpha[8] = {0.2, 0.5, 0.35, 0.2, 0.1, 0, 0, 0};
    for (int f = 0; f < 8; ++f) {
        x += "    <frame index=\"" + std::to_string(f + 1) + "\"" + (f == 0 ? " label=\"run\"" : "") +
             "><set ref=\"banner\" scaleX=\"" + num(scale[f]) + "\" scaleY=\"" + num(scale[f]) + "\" alpha=\"" +
             num(alpha[f]) + "\"/><set ref=\"flash\" alpha=\"" + num(flashAlpha[f]) + "\"/></frame>\n";
    }
    x += "  </clip>\n</skins>\n";
    return x;
}

}  // namespace

void taskArt(const fs::path& res) {
    taskStrip(res);
    const fs::path dir = res / "assets/swf/effect";
    banner(dir / "accepttask/banner.p", "接受任务", 0xc07820, 0xffe080);
    banner(dir / "completetask/banner.p", "任务完成", 0x3a8a28, 0xc0ff90);
    writeText(dir / "accepttask.xml", effectLibrary("accepttask", "task accepted", 0xffd060));
    writeText(dir / "completetask.xml", effectLibrary("completetask", "task handed in", 0x90ff70));
}

}  // namespace artgen
