// The corps battle lobby's art of the art generator:
//   skins/corpsFightListSwf.xml  the library "corpsFightListSwf": the corps
//                                battle board "CorpsFightListSkin" (the
//                                30-slot bracket, its lines, the countdowns,
//                                the sign-up and enter buttons, the signed-up
//                                tip and the reward box) and the tip's row
//                                "CF_SignupItem"
//   skins/armyFightSignSwf.xml   the library "armyFightSignSwf": the NPC's
//                                sign-up board "amryFightSignSkin", the
//                                signed-up list board "amryFightLookSkin" and
//                                its row "amryFightLookListCell"
#include <string>

#include "ArtDraw.h"
#include "Parts.h"

namespace artgen {

namespace {

// Writes a self-closing field without any content, unlike the function of the same name in
// corpsbase.cpp; both are in unnamed namespaces and do not clash. The argument more is a run of
// attributes copied in unescaped.
std::string text(const std::string& name, double x, double y, double w, double h, const std::string& more) {
    return "    <text name=\"" + name + "\" x=\"" + num(x) + "\" y=\"" + num(y) + "\" width=\"" + num(w) +
           "\" height=\"" + num(h) + "\" " + more + "/>\n";
}

// Callers may append attributes to these runs. An addition must begin with a space and must not
// repeat an attribute already present, because XML rejects duplicates.
const std::string kPlain = "size=\"14\" color=\"#f4ead0\" html=\"true\" selectable=\"false\" mouseEnabled=\"false\"";
const std::string kGold =
    "size=\"15\" bold=\"true\" color=\"#ffd860\" html=\"true\" selectable=\"false\" mouseEnabled=\"false\"";

// slot(), line() and bracket() all compute from these sizes. Columns start 118 apart, so a slot of
// 92 leaves a gap of 26, of which the line fills 16; a wider slot or line has to stay within that.
constexpr double kSlotW = 92, kSlotH = 22, kLineW = 16;

// A bracket slot: frame 1 plain, 2 unused, 3 the current turn (gold), 4 the
// own corps (green); its label and the hidden win flag on every frame.
std::string slot(int n, double x, double y) {
    // Draws the plate of a single frame. Size and corner are the same for all four, so the slot
    // changes only its colours when another frame is selected.
    auto plate = [](int frame, const char* fill, const char* line) {
        return "      <shape frames=\"" + std::to_string(frame) + "\"><roundRect width=\"" + num(kSlotW) +
               "\" height=\"" + num(kSlotH) + "\" corner=\"6\" fill=\"" + fill + "\" line=\"" + line +
               "\" lineWidth=\"2\"/></shape>\n";
    };
    // The label is inset by 4 on both sides, hence the width of 92 - 8 = 84. The win flag is
    // centred at x 86, y -4 with radius 6, so it ends flush with the right edge but rises 10 above
    // the slot.
    return "    <clip name=\"item" + std::to_string(n) + "\" x=\"" + num(x) + "\" y=\"" + num(y) +
           "\" totalFrames=\"4\" autoPlay=\"false\">\n" + plate(1, "#2a2a1c", "#6a5a3a") +
           plate(2, "#2a2a1c", "#6a5a3a") + plate(3, "#5a4a14", "#ffd860") + plate(4, "#1e4a1e", "#60e060") +
           "      <text name=\"label\" x=\"4\" y=\"2\" width=\"" + num(kSlotW - 8) +
           "\" height=\"18\" size=\"12\" color=\"#ffffff\" align=\"center\" selectable=\"false\" "
           "mouseEnabled=\"false\"/>\n"
           "      <shape name=\"winflag\" x=\"" +
           num(kSlotW - 6) +
           "\" y=\"-4\" visible=\"false\"><circle radius=\"6\" fill=\"#ffd020\" line=\"#8a5a10\"/></shape>\n"
           "    </clip>\n";
}

// The line leaving a slot towards the next turn: grey, gold when won.
std::string line(int n, double x, double y) {
    // Uses the number of the slot it leaves, so line5 belongs to item5. Both frames have the same
    // size and differ only in colour.
    return "    <clip name=\"line" + std::to_string(n) + "\" x=\"" + num(x) + "\" y=\"" + num(y) +
           "\" totalFrames=\"2\" autoPlay=\"false\">\n"
           "      <shape frames=\"1\"><rect width=\"" +
           num(kLineW) + "\" height=\"3\" fill=\"#6a6a5a\"/></shape>\n      <shape frames=\"2\"><rect width=\"" +
           num(kLineW) + "\" height=\"3\" fill=\"#ffd020\"/></shape>\n    </clip>\n";
}

// The bracket: the left half (slots 1-8, 17-20, 25-26, 29) runs from the
// left edge inwards, the right half (9-16, 21-24, 27-28, 30) mirrors it.
std::string bracket() {
    std::string s;
    const double left[4] = {10, 128, 246, 364 - kSlotW / 2};
    // Must equal the width of the plate drawn in fightList(), since the right half is mirrored
    // within it.
    const double width = 760;
    struct Turn {
        int first, perSide, column;
        double top, step;
    };
    // From turn to turn the step doubles and the top moves down by half the previous step, which
    // puts every slot midway between the two that feed it. Slots 1 and 2 are at y 40 and 70, so
    // slot 17 is at 55; slots 17 and 18 are at 55 and 115, so slot 25 is at 85. The last turn has
    // one slot per side and needs no step.
    const Turn turns[4] = {{1, 8, 0, 40, 30}, {17, 4, 1, 55, 60}, {25, 2, 2, 85, 120}, {29, 1, 3, 145, 0}};
    for (const Turn& t : turns) {
        for (int side = 0; side < 2; ++side) {
            for (int i = 0; i < t.perSide; ++i) {
                // Numbers run down the left side first and then go on down the right. In the first
                // turn the right side begins at 1 + 8 = 9; in the third its second slot is 25 + 2
                // + 1 = 28.
                const int n = t.first + side * t.perSide + i;
                const double y = t.top + t.step * i;
                // The last two slots do not follow the columns but meet in the middle, 4 to either
                // side of x 380, at 284 and 384. They overlap the third column in x, yet at y 145
                // they fall between its slots at 85 and 205.
                const double xl = t.column == 3 ? (side == 0 ? width / 2 - kSlotW - 4 : width / 2 + 4) : left[t.column];
                // Mirrors a right-hand slot by its far edge, so the slot width is subtracted as
                // well: in the first column 760 - 10 - 92 = 658, which leaves the same margin of
                // 10 at the right.
                const double x = side == 0 || t.column == 3 ? xl : width - left[t.column] - kSlotW;
                s += slot(n, x, y);
                // Lines point inwards, so they start at the right edge of a left slot and end at
                // the left edge of a right one.
                const double lx = side == 0 ? x + kSlotW : x - kLineW;
                // The two middle slots have no room beside them, so their lines lie 2 below them,
                // at x 304 and 440, mirrored about the centre. The others sit at half the slot's
                // height, less 1 because the line is 3 thick.
                s += line(n, t.column == 3 ? (side == 0 ? x + 20 : x + kSlotW - 20 - kLineW) : lx,
                          t.column == 3 ? y + kSlotH + 2 : y + kSlotH / 2 - 1);
            }
        }
    }
    return s;
}

std::string fightList() {
    std::string s =
        "  <sprite class=\"CorpsFightListSkin\">\n"
        "    <roundRect width=\"760\" height=\"430\" corner=\"12\" fill=\"#14180e\" fillAlpha=\"0.92\" "
        "line=\"#8a7040\" lineWidth=\"2\"/>\n";
    // The bracket comes right after the plate, so the winner's name, the countdown and the tip
    // that follow are drawn over it.
    s += bracket();
    s += text("winerName", 280, 200, 200, 24, kGold + " align=\"center\"");
    s += "    <sprite name=\"nextCountDown\" x=\"280\" y=\"250\">\n"
         "      <roundRect width=\"200\" height=\"26\" corner=\"6\" fill=\"#3a3020\"/>\n"
         "      <text name=\"label\" x=\"6\" y=\"3\" width=\"110\" height=\"20\" size=\"13\" color=\"#ffd860\" "
         "html=\"true\" selectable=\"false\" mouseEnabled=\"false\"/>\n"
         "      <text name=\"time\" x=\"116\" y=\"3\" width=\"78\" height=\"20\" size=\"13\" color=\"#ffffff\" "
         "selectable=\"false\" mouseEnabled=\"false\"/>\n"
         "    </sprite>\n";
    // Does not use kPlain because that style turns the mouse off, and this field leaves it on.
    s += text("signupInfoTxt", 20, 300, 420, 24, "size=\"14\" color=\"#60d0ff\" html=\"true\" selectable=\"false\"");
    s += text("signupTimeTxt", 150, 350, 330, 24, kPlain);
    s += skinButton("signupBtn", 20, 344, 110, 36, "报名", 0x4a5a2a);
    // Has the same place and size as the sign-up button and starts hidden. Once shown it covers
    // the button, being written after it.
    s += "    <sprite name=\"signupFlag\" x=\"20\" y=\"344\" visible=\"false\">\n"
         "      <roundRect width=\"110\" height=\"36\" corner=\"8\" fill=\"#1e4a1e\" line=\"#60e060\" "
         "lineWidth=\"2\"/>\n"
         "      <circle x=\"55\" y=\"18\" radius=\"10\" fill=\"#60e060\"/>\n"
         "    </sprite>\n";
    s += skinButton("enterBtn", 500, 344, 110, 36, "进入战场", 0x6a3a2a);
    // Each of the two looks holds for six of the twelve frames, the second raised by 4 and
    // brighter. The transparent hotArea_mc names no frame, so the sensitive area stays the same
    // while the picture changes.
    s += "    <clip name=\"treasureBox\" x=\"650\" y=\"320\" totalFrames=\"12\" autoPlay=\"false\">\n"
         "      <shape frames=\"1-6\"><roundRect width=\"60\" height=\"44\" corner=\"6\" fill=\"#8a5a20\" "
         "line=\"#ffd860\" lineWidth=\"2\"/></shape>\n"
         "      <shape frames=\"7-12\"><roundRect y=\"-4\" width=\"60\" height=\"44\" corner=\"6\" fill=\"#a86a20\" "
         "line=\"#fff0a0\" lineWidth=\"2\"/></shape>\n"
         "      <sprite name=\"hotArea_mc\"><rect width=\"60\" height=\"44\" fill=\"#000000\" "
         "fillAlpha=\"0\"/></sprite>\n"
         "    </clip>\n";
    // Comes last so that it lies over the bracket. listBox is empty here, with room left for rows,
    // and unlike the sign-up flag the tip is not marked hidden.
    s += "    <sprite name=\"tip_mc\" x=\"20\" y=\"200\">\n"
         "      <shape name=\"back\"><roundRect width=\"320\" height=\"80\" corner=\"8\" fill=\"#0a0c08\" "
         "fillAlpha=\"0.92\" line=\"#d8b060\"/></shape>\n"
         "      <sprite name=\"listBox\" x=\"10\" y=\"20\"/>\n"
         "    </sprite>\n";
    return s + "  </sprite>\n";
}

std::string signupItem() {
    return "  <sprite class=\"CF_SignupItem\">\n" + text("name_txt", 0, 0, 100, 22, kPlain) +
           text("level_txt", 100, 0, 46, 22, kPlain) + "  </sprite>\n";
}

std::string fightListLibrary() {
    std::string x =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
        "<!-- The corps battle board, loaded under \"corpsFightListSwf\": the\n"
        "     bracket board \"CorpsFightListSkin\" and the signed-up tip's row\n"
        "     \"CF_SignupItem\". Written by tools/artgen. -->\n"
        "<skins name=\"corpsFightListSwf\" version=\"1\">\n";
    x += fightList();
    x += signupItem();
    return x + "</skins>\n";
}

std::string signBoard() {
    std::string s =
        "  <sprite class=\"amryFightSignSkin\">\n"
        "    <roundRect width=\"400\" height=\"280\" corner=\"12\" fill=\"#1e2218\" fillAlpha=\"0.96\" "
        "line=\"#d8b060\" lineWidth=\"2\"/>\n";
    s += text("title1", 20, 16, 360, 24, kGold);
    s += text("title2", 20, 50, 360, 22, kPlain);
    // The leading space keeps the added attributes apart from the last one in kPlain; without it
    // the XML would be malformed.
    s += text("descText", 20, 80, 360, 80, kPlain + " multiline=\"true\" wordWrap=\"true\"");
    s += text("timeText", 20, 170, 360, 22, kPlain);
    s += skinButton("sureBtn", 60, 216, 110, 36, "", 0x4a5a2a);
    s += skinButton("lookBtn", 230, 216, 110, 36, "", 0x3a5a6a);
    return s + "  </sprite>\n";
}

// The list area keeps a margin of 16 at the left, right and bottom. Its 248 of height hold eight
// rows of 30 from lookRow(), and its 368 of width leave 4 on either side of a 360 wide row.
std::string lookBoard() {
    std::string s =
        "  <sprite class=\"amryFightLookSkin\">\n"
        "    <roundRect width=\"400\" height=\"320\" corner=\"12\" fill=\"#1e2218\" fillAlpha=\"0.96\" "
        "line=\"#d8b060\" lineWidth=\"2\"/>\n"
        "    <roundRect x=\"16\" y=\"56\" width=\"368\" height=\"248\" corner=\"8\" fill=\"#14180e\"/>\n";
    s += text("descText", 20, 16, 360, 36, kPlain + " multiline=\"true\" wordWrap=\"true\"");
    return s + "  </sprite>\n";
}

// The separator lies on the row's own last unit, y 29, so rows set 30 apart join without a gap and
// each still shows its line.
std::string lookRow() {
    return "  <sprite class=\"amryFightLookListCell\">\n"
           "    <rect width=\"360\" height=\"30\" fill=\"#2a2a1c\"/>\n"
           "    <rect y=\"29\" width=\"360\" height=\"1\" fill=\"#5a4a30\"/>\n" +
           text("name1", 10, 4, 170, 22, kPlain) + text("name2", 185, 4, 170, 22, kPlain) + "  </sprite>\n";
}

std::string signLibrary() {
    std::string x =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
        "<!-- The corps battle sign-up boards of the NPC, loaded under\n"
        "     \"armyFightSignSwf\": the sign-up board, the signed-up list board\n"
        "     and its row. Written by tools/artgen. -->\n"
        "<skins name=\"armyFightSignSwf\" version=\"1\">\n";
    x += signBoard();
    x += lookBoard();
    x += lookRow();
    return x + "</skins>\n";
}

}  // namespace

// Writes two independent libraries; each text is built completely in memory before its file is
// written.
void corpsFightArt(const fs::path& res) {
    writeText(res / "skins/corpsFightListSwf.xml", fightListLibrary());
    writeText(res / "skins/armyFightSignSwf.xml", signLibrary());
}

}  // namespace artgen
