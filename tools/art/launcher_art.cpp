// launcher-art: draws the launcher's splash pictures, the programmer art
// shipped in res/assets/logo/:
//   ferlo.p  the studio card (PNG data; the client names PNG pictures ".p")
//   logo.j   the game's title picture (JPEG data; ".j")
// Both 1280 x 720. Run it from the build folder and commit its output:
//
//   build/tools/art/launcher-art res/assets/logo
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <cairo.h>
#include <pango/pangocairo.h>

#include <cmath>
#include <cstdio>
#include <string>

namespace {

// The surfaces and backgrounds follow these, but most positions below are fixed numbers, so
// another size needs the layout redone too.
constexpr int W = 1280, H = 720;

// Draws one line of text in a Pango font. `y` is the vertical middle of the measured text; `x` is
// its middle, or its left edge when `centre` is false.
void text(cairo_t* cr, const char* utf8, const char* font, double x, double y, double r, double g, double b,
          bool centre = true) {
    PangoLayout* layout = pango_cairo_create_layout(cr);
    PangoFontDescription* desc = pango_font_description_from_string(font);
    pango_layout_set_font_description(layout, desc);
    pango_layout_set_text(layout, utf8, -1);
    int tw = 0, th = 0;
    pango_layout_get_pixel_size(layout, &tw, &th);
    cairo_set_source_rgb(cr, r, g, b);
    cairo_move_to(cr, centre ? x - tw / 2.0 : x, y - th / 2.0);
    pango_cairo_show_layout(cr, layout);
    pango_font_description_free(desc);
    g_object_unref(layout);
}

// Only lays down the path, so the caller sets the colour and fills. The ten corners lie 36 degrees
// apart and alternate between the two radii, from straight up because y grows downwards: corner 0
// is at -90 degrees on `outer`, corner 1 at -54 on `inner`.
void star(cairo_t* cr, double cx, double cy, double outer, double inner) {
    for (int i = 0; i < 10; ++i) {
        const double a = -M_PI / 2 + i * M_PI / 5;
        const double rad = i % 2 ? inner : outer;
        if (i == 0) cairo_move_to(cr, cx + rad * std::cos(a), cy + rad * std::sin(a));
        else cairo_line_to(cr, cx + rad * std::cos(a), cy + rad * std::sin(a));
    }
    cairo_close_path(cr);
}

// The studio card: a cog emblem on deep blue with the studio's line.
void studio(cairo_t* cr) {
    // The corners lie about 734 from the centre, inside the outer radius of 760, so the glow fades
    // right up to them without a flat rim.
    cairo_pattern_t* bg = cairo_pattern_create_radial(W / 2.0, H / 2.0, 60, W / 2.0, H / 2.0, 760);
    cairo_pattern_add_color_stop_rgb(bg, 0, 0.10, 0.17, 0.30);
    cairo_pattern_add_color_stop_rgb(bg, 1, 0.02, 0.03, 0.07);
    cairo_set_source(cr, bg);
    cairo_paint(cr);
    cairo_pattern_destroy(bg);
    const double cx = W / 2.0, cy = 290;
    // Cog: twelve teeth around a ring.
    cairo_set_source_rgb(cr, 0.85, 0.69, 0.38);
    for (int i = 0; i < 12; ++i) {
        // Save and restore undo the move and turn for each tooth; without them the angles would
        // add up.
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_rotate(cr, i * M_PI / 6);
        // A tooth spans 106 to 150 from the centre, so the disc of radius 118 drawn next covers
        // its foot and leaves no gap.
        cairo_rectangle(cr, -18, -150, 36, 44);
        cairo_fill(cr);
        cairo_restore(cr);
    }
    cairo_arc(cr, cx, cy, 118, 0, 2 * M_PI);
    cairo_fill(cr);
    // The hole is painted in a dark blue, not cut out. It leaves a ring 34 wide (118 - 84) and
    // room for the star, whose points reach 62.
    cairo_set_source_rgb(cr, 0.06, 0.10, 0.19);
    cairo_arc(cr, cx, cy, 84, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 0.95, 0.85, 0.55);
    star(cr, cx, cy, 62, 25);
    cairo_fill(cr);
    text(cr, "开发工作室", "WenQuanYi Micro Hei Bold 54", cx, 520, 0.96, 0.90, 0.72);
    text(cr, "DEVELOPMENT STUDIO  ·  出品", "WenQuanYi Micro Hei 26", cx, 590, 0.62, 0.70, 0.80);
}

// The title picture: a tank's outline against a dusk sky, the title over it.
void title(cairo_t* cr) {
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, H);
    cairo_pattern_add_color_stop_rgb(sky, 0, 0.16, 0.12, 0.10);
    // The brightest band sits at 0.62 of the height, about y = 446, a little above the ground
    // line.
    cairo_pattern_add_color_stop_rgb(sky, 0.62, 0.62, 0.34, 0.14);
    cairo_pattern_add_color_stop_rgb(sky, 1, 0.20, 0.14, 0.08);
    cairo_set_source(cr, sky);
    cairo_paint(cr);
    // Ground.
    cairo_set_source_rgb(cr, 0.12, 0.09, 0.06);
    cairo_move_to(cr, 0, 560);
    cairo_curve_to(cr, 300, 520, 900, 600, W, 540);
    cairo_line_to(cr, W, H);
    cairo_line_to(cr, 0, H);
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
    // The turret ends at y = 522, two pixels inside the hull, and the gun starts ten pixels inside
    // the turret, so the parts join as one outline.
    cairo_rectangle(cr, 860, 470, 160, 52);
    cairo_fill(cr);
    cairo_rectangle(cr, 1010, 484, 190, 14);
    cairo_fill(cr);
    for (int i = 0; i < 6; ++i) {
        // Centres run from x = 815 to 1090; with radius 20 the wheels stand 15 apart and overlap
        // the hull's lower edge at 560.
        cairo_arc(cr, 815 + i * 55, 566, 20, 0, 2 * M_PI);
        cairo_fill(cr);
    }
    // Title.
    cairo_set_source_rgba(cr, 0, 0, 0, 0.35);
    // This darkened band, y 150 to 370, goes over the scene and under the star and both text lines
    // to keep them readable.
    cairo_rectangle(cr, 0, 150, W, 220);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 0.78, 0.16, 0.12);
    star(cr, 250, 260, 70, 28);
    cairo_fill(cr);
    text(cr, "WAR CLIENT", "WenQuanYi Micro Hei Bold 96", 690, 230, 0.98, 0.88, 0.60);
    text(cr, "第二次世界大战 · 策略", "WenQuanYi Micro Hei 40", 690, 320, 0.92, 0.92, 0.88);
}

// Runs one painter on a new surface, which the caller must destroy. The flush completes pending
// drawing before saveJpeg reads the pixels directly.
cairo_surface_t* draw(void (*paint)(cairo_t*)) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, W, H);
    cairo_t* cr = cairo_create(s);
    paint(cr);
    cairo_destroy(cr);
    cairo_surface_flush(s);
    return s;
}

// The SDL surface borrows cairo's pixels, so `s` must outlive it, and freeing it leaves them
// alone.
bool saveJpeg(cairo_surface_t* s, const std::string& path) {
    // Cairo's RGB24 is 32-bit xRGB in native order: SDL's ARGB8888 on a
    // little-endian machine.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        cairo_image_surface_get_data(s), W, H, 32, cairo_image_surface_get_stride(s), SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return false;
    const bool ok = IMG_SaveJPG(surface, path.c_str(), 90) == 0;
    SDL_FreeSurface(surface);
    return ok;
}

}  // namespace

// Exits with 2 on wrong usage, 1 if either picture fails and 0 otherwise. The second is tried even
// when the first failed, so one file may be written on a failure.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: launcher-art OUTPUT_FOLDER\n");
        return 2;
    }
    const std::string out = argv[1];
    cairo_surface_t* card = draw(studio);
    const bool png = cairo_surface_write_to_png(card, (out + "/ferlo.p").c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(card);
    cairo_surface_t* logo = draw(title);
    const bool jpg = saveJpeg(logo, out + "/logo.j");
    cairo_surface_destroy(logo);
    if (!png || !jpg) {
        std::fprintf(stderr, "launcher-art: cannot write into %s\n", out.c_str());
        return 1;
    }
    std::printf("launcher-art: wrote %s/ferlo.p and %s/logo.j\n", out.c_str(), out.c_str());
    return 0;
}
