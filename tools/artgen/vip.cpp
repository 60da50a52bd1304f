// The VIP boards' art of the art generator:
//   skins/vipSwf.xml            the library "vipSwf": the VIP board "vipSkin"
//                               (the ten thresholds gold1 .. gold10, the
//                               paid-gold bar maskMC with goldLabel, payBtn)
//                               and the privilege row "vipListCell" (710 x 29:
//                               nameLabel, currentBg, flag1 .. flag10 with the
//                               yes and no marks, desc1 .. desc10)
//   skins/vipexperienceSwf.xml  the library "vipexperienceSwf": the VIP-trial
//                               board "VipExpericenceSkin" (glow_mc, desc,
//                               countDown_txt, yes_btn) and the already-VIP
//                               notice "IsVipSkin" (ok_btn)
//   skins/turnIntoVipSwf.xml    the library "turnIntoVipSwf": the become-VIP
//                               board "TurnIntoVipSkin" (the privilege badges
//                               tip1 .. tip10, gift_1 with the award row's
//                               mm and tip_mc, gift_30 with
//                               moreVipGift_label, recharge_btn, getAward_btn)
#include <string>

#include "ArtDraw.h"
#include "Parts.h"

namespace artgen {

namespace {

// These are numbers, and colour() turns them into attribute text. Some markup below spells the
// same tones out as literals: "#ffd860" in the VIP word of glow_mc, "#2a2418" in the background of
// vipListCell, "#d8b060" on mm and tip_mc. A change of tone here has to be repeated there.
constexpr uint32_t kBrass = 0xd8b060, kPlate = 0x2a2418, kGold = 0xffd860;

// Leaves the skins element open, so each library function must end its text with the closing skins
// tag. The text in `what` lands inside an XML comment and therefore must not contain two hyphens
// in a row. The declaration promises UTF-8 while the captions are plain literals, so the compiler
// has to keep them as UTF-8 bytes.
std::string head(const std::string& library, const std::string& what) {
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!-- " + what +
           " Written by tools/artgen. -->\n<skins name=\"" + library + "\" version=\"1\">\n";
}

// Gives no x or y, so the plate starts at the origin of the sprite it is written into. The boards
// append it straight after the opening tag, ahead of their other children.
std::string plate(double w, double h) {
    return "    <roundRect width=\"" + num(w) + "\" height=\"" + num(h) + "\" corner=\"12\" fill=\"" + colour(kPlate) +
           "\" fillAlpha=\"0.95\" line=\"" + colour(kBrass) + "\" lineWidth=\"2\"/>\n";
}

// A text field: named when `name` is not empty, centred when `centre`.
std::string field(const std::string& name, double x, double y, double w, double h, double size, uint32_t color,
                  const std::string& word, bool centre = false, const std::string& pad = "    ") {
    // An empty name drops the whole attribute instead of writing name="". That is the form for
    // fixed captions, while fields that are looked up by name pass one.
    std::string n = name.empty() ? "" : "name=\"" + name + "\" ";
    // A word with a tag in it goes into CDATA, so its markup reaches the html text instead of
    // being parsed as skin elements: "<b>1</b>" is wrapped, "V1" is written as it is. A word
    // without "<" gets no escaping, so an ampersand in it must already be an entity, and a wrapped
    // word must not contain the CDATA end marker.
    return pad + "<text " + n + "x=\"" + num(x) + "\" y=\"" + num(y) + "\" width=\"" + num(w) + "\" height=\"" +
           num(h) + "\" size=\"" + num(size) + "\" color=\"" + colour(color) + "\"" +
           (centre ? " align=\"center\"" : "") + " html=\"true\" selectable=\"false\">" +
           (word.find('<') == std::string::npos ? word : "<![CDATA[" + word + "]]>") + "</text>\n";
}

// The privilege mark of a column: frame 1 the yes mark, frame 2 the no mark.
std::string mark(int k, double x) {
    // Stops inside the fill attribute. Each frame below finishes it with its own colour and
    // closing quote, and the glyph fragment likewise stays open until its sign and closing text
    // tag follow.
    const std::string circle = "<circle x=\"10\" y=\"10\" radius=\"9\" fill=\"";
    const std::string glyph =
        "<text x=\"0\" y=\"0\" width=\"20\" height=\"20\" size=\"14\" bold=\"true\" "
        "color=\"#ffffff\" align=\"center\" selectable=\"false\" mouseEnabled=\"false\">";
    // The disc and its sign fill a box of 20 x 20, so y 4 keeps the mark inside the row, from 4 to
    // 24 of its 29 units. With autoPlay off the clip stays on a frame until code picks one.
    return "    <clip name=\"flag" + std::to_string(k) + "\" x=\"" + num(x) + "\" y=\"4\" autoPlay=\"false\">\n" +
           "      <frame><shape>" + circle + "#3a8a3a\"/></shape>" + glyph + "√</text></frame>\n" +
           "      <frame><shape>" + circle + "#6a3a3a\"/></shape>" + glyph + "×</text></frame>\n    </clip>\n";
}

// The board and the row share one column grid and have to be changed together. Board columns start
// at x 144 and are 60 wide. Row columns start at 120, which is the same place once a row stands at
// the table frame's left edge, x 24.
std::string vipLibrary() {
    std::string x = head("vipSwf",
                         "The VIP board, loaded under \"vipSwf\": the level thresholds, the paid-gold bar,\n"
                         "     the recharge button, and the privilege row of its table.");
    x += "  <sprite class=\"vipSkin\">\n" + plate(760, 470);
    x += field("", 24, 40, 120, 20, 14, 0xf0e0c0, "VIP等级");
    x += field("", 24, 62, 120, 20, 14, 0xf0e0c0, "累计充值");
    for (int k = 1; k <= 10; ++k) {
        // Column 1 starts at 144 and column 10 at 684, ending at 744 on a plate 760 wide. The V
        // caption and the goldN field below it use the same left edge and width, so both centre on
        // one line.
        const double cx = 144 + 60.0 * (k - 1);
        x += field("", cx, 40, 60, 20, 14, kGold, "V" + std::to_string(k), true);
        x += field("gold" + std::to_string(k), cx, 62, 60, 20, 13, 0xffffff, "", true);
    }
    // The trough of the bar. maskMC after it repeats its place, size and corner, so a full bar
    // covers the trough exactly; resizing one means resizing the other.
    x += "    <roundRect x=\"24\" y=\"96\" width=\"600\" height=\"18\" corner=\"8\" fill=\"#101010\" line=\"" +
         colour(kBrass) + "\"/>\n";
    x += "    <sprite name=\"maskMC\" x=\"24\" y=\"96\">\n      <roundRect width=\"600\" height=\"18\" corner=\"8\" "
         "fill=\"#e0a020\"/>\n    </sprite>\n";
    x += field("goldLabel", 24, 116, 80, 20, 13, 0xffffff, "");
    x += skinButton("payBtn", 640, 88, 100, 36, "充值", 0x7a4a1a);
    // The frame of the table is as wide as a vipListCell, 710, and 290 high, which is room for ten
    // rows of 29.
    x += "    <rect x=\"24\" y=\"150\" width=\"710\" height=\"290\" fill=\"#1a1610\" line=\"#6a5a30\"/>\n";
    x += "  </sprite>\n";

    // currentBg is one column wide and starts over column 1. For column k it belongs at x 120 + 60
    // * (k - 1), for example 300 for column 4. It is written ahead of the labels and marks so that
    // it lies behind them.
    x += "  <sprite class=\"vipListCell\">\n"
         "    <rect width=\"710\" height=\"29\" fill=\"#2a2418\" line=\"#4a4028\"/>\n"
         "    <sprite name=\"currentBg\" x=\"120\"><rect width=\"60\" height=\"29\" fill=\"#8a6a20\" "
         "fillAlpha=\"0.6\"/></sprite>\n";
    x += field("nameLabel", 4, 5, 114, 20, 13, 0xf0e0c0, "");
    for (int k = 1; k <= 10; ++k) {
        const double cx = 120 + 60.0 * (k - 1);
        // The offset of 20 centres the 20-wide mark in its column of 60. flagK and descK cover the
        // same cell, the mark for a yes or no and the text for a value, so a cell should show one
        // of them at a time.
        x += mark(k, cx + 20);
        x += field("desc" + std::to_string(k), cx, 5, 60, 20, 13, 0xffffff, "", true);
    }
    return x + "  </sprite>\n</skins>\n";
}

// All parts of the trial board are centred on x 388, within a unit of the middle of its 774-wide
// plate: glow_mc is 298 + 90, countDown_txt 238 + 150 and yes_btn 308 + 80. Keep that sum when
// changing a width.
std::string experienceLibrary() {
    std::string x =
        head("vipexperienceSwf", "The VIP-trial board and the already-VIP notice, loaded under \"vipexperienceSwf\".");
    // The trial board fills the full-screen frame's border (776 x 418 at
    // (12, 50) of the 800 x 480 design) below the title bar.
    x += "  <sprite class=\"VipExpericenceSkin\" x=\"13\" y=\"56\">\n" + plate(774, 404);
    x += "    <sprite name=\"glow_mc\" x=\"298\" y=\"36\">\n"
         "      <circle x=\"90\" y=\"75\" radius=\"70\" fill=\"#8a2a1a\" line=\"" +
         colour(kGold) +
         "\" lineWidth=\"4\"/>\n"
         "      <text x=\"0\" y=\"50\" width=\"180\" height=\"50\" size=\"40\" bold=\"true\" color=\"#ffd860\" "
         "align=\"center\" selectable=\"false\" mouseEnabled=\"false\">VIP</text>\n    </sprite>\n";
    // desc spans y 206 to 262 and countDown_txt spans 212 to 252, so the two lie over each other.
    // Both are written empty, and text should go into one at a time.
    x += field("desc", 88, 206, 600, 56, 18, 0xf0e0c0, "", true);
    x += field("countDown_txt", 238, 212, 300, 40, 30, kGold, "", true);
    x += skinButton("yes_btn", 308, 292, 160, 48, "领取体验", 0x7a4a1a);
    x += field("", 88, 360, 600, 24, 13, 0xa89870, "体验期间享有VIP的全部特权，到期后恢复原有等级", true);
    x += "  </sprite>\n";
    // The notice has no position of its own. Its text and its button are centred on x 210, half of
    // the plate's 420.
    x += "  <sprite class=\"IsVipSkin\">\n" + plate(420, 220);
    x += field("", 30, 60, 360, 60, 18, kGold, "您已是尊贵的VIP玩家，无需再领取VIP体验", true);
    x += skinButton("ok_btn", 145, 150, 130, 40, "确定", 0x4a6a2a);
    return x + "  </sprite>\n</skins>\n";
}

std::string turnIntoVipLibrary() {
    std::string x = head("turnIntoVipSwf",
                         "The become-VIP board, loaded under \"turnIntoVipSwf\": the privilege badges,\n"
                         "     the first-recharge award row, the cumulative-recharge tier and the buttons.");
    x += "  <sprite class=\"TurnIntoVipSkin\">\n" + plate(620, 400);
    x += field("", 20, 14, 580, 28, 20, kGold, "<b>成为VIP  尊享十大特权</b>", true);
    for (int n = 1; n <= 10; ++n) {
        // Badges are 52 wide at a pitch of 58, leaving gaps of 6. The first starts at 24 and the
        // tenth at 546, ending at 598 on the 620-wide plate.
        const double bx = 24 + 58.0 * (n - 1);
        x += "    <sprite name=\"tip" + std::to_string(n) + "\" x=\"" + num(bx) +
             "\" y=\"50\">\n      <roundRect width=\"52\" height=\"52\" corner=\"10\" fill=\"#5a2018\" line=\"" +
             colour(kBrass) + "\"/>\n" +
             field("", 0, 15, 52, 22, 15, kGold, "<b>" + std::to_string(n) + "</b>", true, "      ") +
             "    </sprite>\n";
    }
    // gift_1 has no position, so its children are placed in board coordinates, while gift_30 is
    // moved to (40, 120) and its children count from there. The two cover the same part of the
    // board, so a user of the skin has to show one and hide the other. tip_mc also starts at the
    // origin and needs placing before it is shown.
    x += "    <sprite name=\"gift_1\">\n"
         "      <roundRect x=\"120\" y=\"214\" width=\"380\" height=\"104\" corner=\"10\" fill=\"#3a3020\" "
         "line=\"#8a7040\"/>\n"
         "      <text x=\"120\" y=\"118\" width=\"380\" height=\"24\" size=\"15\" color=\"#f0e0c0\" align=\"center\" "
         "selectable=\"false\" mouseEnabled=\"false\">首次充值即可领取下列奖励</text>\n"
         "      <sprite name=\"mm\" x=\"20\" y=\"130\">\n"
         "        <roundRect width=\"90\" height=\"190\" corner=\"10\" fill=\"#40382a\" line=\"#d8b060\"/>\n"
         "        <circle x=\"45\" y=\"60\" radius=\"26\" fill=\"#e0b890\" line=\"#3a2a1a\"/>\n"
         "        <roundRect x=\"18\" y=\"92\" width=\"54\" height=\"80\" corner=\"10\" fill=\"#4a5a30\"/>\n"
         "      </sprite>\n"
         "      <sprite name=\"tip_mc\">\n"
         "        <roundRect width=\"160\" height=\"120\" corner=\"10\" fill=\"#1e2218\" fillAlpha=\"0.95\" "
         "line=\"#d8b060\" lineWidth=\"2\"/>\n"
         "        <clip name=\"roleSkin\" x=\"80\" y=\"60\">\n"
         "          <frame label=\"start\"><shape><circle radius=\"30\" fill=\"#e0b890\"/></shape></frame>\n"
         "          <frame><shape><circle radius=\"34\" fill=\"#f0d8b0\"/></shape></frame>\n"
         "        </clip>\n"
         "      </sprite>\n"
         "    </sprite>\n";
    x += "    <sprite name=\"gift_30\" x=\"40\" y=\"120\">\n"
         "      <roundRect width=\"540\" height=\"200\" corner=\"10\" fill=\"#3a3020\" line=\"#8a7040\"/>\n"
         "      <text x=\"0\" y=\"6\" width=\"540\" height=\"24\" size=\"15\" color=\"#f0e0c0\" align=\"center\" "
         "selectable=\"false\" mouseEnabled=\"false\">累计充值达到下一档即可领取</text>\n" +
         field("moreVipGift_label", 360, 172, 170, 22, 14, 0x60d0ff, "", false, "      ") + "    </sprite>\n";
    // The two buttons are spaced evenly about the board's middle, x 310, and start at y 340, below
    // both gift panels, which end by 320.
    x += skinButton("recharge_btn", 150, 340, 130, 40, "充值", 0x7a4a1a);
    x += skinButton("getAward_btn", 340, 340, 130, 40, "领取", 0x4a6a2a);
    return x + "  </sprite>\n</skins>\n";
}

}  // namespace

// Each file name repeats the library name that is written into its skins element, so a rename has
// to change both.
void vipArt(const fs::path& res) {
    writeText(res / "skins/vipSwf.xml", vipLibrary());
    writeText(res / "skins/vipexperienceSwf.xml", experienceLibrary());
    writeText(res / "skins/turnIntoVipSwf.xml", turnIntoVipLibrary());
}

}  // namespace artgen
