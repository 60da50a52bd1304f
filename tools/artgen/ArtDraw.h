#pragma once
// Drawing helpers shared by the parts of artgen: colours, shapes, the
// writers of the pictures and of the text documents (everything drawn with
// cairo, so the output is the same on every run).
#include <SDL.h>
#include <SDL_image.h>
#include <cairo.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

namespace artgen {

namespace fs = std::filesystem;

inline constexpr double kPi = 3.14159265358979323846;

struct Rgb {
    double r, g, b;
};

inline Rgb hex(uint32_t c) { return {((c >> 16) & 0xff) / 255.0, ((c >> 8) & 0xff) / 255.0, (c & 0xff) / 255.0}; }

inline void set(cairo_t* cr, uint32_t c, double a = 1) {
    Rgb k = hex(c);
    cairo_set_source_rgba(cr, k.r, k.g, k.b, a);
}

inline void roundRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
    cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
    cairo_arc(cr, x + r, y + r, r, kPi, 3 * kPi / 2);
    cairo_close_path(cr);
}

// A filled rectangle.
inline void box(cairo_t* cr, double x, double y, double w, double h, uint32_t fill, double alpha = 1) {
    set(cr, fill, alpha);
    cairo_rectangle(cr, x, y, w, h);
    cairo_fill(cr);
}

inline void fillOutlined(cairo_t* cr, uint32_t fill, uint32_t line = 0x1a1a1a, double width = 1.5) {
    set(cr, fill);
    cairo_fill_preserve(cr);
    set(cr, line);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

// A round-capped stroke with a dark outline.
inline void limb(cairo_t* cr, double x0, double y0, double x1, double y1, double width, uint32_t color) {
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

inline bool writePng(cairo_surface_t* s, const fs::path& path) {
    fs::create_directories(path.parent_path());
    const fs::path tmp = path.string() + ".tmp.png";
    if (cairo_surface_write_to_png(s, tmp.c_str()) != CAIRO_STATUS_SUCCESS) return false;
    fs::rename(tmp, path);
    return true;
}

inline bool writeJpg(cairo_surface_t* s, const fs::path& path, int quality = 88) {
    fs::create_directories(path.parent_path());
    cairo_surface_flush(s);
    SDL_Surface* sdl = SDL_CreateRGBSurfaceWithFormatFrom(
        cairo_image_surface_get_data(s), cairo_image_surface_get_width(s), cairo_image_surface_get_height(s), 32,
        cairo_image_surface_get_stride(s), SDL_PIXELFORMAT_ARGB8888);
    if (!sdl) return false;
    const fs::path tmp = path.string() + ".tmp.jpg";
    const bool ok = IMG_SaveJPG(sdl, tmp.c_str(), quality) == 0;
    SDL_FreeSurface(sdl);
    if (ok) fs::rename(tmp, path);
    return ok;
}

// Draws into a new transparent surface of w x h and writes it.
inline void picture(const fs::path& path, int w, int h, const std::function<void(cairo_t*)>& draw, bool jpeg = false) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(s);
    draw(cr);
    cairo_destroy(cr);
    const bool ok = jpeg ? writeJpg(s, path) : writePng(s, path);
    cairo_surface_destroy(s);
    std::printf("%s %s\n", ok ? "wrote" : "FAILED", path.c_str());
}

// Digit strips: the glyphs of `order` side by side in equal cells.
inline void digitStrip(const fs::path& path, int cellW, int cellH, double size, uint32_t fill, uint32_t line,
                       double lineWidth, const std::string& order = "0123456789") {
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

// A bold word with a dark outline, centred in a w x h picture, the font
// shrunk until the word fits 92 % of the width.
inline void outlinedWord(const fs::path& path, int w, int h, const std::string& word, double size, uint32_t fill,
                         uint32_t line, double lineWidth, const char* font = "WenQuanYi Micro Hei") {
    picture(path, w, h, [&](cairo_t* cr) {
        cairo_select_font_face(cr, font, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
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

inline void star(cairo_t* cr, double cx, double cy, double r1, double r2) {
    for (int i = 0; i < 10; ++i) {
        const double a = -kPi / 2 + i * kPi / 5, r = i % 2 ? r2 : r1;
        i ? cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a))
          : cairo_move_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(cr);
}

// Numbers and colours as the skin documents write them ("%.3g", "#rrggbb").
inline std::string num(double v) {
    char b[32];
    std::snprintf(b, sizeof b, "%.3g", v);
    return b;
}

inline std::string colour(uint32_t c) {
    char b[8];
    std::snprintf(b, sizeof b, "#%06x", c & 0xffffff);
    return b;
}

// The page bar of a paged list ("pageBar": first, previous, the page text,
// next, last), its sprite indented by `indent` spaces in the document.
inline std::string skinPageBar(double x, double y, int indent) {
    const std::string pad(size_t(indent), ' ');
    auto arrow = [&](const std::string& name, double ax, const std::string& word) {
        return pad + "  <sprite name=\"" + name + "\" x=\"" + num(ax) +
               "\" buttonMode=\"true\" mouseChildren=\"false\">\n" + pad +
               "    <roundRect width=\"34\" height=\"28\" corner=\"8\" fill=\"#5a4428\" line=\"#f0d8a0\" "
               "lineWidth=\"2\"/>\n" +
               pad +
               "    <text y=\"4\" width=\"34\" height=\"20\" size=\"13\" bold=\"true\" color=\"#fff0d0\" "
               "align=\"center\" selectable=\"false\">" +
               word + "</text>\n" + pad + "  </sprite>\n";
    };
    return pad + "<sprite name=\"pageBar\" x=\"" + num(x) + "\" y=\"" + num(y) + "\">\n" +
           arrow("minButton", 0, "|&lt;") + arrow("preButton", 40, "&lt;") + pad +
           "  <text name=\"pageText\" x=\"80\" y=\"4\" width=\"60\" height=\"22\" size=\"14\" color=\"#ffffff\" "
           "align=\"center\" selectable=\"false\" mouseEnabled=\"false\"/>\n" +
           arrow("nextButton", 146, "&gt;") + arrow("maxButton", 186, "&gt;|") + pad + "</sprite>\n";
}

// A skin button of a clip library: a sprite with a rounded plate of that
// fill and a centred bold "label" field holding the word.
inline std::string skinButton(const std::string& name, double x, double y, double w, double h, const std::string& word,
                              uint32_t fill) {
    return "    <sprite name=\"" + name + "\" x=\"" + num(x) + "\" y=\"" + num(y) +
           "\" buttonMode=\"true\">\n      <roundRect width=\"" + num(w) + "\" height=\"" + num(h) +
           "\" corner=\"8\" fill=\"" + colour(fill) +
           "\" line=\"#f0c890\" lineWidth=\"2\"/>\n      <text name=\"label\" y=\"" + num(h / 2 - 11) + "\" width=\"" +
           num(w) +
           "\" height=\"22\" size=\"15\" bold=\"true\" color=\"#fff0d0\" align=\"center\" selectable=\"false\" "
           "mouseEnabled=\"false\">" +
           word + "</text>\n    </sprite>\n";
}

// Writes a text document (a clip library), making its folder.
inline void writeText(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
    std::printf("wrote %s\n", path.c_str());
}

}  // namespace artgen
