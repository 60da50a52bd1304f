// The forging board's library, skins/equipSwf.xml ("equipSwf"), and the
// workshop's two glyph strips:
//   "forgoingSkin"      the forging layout: headings, cost and count texts,
//                       the buy check box `buyCb`, the buttons `okBtn`,
//                       `replaceBtn`, `returnBtn`, four attribute rows
//                       `attributeItem0..3` (a check box `checkBox` and the
//                       text `contentText`) and the result texts
//                       `attributeText0..3`; the three item cells are added
//                       by the board
//   "StrengthArtText"   the super value's digits (20 x 24, "1234567890w")
//   "E_StrengthAddBmd"  the floating gain (23 x 28, "+-0123456789")
#include <string>

#include "ArtDraw.h"
#include "Parts.h"

namespace artgen {

namespace {

// Builds one text element, always 22 high and closed with a newline. `name` and `word` go into the
// markup as they stand, so neither may hold a quote, an ampersand or an angle bracket.
std::string label(const std::string& name, double x, double y, double w, int size, uint32_t color,
                  const std::string& word = "") {
    return "    <text name=\"" + name + "\" x=\"" + num(x) + "\" y=\"" + num(y) + "\" width=\"" + num(w) +
           "\" height=\"22\" size=\"" + std::to_string(size) + "\" color=\"" + colour(color) +
           "\" selectable=\"false\">" + word + "</text>\n";
}

// A check box: the two looks and the caption `label`.
std::string checkBox(const std::string& name, double x, double y) {
    // Both looks are drawn at the same origin and size, so switching between them moves nothing;
    // the inner square of 10 at (4, 4) leaves an even margin of 4 inside the 18. The caption
    // starts at x 22, 4 past the square, and stays empty here.
    return "    <sprite name=\"" + name + "\" x=\"" + num(x) + "\" y=\"" + num(y) +
           "\">\n"
           "      <sprite name=\"unSelected\"><rect width=\"18\" height=\"18\" fill=\"#101820\" line=\"#c8b078\" "
           "lineWidth=\"2\"/></sprite>\n"
           "      <sprite name=\"selected\"><rect width=\"18\" height=\"18\" fill=\"#101820\" line=\"#c8b078\" "
           "lineWidth=\"2\"/><rect x=\"4\" y=\"4\" width=\"10\" height=\"10\" fill=\"#ffd860\"/></sprite>\n"
           "      <text name=\"label\" x=\"22\" y=\"0\" width=\"60\" height=\"20\" size=\"13\" color=\"#fff0d0\" "
           "selectable=\"false\"></text>\n"
           "    </sprite>\n";
}

// Gathers the whole layout into one string, in element order, and returns it as a closed sprite
// that `equipForgeArt` sets between the skins tags. The element names and the class name are what
// other code can look parts up by, so their odd spellings must be kept.
std::string forgingSkin() {
    std::string s =
        "  <sprite class=\"forgoingSkin\">\n"
        "    <rect width=\"560\" height=\"380\" fill=\"#1e2630\" fillAlpha=\"0.95\" line=\"#b89a58\" "
        "lineWidth=\"2\"/>\n";
    s += label("tagetLabel", 40, 34, 120, 14, 0xffe070);
    // Grounds for the three cells, 66 wide every 110: they start at x 56, 166 and 276, which
    // leaves gaps of 44.
    for (int i = 0; i < 3; ++i)
        s += "    <rect x=\"" + num(56 + 110.0 * i) +
             "\" y=\"56\" width=\"66\" height=\"66\" fill=\"#000000\" fillAlpha=\"0.3\" line=\"#b89a58\"/>\n";
    s += label("xiaohaoLabel1", 40, 140, 80, 14, 0xc8d8e8);
    s += label("xiaohaoText1", 120, 140, 80, 14, 0xffe070);
    s += label("shengyuLabel1", 210, 140, 80, 14, 0xc8d8e8);
    s += label("shengyuText1", 290, 140, 60, 14, 0xffffff, "0");
    s += label("xuqiudengjiLabel", 40, 166, 100, 14, 0xc8d8e8);
    s += label("xuqiudengjiText", 140, 166, 60, 14, 0xffffff, "0");
    s += label("descLabel1", 40, 300, 300, 13, 0xa0b0c0);
    s += label("descLabel2", 40, 320, 300, 13, 0xa0b0c0);
    s += label("desc1iLabel", 40, 340, 300, 13, 0xa0b0c0);
    s += checkBox("buyCb", 360, 140);
    // The rows lie at y 196, 220, 244 and 268, so the last one's text ends by 290, above
    // `descLabel1` at 300. The result text is a sibling of the row and not its child, so it needs
    // the row's y again and an x of the whole board: the row's own text ends at 40 + 90 + 200 =
    // 330, and the result starts at 340.
    for (int i = 0; i < 4; ++i) {
        const double y = 196 + 24.0 * i;
        s += "    <sprite name=\"attributeItem" + std::to_string(i) + "\" x=\"40\" y=\"" + num(y) + "\">\n";
        // The name `checkBox` repeats in all four rows and is unique only inside its
        // `attributeItem` sprite, so it has to be looked up through the row.
        s += "  " + checkBox("checkBox", 0, 0);
        s += "      <text name=\"contentText\" x=\"90\" y=\"0\" width=\"200\" height=\"20\" size=\"13\" "
             "color=\"#fff0d0\" selectable=\"false\"></text>\n"
             "    </sprite>\n";
        s += label("attributeText" + std::to_string(i), 340, y, 180, 13, 0x60f040);
    }
    s += skinButton("okBtn", 380, 300, 90, 32, "", 0x6a4a20);
    s += skinButton("replaceBtn", 380, 250, 90, 32, "", 0x6a4a20);
    s += skinButton("returnBtn", 380, 200, 90, 32, "", 0x6a4a20);
    return s + "  </sprite>\n";
}

}  // namespace

// Outside the unnamed namespace because the writer of equipmentSwf.xml calls it: the two strips
// are declared in that library, not in equipSwf. The `src` paths start at the skins folder and
// must match the files that `equipForgeArt` writes.
std::string equipmentGlyphClasses() {
    return "  <picture class=\"StrengthArtText\" src=\"equipment/strengthArtText.p\"/>\n"
           "  <picture class=\"E_StrengthAddBmd\" src=\"equipment/strengthAdd.p\"/>\n";
}

void equipForgeArt(const fs::path& res) {
    // The last argument lists the glyphs in strip order. The two strips differ: here 0 follows 9,
    // while in the other it comes before 1 and after the two signs.
    digitStrip(res / "skins/equipment/strengthArtText.p", 20, 24, 20, 0xffd060, 0x3a2000, 3, "1234567890w");
    digitStrip(res / "skins/equipment/strengthAdd.p", 23, 28, 24, 0x60f040, 0x082a00, 3, "+-0123456789");
    writeText(res / "skins/equipSwf.xml",
              "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
              "<!-- The forging board, loaded under \"equipSwf\": the layout \"forgoingSkin\".\n"
              "     Written by tools/artgen. -->\n"
              "<skins name=\"equipSwf\" version=\"1\">\n" +
                  forgingSkin() + "</skins>\n");
}

}  // namespace artgen
