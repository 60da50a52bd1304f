// The card album's art of the art generator:
//   skins/pokerSwf.xml          the library "pokerSwf": the board "PokerSkin"
//                               (the suit strip tabBar2 with tab0 .. tab3,
//                               the row list's area list, the suit marks
//                               allMC with suit1 .. suit4, the deck-reward
//                               view allRewardBoard, guideMc), the king
//                               buttons, the claim card "suitSkin", the
//                               label plate "labedBg", "doubleSkin", the
//                               completion clip "cardEffect", the sheets
//                               and the suit emblems suit1 .. suit4
//   skins/pokerSwf/scene.p      the scene deck: 13 columns (rank 13 first)
//                               by 4 suits of 135 x 177, a landscape each
//   skins/pokerSwf/people.p     the people deck, a soldier's bust each
//   skins/pokerSwf/suit1..4.p   the suit emblems, 48 x 48
#include <cairo.h>

#include <string>

#include "ArtDraw.h"
#include "Parts.h"

namespace artgen {

namespace {

// Draws two sheets of playing-card faces and four round suit emblems with cairo, and builds the
// XML library that refers to them. Control enters at pokerArt, which hands drawing callbacks to
// picture and finally writes the string that library assembles. Both kinds of face begin with
// frame, which lays down the card that the panel and figure then cover. The drawing code counts
// suits from 1 to 4 and ranks from 1 to 13, and indexes its tables with the value minus one. Tile
// size, file names and suit order tie the pictures to the XML, which repeats some of them as plain
// numbers, so change both sides together.
constexpr int kTileW = 135, kTileH = 177;
constexpr uint32_t kGold = 0xe0c060, kNavy = 0x1e2a44;
// Suit s sits at index s - 1. The parity test in suitInk and the colour tables in sceneFace and
// peopleFace rely on this order, so reordering the glyphs alone would give suits the wrong
// colours.
const char* const kSuitGlyph[] = {"\u2660", "\u2665", "\u2663", "\u2666"};  // spade, heart, club, diamond

// Even suits are the red ones: 2 is the heart and 4 the diamond, while 1 and 3 come out near
// black.
uint32_t suitInk(int suit) { return suit % 2 == 0 ? 0xc02828 : 0x202020; }

// Centres the visible ink of the text on (x, y), not its baseline or advance width, so callers can
// place marks by their middle whatever the character.
void glyph(cairo_t* cr, const std::string& text, double x, double y, double size, uint32_t ink) {
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
    // Font and size must be set before measuring, because the extents depend on both.
    cairo_text_extents_t e;
    cairo_text_extents(cr, text.c_str(), &e);
    set(cr, ink);
    // The bearings lead from the text origin to the edge of the ink, so they are taken off too.
    // With x 20, width 10 and x_bearing 1 the origin is 14 and the ink runs from 15 to 25.
    cairo_move_to(cr, x - e.width / 2 - e.x_bearing, y - e.height / 2 - e.y_bearing);
    // Showing text leaves a current point behind it. An arc begun directly afterwards would be
    // joined to the text by a line, so fill another shape or start a new path first.
    cairo_show_text(cr, text.c_str());
}

// Accepts 1 (the ace) to 13 (the king). There is no range check, and any other rank would index
// outside the table.
std::string rankText(int rank) {
    static const char* names[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
    return names[rank - 1];
}

// The frame of every face: a cream card, the rank and suit in the corners.
void frame(cairo_t* cr, double x, double y, int suit, int rank) {
    // The card is inset 3 pixels on each side of its tile, which keeps 6 pixels between the bodies
    // of neighbouring cards on a sheet.
    roundRect(cr, x + 3, y + 3, kTileW - 6, kTileH - 6, 10);
    fillOutlined(cr, 0xf6f0e0, 0x5a4a30, 2.5);
    glyph(cr, rankText(rank), x + 20, y + 20, 18, suitInk(suit));
    glyph(cr, kSuitGlyph[suit - 1], x + 20, y + 40, 16, suitInk(suit));
    // The lower rank mirrors the position of the upper one but stays upright, and has no suit mark
    // beside it.
    glyph(cr, rankText(rank), x + kTileW - 20, y + kTileH - 20, 18, suitInk(suit));
}

// A scene card: a field under a sky whose colour follows the suit, a hill
// as high as the rank, and the suit large over the sky.
void sceneFace(cairo_t* cr, double x, double y, int suit, int rank) {
    frame(cr, x, y, suit, rank);
    const uint32_t skies[] = {0x6a8ab8, 0xd88a6a, 0x7ab07a, 0xb0a070};
    // The panel covers x 34 to 102 and y 30 to 134 of the tile, clear of the corner marks. The
    // hill and the shoulders end on the same bottom edge, 134.
    box(cr, x + 34, y + 30, 68, 104, skies[suit - 1]);
    set(cr, 0x4a6a30);
    cairo_move_to(cr, x + 34, y + 134);
    // The control points rise 3 pixels per rank, but the curve only approaches them: its middle
    // lies at 122.75 - 2.25 * rank, so about 120 for rank 1 and 93 for rank 13.
    cairo_curve_to(cr, x + 50, y + 120 - rank * 3, x + 80, y + 118 - rank * 3, x + 102, y + 134);
    cairo_close_path(cr);
    cairo_fill(cr);
    glyph(cr, kSuitGlyph[suit - 1], x + 68, y + 66, 34, 0xffffff);
}

// A people card: a soldier's bust in a helmet on a panel of the suit.
void peopleFace(cairo_t* cr, double x, double y, int suit, int rank) {
    frame(cr, x, y, suit, rank);
    const uint32_t panels[] = {0x3a4a6a, 0x7a3030, 0x305a3a, 0x6a5a30};
    box(cr, x + 34, y + 30, 68, 104, panels[suit - 1]);
    set(cr, 0xd8b088);  // face
    cairo_arc(cr, x + 68, y + 78, 16, 0, 2 * kPi);
    cairo_fill(cr);
    set(cr, 0x4a5a3a);  // helmet
    // With y pointing down, the arc from pi to 2 pi is the upper half circle. It is painted after
    // the face, so it hides the forehead and leaves the face visible below y 72.
    cairo_arc(cr, x + 68, y + 72, 20, kPi, 2 * kPi);
    cairo_fill(cr);
    box(cr, x + 44, y + 98, 48, 36, 0x4a5a3a);  // shoulders
    glyph(cr, kSuitGlyph[suit - 1], x + 68, y + 118, 18, 0xffffff);
    // Ranks 11 to 13, the jack, queen and king, get the bar.
    if (rank > 10) box(cr, x + 56, y + 104, 24, 4, kGold);  // an officer's bar
}

// Builds an empty text field for the XML. Name and align go in unescaped, so they must not contain
// quotes or markup characters.
std::string text(const std::string& name, double x, double y, double w, double h, int size,
                 const std::string& align = "center") {
    return "<text name=\"" + name + "\" x=\"" + num(x) + "\" y=\"" + num(y) + "\" width=\"" + num(w) + "\" height=\"" +
           num(h) + "\" size=\"" + std::to_string(size) + "\" color=\"#fff0d0\" align=\"" + align +
           "\" html=\"true\" selectable=\"false\" mouseEnabled=\"false\"/>";
}

// A two-frame suit tab: the suit's emblem on a plate, brighter when chosen.
std::string suitTab(int index) {
    // Both frames share this layout and differ only in colours. Half of a 48-pixel emblem is 24,
    // so x 36 and y 5 centre it on the 96 x 34 plate.
    auto look = [&](const char* fill, const char* line) {
        return std::string("<frame><shape><roundRect width=\"96\" height=\"34\" corner=\"8\" fill=\"") + fill +
               "\" line=\"" + line +
               "\" lineWidth=\"2\"/></shape><bitmap x=\"36\" y=\"5\" scale=\"0.5\" picture=\"suit" +
               std::to_string(index + 1) + "\"/></frame>";
    };
    // Tabs count from 0 while the pictures count from 1, so tab0 shows suit1. A step of 100 leaves
    // 4 pixels between plates. The label stands outside the two frames, so it is written once for
    // both.
    return "      <clip name=\"tab" + std::to_string(index) + "\" x=\"" + num(index * 100) +
           "\" autoPlay=\"false\" buttonMode=\"true\">" + look("#3a3428", "#8a7a50") + look("#6a5a30", "#ffe080") +
           "<text name=\"label\" width=\"96\" height=\"20\" size=\"12\" selectable=\"false\" "
           "mouseEnabled=\"false\"/></clip>\n";
}

// A king button: a round plate with the king's word.
std::string kingButton(const std::string& cls, const std::string& word, const char* fill) {
    // Class, word and fill are pasted in as given, so the word must already be valid XML text.
    return "  <sprite class=\"" + cls +
           "\" buttonMode=\"true\" mouseChildren=\"false\">\n    <roundRect width=\"96\" height=\"40\" corner=\"18\" "
           "fill=\"" +
           fill +
           "\" line=\"#fff0c0\" lineWidth=\"2\"/>\n    <text y=\"9\" width=\"96\" height=\"22\" size=\"16\" "
           "bold=\"true\" color=\"#ffffff\" align=\"center\" selectable=\"false\">" +
           word + "</text>\n  </sprite>\n";
}

// Assembles the document piece by piece in order, so an element opened in one string may be closed
// in a later one. Keep the tags balanced across the loops when editing.
std::string library() {
    std::string x =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
        "<!-- The card album, loaded under \"pokerSwf\": the board with its suit strip, row\n"
        "     list, suit marks and deck-reward view; the card sheets, king buttons, claim card,\n"
        "     label plate and completion clip. Written by tools/artgen. -->\n"
        "<skins name=\"pokerSwf\" version=\"1\">\n"
        "  <picture class=\"sceneSource\" src=\"pokerSwf/scene.p\"/>\n"
        "  <picture class=\"peopleSource\" src=\"pokerSwf/people.p\"/>\n";
    // These class names are what the bitmaps in the tabs and suit marks refer to by their picture
    // attribute, and the src names must match the emblem files written by pokerArt.
    for (int s = 1; s <= 4; ++s)
        x += "  <picture class=\"suit" + std::to_string(s) + "\" src=\"pokerSwf/suit" + std::to_string(s) + ".p\"/>\n";
    x += "  <sprite class=\"PokerSkin\">\n"
         "    <roundRect y=\"30\" width=\"760\" height=\"400\" corner=\"12\" fill=\"" +
         colour(kNavy) + "\" line=\"" + colour(kGold) +
         "\" lineWidth=\"2\"/>\n"
         "    <sprite name=\"tabBar2\" x=\"16\" y=\"40\">\n";
    for (int i = 0; i < 4; ++i) x += suitTab(i);
    // The boarder rectangle is fully transparent and gives the list an extent of 610 x 340. The
    // scroll bar starts at 616, just past it.
    x += "    </sprite>\n"
         "    <sprite name=\"list\" x=\"10\" y=\"82\">\n"
         "      <sprite name=\"boarder\"><rect width=\"610\" height=\"340\" fill=\"#000000\" "
         "fillAlpha=\"0\"/></sprite>\n"
         "      <sprite name=\"scrollBar\" x=\"616\"><sprite name=\"track\"><rect width=\"6\" height=\"340\" "
         "fill=\"#3a4a6a\"/></sprite><sprite name=\"thumb\"><rect width=\"6\" height=\"60\" "
         "fill=\"#a0b0d0\"/></sprite></sprite>\n"
         "    </sprite>\n"
         "    <clip name=\"allMC\" x=\"646\" y=\"82\" autoPlay=\"false\" buttonMode=\"true\">\n"
         "      <frame><shape><roundRect width=\"100\" height=\"236\" corner=\"10\" fill=\"#2a3450\" "
         "line=\"#8a7a50\"/></shape></frame>\n"
         "      <frame><shape><roundRect width=\"100\" height=\"236\" corner=\"10\" fill=\"#3a4870\" "
         "line=\"#ffe080\"/></shape></frame>\n";
    // The marks stand at y 8, 64, 120 and 176, so the last ends at 224 within the 236-high plate.
    // Frame one shows the emblem faint, frame two at full strength.
    for (int s = 1; s <= 4; ++s)
        x += "      <clip name=\"suit" + std::to_string(s) + "\" x=\"26\" y=\"" + num(8 + (s - 1) * 56) +
             "\" autoPlay=\"false\"><frame><bitmap picture=\"suit" + std::to_string(s) +
             "\" alpha=\"0.3\"/></frame><frame><bitmap picture=\"suit" + std::to_string(s) + "\"/></frame></clip>\n";
    // The reward view takes the same origin as the list. Its circle, text and button all centre on
    // x 310, half of the 620 width.
    x += "    </clip>\n"
         "    <sprite name=\"allRewardBoard\" x=\"10\" y=\"82\">\n"
         "      <roundRect width=\"620\" height=\"340\" corner=\"10\" fill=\"#222a40\" line=\"#8a7a50\"/>\n"
         "      <clip name=\"effect\" x=\"310\" y=\"150\" autoPlay=\"false\">\n"
         "        <frame label=\"first\"><shape><circle radius=\"70\" fill=\"#3a3a3a\" line=\"#8a8a8a\" "
         "lineWidth=\"3\"/></shape></frame>\n"
         "        <frame index=\"6\" label=\"start\"><shape><circle radius=\"76\" fill=\"#6a5a20\" line=\"#ffe080\" "
         "lineWidth=\"4\"/></shape></frame>\n"
         "        <frame index=\"16\" label=\"over\"><shape><circle radius=\"70\" fill=\"#a08020\" line=\"#fff0a0\" "
         "lineWidth=\"4\"/></shape></frame>\n"
         "      </clip>\n      " +
         text("descText", 110, 250, 400, 24, 14) + "\n" + skinButton("getAllBtn", 250, 300, 120, 40, "领取", 0x7a4a1a) +
         "    </sprite>\n"
         "    <sprite name=\"guideMc\" x=\"20\" y=\"82\" mouseEnabled=\"false\" mouseChildren=\"false\"><rect "
         "width=\"135\" height=\"177\" fill=\"#000000\" fillAlpha=\"0\"/></sprite>\n"
         "  </sprite>\n";
    x += kingButton("usedBigKingSkin", "大王", "#a02828") + kingButton("usedSmallKingSkin", "小王", "#284a8a");
    // The numbers here follow the tile size by hand: 129 x 171 is the inset card of frame, and the
    // glow's 143 x 185 is the tile with 4 pixels added on each side.
    x += "  <sprite class=\"suitSkin\" buttonMode=\"true\">\n"
         "    <roundRect x=\"3\" y=\"3\" width=\"129\" height=\"171\" corner=\"10\" fill=\"#6a2a2a\" line=\"" +
         colour(kGold) +
         "\" lineWidth=\"3\"/>\n"
         "    <roundRect x=\"14\" y=\"14\" width=\"107\" height=\"149\" corner=\"8\" line=\"#f0d8a0\" "
         "lineWidth=\"1.5\"/>\n"
         "    <circle x=\"67\" y=\"70\" radius=\"30\" fill=\"#c09030\" line=\"#fff0c0\" lineWidth=\"2\"/>\n"
         "    " +
         text("descText", 8, 120, 119, 40, 13) +
         "\n  </sprite>\n"
         "  <sprite class=\"labedBg\" mouseEnabled=\"false\"><roundRect width=\"125\" height=\"22\" corner=\"6\" "
         "fill=\"#000000\" fillAlpha=\"0.6\"/></sprite>\n"
         "  <sprite class=\"doubleSkin\" mouseEnabled=\"false\"><circle x=\"14\" y=\"14\" radius=\"14\" "
         "fill=\"#e0b020\" line=\"#fff0a0\"/><text y=\"4\" width=\"28\" height=\"20\" size=\"13\" bold=\"true\" "
         "color=\"#402000\" align=\"center\" selectable=\"false\">×2</text></sprite>\n"
         "  <clip class=\"cardEffect\" mouseEnabled=\"false\">\n"
         "    <shape name=\"glow\"><roundRect x=\"-4\" y=\"-4\" width=\"143\" height=\"185\" corner=\"14\" "
         "line=\"#ffe060\" lineWidth=\"5\"/></shape>\n"
         "    <frame index=\"1\"/>\n"
         "    <frame index=\"6\"><set ref=\"glow\" alpha=\"0.3\"/></frame>\n"
         "    <frame index=\"12\"><set ref=\"glow\" alpha=\"1\"/></frame>\n"
         "  </clip>\n"
         "</skins>\n";
    return x;
}

}  // namespace

void pokerArt(const fs::path& res) {
    // Ranks run from right to left: rank 13 is drawn at x 0 and rank 1 at x 1620, with suit 4 in
    // the row at y 531. The whole sheet is 1755 x 708.
    picture(res / "skins/pokerSwf/scene.p", 13 * kTileW, 4 * kTileH, [](cairo_t* cr) {
        for (int suit = 1; suit <= 4; ++suit)
            for (int rank = 1; rank <= 13; ++rank)
                sceneFace(cr, double(13 - rank) * kTileW, double(suit - 1) * kTileH, suit, rank);
    });
    // The cell order equals that of the scene sheet, so one column and row pick the same card from
    // either.
    picture(res / "skins/pokerSwf/people.p", 13 * kTileW, 4 * kTileH, [](cairo_t* cr) {
        for (int suit = 1; suit <= 4; ++suit)
            for (int rank = 1; rank <= 13; ++rank)
                peopleFace(cr, double(13 - rank) * kTileW, double(suit - 1) * kTileH, suit, rank);
    });
    for (int suit = 1; suit <= 4; ++suit)
        picture(res / ("skins/pokerSwf/suit" + std::to_string(suit) + ".p"), 48, 48, [suit](cairo_t* cr) {
            // Radius 22 about the centre of a 48-pixel canvas leaves 2 pixels for the outline
            // before the edge.
            cairo_arc(cr, 24, 24, 22, 0, 2 * kPi);
            fillOutlined(cr, 0xf6f0e0, kGold, 2.5);
            glyph(cr, kSuitGlyph[suit - 1], 24, 25, 28, suitInk(suit));
        });
    writeText(res / "skins/pokerSwf.xml", library());
}

}  // namespace artgen
