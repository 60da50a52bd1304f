// The field fights' clip libraries: the formation halo ("halo": a seat ring
// that pulses while highlighted, and the attack order digits 1 to 9) and
// the seventeen treasure boxes ("treasure_1" .. "treasure_17"). Boxes 1 to
// 14 shimmer over frames 1 to 27 and end their opening on frame 116; boxes
// 15 to 17 stand still and end it on frame 90. Every box is drawn around
// its centre, so that the name above it clears the lid. A treasure that
// holds a prop shows the prop's ground picture instead
// (assets/image/collect/<propId>.p): the medicine crate, the ammunition
// crate and the gold bars of the treasure table.

#include <cairo.h>

#include <cstdint>
#include <string>

#include "ArtDraw.h"
#include "Parts.h"

namespace artgen {

namespace {

// Builds one sprite of two clips that do not play by themselves. The ring rests on frame 1, which
// lies outside the pulse's loop, so the pulse runs only once the clip is sent into frames 2 to 13,
// and it ends only when the clip is sent back.
std::string haloLibrary() {
    std::string x =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
        "<!-- The formation halo \"skin_halo\": `mc` the seat ring (frame 1 idle; frames 2 to 13 a\n"
        "     pulse that loops while the seat is highlighted) and `num` the attack order digits,\n"
        "     frame n showing n. Written by tools/artgen. Loaded under the loader name \"halo\". -->\n"
        "<skins name=\"halo\" version=\"1\">\n"
        "  <sprite class=\"skin_halo\">\n"
        "    <clip name=\"mc\" autoPlay=\"false\">\n"
        "      <frame index=\"1\"><stop/><shape name=\"ring\"><ellipse x=\"-26\" y=\"-10\" width=\"52\" "
        "height=\"20\" line=\"#d8e0a0\" lineWidth=\"2\" lineAlpha=\"0.8\" fill=\"#000000\" fillAlpha=\"0.15\"/>"
        "</shape></frame>\n";
    // `t` runs from 0 to 1 over the twelve frames and `grow` rises and falls with it: 1 on frame
    // 2, about 1.23 on frames 7 and 8, and 1 again on frame 13. Both ends match, so the jump back
    // to frame 2 shows no step. The ellipse is centred on the origin and therefore grows evenly on
    // all sides.
    for (int f = 2; f <= 13; ++f) {
        const double t = double(f - 2) / 11;
        const double grow = 1 + 0.25 * (t < 0.5 ? t * 2 : (1 - t) * 2);
        x += "      <frame index=\"" + std::to_string(f) + "\"><shape name=\"glow\" scale=\"" + num(grow) +
             "\"><ellipse x=\"-26\" y=\"-10\" width=\"52\" height=\"20\" line=\"#ffd040\" lineWidth=\"3\" "
             "fill=\"#ffd040\" fillAlpha=\"0.35\"/></shape>";
        if (f == 13) x += "<gotoAndPlay frame=\"2\"/>";
        x += "</frame>\n";
    }
    x += "    </clip>\n    <clip name=\"num\" autoPlay=\"false\">\n";
    // The frame number is the digit itself, so there is no frame for 0 or for anything above 9.
    // Each frame stops the clip, which keeps a chosen digit standing.
    for (int d = 1; d <= 9; ++d)
        x += "      <frame index=\"" + std::to_string(d) +
             "\"><stop/><shape name=\"disc\"><ellipse x=\"-16\" y=\"-8\" width=\"32\" height=\"16\" "
             "fill=\"#2a3a1a\" fillAlpha=\"0.7\" line=\"#e8f0b0\" lineWidth=\"1.5\"/></shape>"
             "<text name=\"digit\" x=\"-10\" y=\"-9\" width=\"20\" height=\"18\" size=\"13\" color=\"#fff4c0\" "
             "align=\"center\" bold=\"true\">" +
             std::to_string(d) + "</text></frame>\n";
    x += "    </clip>\n  </sprite>\n</skins>\n";
    return x;
}

// The colours and full size of one box. `height` includes the lid, and `width` is that of the
// body; `closedBox` lets the lid stand out 2 on either side.
struct BoxLook {
    uint32_t body, band, lid;
    double width, height;
};

// `id` must be at least 1, since 0 would index the tables at -1. Colours and size both repeat
// every six ids, so boxes 1, 7 and 13 look alike; from 15 on the size and lid are fixed. Box 8
// gives k = 1, body 0x4a5a2a, lid 0x5a6a32, width 48 and height 28. The lid is the body colour
// lightened by one addition, which works only while no channel of a table colour overflows into
// the next.
BoxLook boxLook(int id) {
    static const uint32_t bodies[] = {0x6a4a28, 0x4a5a2a, 0x7a6a3a, 0x5a3a2a, 0x3a4a5a, 0x6a5a4a};
    static const uint32_t bands[] = {0xc0a040, 0x909090, 0xe0c050, 0xb08040, 0xa0b0c0, 0xd0d0a0};
    const int k = (id - 1) % 6;
    const bool crate = id >= 15;
    return {bodies[k], bands[k], crate ? 0x8a7a5a : bodies[k] + 0x101008, crate ? 46.0 : 40.0 + (id % 3) * 4,
            crate ? 34.0 : 28.0 + (id % 2) * 4};
}

// The closed box: body, bands and a lid, around the centre.
std::string closedBox(const BoxLook& b) {
    // With w = 48 and h = 28 the body spans y -8 to 14 and the lid -14 to -5, so the lid overlaps
    // the body by 3. Body and lid are separate named shapes because the opening frames in
    // `boxLibrary` move and fade them by those names.
    const double w = b.width, h = b.height;
    return "<shape name=\"body\"><rect x=\"" + num(-w / 2) + "\" y=\"" + num(-h / 2 + 6) + "\" width=\"" + num(w) +
           "\" height=\"" + num(h - 6) + "\" fill=\"" + colour(b.body) +
           "\" line=\"#1a1208\" lineWidth=\"1.5\"/><rect x=\"" + num(-w / 2 + 6) + "\" y=\"" + num(-h / 2 + 6) +
           "\" width=\"5\" height=\"" + num(h - 6) + "\" fill=\"" + colour(b.band) + "\"/><rect x=\"" +
           num(w / 2 - 11) + "\" y=\"" + num(-h / 2 + 6) + "\" width=\"5\" height=\"" + num(h - 6) + "\" fill=\"" +
           colour(b.band) + "\"/><rect x=\"-4\" y=\"" + num(-h / 2 + 10) + "\" width=\"8\" height=\"8\" fill=\"" +
           colour(b.band) + "\" line=\"#1a1208\"/></shape>" + "<shape name=\"lid\"><roundRect x=\"" + num(-w / 2 - 2) +
           "\" y=\"" + num(-h / 2) + "\" width=\"" + num(w + 4) + "\" height=\"9\" corner=\"6\" fill=\"" +
           colour(b.lid) + "\" line=\"#1a1208\" lineWidth=\"1.5\"/></shape>";
}

std::string boxLibrary(int id) {
    const BoxLook b = boxLook(id);
    const bool still = id >= 15;
    // The opening starts on frame 28 for every box, even for the still ones, which have no entries
    // for frames 2 to 27.
    const int idleEnd = 27, openFrame = 28, end = still ? 90 : 116;
    const std::string cls = "skin_treasure_" + std::to_string(id);
    std::string x = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!-- Treasure box " + std::to_string(id) + ": \"" +
                    cls + "\". " + (still ? "Stands still on frame 1" : "Shimmers over frames 1 to 27") +
                    "; from the label \"open\" the lid\n     flies off, light rises and the box fades; frame " +
                    std::to_string(end) +
                    " dispatches a bubbling \"stop\". Written by tools/artgen. -->\n<skins name=\"treasure_" +
                    std::to_string(id) + "\" version=\"1\">\n  <clip class=\"" + cls + "\">\n";
    // A still box needs the stop here, or it would play on into its own opening.
    x += "    <frame index=\"1\">" + std::string(still ? "<stop/>" : "") + closedBox(b) +
         "<shape name=\"shine\" alpha=\"0\"><circle x=\"" + num(-b.width / 4) + "\" y=\"" + num(-b.height / 4) +
         "\" radius=\"4\" fill=\"#ffffff\"/></shape></frame>\n";
    if (!still) {
        // The shine's alpha climbs to 1 on frame 14 and is back at 0 on frame 27, so its return to
        // the left on frame 1 is not seen. Its shift adds to the circle's own x of -width / 4 and
        // carries it to +width / 4.
        for (int f = 2; f <= idleEnd; f += 1) {
            const double t = double(f - 1) / (idleEnd - 1);
            const double a = t < 0.5 ? t * 2 : (1 - t) * 2;
            x += "    <frame index=\"" + std::to_string(f) + "\"><set ref=\"shine\" alpha=\"" + num(a) + "\" x=\"" +
                 num(t * b.width / 2) + "\"/>";
            // Jumping back here keeps the idle loop from running into the opening on frame 28.
            if (f == idleEnd) x += "<gotoAndPlay frame=\"1\"/>";
            x += "</frame>\n";
        }
    }
    // The shine is put out because the clip can be sent to "open" from the middle of a shimmer.
    // The light is created unseen, ready for the steps below to refer to it.
    x += "    <frame index=\"" + std::to_string(openFrame) + "\" label=\"open\"><set ref=\"shine\" alpha=\"0\"/>" +
         "<shape name=\"light\" alpha=\"0\"><ellipse x=\"-18\" y=\"-60\" width=\"36\" height=\"60\" fill=\"#fff0a0\" "
         "fillAlpha=\"0.8\"/></shape></frame>\n";
    const int steps = 12;
    for (int i = 1; i <= steps; ++i) {
        // Multiplying before dividing spreads the twelve steps over the span and lands the last
        // one exactly on `end`. For a still box the span is 62, which gives frames 33, 38, 43 and
        // so on up to 90; for the others it is 88, giving 35, 42, 50 up to 116.
        const int f = openFrame + (end - openFrame) * i / steps;
        const double t = double(i) / steps;
        // The light is brightest at step 6, and the body stays solid through step 7, then drops to
        // about 0.83 at step 8. The factor 2.5 makes the fade start from 1 at t = 0.6. At the last
        // step lid, light and body all reach alpha 0.
        x += "    <frame index=\"" + std::to_string(f) + "\"><set ref=\"lid\" y=\"" + num(-30 * t) + "\" rotation=\"" +
             num(-40 * t) + "\" alpha=\"" + num(1 - t) + "\"/><set ref=\"light\" alpha=\"" +
             num(t < 0.5 ? t * 2 : 2 - 2 * t) + "\" scale=\"" + num(0.6 + t) + "\"/><set ref=\"body\" alpha=\"" +
             num(t < 0.6 ? 1 : (1 - t) * 2.5) + "\"/>";
        if (f == end) x += "<stop/><dispatch event=\"stop\" bubbles=\"true\"/>";
        x += "</frame>\n";
    }
    x += "  </clip>\n</skins>\n";
    return x;
}

}  // namespace

// A crate seen from the front and a little above: lid, face and two slats.
void crate(cairo_t* cr, uint32_t wood, uint32_t dark) {
    // The crate fills x 8 to 64 and y 14 to 52, and the pictures below place their marks by these
    // numbers. Stroking empties cairo's path, so lid and face are outlined one after the other.
    box(cr, 8, 14, 56, 12, wood);
    set(cr, dark);
    cairo_set_line_width(cr, 1.5);
    cairo_rectangle(cr, 8, 14, 56, 12);
    cairo_stroke(cr);
    box(cr, 8, 26, 56, 26, wood);
    set(cr, dark);
    cairo_rectangle(cr, 8, 26, 56, 26);
    cairo_stroke(cr);
    // Each slat line is its own subpath, so the single stroke after the loop draws both.
    for (double x : {14.0, 58.0}) {
        cairo_move_to(cr, x, 26);
        cairo_line_to(cr, x, 52);
    }
    cairo_stroke(cr);
}

void collectPictures(const fs::path& res) {
    const fs::path dir = res / "assets/image/collect";
    // A unit circle scaled to an ellipse from x 4 to 68 and y 49 to 57. Cairo transforms points as
    // they are added to the path and the path is not part of the saved state, so restoring before
    // the fill keeps the ellipse and frees later drawing from the scale.
    auto shadow = [](cairo_t* cr) {
        cairo_save(cr);
        cairo_translate(cr, 36, 53);
        cairo_scale(cr, 32, 4);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        cairo_restore(cr);
        set(cr, 0x000000, 0.35);
        cairo_fill(cr);
    };
    // Medicine: a white crate with the red cross.
    picture(dir / "110000001.p", 72, 58, [&](cairo_t* cr) {
        shadow(cr);
        crate(cr, 0xe8e4d8, 0x6a6458);
        // The two bars share the centre (36, 39), the middle of the crate's face, which spans y 26
        // to 52.
        box(cr, 31, 29, 10, 20, 0xd02020);
        box(cr, 26, 34, 20, 10, 0xd02020);
    });
    // Ammunition: an olive crate with brass rounds on its lid.
    picture(dir / "110000002.p", 72, 58, [&](cairo_t* cr) {
        shadow(cr);
        crate(cr, 0x5a6a2a, 0x2a3210);
        set(cr, 0xf0e0a0);
        cairo_select_font_face(cr, "sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
        cairo_set_font_size(cr, 11);
        cairo_move_to(cr, 21, 44);
        cairo_show_text(cr, "AMMO");
        // Five rounds, 5 wide every 8, from x 18 to 55. Their cases reach down to y 15, just over
        // the lid's top edge at 14, so they must be drawn after the crate.
        for (int i = 0; i < 5; ++i) {
            const double x = 18 + i * 8;
            box(cr, x, 6, 5, 9, 0xd8a838);
            box(cr, x, 2, 5, 4, 0xa87018);
        }
    });
    // Gold: two bars stacked on three.
    picture(dir / "145402401.p", 72, 58, [&](cairo_t* cr) {
        shadow(cr);
        // A bar is 22 wide at its foot and 16 at its top, 12 high, with a light strip just under
        // the top edge.
        auto bar = [&](double x, double y) {
            cairo_move_to(cr, x + 3, y);
            cairo_line_to(cr, x + 19, y);
            cairo_line_to(cr, x + 22, y + 12);
            cairo_line_to(cr, x, y + 12);
            cairo_close_path(cr);
            fillOutlined(cr, 0xf0c030, 0x7a5a08, 1.5);
            box(cr, x + 5, y + 2, 12, 3, 0xfff0a0);
        };
        // The lower bars stand 22 apart, so their feet touch. The upper two are shifted by 11 to
        // sit over the joints, and their feet at 26 + 12 = 38 meet the tops of the lower row.
        for (double x : {3.0, 25.0, 47.0}) bar(x, 38);
        for (double x : {14.0, 36.0}) bar(x, 26);
    });
}

void drawFieldFightArt(const fs::path& res) {
    collectPictures(res);
    writeText(res / "assets/swf/scene/halo.xml", haloLibrary());
    // The ids start at 1, as `boxLook` requires. The file name has no underscore, while the
    // library name written inside it does: treasure8.xml holds "treasure_8".
    for (int id = 1; id <= 17; ++id)
        writeText(res / ("assets/swf/treasure/treasure" + std::to_string(id) + ".xml"), boxLibrary(id));
}

}  // namespace artgen
