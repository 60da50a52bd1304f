// The corps base art of the art generator:
//   skins/corpsBaseSwf.xml  the library "corpsBaseSwf": the boss panel
//                           "corpsBossInfoSkin", the HP bar
//                           "corpsBossBloodSkin" (one look per boss), the
//                           damage ranking "corpsBossHurtRankSkin", the
//                           worship chooser "corpsBossAdoreChooseSkin", the
//                           worship float "corpsBossAdoreAddSkin", the
//                           vacancy mark "corpsBossRoleVacancy", the statue
//                           title "carveTitleSkin" (one plate per rank) and
//                           the hit digits "corpsBossBloodBitmapdata"
//   skins/corpsBase/        the hit digit strip
//   assets/image/carve/     the statues of the base (and its empty plinth)
//   assets/image/corps/     the activity tiles of the corps board
// and the activities page "ActivitieView" of the corps board's skin.
#include <string>

#include "ArtDraw.h"
#include "CorpsBaseArt.h"
#include "Parts.h"

namespace artgen {

namespace {

// Builds one named text element, indented by four spaces; callers that nest it deeper put their
// own spaces in front. Name, style and word go in as they are, with no XML escaping, so a word
// holding an ampersand or a left angle bracket must already be written as an entity. With the
// default empty word the element is simply empty.
std::string text(const std::string& name, double x, double y, double w, double h, const std::string& style,
                 const std::string& word = "") {
    return "    <text name=\"" + name + "\" x=\"" + num(x) + "\" y=\"" + num(y) + "\" width=\"" + num(w) +
           "\" height=\"" + num(h) + "\" " + style + ">" + word + "</text>\n";
}

// These style runs carry neither a leading space nor a closing bracket, because text() adds both
// and corpsActivitiesPage() also splices the same runs into elements it writes by hand.
const std::string kPlain = "size=\"13\" color=\"#f4ead0\" selectable=\"false\" mouseEnabled=\"false\"";
const std::string kBold = "size=\"14\" bold=\"true\" color=\"#ffd860\" selectable=\"false\" mouseEnabled=\"false\"";
// Unlike the two styles above, this one wraps, for fields that are more than one line high: the 88
// by 36 labels of the worship chooser and the 560 by 40 description on the activities page.
const std::string kHtml =
    "size=\"13\" color=\"#f4ead0\" html=\"true\" selectable=\"false\" mouseEnabled=\"false\" multiline=\"true\" "
    "wordWrap=\"true\"";

// A boss tile: the plate, the boss's round icon, the name, the worship and
// gold lines with their marks, and the "select" glow that plays on a boss
// that can be called.
std::string bossTile(int i) {
    // One icon colour per tile, so i must stay within 0 to 2. Tiles are 68 high at a pitch of 74,
    // which puts them at y 40, 114 and 188; the last ends at 256, eight above the count line that
    // bossPanel() places at 264.
    const uint32_t looks[3] = {0x8a5a30, 0x4a7a3a, 0x5a4a8a};
    std::string s = "    <sprite name=\"item" + std::to_string(i) + "\" x=\"10\" y=\"" + num(40 + i * 74) +
                    "\" buttonMode=\"true\">\n"
                    "      <roundRect width=\"220\" height=\"68\" corner=\"8\" fill=\"#241e14\" line=\"#8a7040\" "
                    "lineWidth=\"2\"/>\n"
                    "      <clip name=\"effectMc\" x=\"4\" y=\"4\" totalFrames=\"4\" autoPlay=\"false\">\n"
                    "        <frame index=\"1\" label=\"select\"><shape><circle x=\"30\" y=\"30\" radius=\"30\" "
                    "fill=\"#ffe060\" fillAlpha=\"0.35\"/></shape></frame>\n"
                    "        <frame index=\"3\"><shape><circle x=\"30\" y=\"30\" radius=\"27\" fill=\"#ffe060\" "
                    "fillAlpha=\"0.2\"/></shape></frame>\n"
                    "      </clip>\n"
                    "      <sprite name=\"icon\" x=\"8\" y=\"8\"><circle x=\"26\" y=\"26\" radius=\"24\" fill=\"" +
                    colour(looks[i]) +
                    "\" line=\"#e8d8a0\" lineWidth=\"2\"/><rect x=\"16\" y=\"18\" width=\"20\" height=\"8\" "
                    "fill=\"#1a1a1a\"/><rect x=\"18\" y=\"32\" width=\"16\" height=\"4\" fill=\"#e8d8a0\"/></sprite>\n"
                    "      <sprite name=\"adoreimg\" x=\"70\" y=\"27\"><circle x=\"7\" y=\"7\" radius=\"6\" "
                    "fill=\"#f06080\"/></sprite>\n"
                    "      <sprite name=\"cashImg\" x=\"70\" y=\"47\"><rect width=\"14\" height=\"10\" y=\"2\" "
                    "fill=\"#f0c040\" line=\"#6a4a10\"/></sprite>\n";
    // The fields are centred on the marks to their left: the worship mark's circle has its middle
    // at 27 + 7 = 34, as has a 20 high text at y 24, and the gold mark and its text both have
    // theirs at 54. Moving a mark means moving its text too.
    s += "  " + text("nameText", 68, 4, 150, 20, kBold);
    s += "  " + text("adoreText", 88, 24, 130, 20, kPlain);
    s += "  " + text("cashText", 88, 44, 130, 20, kPlain);
    return s + "    </sprite>\n";
}

// Assembles the boss panel from its plate, its buttons, the three tiles and the count line. Later
// elements lie over earlier ones, so the plate has to come first.
std::string bossPanel() {
    std::string s =
        "  <sprite class=\"corpsBossInfoSkin\">\n"
        "    <roundRect width=\"240\" height=\"290\" corner=\"10\" fill=\"#14180e\" fillAlpha=\"0.88\" "
        "line=\"#d8b060\" lineWidth=\"2\"/>\n";
    // openBtn and closeBtn share one place, four to the right of the 240 wide plate, and neither
    // is hidden here, so the code that uses the skin has to show one at a time. Their captions are
    // written as entities because a bare left angle bracket in text would make the XML malformed.
    s += skinButton("openBtn", 244, 4, 30, 30, "&gt;", 0x4a5a2a);
    s += skinButton("closeBtn", 244, 4, 30, 30, "&lt;", 0x5a3a2a);
    s += skinButton("helpBtn", 204, 6, 28, 28, "?", 0x2a4a6a);
    s += text("titleText", 12, 10, 180, 22, kBold, "军团首领");
    // Tile names count from zero, item0 to item2, whereas the rows of the damage ranking count
    // from one.
    for (int i = 0; i < 3; ++i) s += bossTile(i);
    s += "    <sprite name=\"countView\" x=\"10\" y=\"264\">\n";
    s += "  " + text("label", 0, 0, 220, 20,
                     "size=\"13\" color=\"#ffd860\" html=\"true\" selectable=\"false\" "
                     "mouseEnabled=\"false\"");
    return s + "    </sprite>\n  </sprite>\n";
}

// The HP bar: a plate per boss look, the fill "bloodView" whose full place
// is x 67.45, and the cool-down with its clear button below.
std::string bloodBar() {
    // The array is indexed from zero but the frames of the clip count from one, so entry f belongs
    // to frame f + 1. A fourth look needs a new entry, a larger totalFrames and a longer loop.
    const uint32_t fills[3] = {0xd03020, 0x30a040, 0x8040c0};
    std::string s =
        "  <clip class=\"corpsBossBloodSkin\" totalFrames=\"3\" autoPlay=\"false\">\n"
        "    <roundRect width=\"447\" height=\"58\" corner=\"10\" fill=\"#1a140c\" fillAlpha=\"0.9\" "
        "line=\"#d8b060\" lineWidth=\"2\"/>\n"
        "    <circle x=\"32\" y=\"29\" radius=\"24\" fill=\"#3a3020\" line=\"#d8b060\" lineWidth=\"2\"/>\n"
        "    <rect x=\"67.45\" y=\"30\" width=\"360\" height=\"18\" fill=\"#302820\"/>\n";
    // Only these icon discs are tied to a frame. The plate, the fill, the texts and the cool-down
    // name no frame and so are common to all three looks.
    for (int f = 0; f < 3; ++f)
        s += "    <shape frames=\"" + std::to_string(f + 1) + "\"><circle x=\"32\" y=\"29\" radius=\"16\" fill=\"" +
             colour(fills[f]) + "\"/></shape>\n";
    // The fill has the same place and size as the trough written above. The dark piece after it
    // starts at 67.45 + 360 = 427.45, exactly where the trough ends, and is drawn later, so it
    // covers up to 20 of anything the fill shows past that edge. It is also two taller at the top
    // and bottom. Position and width of trough, fill and cover must be changed together.
    s += "    <sprite name=\"bloodView\" x=\"67.45\" y=\"30\"><rect width=\"360\" height=\"18\" fill=\"#c83020\"/>"
         "<rect width=\"360\" height=\"5\" fill=\"#f07050\"/></sprite>\n"
         "    <rect x=\"427.45\" y=\"28\" width=\"20\" height=\"22\" fill=\"#1a140c\"/>\n";
    // The texts follow the fill so that they are drawn over it. The label ends at x 420, a little
    // inside the trough's right end, and is right-aligned so that a growing number extends to the
    // left.
    s += text("nameText", 70, 4, 200, 22,
              "size=\"15\" color=\"#ffffff\" html=\"true\" selectable=\"false\" "
              "mouseEnabled=\"false\"");
    s += text("label", 260, 30, 160, 18,
              "size=\"12\" color=\"#ffffff\" align=\"right\" selectable=\"false\" mouseEnabled=\"false\"");
    // The cool-down hangs below the plate, which ends at y 58, and is a sprite of its own, so
    // field and button can be shown or hidden together. Its label may share a name with the HP
    // label because the two have different parents.
    s += "    <sprite name=\"cdView\" x=\"120\" y=\"62\">\n"
         "      <roundRect width=\"200\" height=\"32\" corner=\"8\" fill=\"#14180e\" fillAlpha=\"0.9\" "
         "line=\"#8a7040\"/>\n";
    s += "  " + text("label", 10, 6, 90, 22,
                     "size=\"15\" color=\"#ffe060\" html=\"true\" selectable=\"false\" "
                     "mouseEnabled=\"false\"");
    s += "  " + skinButton("cdBtn", 110, 2, 84, 28, "清除", 0x4a5a2a);
    return s + "    </sprite>\n  </clip>\n";
}

// Expects i from 1. Rows are 22 apart: row 1 is at y 28 and row 5 at 28 + 4 * 22 = 116, ending at
// 136, ten above the player's own line. The four columns touch without a gap and end at 226 of the
// panel's 232, so widening one means shifting those after it.
std::string rankRow(int i) {
    std::string s = "      <sprite name=\"item" + std::to_string(i) + "\" y=\"" + num(28 + (i - 1) * 22) + "\">\n";
    s += "    " + text("rank_txt", 4, 0, 24, 20, kPlain);
    s += "    " + text("name_txt", 28, 0, 92, 20, kPlain);
    s += "    " + text("hurt_txt", 120, 0, 56, 20, kPlain);
    s += "    " + text("persent_txt", 176, 0, 50, 20, kPlain);
    return s + "      </sprite>\n";
}

// The backing plate is a named sprite, dragSp, and is written first so that everything else lies
// over it. The title and the info_btn clip are siblings of containerSp, so hiding the container
// leaves them in view.
std::string rankPanel() {
    std::string s =
        "  <sprite class=\"corpsBossHurtRankSkin\">\n"
        "    <sprite name=\"dragSp\"><roundRect width=\"232\" height=\"190\" corner=\"8\" fill=\"#14180e\" "
        "fillAlpha=\"0.85\" line=\"#8a7040\" lineWidth=\"2\"/></sprite>\n";
    s += text("titleLabel", 30, 4, 190, 20,
              "size=\"14\" bold=\"true\" color=\"#ffd860\" html=\"true\" "
              "selectable=\"false\" mouseEnabled=\"false\"");
    // Frame 1 draws a horizontal and a vertical bar, a plus; frame 2 only the horizontal one, a
    // minus. The clip does not play by itself, so the sign changes only when code selects the
    // other frame.
    s += "    <clip name=\"info_btn\" x=\"4\" y=\"4\" totalFrames=\"2\" autoPlay=\"false\" buttonMode=\"true\">\n"
         "      <roundRect width=\"22\" height=\"22\" corner=\"5\" fill=\"#4a5a2a\" line=\"#f0c890\"/>\n"
         "      <shape frames=\"1\"><rect x=\"6\" y=\"10\" width=\"10\" height=\"2\" fill=\"#fff0d0\"/>"
         "<rect x=\"10\" y=\"6\" width=\"2\" height=\"10\" fill=\"#fff0d0\"/></shape>\n"
         "      <shape frames=\"2\"><rect x=\"6\" y=\"10\" width=\"10\" height=\"2\" fill=\"#fff0d0\"/></shape>\n"
         "    </clip>\n"
         "    <sprite name=\"containerSp\" y=\"4\">\n";
    // The container is itself shifted by 4, so row 1 appears at y 32 of the panel.
    for (int i = 1; i <= 5; ++i) s += rankRow(i);
    s += "  " + text("selfHurt_label", 4, 146, 80, 20,
                     "size=\"13\" color=\"#ffd860\" html=\"true\" "
                     "selectable=\"false\" mouseEnabled=\"false\"");
    // These two fields start with a zero figure, so the own line reads sensibly before any damage
    // has been reported.
    s += "  " + text("selfHurt_txt", 90, 146, 70, 20, kPlain, "0");
    s += "  " + text("selfpersent_txt", 166, 146, 60, 20, kPlain, "0%");
    return s + "    </sprite>\n  </sprite>\n";
}

std::string adoreChooser() {
    std::string s =
        "  <sprite class=\"corpsBossAdoreChooseSkin\">\n"
        "    <roundRect width=\"300\" height=\"120\" corner=\"10\" fill=\"#1e2218\" fillAlpha=\"0.95\" "
        "line=\"#d8b060\" lineWidth=\"2\"/>\n";
    // Builds three equal columns at x 10, 106 and 202, each 88 wide with gaps of 8; the last ends
    // at 290 and leaves the same margin of 10 as on the left. The index at the end of add, cost,
    // btn and label ties the parts of one column together, so all four must keep the same number.
    for (int i = 0; i < 3; ++i) {
        const std::string n = std::to_string(i);
        const double x = 10 + i * 96;
        s += "    <sprite name=\"add" + n + "\" x=\"" + num(x) + "\" y=\"8\">\n";
        s += "  " + text("label", 0, 0, 88, 36, kHtml);
        s += "    </sprite>\n";
        s += text("cost" + n, x, 46, 88, 20,
                  "size=\"13\" color=\"#ffe77a\" align=\"center\" selectable=\"false\" "
                  "mouseEnabled=\"false\"");
        s += skinButton("btn" + n, x, 74, 88, 34, "", 0x4a5a2a);
        // The button gets no caption of its own; this numbered label lies over it instead. It must
        // come after the button to be visible, and its mouse is off so that it does not take the
        // clicks meant for the button.
        s += text("label" + n, x, 80, 88, 22,
                  "size=\"14\" bold=\"true\" color=\"#fff0d0\" align=\"center\" html=\"true\" "
                  "selectable=\"false\" mouseEnabled=\"false\"");
    }
    return s + "  </sprite>\n";
}

// Collects the classes too small for a function of their own. Adjacent literals are merged before
// any + is applied, and text() returns a std::string, so every + here has a string object on one
// side; two literals joined by + would not compile.
std::string smallClasses() {
    std::string s = "  <sprite class=\"corpsBossAdoreAddSkin\">\n" +
                    text("label", 0, 0, 80, 28,
                         "size=\"22\" bold=\"true\" color=\"#60ff60\" align=\"center\" "
                         "selectable=\"false\" mouseEnabled=\"false\"") +
                    "  </sprite>\n"
                    "  <sprite class=\"corpsBossRoleVacancy\">\n"
                    "    <roundRect width=\"60\" height=\"28\" corner=\"6\" fill=\"#000000\" fillAlpha=\"0.6\" "
                    "line=\"#c8c0a0\"/>\n" +
                    text("label", 0, 4, 60, 20,
                         "size=\"14\" bold=\"true\" color=\"#c8c0a0\" align=\"center\" "
                         "selectable=\"false\" mouseEnabled=\"false\"",
                         "虚位") +
                    "  </sprite>\n"
                    "  <clip class=\"carveTitleSkin\" totalFrames=\"3\" autoPlay=\"false\">\n";
    // Plate f is shown on frame f + 1. The name and number fields after the loop name no frame, so
    // they stay over whichever plate is selected; they stack as two lines of 18 inside the 40 high
    // plate.
    const uint32_t plates[3] = {0xb08820, 0x8890a0, 0x906040};
    for (int f = 0; f < 3; ++f)
        s += "    <shape frames=\"" + std::to_string(f + 1) +
             "\"><roundRect width=\"110\" height=\"40\" corner=\"6\" "
             "fill=\"" +
             colour(plates[f]) + "\" fillAlpha=\"0.9\" line=\"#2a2010\" lineWidth=\"2\"/></shape>\n";
    s += text("nameText", 2, 2, 106, 18,
              "size=\"13\" bold=\"true\" color=\"#ffffff\" align=\"center\" "
              "selectable=\"false\" mouseEnabled=\"false\"");
    s += text("numText", 2, 20, 106, 18,
              "size=\"12\" color=\"#fff0c0\" align=\"center\" selectable=\"false\" "
              "mouseEnabled=\"false\"");
    // The picture's path is relative to the skins folder, where the library itself is written. It
    // has to match the file corpsBaseArt() draws, skins/corpsBase/bloodDigits.p.
    s += "  </clip>\n"
         "  <picture class=\"corpsBossBloodBitmapdata\" src=\"corpsBase/bloodDigits.p\"/>\n";
    return s;
}

// Joins the classes into one complete document. The header declares UTF-8 and the Chinese words
// are copied in byte for byte, so this source must be saved and compiled as UTF-8. The XML comment
// must not contain two hyphens in a row, which XML forbids there.
std::string library() {
    std::string x =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
        "<!-- The corps base, loaded under \"corpsBaseSwf\": the boss panel, the\n"
        "     boss HP bar, the damage ranking, the worship chooser and float,\n"
        "     the vacancy mark, the statue title and the hit digits. Written by\n"
        "     tools/artgen. -->\n"
        "<skins name=\"corpsBaseSwf\" version=\"1\">\n";
    x += bossPanel();
    x += bloodBar();
    x += rankPanel();
    x += adoreChooser();
    x += smallClasses();
    return x + "</skins>\n";
}

// The empty plinth of a vacancy (model 110100002) for ranks 1-3; the
// players' statues are those of the arena (fight.cpp).
void statues(const fs::path& res) {
    // The same drawing is written once into each of the folders 1, 2 and 3.
    for (int rank = 1; rank <= 3; ++rank) {
        const std::string folder = "assets/image/carve/" + std::to_string(rank) + "/";
        // The inner parentheses matter: the division operator binds tighter than +, so without
        // them a path would be left to be added to a string, which fs::path does not offer.
        picture(res / (folder + "110100002.p"), 60, 54, [&](cairo_t* cr) {
            roundRect(cr, 8, 38, 44, 14, 3), fillOutlined(cr, 0x6a6860, 0x2a2a28, 2);
            // The dash pattern, four on and three off, stays set for every later stroke on this
            // context. It is therefore set after the plinth, whose outline stays solid, and before
            // the standing frame, which is meant to be broken.
            const double dash[] = {4, 3};
            cairo_set_dash(cr, dash, 2, 0);
            roundRect(cr, 14, 4, 32, 32, 6), set(cr, 0xc8c0a0), cairo_set_line_width(cr, 2), cairo_stroke(cr);
        });
    }
}

void activityTiles(const fs::path& res) {
    // Entry i of both arrays belongs to the file named i + 1, so the first colour and word go into
    // 1.j and the last into 4.j. Reordering one array without the other would mix up the tiles.
    const uint32_t looks[4] = {0x8a6a20, 0x3a6a3a, 0x6a2a2a, 0x2a4a7a};
    const char* words[4] = {"捐", "采", "首", "战"};
    for (int i = 0; i < 4; ++i)
        picture(
            res / ("assets/image/corps/" + std::to_string(i + 1) + ".j"), 120, 120,
            [&](cairo_t* cr) {
                // Covers the whole canvas first, so that the corners outside the rounded plate get
                // a colour too.
                box(cr, 0, 0, 120, 120, 0x1a1a12);
                roundRect(cr, 8, 8, 104, 104, 12), fillOutlined(cr, looks[i], 0xe8d8a0, 3);
                // Face and size must be set before the word is measured, since the extents are
                // those of the current font. If this family is not installed another face is
                // substituted, and the word stays centred because it is measured each time.
                cairo_select_font_face(cr, "WenQuanYi Micro Hei", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
                cairo_set_font_size(cr, 52);
                cairo_text_extents_t e;
                cairo_text_extents(cr, words[i], &e);
                set(cr, 0xfff0d0);
                // The point given to cairo is the start of the baseline, not the corner of the
                // glyph, so the bearings are taken off as well. With a width of 48 and an x
                // bearing of 2 the pen starts at 60 - 24 - 2 = 34 and the ink runs from 36 to 84,
                // centred on 60. The y bearing is normally negative, which moves the baseline
                // down.
                cairo_move_to(cr, 60 - e.width / 2 - e.x_bearing, 60 - e.height / 2 - e.y_bearing);
                cairo_show_text(cr, words[i]);
            },
            true);
}

}  // namespace

// Stands outside the unnamed namespace because board() in corps.cpp calls it to place this page
// among the clips of corpsSkin. It returns only a fragment, indented for that parent, and writes
// no file.
std::string corpsActivitiesPage() {
    // The trough and the fill gongxianbg coincide at 300 by 16, so the fill's drawn size is the
    // full gauge. The form gongxianView and the notice openLvMc also share one place and size; the
    // notice comes later and its plate is translucent, so the form would show through unless the
    // code using the skin hides one of them. Captions that never change have no name, which is why
    // they are written by hand and not through text().
    std::string s =
        "    <sprite name=\"ActivitieView\" y=\"98\">\n"
        "      <roundRect x=\"4\" y=\"4\" width=\"632\" height=\"336\" corner=\"10\" fill=\"#14180e\" "
        "fillAlpha=\"0.9\" line=\"#8a7040\" lineWidth=\"2\"/>\n"
        "      <text x=\"20\" y=\"14\" width=\"80\" height=\"22\" " +
        kBold +
        ">军团财富</text>\n"
        "      <text name=\"caifuText\" x=\"100\" y=\"14\" width=\"160\" height=\"22\" " +
        kPlain +
        "/>\n"
        "      <rect x=\"20\" y=\"42\" width=\"300\" height=\"16\" fill=\"#302820\" line=\"#8a7040\"/>\n"
        "      <sprite name=\"gongxianbg\" x=\"20\" y=\"42\"><rect width=\"300\" height=\"16\" fill=\"#d8a030\"/>"
        "</sprite>\n"
        "      <text x=\"350\" y=\"14\" width=\"80\" height=\"22\" " +
        kBold +
        ">个人贡献</text>\n"
        "      <text name=\"gongxianText\" x=\"430\" y=\"14\" width=\"120\" height=\"22\" " +
        kPlain +
        "/>\n"
        "      <sprite name=\"gongxianView\" x=\"20\" y=\"200\">\n"
        "        <roundRect width=\"600\" height=\"110\" corner=\"8\" fill=\"#241e14\" line=\"#8a7040\"/>\n"
        "        <text name=\"numberText\" x=\"16\" y=\"16\" width=\"100\" height=\"28\" size=\"16\" "
        "color=\"#1a1208\" type=\"input\" background=\"true\" backgroundColor=\"#e8dcb8\" border=\"true\" "
        "borderColor=\"#8a7040\"/>\n"
        "    " +
        skinButton("gongxianBtn", 140, 12, 110, 36, "", 0x4a5a2a) +
        "        <text name=\"descText\" x=\"16\" y=\"60\" width=\"560\" height=\"40\" " + kHtml +
        "/>\n"
        "      </sprite>\n"
        "      <sprite name=\"openLvMc\" x=\"20\" y=\"200\">\n"
        "        <roundRect width=\"600\" height=\"110\" corner=\"8\" fill=\"#241e14\" fillAlpha=\"0.6\" "
        "line=\"#5a4a30\"/>\n"
        "        <text x=\"0\" y=\"44\" width=\"600\" height=\"24\" size=\"15\" color=\"#c8c0a0\" align=\"center\" "
        "selectable=\"false\" mouseEnabled=\"false\">VIP等级不足,暂不能捐献</text>\n"
        "      </sprite>\n";
    return s + "    </sprite>\n";
}

// Entry point for everything in the corps base set. The four steps do not read each other's
// results, so their order is free, but the library is complete only together with the digit strip
// it names.
void corpsBaseArt(const fs::path& res) {
    writeText(res / "skins/corpsBaseSwf.xml", library());
    // The minus sign comes first in the character list, so digit d is at place d + 1 counted from
    // zero: 0 at place 1 and 9 at place 10. Code that cuts glyphs out of the strip depends on this
    // order.
    digitStrip(res / "skins/corpsBase/bloodDigits.p", 26, 28, 26, 0xff5030, 0x3a0800, 3, "-0123456789");
    statues(res);
    activityTiles(res);
}

}  // namespace artgen
