// The mail board's art:
//   skins/emailSwf.xml         the library "emailSwf": the board's skin
//                              "readEmailSkin" with the read view
//                              "readEmail_mc" (the rows email0-3, the
//                              reading pane, the four buttons, the
//                              select-all box, noBgSp, appendSp, pageBar)
//                              and the write view "sendEmail_mc" (descText,
//                              the three input fields, sendButton, noBtn),
//                              and the tick box looks "EmailBoxOff" and
//                              "EmailBoxOn"
//   skins/emailSwf/letter.p    the pane's backdrop without attachments
//                              (340 x 70): a sealed letter
//   skins/emailSwf/clip.p      a row's attachment mark (18 x 22)
#include <cairo.h>

#include "ArtDraw.h"
#include "HudDraw.h"
#include "Parts.h"

namespace artgen {

namespace {

// Produces the mail board's two small bitmaps with cairo and its skin library as one string of
// XML. mailArt() runs the three outputs; library() writes the tick box classes and then wraps the
// read and write views in the board's skin, which in turn are put together from the text, button,
// caption, tick box and row helpers. The parts are tied by plain strings: the tick boxes name the
// two look classes, and the bitmap elements name the picture files by paths relative to the folder
// of the XML. Such a name has to be changed on both sides.
constexpr uint32_t kBrass = 0xd8b060, kInk = 0x1a1208, kPaper = 0xe8dcb8;

// The plate is inset by 1 on every side, so that its outline of width 2, half of which falls
// outside the path, still fits into the 340 x 70 picture.
void letter(const fs::path& path) {
    picture(path, 340, 70, [](cairo_t* cr) {
        roundRect(cr, 1, 1, 338, 68, 8);
        set(cr, 0x1e1a12, 0.9), cairo_fill_preserve(cr);
        set(cr, 0x8a7040), cairo_set_line_width(cr, 2), cairo_stroke(cr);
        // An envelope with a wax seal in the middle.
        box(cr, 140, 14, 60, 40, kPaper);
        // The flap runs from one upper corner of the envelope to the other, 140 and 140 + 60, by
        // way of its middle at x 170.
        cairo_move_to(cr, 140, 14), cairo_line_to(cr, 170, 38), cairo_line_to(cr, 200, 14);
        set(cr, 0x8a7a5a), cairo_set_line_width(cr, 2), cairo_stroke(cr);
        // The seal is centred on the flap's tip at (170, 38). The stroke before it has emptied the
        // path; with the flap still in it, cairo would join the arc to the flap by a line.
        cairo_arc(cr, 170, 38, 7, 0, 2 * kPi);
        fillOutlined(cr, 0xa02018, kInk, 1);
    });
}

// The wire is one open path stroked once at the end, so its segments are joined and share one
// width.
void paperClip(const fs::path& path) {
    picture(path, 18, 22, [](cairo_t* cr) {
        cairo_set_line_width(cr, 2.4);
        cairo_move_to(cr, 12, 6);
        cairo_line_to(cr, 12, 16);
        // Angles grow from the x axis towards y, which points down here, so 0 to pi passes through
        // (9, 19) and makes the lower bend from x 12 to x 6.
        cairo_arc(cr, 9, 16, 3, 0, kPi);
        cairo_line_to(cr, 6, 5);
        cairo_arc_negative(cr, 9.5, 5, 3.5, kPi, 0);
        cairo_line_to(cr, 13, 17);
        set(cr, kBrass), cairo_stroke(cr);
    });
}

// The string more is pasted in as it stands and must consist of complete attributes. Size and
// colour have no defaults here, so a caller that wants them has to pass them.
std::string text(const std::string& name, double x, double y, double w, double h, const std::string& more) {
    return "      <text name=\"" + name + "\" x=\"" + num(x) + "\" y=\"" + num(y) + "\" width=\"" + num(w) +
           "\" height=\"" + num(h) + "\" " + more + "/>\n";
}

// A plain caption the board does not touch.
std::string caption(double x, double y, const std::string& word) {
    // The element has no name attribute, unlike the fields from text(). The word is written
    // between the tags unescaped, so '<' or '&' in it would break the XML.
    return "      <text x=\"" + num(x) + "\" y=\"" + num(y) +
           "\" width=\"80\" height=\"22\" size=\"14\" bold=\"true\" color=\"#ffd860\" selectable=\"false\" "
           "mouseEnabled=\"false\">" +
           word + "</text>\n";
}

// Fixes the size at 100 x 32, so the views can place neighbours by x alone: starts 110 apart, such
// as 130 and 240, leave a gap of 10.
std::string button(const std::string& name, double x, double y, uint32_t fill) {
    return "  " + skinButton(name, x, y, 100, 32, "", fill);
}

// A tick box: the two looks and an optional caption field.
std::string tickBox(const std::string& name, double x, double y, bool withLabel) {
    // Both looks are placed at the same spot under fixed names, and neither is hidden here;
    // whatever uses the skin has to choose which one shows. The class names must match those
    // declared in library(). The label begins at x 26, 6 past the 20 wide box.
    std::string s = "      <sprite name=\"" + name + "\" x=\"" + num(x) + "\" y=\"" + num(y) +
                    "\">\n        <instance name=\"unSelected\" class=\"EmailBoxOff\"/>\n"
                    "        <instance name=\"selected\" class=\"EmailBoxOn\"/>\n";
    if (withLabel)
        s += "        <text name=\"label\" x=\"26\" y=\"0\" width=\"80\" height=\"22\" size=\"14\" color=\"#f0e8c8\" "
             "html=\"true\"/>\n";
    return s + "      </sprite>\n";
}

// Builds row r, counted from 0. Rows are 64 high at a step of 70, so the four start at y 44, 114,
// 184 and 254 and the last ends at 318, above the select-all box at 334.
std::string row(int r) {
    const std::string plain = "size=\"13\" color=\"#f4ead0\" selectable=\"false\"";
    std::string s = "      <sprite name=\"email" + std::to_string(r) + "\" x=\"20\" y=\"" + num(44 + 70 * r) +
                    "\">\n"
                    "        <roundRect width=\"370\" height=\"64\" corner=\"6\" fill=\"#2a2a1c\" line=\"#5a4a30\"/>\n"
                    "        <shape name=\"selectSp\"><roundRect width=\"370\" height=\"64\" corner=\"6\" "
                    "fill=\"#8a6420\" fillAlpha=\"0.55\" line=\"#ffe0a0\" lineWidth=\"2\"/></shape>\n";
    // The 20 high box at y 22 is centred in the row's 64.
    s += "  " + tickBox("selecteBox", 8, 22, false);
    s += "  " + text("typeText", 36, 6, 56, 20, "size=\"13\" bold=\"true\" color=\"#9ad0ff\" selectable=\"false\"");
    s += "  " + text("nameText", 96, 6, 236, 20, "size=\"14\" bold=\"true\" color=\"#ffffff\" selectable=\"false\"");
    s += "  " + text("senderText", 36, 36, 150, 20, plain);
    s += "  " + text("timerText", 190, 36, 170, 20, plain);
    // Despite its name, appendText is a bitmap. At x 342 it follows nameText, which ends at 332,
    // and with its width of 18 it stays inside the 370 wide row.
    s += "          <bitmap name=\"appendText\" src=\"emailSwf/clip.p\" x=\"342\" y=\"6\"/>\n";
    return s + "      </sprite>\n";
}

// Lays out the list on the left plate and the reading pane on the right one, in coordinates of the
// whole board.
std::string readView() {
    std::string s =
        "    <sprite name=\"readEmail_mc\">\n"
        "      <roundRect x=\"10\" y=\"36\" width=\"390\" height=\"384\" corner=\"10\" fill=\"#14180e\" "
        "fillAlpha=\"0.9\" line=\"#8a7040\" lineWidth=\"2\"/>\n"
        "      <roundRect x=\"410\" y=\"36\" width=\"370\" height=\"384\" corner=\"10\" fill=\"#1e1a12\" "
        "fillAlpha=\"0.95\" line=\"#8a7040\" lineWidth=\"2\"/>\n";
    for (int r = 0; r < 4; ++r) s += row(r);
    // The caption field of this box ends at 24 + 26 + 80 = 130, exactly where the first delete
    // button begins, so a wider label would run under it.
    s += tickBox("selectedAllCheckBox", 24, 334, true);
    s += button("delSelectButton", 130, 330, 0x5a3a2a);
    s += button("delAllButton", 240, 330, 0x5a3a2a);
    s += skinPageBar(100, 380, 6);
    // The pane reuses the names nameText and senderText from the rows. They stay distinct only
    // because each row keeps its own inside its sprite, so the rows' fields must not be moved up
    // to this level.
    s += text("nameText", 424, 46, 342, 24,
              "size=\"15\" bold=\"true\" color=\"#ffffff\" html=\"true\" selectable=\"false\"");
    s += text("senderText", 424, 74, 342, 22, "size=\"13\" color=\"#c8c0a0\" selectable=\"false\"");
    s += "      <shape><rect x=\"424\" y=\"100\" width=\"342\" height=\"1\" fill=\"#8a7040\"/></shape>\n";
    s += text("contentText", 424, 106, 342, 176,
              "size=\"13\" color=\"#f4ead0\" html=\"true\" multiline=\"true\" wordWrap=\"true\" leading=\"4\" "
              "selectable=\"false\"");
    // The backdrop covers y 290 to 360, between the end of contentText at 282 and the buttons at
    // 374. appendSp is an empty holder starting 5 right and 6 down from its corner.
    s += "      <bitmap name=\"noBgSp\" src=\"emailSwf/letter.p\" x=\"425\" y=\"290\"/>\n";
    s += "      <sprite name=\"appendSp\" x=\"430\" y=\"296\"/>\n";
    s += button("pickButton", 560, 374, 0x4a5a2a);
    s += button("reSendButton", 670, 374, 0x2a4a5a);
    return s + "    </sprite>\n";
}

std::string sendView() {
    // Attributes shared by the three input fields; contentText appends the multiline ones to them.
    const std::string field =
        "size=\"14\" color=\"#1a1208\" type=\"input\" background=\"true\" "
        "backgroundColor=\"#e8dcb8\" border=\"true\" borderColor=\"#8a7040\"";
    std::string s =
        "    <sprite name=\"sendEmail_mc\">\n"
        "      <roundRect x=\"10\" y=\"36\" width=\"770\" height=\"384\" corner=\"10\" fill=\"#1e1a12\" "
        "fillAlpha=\"0.95\" line=\"#8a7040\" lineWidth=\"2\"/>\n"
        "      <roundRect x=\"23\" y=\"58\" width=\"250\" height=\"340\" corner=\"8\" fill=\"#14180e\" "
        "fillAlpha=\"0.9\" line=\"#5a4a30\"/>\n";
    s += text("descText", 296, 46, 470, 22, "size=\"13\" color=\"#c8c0a0\" html=\"true\" selectable=\"false\"");
    // Captions are 22 high and fields 26, so each caption sits 2 lower than its field to share the
    // same middle line.
    s += caption(296, 82, "标题");
    s += text("nameText", 370, 80, 390, 26, field);
    s += caption(296, 120, "收件人");
    s += text("targetText", 370, 118, 220, 26, field);
    s += caption(296, 158, "内容");
    s += text("contentText", 370, 156, 390, 200, field + " multiline=\"true\" wordWrap=\"true\"");
    s += button("sendButton", 560, 370, 0x4a5a2a);
    s += button("noBtn", 670, 370, 0x5a3a2a);
    return s + "    </sprite>\n";
}

// Declares the two look classes first and then the board's skin. The rectangle of 790 x 430 with
// zero alpha paints nothing but spans the whole board, whose plates end at 780 and 420.
std::string library() {
    std::string x =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
        "<!-- The mail board, loaded under \"emailSwf\": the board's skin\n"
        "     \"readEmailSkin\" with its read view (four rows, the reading pane,\n"
        "     the buttons, the select-all box, the attachment row and the page\n"
        "     bar) and its write view (the three input fields beside the place of\n"
        "     the friend picker), and the tick box looks. Written by\n"
        "     tools/artgen. -->\n"
        "<skins name=\"emailSwf\" version=\"1\">\n"
        "  <sprite class=\"EmailBoxOff\" buttonMode=\"true\">\n"
        "    <roundRect width=\"20\" height=\"20\" corner=\"4\" fill=\"#14100a\" line=\"#d8b060\" lineWidth=\"2\"/>\n"
        "  </sprite>\n"
        "  <sprite class=\"EmailBoxOn\" buttonMode=\"true\">\n"
        "    <roundRect width=\"20\" height=\"20\" corner=\"4\" fill=\"#14100a\" line=\"#d8b060\" lineWidth=\"2\"/>\n"
        "    <shape><rect x=\"5\" y=\"5\" width=\"10\" height=\"10\" fill=\"#ffd860\"/></shape>\n"
        "  </sprite>\n"
        "  <sprite class=\"readEmailSkin\">\n"
        "    <rect width=\"790\" height=\"430\" fill=\"#000000\" fillAlpha=\"0\"/>\n";
    // Both views fill the same area, x 10 to 780 and y 36 to 420, and neither is marked hidden, so
    // the user of the skin has to show one at a time.
    x += readView();
    x += sendView();
    x += "  </sprite>\n</skins>\n";
    return x;
}

}  // namespace

// The two picture paths must agree with the src values emailSwf/letter.p and emailSwf/clip.p in
// the views, which count from skins/, where the XML is written.
void mailArt(const fs::path& res) {
    letter(res / "skins/emailSwf/letter.p");
    paperClip(res / "skins/emailSwf/clip.p");
    writeText(res / "skins/emailSwf.xml", library());
}

}  // namespace artgen
