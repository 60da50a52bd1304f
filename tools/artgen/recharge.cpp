// The recharge boards' art of the art generator:
//   skins/firstRechargeSwf.xml   the library "firstRechargeSwf": the board's
//                                skin "FirstRechargeSkin" with its gift page
//                                "tabSkin111" (recharge_btn, getAward_btn,
//                                awardList with mm and tip_mc/roleSkin, the
//                                animations rechargeEffect and
//                                getAwardEffect) and the hero gift page
//                                "tabSkin2" (count1_txt, count2_txt,
//                                get1_btn-get3_btn, hasGain1_mc-hasGain3_mc,
//                                tip1-tip3)
//   skins/rechargeSwf.xml        the library "rechargeSwf": the board's skin
//                                "rechargeSkin", the package cell
//                                "rechargeCell" (rmbText, presentText, the
//                                icon clip of nine frames, buyBtn) and the
//                                gold digits "BitmapText"
//   skins/rechargeSwf/gold.p     the gold digits "1234567890" in cells of
//                                16 x 22
//   skins/offlineExpSwf.xml      the library "offlineExpSwf": the offer's
//                                skin "offlineExpSkin" (descText, cell0-cell2
//                                each with btn and label)
//   assets/swf/itemeffect/itemEffect_9.xml, itemEffect_10.xml
//                                the award row's sparkle clips (label
//                                "start"), gold and blue
//   skins/mainUISwf/frboarder.p  the award cell's frame (84 x 84), named
//                                "FRBoarder" by mainUISwf.xml
//   skins/mainUISwf/itemcount.p  the award counts "0123456789w" in cells of
//                                13 x 17, named "ItemCountArt"
#include <cairo.h>

#include <string>

#include "ArtDraw.h"
#include "Parts.h"

namespace artgen {

namespace {

// Builds the skins of the first-recharge, recharge and offline-experience boards, two sparkle
// clips and a few small pictures. rechargeArt is the entry: it writes the string that each library
// function returns to its own file, then draws the digit strips and the award frame. The library
// functions lay literal XML and the results of field, panel, pulse and skinButton end to end, so
// an element opened in one piece is often closed several statements later. Nothing is kept between
// calls, and the order inside a string decides which element lies inside which.
constexpr uint32_t kBrass = 0xd8b060, kPlate = 0x2a2418;

// Writes its own indentation and line end, so a call can be appended as it is. The element has no
// content, is deaf to the mouse and is meant to be filled by name.
std::string field(const std::string& name, double x, double y, double w, double h, const std::string& more) {
    return "      <text name=\"" + name + "\" x=\"" + num(x) + "\" y=\"" + num(y) + "\" width=\"" + num(w) +
           "\" height=\"" + num(h) + "\" html=\"true\" selectable=\"false\" mouseEnabled=\"false\" " + more + "/>\n";
}

// The backing plate of a page. The brass edge, corner and opacity are fixed here, so pages built
// with it match; the literal #d8b060 in the XML below is the same brass and has to be changed with
// it.
std::string panel(double x, double y, double w, double h, uint32_t fill) {
    return "      <roundRect x=\"" + num(x) + "\" y=\"" + num(y) + "\" width=\"" + num(w) + "\" height=\"" + num(h) +
           "\" corner=\"10\" fill=\"" + colour(fill) + "\" fillAlpha=\"0.95\" line=\"" + colour(kBrass) +
           "\" lineWidth=\"2\"/>\n";
}

// A pulsing ring of four frames around a w x h area: the board's attention
// effects.
std::string pulse(const std::string& name, double x, double y, double w, double h, uint32_t tint) {
    // The clip's origin is the corner of the framed area, so a ring grows by moving to -g and
    // widening by 2g. For a 130 x 38 button and g = 6 the ring is 142 x 50 at (-6, -6). It has a
    // line but no fill, so the button stays visible inside.
    std::string s = "      <clip name=\"" + name + "\" x=\"" + num(x) + "\" y=\"" + num(y) + "\">\n";
    // The fourth step repeats the second, so the loop from the last frame back to the first
    // shrinks evenly instead of jumping. The line fades as it grows: opacity is 1 at 0, about 0.67
    // at 3 and 0.33 at 6.
    const double grow[] = {0, 3, 6, 3};
    for (double g : grow)
        s += "        <frame><shape><roundRect x=\"" + num(-g) + "\" y=\"" + num(-g) + "\" width=\"" + num(w + 2 * g) +
             "\" height=\"" + num(h + 2 * g) + "\" corner=\"12\" line=\"" + colour(tint) +
             "\" lineWidth=\"3\" lineAlpha=\"" + num(1 - g / 9) + "\"/></shape></frame>\n";
    return s + "      </clip>\n";
}

// Opens the board and its first page in one long literal, then appends the parts that need
// computing. Both pages are 620 x 380 at the same origin and each has its own nearly opaque plate,
// so they are alternatives and not meant to be seen together.
std::string firstRechargeLibrary() {
    std::string x =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
        "<!-- The first-recharge board, loaded under \"firstRechargeSwf\": the gift page\n"
        "     (the award row with its preview panel, the recharge and claim buttons\n"
        "     with their glows) and the hero gift page (three generals for sign-ins\n"
        "     and a VIP level). Written by tools/artgen. -->\n"
        "<skins name=\"firstRechargeSwf\" version=\"1\">\n"
        "  <sprite class=\"FirstRechargeSkin\">\n"
        "    <rect width=\"620\" height=\"380\" fill=\"#000000\" fillAlpha=\"0\"/>\n"
        "    <sprite name=\"tabSkin111\">\n" +
        panel(0, 0, 620, 380, kPlate) +
        "      <roundRect x=\"20\" y=\"20\" width=\"580\" height=\"90\" corner=\"10\" fill=\"#5a2018\"/>\n"
        "      <text x=\"30\" y=\"32\" width=\"560\" height=\"30\" size=\"24\" bold=\"true\" color=\"#ffd860\" "
        "align=\"center\" selectable=\"false\" mouseEnabled=\"false\">首次充值  豪礼相送</text>\n"
        "      <text x=\"30\" y=\"70\" width=\"560\" height=\"24\" size=\"15\" color=\"#f0e0c0\" align=\"center\" "
        "selectable=\"false\" mouseEnabled=\"false\">累计充值60金条即可领取下列奖励</text>\n"
        "      <sprite name=\"awardList\">\n"
        "        <roundRect x=\"120\" y=\"214\" width=\"380\" height=\"104\" corner=\"10\" fill=\"#3a3020\" "
        "line=\"#8a7040\"/>\n"
        "        <sprite name=\"mm\" x=\"20\" y=\"130\">\n"
        "          <roundRect width=\"90\" height=\"190\" corner=\"10\" fill=\"#40382a\" line=\"#d8b060\"/>\n"
        "          <circle x=\"45\" y=\"60\" radius=\"26\" fill=\"#e0b890\" line=\"#3a2a1a\"/>\n"
        "          <rect x=\"20\" y=\"30\" width=\"50\" height=\"14\" fill=\"#3a4a2a\"/>\n"
        "          <roundRect x=\"18\" y=\"92\" width=\"54\" height=\"80\" corner=\"10\" fill=\"#4a5a30\"/>\n"
        "        </sprite>\n"
        "        <sprite name=\"tip_mc\">\n"
        "          <roundRect width=\"160\" height=\"120\" corner=\"10\" fill=\"#1e2218\" fillAlpha=\"0.95\" "
        "line=\"#d8b060\" lineWidth=\"2\"/>\n"
        "          <clip name=\"roleSkin\" x=\"80\" y=\"60\">\n"
        "            <frame label=\"start\"><shape><circle radius=\"30\" fill=\"#e0b890\"/></shape></frame>\n"
        "            <frame><shape><circle radius=\"33\" fill=\"#e8c8a0\"/></shape></frame>\n"
        "            <frame><shape><circle radius=\"36\" fill=\"#f0d8b0\"/></shape></frame>\n"
        "            <frame><shape><circle radius=\"33\" fill=\"#e8c8a0\"/></shape></frame>\n"
        "          </clip>\n"
        "        </sprite>\n"
        "      </sprite>\n";
    // The two buttons are 130 wide and leave 150 free on either side of the 620 wide page. The two
    // spaces in front only deepen the indentation, as the buttons sit one level down.
    x += "  " + skinButton("recharge_btn", 150, 330, 130, 38, "充值", 0x7a4a1a);
    x += "  " + skinButton("getAward_btn", 340, 330, 130, 38, "领取", 0x4a6a2a);
    // The rings repeat the position and size of the buttons above, so a button and its ring have
    // to be moved together. At their widest they reach y = 374, still inside the page.
    x += pulse("rechargeEffect", 150, 330, 130, 38, 0xffd040);
    x += pulse("getAwardEffect", 340, 330, 130, 38, 0x80ff60);
    // Closes the first page before opening the second; the closing tags at the end of the function
    // belong to this second page, the board and the library.
    x += "    </sprite>\n    <sprite name=\"tabSkin2\">\n" + panel(0, 0, 620, 380, kPlate);
    // The captions go by index: entry i heads the column whose parts are named with i + 1.
    const char* gifts[] = {"累计签到15次", "累计签到30次", "VIP5专属"};
    for (int i = 0; i < 3; ++i) {
        const std::string n = std::to_string(i + 1);
        // Columns are 176 wide and 196 apart: they start at 30, 226 and 422, and the last one ends
        // at 598.
        const double gx = 30 + i * 196;
        x += "      <roundRect x=\"" + num(gx) +
             "\" y=\"30\" width=\"176\" height=\"320\" corner=\"10\" "
             "fill=\"#3a3020\" line=\"#8a7040\"/>\n"
             "      <text x=\"" +
             num(gx) +
             "\" y=\"40\" width=\"176\" height=\"24\" size=\"16\" bold=\"true\" color=\"#ffd860\" "
             "align=\"center\" selectable=\"false\" mouseEnabled=\"false\">" +
             gifts[i] + "</text>\n";
        // The preview is 100 wide, so an offset of 38 centres it in its column. Its body colour is
        // chosen by i, with the last colour serving the third column.
        x += "      <sprite name=\"tip" + n + "\" x=\"" + num(gx + 38) +
             "\" y=\"74\" buttonMode=\"true\">\n"
             "        <roundRect width=\"100\" height=\"150\" corner=\"10\" fill=\"#4a4030\" line=\"#d8b060\"/>\n"
             "        <circle x=\"50\" y=\"45\" radius=\"24\" fill=\"#e0b890\" line=\"#3a2a1a\"/>\n"
             "        <roundRect x=\"22\" y=\"74\" width=\"56\" height=\"66\" corner=\"10\" fill=\"" +
             colour(i == 0   ? 0x4a5a30
                    : i == 1 ? 0x30405a
                             : 0x5a3040) +
             "\"/>\n      </sprite>\n";
        // The first two gifts count sign-ins and get a counter. The third depends on a VIP level,
        // so there is no count3_txt to look up.
        if (i < 2) x += field("count" + n + "_txt", gx, 234, 176, 22, "size=\"14\" color=\"#f0e0c0\" align=\"center\"");
        // 28 + 120 + 28 gives 176, which centres the button in its column.
        x += "  " + skinButton("get" + n + "_btn", gx + 28, 290, 120, 36, "领取", 0x4a6a2a);
        // The stamp is written after the preview and laid over its upper right corner: it covers
        // gx + 110 to gx + 162, while the preview ends at gx + 138.
        x += "      <sprite name=\"hasGain" + n + "_mc\" x=\"" + num(gx + 108) +
             "\" y=\"60\" mouseEnabled=\"false\">\n"
             "        <circle x=\"28\" y=\"28\" radius=\"26\" fill=\"#a02018\" fillAlpha=\"0.85\" line=\"#ffd860\" "
             "lineWidth=\"2\"/>\n"
             "        <text y=\"18\" width=\"56\" height=\"22\" size=\"15\" bold=\"true\" color=\"#ffffff\" "
             "align=\"center\" selectable=\"false\">已领</text>\n      </sprite>\n";
    }
    x += "    </sprite>\n  </sprite>\n</skins>\n";
    return x;
}

// Holds a headline, one cell and the digit picture. The cell is a pattern for one package, so
// nothing in it is numbered, and its icon is picked by frame.
std::string rechargeLibrary() {
    std::string x =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
        "<!-- The recharge board, loaded under \"rechargeSwf\": the board's headline\n"
        "     (it stands in the full window's own frame), one package cell (price,\n"
        "     bonus line, icon by package id, buy button below the gold digits) and\n"
        "     the gold digits. Written by tools/artgen. -->\n"
        "<skins name=\"rechargeSwf\" version=\"1\">\n"
        "  <picture class=\"BitmapText\" src=\"rechargeSwf/gold.p\"/>\n"
        "  <sprite class=\"rechargeSkin\">\n"
        "    <text x=\"30\" y=\"51\" width=\"600\" height=\"19\" size=\"14\" color=\"#f0e0c0\" "
        "selectable=\"false\" mouseEnabled=\"false\">选择充值金额, 支付完成后金条即时到账</text>\n"
        "  </sprite>\n"
        "  <sprite class=\"rechargeCell\">\n"
        "    <roundRect width=\"260\" height=\"78\" corner=\"10\" fill=\"#3a3020\" line=\"#8a7040\"/>\n"
        "    <clip name=\"icon\" x=\"8\" y=\"9\" autoPlay=\"false\">\n";
    // One frame for each of the nine icons, in order, so frame i carries the number i. The clip
    // does not play by itself and stays on the frame it is set to.
    for (int i = 1; i <= 9; ++i) {
        x += "      <frame>";
        // A stack grows by one coin every second package, using whole-number division: packages 1
        // and 2 have two coins, 3 and 4 three, 5 and 6 four, 7 and 8 five. Package 9 would get
        // six, and the limit of five holds it back. Later coins lie 8 higher and 3 further right,
        // over the earlier ones.
        for (int k = 0; k < (i + 1) / 2 + 1 && k < 5; ++k)
            x += "<shape><ellipse x=\"" + num(6 + k * 3) + "\" y=\"" + num(44 - k * 8) +
                 "\" width=\"44\" height=\"14\" fill=\"#e8c040\" line=\"#806010\"/></shape>";
        // The number tells apart packages whose stacks are equally high.
        x += "<text x=\"0\" y=\"44\" width=\"60\" height=\"16\" size=\"11\" bold=\"true\" color=\"#ffffff\" "
             "align=\"center\" selectable=\"false\">" +
             std::to_string(i) + "</text></frame>\n";
    }
    // The bonus line ends at x = 190, just before the buy button at 196, so a wider line would run
    // under the button.
    x += "    </clip>\n"
         "    <text name=\"rmbText\" x=\"70\" y=\"6\" width=\"64\" height=\"22\" size=\"16\" bold=\"true\" "
         "color=\"#ffd860\" html=\"true\" selectable=\"false\" mouseEnabled=\"false\"/>\n"
         "    <text name=\"presentText\" x=\"70\" y=\"52\" width=\"120\" height=\"20\" size=\"12\" "
         "color=\"#80ff60\" html=\"true\" selectable=\"false\" mouseEnabled=\"false\"/>\n";
    // The digits stand at (140, 27), 22 high: the button sits below them.
    x += skinButton("buyBtn", 196, 50, 60, 26, "", 0x7a4a1a);
    x += "  </sprite>\n</skins>\n";
    return x;
}

// The offer is a frame with a wrapped description and three cells alike in everything but name and
// position.
std::string offlineLibrary() {
    std::string x =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
        "<!-- The offline-experience offer, loaded under \"offlineExpSwf\": the text of\n"
        "     the offer and three option cells (the experience above a claim button,\n"
        "     the price below). Written by tools/artgen. -->\n"
        "<skins name=\"offlineExpSwf\" version=\"1\">\n"
        "  <sprite class=\"offlineExpSkin\">\n"
        "    <roundRect width=\"520\" height=\"300\" corner=\"14\" fill=\"#1e2218\" fillAlpha=\"0.96\" "
        "line=\"#d8b060\" lineWidth=\"2\"/>\n"
        "    <text x=\"20\" y=\"14\" width=\"480\" height=\"28\" size=\"20\" bold=\"true\" color=\"#ffd860\" "
        "align=\"center\" selectable=\"false\" mouseEnabled=\"false\">离线经验</text>\n"
        "    <text name=\"descText\" x=\"30\" y=\"50\" width=\"460\" height=\"70\" size=\"14\" color=\"#f0e8c8\" "
        "html=\"true\" wordWrap=\"true\" multiline=\"true\" selectable=\"false\" mouseEnabled=\"false\"/>\n";
    // Cells are 140 wide and 164 apart: they start at 30, 194 and 358, and the last one ends at
    // 498 of 520.
    for (int i = 0; i < 3; ++i) {
        x += "    <sprite name=\"cell" + std::to_string(i) + "\" x=\"" + num(30 + i * 164) +
             "\" y=\"130\">\n"
             "      <roundRect width=\"140\" height=\"150\" corner=\"10\" fill=\"#3a3020\" line=\"#8a7040\"/>\n";
        // Each cell has a btn and a label of the same name, so they have to be reached through
        // their cell. The button fills y = 84 to 116, leaving the space above it for the
        // experience and the line from 122 for the price.
        x += "  " + skinButton("btn", 20, 84, 100, 32, "", 0x4a6a2a);
        x += "      <text name=\"label\" x=\"0\" y=\"122\" width=\"140\" height=\"22\" size=\"14\" color=\"#ffd860\" "
             "align=\"center\" html=\"true\" selectable=\"false\" mouseEnabled=\"false\"/>\n    </sprite>\n";
    }
    x += "  </sprite>\n</skins>\n";
    return x;
}

// The name made from the id serves as library name and as class name. rechargeArt spells the file
// name out by hand, so the id and the path there have to be kept alike.
std::string sparkle(int id, uint32_t tint) {
    const std::string name = "itemEffect_" + std::to_string(id);
    std::string x = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!-- The sparkle over the first-recharge award row (" +
                    name + "): a ring that grows and fades, from the label \"start\". Made by tools/artgen. -->\n" +
                    "<skins name=\"" + name + "\" version=\"1\">\n  <clip class=\"" + name + "\">\n";
    // The radius goes 10, 16, 22, 28, 34, 40 while the opacity falls from 1 to 0.25 in steps of
    // 0.15. At its largest the ring spans 6 to 86 around the centre (46, 46). Wrapping the first
    // literal in std::string is needed, because two character pointers cannot be added.
    for (int f = 0; f < 6; ++f)
        x += std::string("    <frame") + (f == 0 ? " label=\"start\"" : "") +
             "><shape><circle x=\"46\" y=\"46\" radius=\"" + num(10 + f * 6) + "\" line=\"" + colour(tint) +
             "\" lineWidth=\"3\" lineAlpha=\"" + num(1 - f * 0.15) + "\"/></shape></frame>\n";
    return x + "  </clip>\n</skins>\n";
}

}  // namespace

// The writes do not depend on one another; the paths do matter, since the libraries name their
// pictures relative to the skins folder.
void rechargeArt(const fs::path& res) {
    writeText(res / "skins/firstRechargeSwf.xml", firstRechargeLibrary());
    writeText(res / "skins/rechargeSwf.xml", rechargeLibrary());
    writeText(res / "skins/offlineExpSwf.xml", offlineLibrary());
    writeText(res / "assets/swf/itemeffect/itemEffect_9.xml", sparkle(9, 0xffd040));
    writeText(res / "assets/swf/itemeffect/itemEffect_10.xml", sparkle(10, 0x60c0ff));
    // The order of the characters fixes their cells. In this strip the 1 comes first and the 0
    // last, so digit d from 1 to 9 is in cell d - 1 and 0 is in cell 9.
    digitStrip(res / "skins/rechargeSwf/gold.p", 16, 22, 20, 0xffd860, 0x402000, 2.5, "1234567890");
    // This strip starts with 0, so digit d is in cell d, and the w follows in cell 10. The two
    // strips therefore need different index sums.
    digitStrip(res / "skins/mainUISwf/itemcount.p", 13, 17, 15, 0xffffff, 0x202020, 2.5, "0123456789w");
    // The 3 wide outline runs along a path set in by 1.5, so its outer edge falls exactly on the
    // border of the 84 x 84 picture.
    picture(res / "skins/mainUISwf/frboarder.p", 84, 84, [](cairo_t* cr) {
        roundRect(cr, 1.5, 1.5, 81, 81, 10), fillOutlined(cr, 0x2a2418, kBrass, 3);
        // A thin inner line from 6 to 78, stroked without a fill so that the plate shows through.
        roundRect(cr, 6, 6, 72, 72, 6), set(cr, 0x8a7040), cairo_set_line_width(cr, 1), cairo_stroke(cr);
    });
}

}  // namespace artgen
