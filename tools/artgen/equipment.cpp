// The equipment workshop's library, skins/equipmentSwf.xml ("equipmentSwf"),
// drawn from shapes:
//   "EquipmentSkin"      the board: the selection panel `sharePanel` on the
//                        left (bag button `backpackBtn` with its two-frame
//                        `cell`, `name_mc` with `label`, `workLabel`,
//                        `workText`, `skillLabel`, `skillText`; the general
//                        and slot cells and the bag grid are added by code)
//                        and the four tab pages `view1` to `view4` on the
//                        right, one writer each
//   "EquipItemCellSkin"  a cell's frame: frame 1 plain, frame 2 highlighted,
//                        with the text `name_txt` under the picture
#include <string>

#include "ArtDraw.h"
#include "Parts.h"

namespace artgen {

namespace {

// Board 800 x 470 (the top 30 lie under the frame's tab bar): the panel at
// (10, 30), 400 x 430; the pages at (420, 30), 370 x 430.
constexpr double kPageX = 420, kPageY = 30, kPageW = 370, kPageH = 430;
constexpr uint32_t kGround = 0x1e2630, kRim = 0xb89a58, kInk = 0xfff0d0, kPlate = 0x2c3644;

std::string text(const std::string& name, double x, double y, double w, double h, int size, uint32_t color,
                 const std::string& word = "", const char* align = "left") {
    return "    <text name=\"" + name + "\" x=\"" + num(x) + "\" y=\"" + num(y) + "\" width=\"" + num(w) +
           "\" height=\"" + num(h) + "\" size=\"" + std::to_string(size) + "\" color=\"" + colour(color) +
           "\" align=\"" + align + "\" selectable=\"false\">" + word + "</text>\n";
}

std::string button(const std::string& name, double x, double y, double w, double h, const std::string& word) {
    return skinButton(name, x, y, w, h, word, 0x6a4a20);
}

// A page: its name, its ground and whatever the tab puts on it.
std::string page(const std::string& name, const std::string& content) {
    return "  <sprite name=\"" + name + "\" x=\"" + num(kPageX) + "\" y=\"" + num(kPageY) + "\">\n" +
           "    <roundRect width=\"" + num(kPageW) + "\" height=\"" + num(kPageH) + "\" corner=\"12\" fill=\"" +
           colour(kPlate) + "\" fillAlpha=\"0.9\" line=\"" + colour(kRim) + "\" lineWidth=\"2\"/>\n" + content +
           "  </sprite>\n";
}

// A clip of `frames` frames whose first carries the label "start"; each
// frame draws what `frame` gives for its position.
template <class Draw>
std::string labelledClip(const std::string& name, double x, double y, int frames, Draw frame) {
    std::string s = "    <clip name=\"" + name + "\" x=\"" + num(x) + "\" y=\"" + num(y) +
                    "\" autoPlay=\"false\" mouseEnabled=\"false\" mouseChildren=\"false\">\n";
    for (int i = 0; i < frames; ++i)
        s += std::string("      <frame") + (i == 0 ? " label=\"start\"" : "") + "><shape>" + frame(i) +
             "</shape></frame>\n";
    return s + "    </clip>\n";
}

// The compose page: the aim on top (the views are placed by the tab at
// (150, 40), (50, 150) and (250, 150)), the needed piece on the left, the
// material on the right, the counts under them, the links, the marks, the
// compose animation (arrows running up to the aim) and the success burst.
std::string composePage() {
    std::string c;
    c += "    <rect x=\"146\" y=\"36\" width=\"66\" height=\"66\" fill=\"#000000\" fillAlpha=\"0.3\" "
         "line=\"#ffd860\" lineWidth=\"2\"/>\n";
    c += "    <rect x=\"46\" y=\"146\" width=\"66\" height=\"66\" fill=\"#000000\" fillAlpha=\"0.3\" line=\"" +
         colour(kRim) + "\" lineWidth=\"2\"/>\n";
    c += "    <rect x=\"246\" y=\"146\" width=\"66\" height=\"66\" fill=\"#000000\" fillAlpha=\"0.3\" line=\"" +
         colour(kRim) + "\" lineWidth=\"2\"/>\n";
    c += labelledClip("effect_mc", 0, 0, 6, [](int i) {
        // Two arrows climbing from the piece and the material to the aim;
        // the first and last frames are empty, so the clip rests unseen.
        if (i == 0 || i == 5) return std::string();
        const double lift = 16.0 * i;
        return "<rect x=\"77\" y=\"" + num(130 - lift) + "\" width=\"6\" height=\"14\" fill=\"#ffd860\"/>" +
               "<rect x=\"277\" y=\"" + num(130 - lift) + "\" width=\"6\" height=\"14\" fill=\"#ffd860\"/>";
    });
    c += text("aimEquipName_txt", 20, 108, 330, 24, 15, kInk, "", "center");
    c += text("needNumText", 40, 216, 80, 20, 14, kInk, "", "center");
    c += text("materialNumText", 240, 216, 80, 20, 14, kInk, "", "center");
    c += text("currentItemLabel", 10, 240, 140, 22, 14, 0x9fe0ff, "", "center");
    c += text("currentMaterialLabel", 210, 240, 140, 22, 14, 0x9fe0ff, "", "center");
    c += "    <sprite name=\"levelNotReach\" x=\"85\" y=\"276\" mouseEnabled=\"false\" mouseChildren=\"false\">\n"
         "      <roundRect width=\"200\" height=\"28\" corner=\"6\" fill=\"#601818\" fillAlpha=\"0.85\"/>\n"
         "      <text y=\"4\" width=\"200\" height=\"22\" size=\"15\" bold=\"true\" color=\"#ff9080\" "
         "align=\"center\" selectable=\"false\">等级不足</text>\n"
         "    </sprite>\n";
    c += "    <sprite name=\"max_mc\" x=\"120\" y=\"112\" mouseEnabled=\"false\" mouseChildren=\"false\">\n"
         "      <roundRect width=\"130\" height=\"30\" corner=\"8\" fill=\"#503a10\" fillAlpha=\"0.9\" "
         "line=\"#ffd860\" lineWidth=\"2\"/>\n"
         "      <text y=\"4\" width=\"130\" height=\"22\" size=\"16\" bold=\"true\" color=\"#ffe070\" "
         "align=\"center\" selectable=\"false\">已达顶级</text>\n"
         "    </sprite>\n";
    c += button("ok_btn", 70, 360, 100, 38, "合成");
    c += button("ok2_btn", 200, 360, 100, 38, "金条合成");
    c += labelledClip("effect", 120, 10, 5, [](int i) {
        // A burst of rays round the aim, growing and fading.
        const double r = 30 + 10.0 * i;
        return "<circle x=\"59\" y=\"59\" radius=\"" + num(r) + "\" line=\"#fff080\" lineWidth=\"4\" lineAlpha=\"" +
               num(1.0 - 0.18 * i) + "\"/>";
    });
    return page("view1", c);
}

// The strengthen page: the piece (placed by the tab at (151, 40)), its name,
// the attribute row, ten star clips of 100 frames in `star` (the tab
// centres the row), the cost, the gain preview, the super emblem (one frame
// per super attribute kind), the three buttons and the success burst.
std::string strengthenPage() {
    std::string c;
    c += "    <rect x=\"147\" y=\"36\" width=\"66\" height=\"66\" fill=\"#000000\" fillAlpha=\"0.3\" "
         "line=\"#ffd860\" lineWidth=\"2\"/>\n";
    c += text("aimEquipName_txt", 20, 108, 330, 24, 15, kInk, "", "center");
    c += text("attriNameLabel", 60, 140, 110, 22, 14, 0xc8d8e8, "", "right");
    c += text("attriValueText", 180, 140, 150, 22, 14, kInk);
    c += "    <sprite name=\"star\" x=\"60\" y=\"176\" mouseEnabled=\"false\" mouseChildren=\"false\">\n";
    for (int i = 1; i <= 10; ++i)
        c += "      <clip name=\"star" + std::to_string(i) + "\" x=\"" + num(24.0 * (i - 1)) +
             "\" autoPlay=\"false\" totalFrames=\"100\">\n"
             "        <sprite frames=\"1-100\"><circle x=\"11\" y=\"11\" radius=\"10\" fill=\"#2a2418\" "
             "line=\"#d8b050\" lineWidth=\"2\"/></sprite>\n"
             "        <sprite frames=\"2-33\"><circle x=\"11\" y=\"11\" radius=\"3\" fill=\"#ffd040\"/></sprite>\n"
             "        <sprite frames=\"34-66\"><circle x=\"11\" y=\"11\" radius=\"5\" fill=\"#ffd040\"/></sprite>\n"
             "        <sprite frames=\"67-99\"><circle x=\"11\" y=\"11\" radius=\"7\" fill=\"#ffd040\"/></sprite>\n"
             "        <sprite frames=\"100\"><circle x=\"11\" y=\"11\" radius=\"9\" fill=\"#ffe070\"/></sprite>\n"
             "      </clip>\n";
    c += "    </sprite>\n";
    c += "    <clip name=\"superAttri_mc\" x=\"90\" y=\"210\" autoPlay=\"false\" totalFrames=\"6\">\n";
    for (int k = 1; k <= 6; ++k)
        c += "      <sprite frames=\"" + std::to_string(k) +
             "\"><roundRect width=\"80\" height=\"30\" corner=\"6\" fill=\"#403060\" line=\"#c0a0ff\"/>"
             "<text y=\"5\" width=\"80\" height=\"22\" size=\"14\" color=\"#e8d8ff\" align=\"center\" "
             "selectable=\"false\">超级" +
             std::to_string(k) + "</text></sprite>\n";
    c += "    </clip>\n";
    c += "    <sprite name=\"money_mc\" x=\"90\" y=\"252\" mouseEnabled=\"false\" mouseChildren=\"false\">\n"
         "      <roundRect width=\"190\" height=\"28\" corner=\"6\" fill=\"#000000\" fillAlpha=\"0.35\" "
         "line=\"" +
         colour(kRim) +
         "\"/>\n"
         "      <text x=\"6\" y=\"4\" width=\"70\" height=\"22\" size=\"14\" color=\"#c8d8e8\" "
         "selectable=\"false\">军票</text>\n"
         "    </sprite>\n";
    c += text("moneyText", 170, 256, 100, 22, 14, 0xffe070);
    c += "    <sprite name=\"add_mc\" x=\"230\" y=\"138\" mouseEnabled=\"false\" mouseChildren=\"false\">"
         "<roundRect width=\"70\" height=\"26\" corner=\"6\" fill=\"#184018\" line=\"#60f040\"/></sprite>\n";
    c += text("addValueText", 236, 140, 60, 22, 14, 0x60f040, "", "center");
    c += button("ok_btn", 139, 322, 100, 38, "强化");
    c += button("auto_btn", 189, 322, 100, 38, "自动强化");
    c += button("stop_btn", 189, 322, 100, 38, "停止");
    c += labelledClip("effect", 120, 10, 5, [](int i) {
        const double r = 30 + 10.0 * i;
        return "<circle x=\"60\" y=\"60\" radius=\"" + num(r) + "\" line=\"#80e0ff\" lineWidth=\"4\" lineAlpha=\"" +
               num(1.0 - 0.18 * i) + "\"/>";
    });
    return page("view2", c);
}

// The resolve page: the piece (placed by the tab at (151, 60)), its name, the
// breaking animation (cracks spreading over the piece, empty first and last
// frames), an unused burst and the button.
std::string resolvePage() {
    std::string c;
    c += "    <rect x=\"147\" y=\"56\" width=\"66\" height=\"66\" fill=\"#000000\" fillAlpha=\"0.3\" "
         "line=\"#ffd860\" lineWidth=\"2\"/>\n";
    c += text("aimEquipName_txt", 20, 140, 330, 24, 15, kInk, "", "center");
    c += labelledClip("effect_mc", 0, 0, 6, [](int i) {
        if (i == 0 || i == 5) return std::string();
        const double w = 12.0 * i;
        return "<rect x=\"" + num(180 - w) + "\" y=\"88\" width=\"" + num(2 * w) +
               "\" height=\"4\" fill=\"#ff8040\"/><rect x=\"178\" y=\"" + num(90 - w) + "\" width=\"4\" height=\"" +
               num(2 * w) + "\" fill=\"#ff8040\"/>";
    });
    c += labelledClip("effect", 120, 30, 3, [](int i) {
        return "<circle x=\"60\" y=\"60\" radius=\"" + num(30 + 10.0 * i) + "\" line=\"#fff080\"/>";
    });
    c += button("ok_btn", 135, 322, 100, 38, "分解");
    return page("view3", c);
}

// The chip page: the chip grid's host `chipView` with its two buttons, the
// general cells' row (added by the tab at y 76 from x 418 of the board), the
// five slot backgrounds in a column under them with four hole clips each
// (frame 1 open, frame 2 closed) and the mall link.
std::string chipPage() {
    std::string c;
    c += "    <sprite name=\"chipView\" x=\"-405\" y=\"110\">\n"
         "      <roundRect width=\"340\" height=\"300\" corner=\"8\" fill=\"#101820\" fillAlpha=\"0.85\" "
         "line=\"" +
         colour(kRim) + "\"/>\n";
    c += skinButton("allBtn", 40, 262, 110, 32, "一键合成", 0x6a4a20);
    c += skinButton("arrangeBtn", 190, 262, 110, 32, "整理", 0x6a4a20);
    c += "    </sprite>\n";
    for (int place = 1; place <= 5; ++place) {
        const double y = 156 + 58.0 * (place - 1);
        const std::string base = "equip" + std::to_string(place);
        c += "    <sprite name=\"" + base + "\" x=\"4\" y=\"" + num(y - 20) +
             "\"><roundRect width=\"70\" height=\"56\" corner=\"6\" fill=\"#000000\" fillAlpha=\"0.2\"/>"
             "</sprite>\n";
        for (int h = 1; h <= 4; ++h)
            c += "    <clip name=\"" + base + "_chip" + std::to_string(h) + "\" x=\"" + num(78 + 70.0 * (h - 1)) +
                 "\" y=\"" + num(y - 16) +
                 "\" autoPlay=\"false\" totalFrames=\"2\">\n"
                 "      <sprite frames=\"1\"><roundRect width=\"58\" height=\"58\" corner=\"6\" fill=\"#183040\" "
                 "line=\"#60c0ff\" lineWidth=\"2\"/></sprite>\n"
                 "      <sprite frames=\"2\"><roundRect width=\"58\" height=\"58\" corner=\"6\" fill=\"#302820\" "
                 "line=\"#806040\" lineWidth=\"2\"/><rect x=\"22\" y=\"26\" width=\"14\" height=\"12\" "
                 "fill=\"#a08060\"/></sprite>\n"
                 "    </clip>\n";
    }
    c += text("chipLinkLabel", -405, 86, 240, 22, 14, 0x9fe0ff);
    return page("view4", c);
}

// The selection panel: the general cells' row (y 0), the figure and slots
// (y 96 to 362), the general's texts and the bag button under them.
std::string sharePanel() {
    std::string c = "  <sprite name=\"sharePanel\" x=\"10\" y=\"30\">\n";
    c += "    <roundRect width=\"400\" height=\"430\" corner=\"12\" fill=\"" + colour(kGround) +
         "\" fillAlpha=\"0.9\" line=\"" + colour(kRim) + "\" lineWidth=\"2\"/>\n";
    c += "    <rect x=\"8\" y=\"92\" width=\"384\" height=\"2\" fill=\"" + colour(kRim) + "\" fillAlpha=\"0.6\"/>\n";
    c += "    <sprite name=\"name_mc\" x=\"100\" y=\"100\" mouseChildren=\"false\">\n"
         "      <text name=\"label\" width=\"200\" height=\"24\" size=\"16\" bold=\"true\" color=\"#ffffff\" "
         "align=\"center\" selectable=\"false\"></text>\n"
         "    </sprite>\n";
    c += text("workLabel", 16, 368, 50, 20, 14, 0xd8c890);
    c += text("workText", 66, 368, 110, 20, 14, kInk);
    c += text("skillLabel", 200, 368, 50, 20, 14, 0xd8c890);
    c += text("skillText", 250, 368, 140, 20, 14, kInk);
    c += "    <sprite name=\"backpackBtn\" x=\"150\" y=\"392\" buttonMode=\"true\">\n"
         "      <rect width=\"100\" height=\"32\" fill=\"#000000\" fillAlpha=\"0\"/>\n"
         "      <clip name=\"cell\" totalFrames=\"2\" autoPlay=\"false\" mouseEnabled=\"false\">\n"
         "        <shape frames=\"1\"><roundRect width=\"100\" height=\"32\" corner=\"8\" fill=\"#3a4658\" "
         "line=\"" +
         colour(kRim) +
         "\" lineWidth=\"1\"/></shape>\n"
         "        <shape frames=\"2\"><roundRect width=\"100\" height=\"32\" corner=\"8\" fill=\"#8a6a28\" "
         "line=\"#ffd860\" lineWidth=\"2\"/></shape>\n"
         "      </clip>\n"
         "      <text y=\"6\" width=\"100\" height=\"22\" size=\"15\" bold=\"true\" color=\"#fff0d0\" "
         "align=\"center\" selectable=\"false\" mouseEnabled=\"false\">背包</text>\n"
         "    </sprite>\n";
    return c + "  </sprite>\n";
}

// A cell: 66 x 86, the picture at (4, 4), the name under it.
std::string cellSkin() {
    return "  <clip class=\"EquipItemCellSkin\" totalFrames=\"2\" autoPlay=\"false\">\n"
           "    <shape frames=\"1\"><roundRect width=\"66\" height=\"86\" corner=\"6\" fill=\"#24303c\" "
           "line=\"#6a6048\" lineWidth=\"1\"/></shape>\n"
           "    <shape frames=\"2\"><roundRect width=\"66\" height=\"86\" corner=\"6\" fill=\"#3c3418\" "
           "line=\"#ffd860\" lineWidth=\"3\"/></shape>\n"
           "    <text name=\"name_txt\" x=\"0\" y=\"64\" width=\"66\" height=\"20\" size=\"13\" color=\"#fff0d0\" "
           "align=\"center\" selectable=\"false\" mouseEnabled=\"false\"></text>\n"
           "  </clip>\n";
}

std::string library() {
    std::string x =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
        "<!-- The equipment workshop, loaded under \"equipmentSwf\": the board\n"
        "     \"EquipmentSkin\" (the selection panel and the four tab pages) and the\n"
        "     cell frame \"EquipItemCellSkin\". Written by tools/artgen. -->\n"
        "<skins name=\"equipmentSwf\" version=\"1\">\n"
        "  <sprite class=\"EquipmentSkin\">\n"
        "  <rect width=\"800\" height=\"470\" fill=\"#000000\" fillAlpha=\"0\"/>\n";
    x += sharePanel();
    x += composePage();
    x += strengthenPage();
    x += resolvePage();
    x += chipPage();
    x += "  </sprite>\n";
    x += cellSkin();
    x += equipmentGlyphClasses();
    return x + "</skins>\n";
}

}  // namespace

void equipmentArt(const fs::path& res) { writeText(res / "skins/equipmentSwf.xml", library()); }

}  // namespace artgen
