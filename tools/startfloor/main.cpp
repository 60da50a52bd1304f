// The floor of the game's start: a program on the same drawing libraries
// (SDL, cairo, pango) that starts, makes a stage-sized surface with a text
// context, draws one frame and ends. bench_startup times the game's start
// against it in the same run.
#include <SDL.h>
#include <pango/pangocairo.h>

int main() {
    SDL_version version;
    SDL_GetVersion(&version);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1280, 720);
    cairo_t* cr = cairo_create(surface);
    PangoFontMap* fonts = pango_cairo_font_map_new();
    PangoContext* context = pango_font_map_create_context(fonts);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_paint(cr);
    cairo_surface_flush(surface);
    g_object_unref(context);
    g_object_unref(fonts);
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    return version.major == 2 ? 0 : 1;
}
