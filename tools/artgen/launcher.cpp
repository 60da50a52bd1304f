// The launcher's splash pictures of the art generator, 1280 x 720 and
// opaque: assets/logo/ferlo.p (the studio card) and logo.j (the title
// picture).
#include <cairo.h>
#include <pango/pangocairo.h>

#include <cmath>
#include <cstdio>

#include "ArtDraw.h"
#include "Parts.h"

namespace artgen {

namespace {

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
    cairo_pattern_destroy(sky);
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

}  // namespace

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

}  // namespace artgen
