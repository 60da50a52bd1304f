// The junk yard's art of the art generator:
//   skins/junkSwf.xml            the library "junkSwf": the panel "JunkSkin"
//                                (cardPanel: the captions, totals, gathers
//                                left, the cash-out button, the tooltip
//                                marks and the landing glow shine_mc;
//                                controlPanel: accept, change and the change
//                                price), the card sheet "CardSource" and the
//                                pool digits "JunkArtText"
//   skins/junkSwf/cards.p        every card face, 110 x 144 each: columns
//                                point 13 (left) down to 1, rows spades,
//                                hearts, clubs, diamonds
//   skins/junkSwf/digits.p       "0123456789w" in cells of 14 x 18
//   skins/junkSwf/gold.p         the price's gold bar
#include <cairo.h>

#include <string>

#include "ArtDraw.h"
#include "Parts.h"

namespace artgen {

namespace {

// The size of one cell of the card sheet. cardFace draws to it and junkArt spaces the cells by it,
// so the sheet is 13 * 110 = 1430 wide and 4 * 144 = 576 high.
constexpr int kCardW = 110, kCardH = 144;
// Frame and fill colours common to the two panels of the library.
constexpr uint32_t kBrass = 0xd8b060, kPlate = 0x2a2418;

// A suit's mark centred at (x, y) of radius r: 1 spade, 2 heart, 3 club, 4 diamond.
void suitMark(cairo_t* cr, int suit, double x, double y, double r) {
    // Each case only adds to the current path, in proportions of r. The caller chooses the colour
    // and fills, and should begin with an empty path or the leftovers are filled too.
    switch (suit) {
    case 2:  // heart
        // Two mirrored curves: from the bottom tip round the left lobe to the notch at 0.45 r
        // above the centre, then back down round the right lobe.
        cairo_move_to(cr, x, y + r);
        cairo_curve_to(cr, x - 1.6 * r, y - 0.2 * r, x - 0.7 * r, y - 1.3 * r, x, y - 0.45 * r);
        cairo_curve_to(cr, x + 0.7 * r, y - 1.3 * r, x + 1.6 * r, y - 0.2 * r, x, y + r);
        break;
    case 4:  // diamond
        cairo_move_to(cr, x, y - r), cairo_line_to(cr, x + 0.75 * r, y), cairo_line_to(cr, x, y + r);
        cairo_line_to(cr, x - 0.75 * r, y), cairo_close_path(cr);
        break;
    case 3:  // club: three leaves and a stem
        // Without a new sub-path cairo would draw a line from the end of one leaf to the start of
        // the next.
        cairo_new_sub_path(cr), cairo_arc(cr, x, y - 0.45 * r, 0.42 * r, 0, 2 * kPi);
        cairo_new_sub_path(cr), cairo_arc(cr, x - 0.45 * r, y + 0.15 * r, 0.42 * r, 0, 2 * kPi);
        cairo_new_sub_path(cr), cairo_arc(cr, x + 0.45 * r, y + 0.15 * r, 0.42 * r, 0, 2 * kPi);
        cairo_move_to(cr, x - 0.15 * r, y), cairo_line_to(cr, x - 0.3 * r, y + r);
        cairo_line_to(cr, x + 0.3 * r, y + r), cairo_line_to(cr, x + 0.15 * r, y), cairo_close_path(cr);
        break;
    // Takes suit 1 and also any number outside 2 to 4, so an unknown suit comes out as a spade.
    default:  // spade
        cairo_move_to(cr, x, y - r);
        cairo_curve_to(cr, x + 1.5 * r, y + 0.1 * r, x + 0.6 * r, y + 0.9 * r, x + 0.08 * r, y + 0.35 * r);
        cairo_line_to(cr, x + 0.3 * r, y + r), cairo_line_to(cr, x - 0.3 * r, y + r);
        cairo_line_to(cr, x - 0.08 * r, y + 0.35 * r);
        cairo_curve_to(cr, x - 0.6 * r, y + 0.9 * r, x - 1.5 * r, y + 0.1 * r, x, y - r);
        break;
    }
}

// Turns a point into its printed rank: 1 gives "A", 11 "J", 13 "K". The point must lie between 1
// and 13, as the index is not checked.
const char* rank(int point) {
    static const char* names[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
    return names[point - 1];
}

// Draws one card with its top left corner at (x0, y0) of the sheet. All positions are relative to
// that corner, so the same code serves all 52 cells.
void cardFace(cairo_t* cr, double x0, double y0, int suit, int point) {
    // Hearts (2) and diamonds (4) are the even suits, so parity alone decides between red and
    // black.
    const uint32_t ink = suit % 2 == 0 ? 0xc02020 : 0x181818;
    // The inset of 2 leaves room for the outline, whose outer half is 1 unit wide, so a card does
    // not spill into its neighbour's cell.
    roundRect(cr, x0 + 2, y0 + 2, kCardW - 4, kCardH - 4, 10);
    fillOutlined(cr, 0xfaf6ec, 0x404040, 2);
    cairo_select_font_face(cr, "sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, 24);
    set(cr, ink);
    // The y given is the text's baseline, so the rank stands above y0 + 30 and the small suit
    // mark, centred at y0 + 46, fits below it.
    cairo_move_to(cr, x0 + 10, y0 + 30), cairo_show_text(cr, rank(point));
    suitMark(cr, suit, x0 + 20, y0 + 46, 9), cairo_fill(cr);
    // The large mark sits 8 right of and 14 below the card's centre, at (63, 86) within the cell,
    // which keeps it clear of the rank in the corner.
    suitMark(cr, suit, x0 + kCardW / 2.0 + 8, y0 + kCardH / 2.0 + 14, 28), set(cr, ink), cairo_fill(cr);
    // Points 11 to 13, the jack, queen and king. The band starts at 112 and the large mark ends at
    // 114, so it has to be drawn after the mark to lie over its foot.
    if (point > 10) {  // a court card's band
        box(cr, x0 + 40, y0 + 112, 56, 6, 0xd8b060);
    }
}

// Writes one empty text element of a panel. The strings go in without escaping, so a name or
// colour must not contain quotes or markup. The html attribute appears only when asked for.
std::string text(const std::string& name, double x, double y, double w, double h, int size, const std::string& color,
                 bool html = false) {
    return "      <text name=\"" + name + "\" x=\"" + num(x) + "\" y=\"" + num(y) + "\" width=\"" + num(w) +
           "\" height=\"" + num(h) + "\" size=\"" + std::to_string(size) + "\" bold=\"true\" color=\"" + color + "\"" +
           (html ? " html=\"true\"" : "") + " selectable=\"false\"/>\n";
}

// A round question mark button in a 20 x 20 box. The circle's centre is at (10, 10), so x and y
// give the top left corner of the box and not the middle of the circle.
std::string mark(const std::string& name, double x, double y) {
    return "      <sprite name=\"" + name + "\" x=\"" + num(x) + "\" y=\"" + num(y) +
           "\" buttonMode=\"true\"><circle x=\"10\" y=\"10\" radius=\"10\" fill=\"#3a5a8a\" line=\"#d0e0ff\" "
           "lineWidth=\"1.5\"/><text y=\"0\" width=\"20\" height=\"20\" size=\"14\" bold=\"true\" color=\"#ffffff\" "
           "align=\"center\" selectable=\"false\" mouseEnabled=\"false\">?</text></sprite>\n";
}

// Assembles the XML by appending pieces in document order. The strings open tags that later
// strings close, so a piece can't be moved across a panel's boundary without breaking the nesting.
std::string library() {
    std::string x =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
        "<!-- The junk yard's panel, loaded under \"junkSwf\": the card panel on the right,\n"
        "     the decision bar, the card sheet and the pool digits. Written by tools/artgen. -->\n"
        "<skins name=\"junkSwf\" version=\"1\">\n"
        "  <picture class=\"CardSource\" src=\"junkSwf/cards.p\"/>\n"
        "  <picture class=\"JunkArtText\" src=\"junkSwf/digits.p\"/>\n"
        "  <sprite class=\"JunkSkin\">\n"
        "    <sprite name=\"cardPanel\">\n"
        "      <roundRect width=\"260\" height=\"300\" corner=\"12\" fill=\"" +
        colour(kPlate) + "\" fillAlpha=\"0.9\" line=\"" + colour(kBrass) + "\" lineWidth=\"2\"/>\n";
    // The captions and values are stacked down the left side: each value starts where its
    // caption's box ends, as with 10 + 22 = 32 here.
    x += text("pointLabel", 10, 10, 100, 22, 15, "#f0e0c0");
    x += text("pointText", 10, 32, 110, 30, 24, "#ffffff");
    x += text("tipLabel", 10, 72, 56, 22, 15, "#f0e0c0");
    x += text("awardLabel", 10, 100, 100, 22, 15, "#f0e0c0");
    x += text("awardText", 10, 122, 100, 24, 18, "#ffd860");
    // The one text of this panel marked as html; its box is 40 high where the other captions have
    // 22.
    x += text("countLabel", 10, 160, 130, 40, 14, "#f0e0c0", true);
    x += mark("tip21", 116, 12);
    x += mark("helpBtn", 230, 8);
    // The added spaces only indent the output. This button gets an empty caption, unlike the two
    // of controlPanel.
    x += "  " + skinButton("awardBtn", 10, 250, 100, 36, "", 0x7a4a1a);
    // The clip has 12 frames but spells out just 1, 6 and 12. Between them the ring of radius 30
    // grows from 18 to 42 to 60 while its alpha falls from 1 to 0.7 to 0.1.
    x += "      <clip name=\"shine_mc\" x=\"60\" y=\"46\" autoPlay=\"false\" totalFrames=\"12\" "
         "mouseEnabled=\"false\">\n"
         "        <shape name=\"ring\"><circle radius=\"30\" fill=\"#ffe070\" fillAlpha=\"0.6\"/></shape>\n"
         "        <frame index=\"1\"><set ref=\"ring\" scale=\"0.6\" alpha=\"1\"/></frame>\n"
         "        <frame index=\"6\"><set ref=\"ring\" scale=\"1.4\" alpha=\"0.7\"/></frame>\n"
         "        <frame index=\"12\"><set ref=\"ring\" scale=\"2\" alpha=\"0.1\"/></frame>\n"
         "      </clip>\n"
         "    </sprite>\n"
         "    <sprite name=\"controlPanel\">\n"
         "      <roundRect width=\"300\" height=\"64\" corner=\"10\" fill=\"" +
         colour(kPlate) + "\" fillAlpha=\"0.9\" line=\"" + colour(kBrass) + "\" lineWidth=\"2\"/>\n";
    x += "  " + skinButton("yes_btn", 12, 12, 110, 40, "要牌", 0x3a6a2a);
    x += "  " + skinButton("change_btn", 134, 12, 90, 40, "换牌", 0x3a4a7a);
    // The icon is 20 wide and ends at x 252, which leaves 4 units before moneyText at 256.
    x += "      <bitmap name=\"moneyIcon\" x=\"232\" y=\"22\" src=\"junkSwf/gold.p\"/>\n";
    x += text("moneyText", 256, 20, 40, 24, 16, "#ffd860");
    // Closes controlPanel, then JunkSkin, then the root; cardPanel was closed before controlPanel
    // opened.
    x += "    </sprite>\n  </sprite>\n</skins>\n";
    return x;
}

}  // namespace

// Writes the three pictures and the library that refers to them. The file names here must match
// the src values in library().
void junkArt(const fs::path& res) {
    picture(res / "skins/junkSwf/cards.p", 13 * kCardW, 4 * kCardH, [](cairo_t* cr) {
        // The column is 13 - point and the row suit - 1, so kings are on the left and aces on the
        // right. The queen of hearts (suit 2, point 12) starts at (110, 144), the king of spades
        // at (0, 0).
        for (int suit = 1; suit <= 4; ++suit)
            for (int point = 1; point <= 13; ++point)
                cardFace(cr, double(13 - point) * kCardW, double(suit - 1) * kCardH, suit, point);
    });
    // The order of the characters fixes their cells: with cells 14 wide, "0" starts at x 0 and
    // "w", the eleventh, at x 140.
    digitStrip(res / "skins/junkSwf/digits.p", 14, 18, 16, 0xffe070, 0x402000, 2.5, "0123456789w");
    picture(res / "skins/junkSwf/gold.p", 20, 20, [](cairo_t* cr) {
        // The price icon is the same kind of trapezoid as a gold bar, wider at the foot, within a
        // 20 x 20 picture.
        cairo_move_to(cr, 2, 16), cairo_line_to(cr, 6, 6), cairo_line_to(cr, 14, 6), cairo_line_to(cr, 18, 16);
        cairo_close_path(cr), fillOutlined(cr, 0xf0c030, 0x805010, 1.5);
    });
    // The library goes one directory above its pictures, which is why its src values begin with
    // "junkSwf/".
    writeText(res / "skins/junkSwf.xml", library());
}

}  // namespace artgen
