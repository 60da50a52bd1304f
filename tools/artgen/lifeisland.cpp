// The island map's art of the art generator:
//   skins/lifeislandswf.xml   the library "lifeislandswf": the board
//                             "lifeIslandMapSkin", a sea chart with the
//                             twelve chain islands island0 .. island11 in a
//                             winding row and the three occupiable forts
//                             island12 .. island14 on the right (each with
//                             bgBtn, pointMc, pointMc1, nameText,
//                             playerText, passSp), and the panels info1
//                             (countText) and info2 (countText, awardLabel,
//                             awardMc with awardText, timeLabel, timeText,
//                             getBtn)
#include <string>
#include <utility>
#include <vector>

#include "ArtDraw.h"
#include "Parts.h"

namespace artgen {

namespace {

// Builds one skin library as a single string of XML and writes it to disk; nothing here is drawn
// with cairo. The small builders each return an indented fragment, island() joins the markers,
// button and texts into one named sprite, and islandLibrary() places those sprites on the chart
// and adds the two panels. Children are placed relative to their parent sprite, so the island
// parts are laid out around (0, 0) and only island() carries a chart position. The functions share
// no state except the colour constants, and the order in which fragments are appended is the order
// of the elements in the file.
constexpr uint32_t kBrass = 0xd8b060, kPlate = 0x2a2418, kSea = 0x1d4f78, kDeep = 0x163d5e;

// Returns one text element with the look shared by the map's texts; callers choose only place,
// size and alignment. The name goes into the attribute unescaped, so it must not hold quotes, '<'
// or '&'.
std::string field(const std::string& name, double x, double y, double w, double h, int size,
                  const std::string& align = "left") {
    return "      <text name=\"" + name + "\" x=\"" + num(x) + "\" y=\"" + num(y) + "\" width=\"" + num(w) +
           "\" height=\"" + num(h) + "\" size=\"" + std::to_string(size) + "\" color=\"#fff0d0\" align=\"" + align +
           "\" html=\"true\" selectable=\"false\"/>\n";
}

// An island's button clip: frame 1 the island, frame 2 the island lit
// under the pointer. Forts are larger, grey and carry a flag.
std::string islandButton(bool fort) {
    // Both sizes are repeated as bare numbers elsewhere: ringMarker() adds 16 to the width and 12
    // to the height, and island() puts nameText 1 below the lower edge (22 for a half height of
    // 21, 26 for 25). Change them together.
    const double w = fort ? 96 : 80, h = fort ? 50 : 42;
    const std::string land = fort ? "#6c7466" : "#4f8a3a", sand = fort ? "#9a9a86" : "#d8c48a";
    // Builds the whole drawing for one frame. Only the rim's colour and width are parameters, so
    // the two frames cannot drift apart in shape.
    auto look = [&](const std::string& rim, double rimWidth) {
        // The outer ellipse is centred on the origin and the inner one is inset by 10 at the
        // sides, 6 above and 8 below, which leaves a thicker shore at the bottom. For an island of
        // 80 x 42 the land runs from (-30, -15) to (30, 13).
        std::string s = "<ellipse x=\"" + num(-w / 2) + "\" y=\"" + num(-h / 2) + "\" width=\"" + num(w) +
                        "\" height=\"" + num(h) + "\" fill=\"" + sand + "\" line=\"" + rim + "\" lineWidth=\"" +
                        num(rimWidth) + "\"/><ellipse x=\"" + num(-w / 2 + 10) + "\" y=\"" + num(-h / 2 + 6) +
                        "\" width=\"" + num(w - 20) + "\" height=\"" + num(h - 14) + "\" fill=\"" + land + "\"/>";
        // The pole ends at y -18, 2 inside the tower whose top is at -20, so no gap shows between
        // them; the flag begins at x 12, the pole's right edge.
        if (fort)
            s += "<rect x=\"-14\" y=\"-20\" width=\"28\" height=\"16\" fill=\"#4a4a42\" line=\"#20201c\"/>"
                 "<rect x=\"10\" y=\"-44\" width=\"2\" height=\"26\" fill=\"#202020\"/>"
                 "<rect x=\"12\" y=\"-44\" width=\"16\" height=\"10\" fill=\"#c03020\"/>";
        else
            s += "<circle x=\"-10\" y=\"-4\" radius=\"7\" fill=\"#2f6a2a\"/><circle x=\"8\" y=\"-2\" radius=\"6\" "
                 "fill=\"#2f6a2a\"/>";
        return s;
    };
    return "      <clip name=\"bgBtn\" autoPlay=\"false\">\n        <frame><shape name=\"land\">" +
           look("#8a7040", 1.5) + "</shape></frame>\n        <frame><shape name=\"land\">" + look("#ffe070", 3) +
           "</shape></frame>\n      </clip>\n";
}

// The marker of the island that can be entered: an arrow bobbing above it.
std::string arrowMarker(double top) {
    // The shape is drawn around its own origin and moved by y alone, so the keyframes need to
    // change just that value. With top -30 it goes -30, -36, -30: frame 12 repeats the starting
    // height, and a repeat of the clip does not jump.
    return "      <clip name=\"pointMc\" autoPlay=\"false\">\n        <shape name=\"arrow\" y=\"" + num(top) +
           "\"><rect x=\"-4\" y=\"-16\" width=\"8\" height=\"10\" fill=\"#ffd040\"/>"
           "<circle x=\"0\" y=\"-2\" radius=\"7\" fill=\"#ffd040\" line=\"#7a4a10\"/></shape>\n"
           "        <frame index=\"1\"/>\n        <frame index=\"6\"><set ref=\"arrow\" y=\"" +
           num(top - 6) + "\"/></frame>\n        <frame index=\"12\"><set ref=\"arrow\" y=\"" + num(top) +
           "\"/></frame>\n      </clip>\n";
}

// The marker of an island open to a paid entry: a ring pulsing round it.
std::string ringMarker(bool fort) {
    // The ring is 8 wider than the button on each side and 6 higher above and below. It has to
    // stay centred on the origin, because the keyframes scale it and an off-centre ring would also
    // shift; at 1.08 a width of 96 becomes about 104.
    const double w = fort ? 112 : 96, h = fort ? 62 : 54;
    return "      <clip name=\"pointMc1\" autoPlay=\"false\">\n        <shape name=\"ring\"><ellipse x=\"" +
           num(-w / 2) + "\" y=\"" + num(-h / 2) + "\" width=\"" + num(w) + "\" height=\"" + num(h) +
           "\" line=\"#70e0ff\" lineWidth=\"3\"/></shape>\n        <frame index=\"1\"/>\n"
           "        <frame index=\"8\"><set ref=\"ring\" scale=\"1.08\" alpha=\"0.6\"/></frame>\n"
           "        <frame index=\"16\"><set ref=\"ring\" scale=\"1\" alpha=\"1\"/></frame>\n      </clip>\n";
}

// Joins one island's parts; the fort flag moves the arrow and playerText higher, to clear the flag
// whose top is at -44. The arrow's lowest point is top + 5, so -47 over a fort and -25 over an
// island whose upper edge is at -21. The text boxes are centred by starting at minus half their
// width, -55 for 110 and -65 for 130.
std::string island(int index, double x, double y, bool fort) {
    std::string s = "    <sprite name=\"island" + std::to_string(index) + "\" x=\"" + num(x) + "\" y=\"" + num(y) +
                    "\">\n" + ringMarker(fort) + islandButton(fort) +
                    "      <sprite name=\"passSp\" y=\"-6\" mouseEnabled=\"false\" mouseChildren=\"false\"/>\n" +
                    arrowMarker(fort ? -52 : -30) + field("nameText", -55, fort ? 26 : 22, 110, 20, 13, "center") +
                    field("playerText", -65, fort ? -82 : -60, 130, 20, 13, "center");
    return s + "    </sprite>\n";
}

// Both panels get the same place and plate, 10 below the chart's 318 high board, so they cover
// each other when both are visible. The flag selects the contents: without it the panel holds a
// single centred countText, with it the reward, time and button fields.
std::string panel(const std::string& name, bool occupant) {
    std::string s = "    <sprite name=\"" + name +
                    "\" x=\"12\" y=\"328\">\n"
                    "      <roundRect width=\"752\" height=\"78\" corner=\"10\" fill=\"" +
                    colour(kPlate) + "\" fillAlpha=\"0.95\" line=\"" + colour(kBrass) + "\" lineWidth=\"2\"/>\n";
    if (!occupant) return s + field("countText", 20, 28, 712, 24, 15, "center") + "    </sprite>\n";
    // awardText is a child of awardMc, so its (4, 3) counts from that sprite's corner and lands at
    // (140, 11) on the panel.
    s += field("awardLabel", 16, 10, 120, 22, 14) +
         "      <sprite name=\"awardMc\" x=\"136\" y=\"8\">\n"
         "        <roundRect width=\"90\" height=\"26\" corner=\"6\" fill=\"#3a3020\" line=\"#8a7040\"/>\n  " +
         field("awardText", 4, 3, 82, 20, 14, "center") + "      </sprite>\n" +
         field("timeLabel", 250, 10, 120, 22, 14) + field("timeText", 370, 10, 160, 22, 14) +
         field("countText", 16, 44, 500, 24, 14);
    std::string button = skinButton("getBtn", 600, 18, 120, 40, "领取", 0x7a4a1a);
    return s + button + "    </sprite>\n";
}

// Assembles the document from top to bottom: the two sea plates, the route dots, the chain
// islands, the forts and last the panels. The opening and closing tags are written by hand, so
// each fragment added between them must be balanced itself.
std::string islandLibrary() {
    std::string x =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
        "<!-- The life island map, loaded under \"lifeislandswf\": the sea chart with the\n"
        "     chain islands island0 .. island11 and the forts island12 .. island14, and the\n"
        "     entry counts and occupation reward panels below it. Written by tools/artgen. -->\n"
        "<skins name=\"lifeislandswf\" version=\"1\">\n"
        "  <sprite class=\"lifeIslandMapSkin\" y=\"56\">\n"
        "    <roundRect x=\"12\" width=\"752\" height=\"318\" corner=\"12\" fill=\"" +
        colour(kSea) + "\" line=\"" + colour(kBrass) +
        "\" lineWidth=\"2\"/>\n"
        "    <roundRect x=\"600\" y=\"10\" width=\"154\" height=\"298\" corner=\"12\" fill=\"" +
        colour(kDeep) + "\" line=\"#5a86a8\"/>\n";
    // The chain winds left to right on the upper row and back on the lower.
    std::vector<std::pair<double, double>> chain;
    // Odd indexes sit 18 lower, which gives the zigzag: island0 is at (70, 92), island1 at (170,
    // 110) and island5 at (570, 110).
    for (int i = 0; i < 6; ++i) chain.emplace_back(70 + i * 100, i % 2 ? 110 : 92);
    // The lower row starts under the end of the upper one, so island6 at (570, 230) follows
    // island5 straight down and island11 ends at (70, 248).
    for (int i = 0; i < 6; ++i) chain.emplace_back(570 - i * 100, i % 2 ? 248 : 230);
    x += "    <shape name=\"route\">";
    // Starts at 1 because each dot lies halfway between an island and its predecessor: twelve
    // islands give eleven dots, the first at (120, 101).
    for (size_t i = 1; i < chain.size(); ++i) {
        const auto [ax, ay] = chain[i - 1];
        const auto [bx, by] = chain[i];
        const double mx = (ax + bx) / 2, my = (ay + by) / 2;
        x += "<circle x=\"" + num(mx) + "\" y=\"" + num(my) + "\" radius=\"3\" fill=\"#e8d8a0\"/>";
    }
    x += "</shape>\n";
    // The position in the list becomes the number in the name. The list must keep twelve entries,
    // since the forts are numbered from a fixed 12 and a thirteenth island would repeat the name
    // island12.
    for (size_t i = 0; i < chain.size(); ++i) x += island(int(i), chain[i].first, chain[i].second, false);
    const std::pair<double, double> forts[] = {{660, 80}, {712, 176}, {660, 272}};
    for (int i = 0; i < 3; ++i) x += island(12 + i, forts[i].first, forts[i].second, true);
    x += panel("info1", false) + panel("info2", true);
    return x + "  </sprite>\n</skins>\n";
}

}  // namespace

void lifeIslandArt(const fs::path& res) { writeText(res / "skins/lifeislandswf.xml", islandLibrary()); }

}  // namespace artgen
