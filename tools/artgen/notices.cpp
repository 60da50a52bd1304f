// The announcement banner's library, skins/publicNotificationSwf.xml
// ("publicNotificationSwf"), and its pictures:
//   skins/publicNotificationSwf/plate.p  the strip the texts scroll over (580 x 30)
//   skins/publicNotificationSwf/close.p  the close button (24 x 24)
// "PublicNotificationSkin" holds the plate, the two scrolling text fields
// "noteText1" and "noteText2" (single lines of rich text) and "closeBtn",
// right of the strip so the texts never scroll under it.
#include <cairo.h>

#include <string>

#include "ArtDraw.h"
#include "HudDraw.h"
#include "Parts.h"

namespace artgen {

namespace {

// Both the pictures and the markup take their sizes from here, so the art and the layout change
// together.
constexpr int kPlateW = 580, kPlateH = 30, kClose = 24;

void plate(const fs::path& path) {
    picture(path, kPlateW, kPlateH, [](cairo_t* cr) {
        cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, kPlateW, 0);
        // The colour is the same at each stop and only alpha changes: it rises from 0 to 0.72 over
        // the first 8 percent, about 46 pixels, and falls again over the last 8.
        cairo_pattern_add_color_stop_rgba(g, 0, 0.05, 0.06, 0.08, 0.0);
        cairo_pattern_add_color_stop_rgba(g, 0.08, 0.05, 0.06, 0.08, 0.72);
        cairo_pattern_add_color_stop_rgba(g, 0.92, 0.05, 0.06, 0.08, 0.72);
        cairo_pattern_add_color_stop_rgba(g, 1, 0.05, 0.06, 0.08, 0.0);
        cairo_set_source(cr, g);
        cairo_rectangle(cr, 0, 0, kPlateW, kPlateH);
        cairo_fill(cr);
        // The context holds its own reference to the source, so this gives up only the reference
        // taken at creation.
        cairo_pattern_destroy(g);
        // Brass rules along both edges, fading out at the ends like the strip.
        for (double y : {0.0, double(kPlateH - 2)}) {
            cairo_pattern_t* r = cairo_pattern_create_linear(0, 0, kPlateW, 0);
            const Rgb k = hex(hudart::kBrass);
            cairo_pattern_add_color_stop_rgba(r, 0, k.r, k.g, k.b, 0);
            // The rules reach full strength at 15 percent, 87 pixels in, later than the strip
            // itself.
            cairo_pattern_add_color_stop_rgba(r, 0.15, k.r, k.g, k.b, 0.9);
            cairo_pattern_add_color_stop_rgba(r, 0.85, k.r, k.g, k.b, 0.9);
            cairo_pattern_add_color_stop_rgba(r, 1, k.r, k.g, k.b, 0);
            cairo_set_source(cr, r);
            cairo_rectangle(cr, 0, y, kPlateW, 2);
            cairo_fill(cr);
            cairo_pattern_destroy(r);
        }
    });
}

void closeButton(const fs::path& path) {
    picture(path, kClose, kClose, [](cairo_t* cr) {
        // A radius of 10.5 leaves room for the 1.5 wide outline, which would be cut off at the
        // picture's edge if the circle filled it.
        cairo_arc(cr, kClose / 2.0, kClose / 2.0, kClose / 2.0 - 1.5, 0, 2 * kPi);
        fillOutlined(cr, 0x5a2018, hudart::kBrass, 1.5);
        set(cr, hudart::kCream);
        cairo_set_line_width(cr, 2.5);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        // Each move starts a separate line, so one stroke draws the cross without joining its two
        // bars.
        cairo_move_to(cr, 8, 8), cairo_line_to(cr, 16, 16);
        cairo_move_to(cr, 16, 8), cairo_line_to(cr, 8, 16);
        cairo_stroke(cr);
    });
}

std::string noteText(const char* name) {
    // Both fields get the same place and the full width of the strip; nothing here sets them
    // apart, so their positions have to be driven at run time. At y 5 the 22 high line stays
    // inside the 30 high strip.
    return std::string("    <text name=\"") + name + "\" x=\"0\" y=\"5\" width=\"" + num(kPlateW) +
           "\" height=\"22\" size=\"16\" color=\"#ffffff\" html=\"true\" selectable=\"false\" "
           "mouseEnabled=\"false\"/>\n";
}

}  // namespace

void noticesArt(const fs::path& res) {
    const fs::path dir = res / "skins/publicNotificationSwf";
    plate(dir / "plate.p");
    closeButton(dir / "close.p");
    // The button lands at x 580 + 4 = 584 and y (30 - 24) / 2 = 3, centred on the strip's height.
    // The picture sources are relative to the skins folder and must match the two files written
    // above.
    writeText(res / "skins/publicNotificationSwf.xml",
              "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
              "<!-- The announcement banner, loaded under \"publicNotificationSwf\": the strip\n"
              "     \"PublicNotificationSkin\" with its two scrolling texts and the close button.\n"
              "     Written by tools/artgen (notices.cpp). -->\n"
              "<skins name=\"publicNotificationSwf\" version=\"1\">\n"
              "  <sprite class=\"PublicNotificationSkin\">\n"
              "    <bitmap name=\"plate\" src=\"publicNotificationSwf/plate.p\"/>\n" +
                  noteText("noteText1") + noteText("noteText2") + "    <sprite name=\"closeBtn\" x=\"" +
                  num(kPlateW + 4) + "\" y=\"" + num((kPlateH - kClose) / 2) +
                  "\" buttonMode=\"true\">\n"
                  "      <bitmap src=\"publicNotificationSwf/close.p\"/>\n"
                  "    </sprite>\n"
                  "  </sprite>\n"
                  "</skins>\n");
}

}  // namespace artgen
