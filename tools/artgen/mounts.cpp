// The mount board's art:
//   skins/mountsSwf.xml          the library "mountsSwf": the board skin
//                                "mountSkin" with its four tab skins
//                                ("mountInfoSkin", "mountupgradeSkin",
//                                "transfromSkin", "clipSkin"), the luck clip
//                                "luckEffect", the success tip "tipView" and
//                                the power digits "mountFightingNumBitmapData"
//   skins/mountsSwf/digits.p     the power digits, cells of 20 x 24 in the
//                                order "1234567890w"
//   skins/mountsSwf/success.p    the success tip's word
//   assets/image/mount/<n>.p     the mount models 801 to 804 (200 x 140) and
//                                the weapon and shield rows' pictures
//                                (120 x 100)
#include <cairo.h>

#include <cmath>
#include <string>
#include <vector>

#include "ArtDraw.h"
#include "Parts.h"

namespace artgen {

namespace {

// Colours are packed as 0xRRGGBB. Some markup below spells the same values out as strings, #7a9cc0
// in the luck bar and #ffd070 in the tab bars, so a change of kRim or kGold has to be repeated
// there.
constexpr uint32_t kPanel = 0x16202c, kRim = 0x7a9cc0, kLabel = 0xadd0e6, kValue = 0x55aad6, kGold = 0xffd070;

// A mount model: a vehicle on wheels or tracks, more armour and a bigger
// gun the higher the model.
void model(const fs::path& path, int level, uint32_t paint) {
    picture(path, 200, 140, [level, paint](cairo_t* cr) {
        // Heights are counted upwards from this line, since y grows downwards in cairo.
        const double base = 118;
        if (level >= 3) {  // tracks
            roundRect(cr, 20, base - 22, 160, 26, 12);
            fillOutlined(cr, 0x2a2a28);
            for (int i = 0; i < 7; ++i) {
                cairo_arc(cr, 34 + i * 22, base - 9, 8, 0, 6.2832);
                fillOutlined(cr, 0x55554e);
            }
        } else {
            for (double x : {48.0, 152.0}) {
                cairo_arc(cr, x, base - 12, 14, 0, 6.2832);
                fillOutlined(cr, 0x262624);
                cairo_arc(cr, x, base - 12, 5, 0, 6.2832);
                fillOutlined(cr, 0x8a8a80);
            }
        }
        // Each level lifts the top by 4 but adds only 3 to the height, so the bottom edge rises by
        // 1: level 1 spans y 60 to 97, level 4 spans y 48 to 94.
        roundRect(cr, 24, base - 54 - level * 4, 152, 34 + level * 3, 8);
        fillOutlined(cr, paint);
        if (level >= 2) {
            // The lower edge lies 4 - level pixels below the hull's top: 2 at level 2, and 0 at
            // level 4, where both are at y 48. A fifth level would open a gap between them.
            roundRect(cr, 70, base - 78 - level * 5, 64, 28, 8);  // the turret or the cabin
            // One addition lightens all three channels. It holds while red and green stay below
            // 0xf0 and blue below 0xf8, as a carry would spill into the next channel; level 2's
            // 0x4a5a4a becomes 0x5a6a52.
            fillOutlined(cr, paint + 0x101008);
            // The gun starts 4 pixels inside the turret, so no gap shows. At level 4 it is 62 long
            // and ends at x 192, 8 short of the picture's edge.
            cairo_rectangle(cr, 130, base - 70 - level * 5, 30 + level * 8, 6 + level);
            fillOutlined(cr, 0x3a3a36);
        }
        box(cr, 36, base - 44 - level * 4, 128, 4, 0xffffff, 0.25);
        cairo_select_font_face(cr, "sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
        cairo_set_font_size(cr, 14);
        set(cr, 0xffffff, 0.8);
        cairo_move_to(cr, 40, base - 30);
        cairo_show_text(cr, std::string("LV" + std::to_string(level)).c_str());
    });
}

// A weapon (a gun barrel over a mount) or a shield (a plate with rivets).
void chainPicture(const fs::path& path, bool shield, int level) {
    picture(path, 120, 100, [shield, level](cairo_t* cr) {
        if (shield) {
            cairo_move_to(cr, 60, 8), cairo_line_to(cr, 104, 24), cairo_line_to(cr, 96, 70);
            cairo_line_to(cr, 60, 94), cairo_line_to(cr, 24, 70), cairo_line_to(cr, 16, 24);
            cairo_close_path(cr);
            fillOutlined(cr, level > 1 ? 0x6a7a50 : 0x7a7a70, 0x1a1a1a, 2);
            // Level 1 gets three rivets, at x 34, 47 and 60, and level 2 a fourth at 73. A sixth,
            // at x 99, would touch the plate's slanting right edge.
            for (int i = 0; i < level + 2; ++i) {
                cairo_arc(cr, 34 + i * 13, 40, 3, 0, 6.2832);
                fillOutlined(cr, 0xd0c890);
            }
        } else {
            roundRect(cr, 14, 54, 50, 26, 6);
            fillOutlined(cr, 0x4a4a44);
            // The count stops at two barrels, so level 3 differs from level 2 only in its larger
            // dome and longer level bar.
            for (int i = 0; i < std::min(level, 2); ++i) {
                // A single barrel lies at y 50; a pair is shifted up by 6 to y 44 and 56, evenly
                // about the same line.
                cairo_rectangle(cr, 54, 50 + i * 12 - (level > 1 ? 6 : 0), 56, 7);
                fillOutlined(cr, 0x2a2a28);
            }
            cairo_arc(cr, 40, 46, 10 + level * 2, 3.1416, 6.2832);
            fillOutlined(cr, 0x5a5a50);
        }
        box(cr, 6, 86, 16 * level, 6, kGold, 0.9);
    });
}

// `extra` is pasted in straight after a closing quote, so a value that isn't empty has to begin
// with a space. Nothing is escaped here: names and extras must already be valid attribute text.
std::string text(const std::string& name, double x, double y, double w, const std::string& extra = "", double size = 14,
                 uint32_t color = kValue) {
    return "      <text name=\"" + name + "\" x=\"" + num(x) + "\" y=\"" + num(y) + "\" width=\"" + num(w) +
           "\" height=\"22\" size=\"" + num(size) + "\" color=\"" + colour(color) + "\" selectable=\"false\"" + extra +
           "/>\n";
}

std::string button(const std::string& name, double x, double y, double w, const std::string& word,
                   const std::string& extra = "") {
    // The label is as wide as the button so that the word is centred, and it is closed to the
    // mouse so that clicks belong to the sprite around it. `word` goes between the tags unescaped.
    return "      <sprite name=\"" + name + "\" x=\"" + num(x) + "\" y=\"" + num(y) + "\" buttonMode=\"true\"" + extra +
           ">\n        <roundRect width=\"" + num(w) +
           "\" height=\"34\" corner=\"10\" fill=\"#2a5a8a\" line=\"#b0d8ff\" lineWidth=\"2\"/>\n"
           "        <text name=\"label\" y=\"7\" width=\"" +
           num(w) +
           "\" height=\"22\" size=\"15\" bold=\"true\" color=\"#f0f8ff\" align=\"center\" selectable=\"false\" "
           "mouseEnabled=\"false\">" +
           word + "</text>\n      </sprite>\n";
}

std::string plate(const std::string& name, double x, double y, double w, double h, uint32_t fill, double alpha,
                  bool visible = true) {
    return "      <shape name=\"" + name + "\" x=\"" + num(x) + "\" y=\"" + num(y) + "\"" +
           (visible ? "" : " visible=\"false\"") + "><roundRect width=\"" + num(w) + "\" height=\"" + num(h) +
           "\" corner=\"10\" fill=\"" + colour(fill) + "\" fillAlpha=\"" + num(alpha) + "\" line=\"" + colour(kRim) +
           "\" lineWidth=\"1\"/></shape>\n";
}

std::string checkBox(double x, double y) {
    // Both states lie at the same place and neither is marked hidden; the ticked one comes second
    // and repeats the whole box, so it covers the empty one when both show. The name "cb" is
    // fixed, which allows one box per page.
    return "      <sprite name=\"cb\" x=\"" + num(x) + "\" y=\"" + num(y) +
           "\">\n"
           "        <sprite name=\"unSelected\" buttonMode=\"true\"><roundRect width=\"18\" height=\"18\" "
           "corner=\"4\" fill=\"#0c1118\" line=\"#b0d8ff\" lineWidth=\"1\"/></sprite>\n"
           "        <sprite name=\"selected\" buttonMode=\"true\"><roundRect width=\"18\" height=\"18\" corner=\"4\" "
           "fill=\"#0c1118\" line=\"#b0d8ff\" lineWidth=\"1\"/><roundRect x=\"4\" y=\"4\" width=\"10\" height=\"10\" "
           "corner=\"2\" fill=\"#40c8ff\"/></sprite>\n"
           "        <text name=\"label\" x=\"22\" y=\"-1\" width=\"120\" height=\"20\" size=\"13\" color=\"#e8f0f8\" "
           "selectable=\"false\"/>\n      </sprite>\n";
}

std::string luckView(double x, double y) {
    // The two bars are the same 200 x 14 rectangle, set 2 pixels inside the 204 x 18 trough. Only
    // "img" starts hidden. The label comes last so that its text lies over the bar.
    return "      <sprite name=\"luckView\" x=\"" + num(x) + "\" y=\"" + num(y) +
           "\">\n"
           "        <shape><roundRect width=\"204\" height=\"18\" corner=\"8\" fill=\"#0a0f16\" line=\"#7a9cc0\" "
           "lineWidth=\"1\"/></shape>\n"
           "        <shape name=\"img\" x=\"2\" y=\"2\" visible=\"false\"><rect width=\"200\" height=\"14\" "
           "fill=\"#40c070\"/></shape>\n"
           "        <shape name=\"imgMask\" x=\"2\" y=\"2\" width=\"200\"><rect width=\"200\" height=\"14\" "
           "fill=\"#40c070\"/></shape>\n"
           "        <text name=\"label\" y=\"-1\" width=\"204\" height=\"20\" size=\"12\" color=\"#ffffff\" "
           "align=\"center\" selectable=\"false\" mouseEnabled=\"false\"/>\n      </sprite>\n";
}

// The luck clip: a burst of rings on its label "play", still on frame 1.
std::string luckEffect(const std::string& name, double x, double y) {
    // The ring's radius of 12 is scaled to 18, 30 and 36 while it fades. The last frame leaves it
    // at alpha 0 and stops, so the clip doesn't run round to frame 1 and show the ring again.
    return "      <clip name=\"" + name + "\" x=\"" + num(x) + "\" y=\"" + num(y) +
           "\" mouseEnabled=\"false\">\n"
           "        <shape name=\"ring\"><circle radius=\"12\" fill=\"#80ffb0\" fillAlpha=\"0.5\"/></shape>\n"
           "        <frame index=\"1\"><stop/></frame>\n"
           "        <frame index=\"2\" label=\"play\"><set ref=\"ring\" scale=\"1.5\" alpha=\"0.8\"/></frame>\n"
           "        <frame index=\"5\"><set ref=\"ring\" scale=\"2.5\" alpha=\"0.4\"/></frame>\n"
           "        <frame index=\"8\"><set ref=\"ring\" scale=\"3\" alpha=\"0\"/><stop/></frame>\n"
           "      </clip>\n";
}

std::string tipView(double x, double y) {
    // The source is relative to the skins folder and has to match the file that mountArt() writes;
    // library() names the same picture in its "tipView" class.
    return "      <sprite name=\"tipView\" x=\"" + num(x) + "\" y=\"" + num(y) +
           "\" mouseEnabled=\"false\" mouseChildren=\"false\"><bitmap src=\"mountsSwf/success.p\"/></sprite>\n";
}

// Six stat rows: label and value columns; `suffix` names the next column.
std::string statRows(double x, double y, const std::string& suffix) {
    // Labels and values are paired by index, and the loop below counts to 6 by hand, so a new stat
    // needs an entry in both tables and a higher bound. With the suffix "1", "attack1Label"
    // becomes "attack1Label1", which stays distinct from "attackLabel1".
    static const char* labels[] = {"attackLabel",   "defenseLabel", "attack1Label",
                                   "defense1Label", "sattackLabel", "hpLabel"};
    static const char* values[] = {"attackText", "defenseText", "attack1Text", "defense1Text", "sattackText", "hpText"};
    std::string out;
    for (int i = 0; i < 6; ++i) {
        out += text(std::string(labels[i]) + suffix, x, y + i * 26, 80, "", 14, kLabel);
        out += text(std::string(values[i]) + suffix, x + 84, y + i * 26, 70);
    }
    return out;
}

// The controls both chain pages share: the luck bar, the item count, the
// auto-buy box and its price, the resource-battle hint, the three buttons,
// the luck effect and the success tip; `afterLuck` and `beforeButtons` hold
// the weapon and shield page's extras.
std::string chainControls(const std::string& afterLuck, const std::string& beforeButtons, const char* upgrade,
                          const char* automatic) {
    // Positions are relative to the page that takes these controls in. Both callers append them
    // after their plates, so that the controls lie on top.
    std::string x = text("luckLabel", 40, 274, 70, "", 14, kLabel);
    x += luckView(110, 276);
    x += afterLuck;
    x += text("itemNumText", 390, 330, 80, "", 14, 0x00ff00);
    x += checkBox(480, 274);
    x += text("moneyText", 480, 300, 120, "", 14, 0x00ff00);
    x += text("getText2", 40, 304, 260, "", 13, 0xc8d8e8);
    x += beforeButtons;
    x += button("upgradeBtn", 540, 330, 100, upgrade);
    x += button("autoBtn", 650, 330, 100, automatic);
    // This button has the same place and size as "autoBtn" and neither is marked hidden, so
    // whatever drives the page has to choose which one shows.
    x += button("stopBtn", 650, 330, 100, "停止");
    // x 212 is the middle of the luck bar, 110 + 204 / 2. The effect has to move along with the
    // bar.
    x += luckEffect("luckEffect", 212, 284);
    x += tipView(300, 100);
    return x;
}

// The market-value logo: a gold coin, hidden until the server's notes for
// the board arrive; a tap on it shows them.
std::string marketLogo(int x, int y) {
    // The circle is drawn about the sprite's origin, so x and y give its centre, not its top left
    // corner as with the plates and buttons.
    return "      <sprite name=\"marketValueLogo\" x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) +
           "\" visible=\"false\"><circle radius=\"14\" fill=\"#d8b060\" line=\"#402000\" lineWidth=\"2\"/>"
           "</sprite>\n";
}

std::string infoSkin() {
    std::string x = "    <sprite name=\"mountInfoSkin\" y=\"30\">\n";
    x += plate("modelBg", 20, 10, 360, 300, kPanel, 0.9);
    x += plate("statBg", 400, 10, 360, 300, kPanel, 0.9);
    x += "      <sprite name=\"nameView\" x=\"120\" y=\"20\"><text name=\"label\" width=\"160\" height=\"24\" "
         "size=\"16\" bold=\"true\" align=\"center\" selectable=\"false\"/></sprite>\n";
    // An empty sprite: it only marks the place for content that is added at run time.
    x += "      <sprite name=\"fightingView\" x=\"150\" y=\"272\"/>\n";
    x += marketLogo(330, 20);
    // The sixth row starts at 40 + 5 * 26 = 170 and ends at 192, which leaves 18 pixels before the
    // description at 210.
    x += statRows(430, 40, "");
    x += text("descText", 430, 210, 300, " multiline=\"true\" wordWrap=\"true\"", 13, 0xc8d8e8);
    x += button("upBtn", 520, 320, 120, "骑乘");
    x += "    </sprite>\n";
    return x;
}

std::string upgradeSkin() {
    std::string x = "    <sprite name=\"mountupgradeSkin\" y=\"30\">\n";
    x += plate("upgradeBg", 20, 10, 740, 250, kPanel, 0.9);
    // Same rectangle as "upgradeBg" and written after it, so it covers that plate once it is made
    // visible.
    x += plate("upgradeMaxBg", 20, 10, 740, 250, 0x2a2010, 0.9, false);
    x += plate("newviewBg", 250, 20, 230, 190, 0x1c2a3a, 0.3);
    x += text("currentMountNameText", 30, 16, 200, " align=\"center\"", 15, 0xffffff);
    x += text("nextMountNameText", 260, 16, 200, " align=\"center\"", 15, 0xffffff);
    x += text("currentFightingValueText", 30, 212, 220, "", 14, kGold);
    x += "      <sprite name=\"fightingView\" x=\"290\" y=\"214\"/>\n";
    x += statRows(500, 20, "");
    // The suffix gives this second set of rows names of its own beside the plain ones of the first
    // set.
    x += statRows(630, 20, "1");
    x += chainControls("", "", "升级", "自动升级");
    x += "    </sprite>\n";
    return x;
}

std::string transformSkin() {
    std::string x = "    <sprite name=\"transfromSkin\" y=\"30\">\n";
    x += plate("panelBg", 20, 10, 740, 250, kPanel, 0.9);
    x += plate("maxBgView", 430, 20, 320, 190, 0x2a2010, 0.9, false);
    x += "      <sprite name=\"leftClickAreaView\" x=\"20\" y=\"10\" buttonMode=\"true\"><roundRect width=\"90\" "
         "height=\"40\" corner=\"8\" fill=\"#2a3a50\" line=\"#b0d8ff\" lineWidth=\"1\"/><text x=\"0\" y=\"9\" "
         "width=\"90\" height=\"22\" size=\"14\" color=\"#ffffff\" align=\"center\" selectable=\"false\" "
         "mouseEnabled=\"false\">武器</text></sprite>\n";
    x += "      <sprite name=\"rightClickAreaView\" x=\"120\" y=\"10\" buttonMode=\"true\"><roundRect width=\"90\" "
         "height=\"40\" corner=\"8\" fill=\"#2a3a50\" line=\"#b0d8ff\" lineWidth=\"1\"/><text x=\"0\" y=\"9\" "
         "width=\"90\" height=\"22\" size=\"14\" color=\"#ffffff\" align=\"center\" selectable=\"false\" "
         "mouseEnabled=\"false\">护甲</text></sprite>\n";
    // Each bar sits right under its click area, with the same x and width. The shield bar is
    // hidden, so the page opens with the weapon side marked.
    x += "      <shape name=\"weaponTab\" x=\"20\" y=\"50\"><rect width=\"90\" height=\"4\" "
         "fill=\"#ffd070\"/></shape>\n";
    x += "      <shape name=\"shieldsTab\" x=\"120\" y=\"50\" visible=\"false\"><rect width=\"90\" height=\"4\" "
         "fill=\"#ffd070\"/></shape>\n";
    x += text("weaponLvLabel", 230, 16, 50, "", 14, kLabel) + text("weaponLvText", 280, 16, 40);
    x += text("shieldsLvLabel", 330, 16, 50, "", 14, kLabel) + text("shieldsLvText", 380, 16, 40);
    x += text("nameText1", 130, 70, 200, " align=\"center\"", 15, 0xffffff);
    x += text("nameText2", 450, 30, 200, "", 15, 0xffffff);
    // Rows are 30 apart. The first value ends at x 600 and the second starts at 660, which leaves
    // room for the 40 wide arrow at 610 with 10 pixels on either side.
    for (int i = 0; i < 3; ++i) {
        x += text("plabel" + std::to_string(i), 450, 70 + i * 30, 80, "", 14, kLabel);
        x += text("cvalueText" + std::to_string(i), 530, 70 + i * 30, 70);
        x += text("nvalueText" + std::to_string(i), 660, 70 + i * 30, 70);
    }
    x += "      <shape name=\"arrowView\" x=\"610\" y=\"100\"><rect width=\"40\" height=\"8\" "
         "fill=\"#ffd070\"/></shape>\n";
    // The luck bar ends at x 314, so the extra label at 320 just clears it. The logo is handed
    // over as `beforeButtons` and so lands between the hint and the buttons.
    x += chainControls(text("luckLabel1", 320, 274, 90, "", 13, 0xc8d8e8), marketLogo(330, 60), "强化", "自动强化");
    x += "    </sprite>\n";
    return x;
}

std::string chipSkin() {
    std::string x = "    <sprite name=\"clipSkin\" y=\"30\">\n";
    x += plate("holesBg", 20, 70, 400, 340, kPanel, 0.9);
    x += plate("gridBg", 430, 80, 325, 325, kPanel, 0.6);
    x += text("LinkText", 30, 40, 200, "", 14, 0x33ccff);
    x += button("allBtn", 450, 20, 120, "一键合成");
    x += button("arrangeBtn", 600, 20, 120, "整理");
    x += "    </sprite>\n";
    return x;
}

std::string library() {
    std::string x =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
        "<!-- The mount board, loaded under \"mountsSwf\": the board skin \"mountSkin\"\n"
        "     with its four tab skins (info, upgrade, weapon and shield, chips), the\n"
        "     luck clip, the success tip and the power digits. The board adds the\n"
        "     pictures, the item cells, the chip holes and the chip grid.\n"
        "     Written by tools/artgen. -->\n"
        "<skins name=\"mountsSwf\" version=\"1\">\n"
        "  <picture class=\"mountFightingNumBitmapData\" src=\"mountsSwf/digits.p\"/>\n"
        "  <sprite class=\"tipView\" mouseEnabled=\"false\" mouseChildren=\"false\">\n"
        "    <bitmap src=\"mountsSwf/success.p\"/>\n"
        "  </sprite>\n"
        "  <sprite class=\"luckEffect\">\n";
    // luckEffect() writes a named clip, not a class, so the library class wraps it in a sprite. At
    // 0, 0 the ring grows about the sprite's own origin.
    x += luckEffect("clip", 0, 0);
    x += "  </sprite>\n  <sprite class=\"mountSkin\">\n";
    x += "    <shape name=\"bg\"><rect width=\"780\" height=\"420\" fill=\"#0c121a\" fillAlpha=\"0.6\"/></shape>\n";
    // The four pages share the same offset and none is marked hidden; showing one at a time is
    // left to the code that uses the skin.
    x += infoSkin() + upgradeSkin() + transformSkin() + chipSkin();
    x += "  </sprite>\n</skins>\n";
    return x;
}

}  // namespace

void mountArt(const fs::path& res) {
    // The string fixes the cell order: "5" is in cell 4 and "0" in cell 9, after the other digits.
    // Code that cuts out digits depends on this order.
    digitStrip(res / "skins/mountsSwf/digits.p", 20, 24, 22, kGold, 0x402000, 3, "1234567890w");
    outlinedWord(res / "skins/mountsSwf/success.p", 200, 60, "升级成功", 32, 0xffe070, 0x402000, 4);
    // Index i ties together the paint, the level i + 1 and the file 801 + i, so a new model needs
    // a paint and a higher loop bound.
    const uint32_t paints[] = {0x5a6a3a, 0x4a5a4a, 0x6a5a3a, 0x505a60};
    for (int i = 0; i < 4; ++i) model(res / ("assets/image/mount/" + std::to_string(801 + i) + ".p"), i + 1, paints[i]);
    // The last digit of the id is the level: 8103 gives 3 and 8112 gives 2. The picture depends on
    // nothing else, so 8101 and 8111 look the same. An id ending in 0 would get no barrel and an
    // empty level bar.
    for (int id : {8101, 8102, 8103, 8111, 8112})
        chainPicture(res / ("assets/image/mount/" + std::to_string(id) + ".p"), false, id % 10);
    for (int id : {8201, 8202, 8211})
        chainPicture(res / ("assets/image/mount/" + std::to_string(id) + ".p"), true, id % 10);
    writeText(res / "skins/mountsSwf.xml", library());
}

}  // namespace artgen
