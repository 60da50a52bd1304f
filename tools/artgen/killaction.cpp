// The kill action's art of the art generator:
//   skins/killActionSwf.xml        the library "killActionSwf": the hunt board
//                                  "KillActionSkin" (a plate under the target
//                                  list the board places), the target row
//                                  "KillActionItemSkin" (back_mc, the texts,
//                                  go_btn, moneyKillBtn, the killed stamp
//                                  killIcon, openInfo_mc with its label), the
//                                  final award "KillActionAwardSkin" (the
//                                  clip animation: a banner that swells, then
//                                  rests), the respawn tip
//                                  "KilActionBossUpdateTimeSkin" (tomorrow_mc)
//                                  and the tip's glyphs "KillNumberArt"
//   skins/killActionSwf/number.p   "1234567890:" in cells of 20 x 25
//   assets/image/bosshead/1..3.j   the bosses' heads (64 x 64): a commander
//                                  under a helmet, its band red, grey and
//                                  blue
#include <cairo.h>

#include <string>

#include "ArtDraw.h"
#include "Parts.h"

namespace artgen {

namespace {

// The frame and plate colours of the board; the respawn tip takes the brass for its outline as
// well.
constexpr uint32_t kBrass = 0xd8b060, kPlate = 0x2a2418;

// Writes one text element of fixed height. An empty name leaves the name attribute out altogether.
// The content is placed between the tags as it stands, so it must already be valid as XML text.
std::string text(const std::string& name, double x, double y, double w, const std::string& more,
                 const std::string& content = "") {
    return "    <text" + (name.empty() ? std::string() : " name=\"" + name + "\"") + " x=\"" + num(x) + "\" y=\"" +
           num(y) + "\" width=\"" + num(w) +
           "\" height=\"22\" size=\"15\" selectable=\"false\" mouseEnabled=\"false\" " + more + ">" + content +
           "</text>\n";
}

// The board's plate with a darker field inside it. The field keeps equal margins: 16 + 709 leaves
// 16 of the width 741, and 12 + 388 leaves 12 of the height 412.
std::string boardSkin() {
    return "  <sprite class=\"KillActionSkin\">\n"
           "    <roundRect width=\"741\" height=\"412\" corner=\"12\" fill=\"" +
           colour(kPlate) + "\" fillAlpha=\"0.95\" line=\"" + colour(kBrass) +
           "\" lineWidth=\"2\"/>\n"
           "    <rect x=\"16\" y=\"12\" width=\"709\" height=\"388\" fill=\"#14120c\" fillAlpha=\"0.8\"/>\n"
           "  </sprite>\n";
}

// Builds one target row by appending its children in order. The back plate is written first and
// the overlays openInfo_mc and killIcon last, so the order follows the layers from bottom to top.
std::string rowSkin() {
    std::string x =
        "  <sprite class=\"KillActionItemSkin\">\n"
        "    <sprite name=\"back_mc\">\n"
        "      <roundRect x=\"2\" y=\"3\" width=\"700\" height=\"90\" corner=\"10\" fill=\"#3a3020\" "
        "line=\"#8a7040\" lineWidth=\"2\"/>\n"
        "      <rect x=\"14\" y=\"13\" width=\"68\" height=\"68\" fill=\"#1a1610\" line=\"#d8b060\"/>\n"
        "    </sprite>\n";
    x += text("name_txt", 96, 12, 130, "size=\"16\" bold=\"true\" color=\"#ffd860\"");
    x += text("lv_txt", 96, 40, 130, "color=\"#f0e0c0\"");
    // Labels and values form two columns: a label is right-aligned in a box that ends at 236 + 80
    // = 316, and its value starts at 320, so the pair reads as one line with a gap of 4.
    x += text("time_label", 236, 12, 80, "color=\"#c8b890\" align=\"right\"");
    x += text("time_txt", 320, 12, 240, "html=\"true\" color=\"#ffffff\"");
    x += text("point_label", 236, 38, 80, "color=\"#c8b890\" align=\"right\"");
    x += text("point_txt", 320, 38, 240, "color=\"#a0e080\"");
    // This line has no label of its own, so it starts at the labels' x and takes the width of both
    // columns.
    x += text("award_txt", 236, 64, 330, "size=\"13\" color=\"#f0e0c0\"");
    // The two buttons share x and size and are stacked: the first covers y 10 to 44 and the second
    // y 52 to 86, both inside the back plate, which ends at y 93.
    x += skinButton("go_btn", 586, 10, 104, 34, "前往", 0x4a6a2a);
    x += skinButton("moneyKillBtn", 586, 52, 104, 34, "立即击杀", 0x7a2a1a);
    // This plate covers x 236 to 566 and y 30 to 64, the same area as the point label and value
    // above. The row therefore holds both at once, and whoever shows one has to deal with the
    // other.
    x += "    <sprite name=\"openInfo_mc\" x=\"236\" y=\"30\" mouseEnabled=\"false\" mouseChildren=\"false\">\n"
         "      <roundRect width=\"330\" height=\"34\" corner=\"8\" fill=\"#201c14\" line=\"#6a5a3a\"/>\n"
         "      <text name=\"label\" x=\"8\" y=\"6\" width=\"314\" height=\"22\" size=\"15\" html=\"true\" "
         "color=\"#f0e0c0\" selectable=\"false\" mouseEnabled=\"false\"/>\n"
         "    </sprite>\n"
         "    <sprite name=\"killIcon\" x=\"20\" y=\"26\" rotation=\"-18\" mouseEnabled=\"false\" "
         "mouseChildren=\"false\">\n"
         "      <roundRect width=\"62\" height=\"30\" corner=\"6\" fill=\"#a01810\" fillAlpha=\"0.8\" "
         "line=\"#ffd0c0\" lineWidth=\"2\"/>\n"
         "      <text y=\"4\" width=\"62\" height=\"22\" size=\"15\" bold=\"true\" color=\"#ffffff\" align=\"center\" "
         "selectable=\"false\">已击杀</text>\n"
         "    </sprite>\n";
    // The closing tag is added on return, so any new child must be appended before this point.
    return x + "  </sprite>\n";
}

// The award banner: a gold plate that swells over eight frames and rests
// on the ninth, its stars turning.
std::string awardSkin() {
    // Opens the sprite and the clip; the loop adds the frames, and the return closes both.
    std::string x =
        "  <sprite class=\"KillActionAwardSkin\">\n"
        "    <clip name=\"animation\" x=\"200\" y=\"80\" mouseEnabled=\"false\">\n";
    // One entry makes one frame. The size passes its final value, peaks at 1.2 in the sixth frame
    // and settles back to 1 in the ninth, which gives the banner a bounce.
    const double scales[] = {0.3, 0.5, 0.7, 0.9, 1.1, 1.2, 1.1, 1.05, 1};
    for (double s : scales) {
        // Left and top are derived from the size so that every frame stays centred on (200, 60).
        // At 0.5 the plate is 200 x 60 at (100, 30); at 1 it is 400 x 120 at (0, 0). At 1.2 the
        // corner goes negative, to (-40, -12), so the clip needs free room around its origin.
        const double w = 400 * s, h = 120 * s, left = 200 - w / 2, top = 60 - h / 2;
        // The two discs keep their distance from the upper corners by scaling the offset 24 and
        // the radius 10 with the plate.
        x += "      <frame><shape><roundRect x=\"" + num(left) + "\" y=\"" + num(top) + "\" width=\"" + num(w) +
             "\" height=\"" + num(h) +
             "\" corner=\"16\" fill=\"#6a1a10\" line=\"#ffd860\" lineWidth=\"4\"/>"
             "<circle x=\"" +
             num(left + 24 * s) + "\" y=\"" + num(top + 24 * s) + "\" radius=\"" + num(10 * s) +
             "\" fill=\"#ffd860\"/><circle x=\"" + num(left + w - 24 * s) + "\" y=\"" + num(top + 24 * s) +
             "\" radius=\"" + num(10 * s) + "\" fill=\"#ffd860\"/></shape>";
        // The caption is left out of the first three frames, where the plate is still small, and
        // appears from the fourth. The comparison holds there because the table and the test use
        // the same literal 0.9.
        if (s >= 0.9)
            x += "<text x=\"" + num(left) + "\" y=\"" + num(60 - 18 * s) + "\" width=\"" + num(w) +
                 "\" height=\"44\" size=\"" + num(30 * s) +
                 "\" bold=\"true\" color=\"#ffe080\" align=\"center\" selectable=\"false\">追杀成功</text>";
        // Closes the frame whether or not a caption was added.
        x += "</frame>\n";
    }
    return x + "    </clip>\n  </sprite>\n";
}

// The respawn tip is one strip 480 x 32. Its caption ends at x 240 and the tomorrow_mc plate
// covers 248 to 292, which leaves the right part of the strip empty. The caption is given an empty
// name, so it carries no name attribute.
std::string tipSkin() {
    return "  <sprite class=\"KilActionBossUpdateTimeSkin\" mouseEnabled=\"false\" mouseChildren=\"false\">\n"
           "    <roundRect width=\"480\" height=\"32\" corner=\"10\" fill=\"#101010\" fillAlpha=\"0.7\" line=\"" +
           colour(kBrass) + "\"/>\n" +
           text("", 40, 5, 200, "size=\"16\" bold=\"true\" color=\"#ffd860\"", "首领重生时间") +
           "    <sprite name=\"tomorrow_mc\" x=\"248\" y=\"4\">\n"
           "      <roundRect width=\"44\" height=\"24\" corner=\"6\" fill=\"#7a2a1a\"/>\n"
           "      <text y=\"2\" width=\"44\" height=\"22\" size=\"15\" bold=\"true\" color=\"#fff0d0\" "
           "align=\"center\" "
           "selectable=\"false\">明日</text>\n"
           "    </sprite>\n"
           "  </sprite>\n";
}

// Joins the four skins under one root. Each helper returns a complete sprite with its own closing
// tag, so a skin can be added or removed here without touching the others.
std::string library() {
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
           "<!-- The kill action, loaded under \"killActionSwf\": the hunt board with its\n"
           "     target row, the final award banner and the respawn tip with its glyphs.\n"
           "     Written by tools/artgen. -->\n"
           "<skins name=\"killActionSwf\" version=\"1\">\n"
           "  <picture class=\"KillNumberArt\" src=\"killActionSwf/number.p\"/>\n" +
           boardSkin() + rowSkin() + awardSkin() + tipSkin() + "</skins>\n";
}

}  // namespace

// Writes the library, the glyph strip it names as KillNumberArt, and the three heads. The strip's
// path must stay in step with the src value in library().
void killActionArt(const fs::path& res) {
    writeText(res / "skins/killActionSwf.xml", library());
    digitStrip(res / "skins/killActionSwf/number.p", 20, 25, 22, 0xffe0a0, 0x501000, 3, "1234567890:");
    // Entry i colours the band of picture i + 1: red for 1.j, grey for 2.j, blue for 3.j. The
    // loop's limit has to match the number of entries.
    const uint32_t bands[] = {0xb02020, 0x808890, 0x2050a0};
    for (int i = 0; i < 3; ++i) {
        picture(
            res / "assets/image/bosshead" / (std::to_string(i + 1) + ".j"), 64, 64,
            [&](cairo_t* cr) {
                // Covers the full 64 x 64 with an opaque ground before anything else is drawn.
                box(cr, 0, 0, 64, 64, 0x2a2e34);
                cairo_arc(cr, 32, 38, 16, 0, 2 * kPi), fillOutlined(cr, 0xe0b890, 0x3a2a1a, 1.5);  // the face
                // The angles from pi to 2 pi give the upper half of the disc, a dome from y 8 to y
                // 28. The face starts at y 22, so the helmet must follow it to cover the forehead.
                cairo_arc(cr, 32, 28, 20, kPi, 2 * kPi), fillOutlined(cr, 0x4a5a3a, 0x1a2a10, 2);  // the helmet
                // The band has the dome's full width, x 12 to 52, and covers y 26 to 31, which
                // hides the helmet's lower edge at 28.
                box(cr, 12, 26, 40, 5, bands[i]);                                                  // its band
                // The dark colour set for this eye stays the current source, so the second eye and
                // the mouth below use it too.
                cairo_arc(cr, 26, 38, 2, 0, 2 * kPi), set(cr, 0x101010), cairo_fill(cr);
                cairo_arc(cr, 38, 38, 2, 0, 2 * kPi), cairo_fill(cr);
                cairo_move_to(cr, 26, 47), cairo_line_to(cr, 38, 47), cairo_set_line_width(cr, 2), cairo_stroke(cr);
                // The collar starts at y 56, just below the face, which ends at 54, and runs to
                // the bottom of the picture.
                box(cr, 16, 56, 32, 8, 0x3a4a2a);  // the collar
            },
            true);
    }
}

}  // namespace artgen
