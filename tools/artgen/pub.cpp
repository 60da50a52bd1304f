// The tavern's art:
//   skins/pubSwf.xml   the library "pubSwf": the board's skin "PubSkin" (the
//                      bar room with its counter and floor, the side panel
//                      of counts, price, reward and the count stepper, the
//                      power bar "energyBar" of 100 frames with its best mark
//                      at frame 78, the cup, the talk bubble, the hand hint,
//                      the girl's glow frame and the tutorial anchor) and the
//                      girl "PubGirl", twenty frames of a push whose seventh
//                      reaches the cup
#include <array>
#include <string>

#include "ArtDraw.h"
#include "Parts.h"

namespace artgen {

namespace {

constexpr uint32_t kWall = 0x2a1e16, kEdge = 0x8a7a50, kWord = 0xf0e0c0, kWood = 0x8a5a2a, kWoodDark = 0x5a3a1a;

std::string field(const std::string& name, double x, double y, double w, uint32_t c = kWord,
                  const std::string& attrs = "") {
    return "    <text name=\"" + name + "\" x=\"" + num(x) + "\" y=\"" + num(y) + "\" width=\"" + num(w) +
           "\" height=\"22\" size=\"14\" color=\"" + colour(c) + "\" selectable=\"false\" html=\"true\"" + attrs +
           "></text>\n";
}

std::string rect(double x, double y, double w, double h, uint32_t fill, const std::string& more = "") {
    return "<rect x=\"" + num(x) + "\" y=\"" + num(y) + "\" width=\"" + num(w) + "\" height=\"" + num(h) +
           "\" fill=\"" + colour(fill) + "\"" + more + "/>";
}

std::string round(double x, double y, double w, double h, double corner, uint32_t fill, const std::string& more = "") {
    return "<roundRect x=\"" + num(x) + "\" y=\"" + num(y) + "\" width=\"" + num(w) + "\" height=\"" + num(h) +
           "\" corner=\"" + num(corner) + "\" fill=\"" + colour(fill) + "\"" + more + "/>";
}

std::string circle(double x, double y, double r, uint32_t fill, const std::string& more = "") {
    return "<circle x=\"" + num(x) + "\" y=\"" + num(y) + "\" radius=\"" + num(r) + "\" fill=\"" + colour(fill) + "\"" +
           more + "/>";
}

std::string ellipse(double x, double y, double w, double h, uint32_t fill) {
    return "<ellipse x=\"" + num(x) + "\" y=\"" + num(y) + "\" width=\"" + num(w) + "\" height=\"" + num(h) +
           "\" fill=\"" + colour(fill) + "\"/>";
}

// The room: the wall with a shelf of bottles, the counter whose top the cup
// rests on (y 234) and whose end lies at x 600, and the floor at y 338.
std::string room() {
    std::string s =
        "    <shape>" + round(10, 0, 740, 380, 12, kWall, " line=\"" + colour(kEdge) + "\" lineWidth=\"2\"");
    s += rect(20, 90, 560, 8, kWoodDark);
    const std::array<uint32_t, 6> bottles = {0x3a7a3a, 0x8a3030, 0x30508a, 0xc0a040, 0x6a3a7a, 0x3a7a3a};
    for (size_t i = 0; i < bottles.size(); ++i) {
        const double x = 260 + 50 * double(i);
        s += round(x, 50, 16, 40, 5, bottles[i]) + rect(x + 5, 40, 6, 12, bottles[i]);
    }
    s += rect(10, 338, 740, 40, 0x3a2a1c) + rect(10, 338, 740, 2, 0x1a120c);
    s += rect(180, 234, 420, 10, kWood, " line=\"#2a1a0a\"") + rect(190, 244, 400, 94, kWoodDark, " line=\"#2a1a0a\"");
    for (int i = 0; i < 4; ++i) s += rect(210 + 100 * i, 258, 60, 66, 0x6a4424, " line=\"#2a1a0a\"");
    s += round(605, 10, 140, 150, 10, 0x221a12, " line=\"" + colour(kEdge) + "\"");
    return s + "</shape>\n";
}

// The count stepper: a minus and a plus button round the typed count.
std::string stepper(double x, double y) {
    auto button = [](const std::string& name, double bx, const std::string& word) {
        return "      <sprite name=\"" + name + "\" x=\"" + num(bx) + "\" buttonMode=\"true\">" +
               round(0, 0, 22, 22, 6, 0x805010, " line=\"#f0c890\"") +
               "<text y=\"1\" width=\"22\" height=\"20\" size=\"15\" bold=\"true\" color=\"#fff0d0\" align=\"center\" "
               "selectable=\"false\" mouseEnabled=\"false\">" +
               word + "</text></sprite>\n";
    };
    return "    <sprite name=\"numStep\" x=\"" + num(x) + "\" y=\"" + num(y) + "\">\n" + button("downBtn", 0, "-") +
           "      <text name=\"input\" x=\"25\" y=\"0\" width=\"36\" height=\"22\" size=\"14\" color=\"#ffffff\" "
           "align=\"center\" type=\"input\" restrict=\"0-9\" border=\"true\" borderColor=\"#c8a050\" "
           "background=\"true\" backgroundColor=\"#101418\">1</text>\n" +
           button("upBtn", 64, "+") + "    </sprite>\n";
}

// The power bar: frame n filled to n %, green up to the best mark at 78 %,
// red beyond it.
std::string energyBar(double x, double y) {
    constexpr double w = 300, h = 16;
    std::string s = "    <clip name=\"energyBar\" x=\"" + num(x) + "\" y=\"" + num(y) +
                    "\" autoPlay=\"false\" mouseEnabled=\"false\">\n      " +
                    round(-3, -3, w + 6, h + 6, 8, 0x0c0a08, " line=\"#c0a060\" lineWidth=\"2\"") + "\n";
    for (int f = 1; f <= 100; ++f) {
        const double fill = w * f / 100;
        const uint32_t c = f > 78 ? 0xd04030 : (f >= 70 ? 0xf0d040 : 0x50c040);
        s += "      <frame><shape>" + rect(0, 0, fill, h, c) + "</shape></frame>\n";
    }
    s += "      <shape>" + rect(w * 0.78 - 1, -6, 3, h + 12, 0xffffff) + "</shape>\n";
    return s + "    </clip>\n";
}

// The cup, its bottom centre at its origin: a mug of beer with foam.
std::string cup() {
    return "    <sprite name=\"cup\" x=\"244\" y=\"234\" mouseEnabled=\"false\" mouseChildren=\"false\">" +
           round(10, -24, 10, 16, 5, 0xd8d0b0, " line=\"#403020\"") +
           round(-12, -30, 24, 30, 4, 0xe0a020, " line=\"#403020\" lineWidth=\"1.5\"") +
           ellipse(-13, -36, 26, 12, 0xfff8e8) + "</sprite>\n";
}

// The talk bubble over the girl's head.
std::string bubble() {
    return "    <sprite name=\"tip_mc\" x=\"150\" y=\"8\" mouseEnabled=\"false\" mouseChildren=\"false\">" +
           round(0, 0, 250, 56, 14, 0xfff8e0, " line=\"#806040\" lineWidth=\"2\"") + circle(30, 62, 6, 0xfff8e0) +
           circle(20, 72, 4, 0xfff8e0) +
           "<text name=\"label\" x=\"10\" y=\"6\" width=\"230\" height=\"46\" size=\"13\" color=\"#402010\" "
           "wordWrap=\"true\" multiline=\"true\" html=\"true\" selectable=\"false\"></text></sprite>\n";
}

// The hand that points at the girl.
std::string hand() {
    return "    <sprite name=\"mouse_mc\" x=\"175\" y=\"150\">" +
           round(-7, -34, 14, 30, 7, 0xffe0b0, " line=\"#603010\" lineWidth=\"1.5\"") +
           round(-14, -8, 28, 24, 8, 0xffe0b0, " line=\"#603010\" lineWidth=\"1.5\"") + "</sprite>\n";
}

// One frame of the girl: rotation of the arm from the shoulder (0 points
// forward, positive down) and its length.
std::string girlFrame(double armDeg, double arm) {
    std::string s = "      <frame><shape>";
    s += rect(72, 205, 15, 45, 0x302018) + rect(95, 205, 15, 45, 0x302018);  // legs
    s += round(52, 128, 78, 84, 14, 0xb02838, " line=\"#401010\"");          // skirt
    s += rect(52, 178, 78, 8, 0xf0e8e0);                                     // apron band
    s += round(62, 92, 58, 48, 12, 0xf0e8e0, " line=\"#605040\"");           // blouse
    s += ellipse(56, 30, 28, 66, 0x6a3a1a);                                  // ponytail
    s += circle(92, 68, 22, 0xf5d0b0, " line=\"#604030\"");                  // head
    s += ellipse(68, 40, 48, 26, 0x6a3a1a);                                  // hair
    s += circle(99, 68, 2.5, 0x201010) + circle(109, 68, 2.5, 0x201010);     // eyes
    s += round(98, 78, 12, 4, 2, 0xc04050);                                  // smile
    s += "</shape><sprite x=\"114\" y=\"104\" rotation=\"" + num(armDeg) + "\">" +
         round(0, -6, arm, 12, 6, 0xf5d0b0, " line=\"#604030\"") + circle(arm, 0, 7, 0xf5d0b0, " line=\"#604030\"") +
         "</sprite></frame>\n";
    return s;
}

// Twenty frames: the arm swings back (2 to 6), pushes forward onto the cup
// on frame 7, holds, and comes slowly back to rest (10 to 20).
std::string girl() {
    const std::array<std::pair<double, double>, 20> arm = {
        {{70, 50}, {85, 50}, {105, 48}, {125, 46}, {140, 44}, {150, 44}, {38, 100}, {36, 102}, {38, 96}, {42, 90},
         {46, 84}, {50, 78}, {54, 72},  {57, 67},  {60, 62},  {63, 58},  {65, 55},  {67, 53},  {68, 51}, {70, 50}}};
    std::string s = "  <clip class=\"PubGirl\" autoPlay=\"false\">\n";
    for (const auto& [deg, length] : arm) s += girlFrame(deg, length);
    return s + "  </clip>\n";
}

std::string library() {
    std::string s =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
        "<!-- The tavern, loaded under \"pubSwf\": the board's skin \"PubSkin\" and\n"
        "     the girl \"PubGirl\". Written by tools/artgen. -->\n"
        "<skins name=\"pubSwf\" version=\"1\">\n"
        "  <sprite class=\"PubSkin\" y=\"50\">\n";
    s += room();
    s += "    <sprite name=\"board_mc\"><shape>" +
         round(30, 30, 170, 300, 16, 0xc0a060, " fillAlpha=\"0.12\" line=\"#c0a060\" lineWidth=\"2\"") +
         "</shape></sprite>\n";
    s += field("countLabel", 612, 18, 130);
    s += field("costLabel", 612, 46, 50);
    s += field("costText", 660, 46, 80, 0xffd040);
    s += field("awardLabel", 612, 74, 50);
    s += field("awardText", 660, 74, 80, 0x80ff80);
    s += field("label1", 612, 104, 50);
    s += stepper(656, 102);
    s += energyBar(250, 352);
    s += "    <sprite name=\"guideNeed\" x=\"474\" y=\"344\"><shape>" +
         rect(0, 0, 22, 32, 0x000000, " fillAlpha=\"0\"") + "</shape></sprite>\n";
    s += cup();
    s += bubble();
    s += hand();
    s += "  </sprite>\n";
    s += girl();
    return s + "</skins>\n";
}

}  // namespace

void pubArt(const fs::path& res) { writeText(res / "skins/pubSwf.xml", library()); }

}  // namespace artgen
