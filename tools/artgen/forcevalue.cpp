// The combat power board's art:
//   skins/forceValueSwf.xml   the library "forceValueSwf": the board's skin
//                             "forceValueBoardSkin" (the grade clip
//                             "levelMc", the total "totalText", the list
//                             box "listSp"), the category row
//                             "ForceValueListCell" and the child row
//                             "ForceValueChildCell"
#include <string>

#include "ArtDraw.h"
#include "Parts.h"

namespace artgen {

namespace {

// Builds the XML of one skin library as a string and writes it in a single call. forceValueArt
// joins three top-level sprites from board(), row() and child(), which are put together from small
// helpers that return ready fragments with their own indentation and line end. The helpers keep no
// state and share just the size constants, so the order of the += lines alone sets where a
// fragment stands in the document. Names, signs and words go in unescaped and have to be valid XML
// already.
constexpr int kGrades = 10;
// The sizes nest: the list box starts at x 10 and ends at 310, its 6 wide bar at 316, inside the
// 320 wide plate. From y 96 its 264 reach 360, ten short of the plate's bottom at 370. A child row
// is drawn from x 8 and ends at 288, within the row's 296. A change to one size has to be checked
// against the others.
constexpr double kListW = 300, kListH = 264, kRowW = 296, kRowH = 30, kChildW = 280, kChildH = 24;

// The height stays 22 whatever the size, so a larger size has to be checked against it. The mouse
// is off so that a tap on the words reaches the part beneath.
std::string text(const std::string& name, double x, double y, double w, uint32_t c, double size = 14,
                 const std::string& align = "left") {
    return "    <text name=\"" + name + "\" x=\"" + num(x) + "\" y=\"" + num(y) + "\" width=\"" + num(w) +
           "\" height=\"22\" size=\"" + num(size) + "\" color=\"" + colour(c) + "\" align=\"" + align +
           "\" html=\"true\" selectable=\"false\" mouseEnabled=\"false\"/>\n";
}

// The grade: a medal with 1 to 10 stripes, one frame each.
std::string gradeClip() {
    std::string s = "    <clip name=\"levelMc\" x=\"20\" y=\"50\" autoPlay=\"false\" mouseEnabled=\"false\">\n";
    // Counting from 1 makes the frame number the grade itself.
    for (int g = 1; g <= kGrades; ++g) {
        s += "      <frame><shape><circle x=\"18\" y=\"18\" radius=\"17\" fill=\"#b08030\" line=\"#fff0c0\" "
             "lineWidth=\"2\"/>";
        // The tenth stripe starts at 6 + 2.4 * 9 = 27.6 and ends at 29.2, inside the medal, which
        // spans 1 to 35. A twelfth would end at 34, where its corners cross the round edge, so
        // many more grades need a smaller step.
        for (int i = 0; i < g; ++i)
            s += "<rect x=\"" + num(6 + 2.4 * i) + "\" y=\"12\" width=\"1.6\" height=\"12\" fill=\"#402000\"/>";
        s += "</shape><text x=\"40\" y=\"7\" width=\"40\" height=\"22\" size=\"15\" bold=\"true\" color=\"#ffe070\" "
             "selectable=\"false\" mouseEnabled=\"false\">" +
             std::to_string(g) + "级</text></frame>\n";
    }
    return s + "    </clip>\n";
}

std::string board() {
    std::string s = "  <sprite class=\"forceValueBoardSkin\">\n";
    // Below the frame's title bar: the grade and the total, then the list.
    s += "    <roundRect y=\"44\" width=\"320\" height=\"326\" corner=\"10\" fill=\"#1a1812\" line=\"#8a7a50\" "
         "lineWidth=\"2\"/>\n";
    s += gradeClip();
    s += "    <text x=\"110\" y=\"56\" width=\"80\" height=\"22\" size=\"15\" color=\"#f0e0c0\" selectable=\"false\" "
         "mouseEnabled=\"false\">总战力</text>\n";
    s += text("totalText", 180, 54, 130, 0xffd040, 18);
    // The list scrolls by dragging; its bar stays hidden.
    s += "    <sprite name=\"listSp\" x=\"10\" y=\"96\">\n      <sprite name=\"boarder\"><rect width=\"" + num(kListW) +
         "\" height=\"" + num(kListH) +
         "\" fill=\"#000000\" fillAlpha=\"0\"/></sprite>\n      <sprite name=\"scrollBar\" x=\"" + num(kListW) +
         "\"><sprite name=\"track\"><rect width=\"6\" height=\"" + num(kListH) +
         "\" fill=\"#5a4a30\"/></sprite><sprite name=\"thumb\"><rect width=\"6\" height=\"40\" "
         "fill=\"#a08040\"/></sprite></sprite>\n    </sprite>\n";
    return s + "  </sprite>\n";
}

// A marker button: a small plate with a sign.
std::string marker(const std::string& name, double x, const std::string& sign, uint32_t fill) {
    // With the mouse off for the sprite and its children, a tap on the plate goes through to the
    // row's hitSp.
    return "    <sprite name=\"" + name + "\" x=\"" + num(x) +
           "\" y=\"5\" mouseEnabled=\"false\" mouseChildren=\"false\"><roundRect width=\"20\" height=\"20\" "
           "corner=\"4\" fill=\"" +
           colour(fill) +
           "\" line=\"#fff0c0\"/><text y=\"-1\" width=\"20\" height=\"22\" size=\"15\" bold=\"true\" "
           "color=\"#ffffff\" align=\"center\" selectable=\"false\" mouseEnabled=\"false\">" +
           sign + "</text></sprite>\n";
}

// A state clip: the row's plate in two looks (frame 1 plain, frame 2 lit).
std::string stateClip(const std::string& name, uint32_t fill, uint32_t lit) {
    // Both frames draw the same rectangle, so a change of state alters the colours and not the
    // layout.
    return "    <clip name=\"" + name +
           "\" autoPlay=\"false\" mouseEnabled=\"false\"><frame><shape><roundRect width=\"" + num(kRowW) +
           "\" height=\"" + num(kRowH) + "\" corner=\"6\" fill=\"" + colour(fill) +
           "\" line=\"#8a7a50\"/></shape></frame><frame><shape><roundRect width=\"" + num(kRowW) + "\" height=\"" +
           num(kRowH) + "\" corner=\"6\" fill=\"" + colour(lit) + "\" line=\"#c0a060\"/></shape></frame></clip>\n";
}

// closeSp and openSp share one spot, as do openBtn and closeBtn at x 8, and none is hidden here:
// the code using the cell has to pick one of each pair. hitSp is the one named part without
// mouseEnabled="false", so it receives the row's taps.
std::string row() {
    std::string s = "  <sprite class=\"ForceValueListCell\">\n";
    s += stateClip("closeSp", 0x2a2418, 0x3a3020);
    s += stateClip("openSp", 0x30402a, 0x405a38);
    s += "    <sprite name=\"hitSp\"><rect width=\"" + num(kRowW) + "\" height=\"" + num(kRowH) +
         "\" fill=\"#000000\" fillAlpha=\"0\"/></sprite>\n";
    s += text("nameText", 34, 4, 130, 0xf0e0c0, 15);
    // Right aligned, so values of different lengths end together at 260, ten short of the marker
    // at 270.
    s += text("valueText", 160, 4, 100, 0xffd040, 15, "right");
    s += marker("openBtn", 8, "+", 0x506030);
    s += marker("closeBtn", 8, "-", 0x605030);
    s += marker("levelUpBtn", 270, "↑", 0xc03020);
    s += "    <sprite name=\"showUpgrideSp\" x=\"8\" y=\"9\" mouseEnabled=\"false\"><circle x=\"6\" y=\"6\" "
         "radius=\"6\" fill=\"#ff6040\" line=\"#fff0c0\"/></sprite>\n";
    return s + "  </sprite>\n";
}

// Uses the row's names nameText, valueText and levelUpBtn again. One clip, bgMc, stands in for the
// row's plates and hitSp: its two frames are the plain and lit looks, and with mouseChildren off
// the clip itself is the target of a tap.
std::string child() {
    std::string s = "  <sprite class=\"ForceValueChildCell\">\n";
    // The background takes the taps of the child row.
    s +=
        "    <clip name=\"bgMc\" x=\"8\" autoPlay=\"false\" mouseChildren=\"false\"><frame><shape><roundRect width=\"" +
        num(kChildW) + "\" height=\"" + num(kChildH) +
        "\" corner=\"5\" fill=\"#221e16\" line=\"#5a4a30\"/></shape></frame><frame><shape><roundRect width=\"" +
        num(kChildW) + "\" height=\"" + num(kChildH) +
        "\" corner=\"5\" fill=\"#3a3424\" line=\"#c0a060\"/></shape></frame></clip>\n";
    s += text("nameText", 30, 2, 130, 0xdcdcdc, 13);
    s += text("valueText", 150, 2, 100, 0xf0e0c0, 13, "right");
    s += "    <sprite name=\"levelUpBtn\" x=\"262\" y=\"3\" mouseEnabled=\"false\" mouseChildren=\"false\"><roundRect "
         "width=\"18\" height=\"18\" corner=\"4\" fill=\"#c03020\" line=\"#fff0c0\"/><text y=\"-2\" width=\"18\" "
         "height=\"22\" size=\"14\" bold=\"true\" color=\"#ffffff\" align=\"center\" selectable=\"false\" "
         "mouseEnabled=\"false\">↑</text></sprite>\n";
    return s + "  </sprite>\n";
}

}  // namespace

void forceValueArt(const fs::path& res) {
    // The Chinese words and the arrow sign go out as the literals' own bytes, so this source has
    // to stay in UTF-8 to match the encoding the XML declares.
    writeText(res / "skins/forceValueSwf.xml",
              "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
              "<!-- The combat power board, loaded under \"forceValueSwf\": the board's\n"
              "     skin, its category rows and child rows. Written by tools/artgen. -->\n"
              "<skins name=\"forceValueSwf\" version=\"1\">\n" +
                  board() + row() + child() + "</skins>\n");
}

}  // namespace artgen
