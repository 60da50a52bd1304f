// The grenade workshop's art:
//   skins/grenadeSwf.xml          the library "grenadeSwf": the board's skin
//                                 "GrenadeSkin" (the display, powder, shell
//                                 and mining pages "tab1board".."tab4board"
//                                 and the board-wide clip "effect"), the
//                                 power digits "grenardBitmapData" and the
//                                 damage digits "hurtBitmapData"
//   skins/grenadeSwf/power.p      "1234567890w" in cells of 20 x 24
//   skins/grenadeSwf/hurt.p       "0123456789" in cells of 10 x 13
//   assets/image/grenade/powder/pic/1..5.p, shell/pic/1..5.p   the large
//                                 pictures of the levels (160 x 160)
//   assets/image/grenade/powder/icon/1..5.p, shell/icon/1..5.p the side
//                                 panel's icons (40 x 40)
//   assets/image/icon/11.p, 12.p  the powder effects' icons (40 x 40)
#include <cairo.h>

#include <array>
#include <string>

#include "ArtDraw.h"
#include "CurrencyDraw.h"
#include "Parts.h"

namespace artgen {

namespace {

// Writes a skin library as XML and paints the pictures that go with it. grenadeArt drives both:
// library() joins four pages and a burst clip from fragment helpers that return strings, while
// levelPictures and effectIcon draw with cairo through picture(). The two halves meet in the digit
// strips, whose file paths and src attributes have to agree. The helpers share no changing state,
// so the pictures can be written in any order, but the order of the string pieces is the order of
// the parts in the document.
constexpr uint32_t kPage = 0x1a1812, kEdge = 0x8a7a50, kWord = 0xf0e0c0;

// A text field of a page; `attrs` adds to its attributes.
std::string field(const std::string& name, double x, double y, double w, uint32_t c = kWord,
                  const std::string& attrs = "", double h = 22) {
    // `attrs` is pasted straight after the selectable attribute, so it has to begin with a space,
    // as in " html=\"true\"". The text size is fixed at 14, and a field of more than one line has
    // to pass a larger `h`.
    return "    <text name=\"" + name + "\" x=\"" + num(x) + "\" y=\"" + num(y) + "\" width=\"" + num(w) +
           "\" height=\"" + num(h) + "\" size=\"14\" color=\"" + colour(c) + "\" selectable=\"false\"" + attrs +
           "></text>\n";
}

// A link field: html, taps reach its anchors.
std::string linkField(const std::string& name, double x, double y, double w, uint32_t c = kWord) {
    // The mouse is switched on explicitly because a link works only if the field itself receives
    // the tap.
    return field(name, x, y, w, c, " html=\"true\" mouseEnabled=\"true\"");
}

// The default fill is the page's own ground; panels lying on a page pass a lighter one so that
// they stand out from it.
std::string plate(double x, double y, double w, double h, uint32_t fill = kPage) {
    return "    <roundRect x=\"" + num(x) + "\" y=\"" + num(y) + "\" width=\"" + num(w) + "\" height=\"" + num(h) +
           "\" corner=\"10\" fill=\"" + colour(fill) + "\" line=\"" + colour(kEdge) + "\" lineWidth=\"2\"/>\n";
}

// An arrow button pointing left or right.
std::string arrow(const std::string& name, double x, double y, bool right) {
    // The sign goes in as an entity because a bare "<" would open a tag and break the document.
    // The mouse is off on the text so that the sprite around it gets the tap.
    return "    <sprite name=\"" + name + "\" x=\"" + num(x) + "\" y=\"" + num(y) +
           "\" buttonMode=\"true\"><rect width=\"30\" height=\"34\" fill=\"#2a2418\" line=\"#a08040\"/>"
           "<text y=\"5\" width=\"30\" height=\"24\" size=\"18\" bold=\"true\" color=\"#e0c060\" "
           "align=\"center\" selectable=\"false\" mouseEnabled=\"false\">" +
           (right ? "&gt;" : "&lt;") + "</text></sprite>\n";
}

// A burst clip: empty first frame, then three growing rings.
std::string burst(const std::string& name, double x, double y, uint32_t c) {
    // The empty first frame keeps the clip invisible while it is parked there, since autoPlay is
    // off.
    std::string s = "    <clip name=\"" + name + "\" x=\"" + num(x) + "\" y=\"" + num(y) +
                    "\" autoPlay=\"false\" mouseEnabled=\"false\">\n      <frame><shape/></frame>\n";
    // Gives frames 2, 5 and 8 with radii 30, 50 and 70 and opacities 0.6, 0.4 and 0.2. A fourth
    // ring would have opacity 0 and land on frame 11, after the closing empty frame 10, so both
    // formulas and that index have to change together.
    for (int i = 0; i < 3; ++i)
        s += "      <frame index=\"" + std::to_string(2 + i * 3) + "\"><shape><circle radius=\"" + num(30 + 20 * i) +
             "\" fill=\"" + colour(c) + "\" fillAlpha=\"" + num(0.6 - 0.2 * i) + "\"/></shape></frame>\n";
    return s + "      <frame index=\"10\"><shape/></frame>\n    </clip>\n";
}

// The grenade thrown: "start" flies it in an arc to the target, where the
// explosion clip in "bomb" plays; "over" lets the smoke settle.
std::string grenadeBomb() {
    // The sprite "bomb" stands at (540, 150), which is also the end of the flight and the centre
    // of the smoke. The three places hold the same numbers separately and have to be moved
    // together.
    std::string s =
        "    <clip name=\"grenadeBomb\" x=\"0\" y=\"0\" autoPlay=\"false\" mouseEnabled=\"false\">\n"
        "      <sprite name=\"bomb\" x=\"540\" y=\"150\"/>\n";
    // Dividing by 7 and not 8 makes the last of the eight steps land exactly on the target.
    for (int f = 0; f < 8; ++f) {
        // The factor 4t(1 - t) is 0 at both ends and 1 in the middle, so the arc rises at most
        // 120. At f = 0 the grenade is at (300, 150), at f = 3 at about (403, 32), at f = 7 at
        // (540, 150). The top itself falls between f = 3 and f = 4, which have the same height.
        const double t = f / 7.0, x = 300 + 240 * t, y = 150 - 120 * 4 * t * (1 - t);
        s += "      <frame index=\"" + std::to_string(f + 1) + "\"" + (f == 0 ? " label=\"start\"" : "") +
             "><shape><circle x=\"" + num(x) + "\" y=\"" + num(y) +
             "\" radius=\"8\" fill=\"#4a5a30\" line=\"#101010\"/></shape></frame>\n";
    }
    // Follows directly on the eight flight frames, so a change to their number has to move these
    // indices too. The empty frame 12 clears the smoke.
    s += "      <frame index=\"9\" label=\"over\"><shape><circle x=\"540\" y=\"150\" radius=\"20\" "
         "fill=\"#606058\" fillAlpha=\"0.4\"/></shape></frame>\n"
         "      <frame index=\"12\"><shape/></frame>\n    </clip>\n";
    return s;
}

std::string displayPage() {
    std::string s = "  <sprite name=\"tab1board\">\n";
    // Two looks of one background in the same outline, brown and blue; with autoPlay off it rests
    // on the first until it is told to move.
    s += "    <clip name=\"bg\" autoPlay=\"false\">\n"
         "      <frame><shape><roundRect x=\"10\" width=\"740\" height=\"380\" corner=\"12\" fill=\"#1a1812\" "
         "line=\"#8a7a50\" lineWidth=\"2\"/></shape></frame>\n"
         "      <frame><shape><roundRect x=\"10\" width=\"740\" height=\"380\" corner=\"12\" fill=\"#12181a\" "
         "line=\"#50708a\" lineWidth=\"2\"/></shape></frame>\n    </clip>\n";
    s += plate(540, 90, 200, 230, 0x221e16);
    // The tabs count from 1, unlike the slots of the mining page, and the number becomes part of
    // the names. They stand at y 10 and 50, 34 high with a gap of 6.
    for (int k = 1; k <= 2; ++k) {
        const double y = 10 + 40 * (k - 1);
        // Placed before selectBoard at the same spot, so the highlight lies under the button and
        // shows through its nearly clear fill.
        s += "    <sprite name=\"selectedBg" + std::to_string(k) + "\" x=\"20\" y=\"" + num(y) +
             "\"><rect width=\"110\" height=\"34\" fill=\"#806020\"/></sprite>\n";
        s += "    <sprite name=\"selectBoard" + std::to_string(k) + "\" x=\"20\" y=\"" + num(y) +
             "\" buttonMode=\"true\"><rect width=\"110\" height=\"34\" fill=\"#000000\" fillAlpha=\"0.01\" "
             "line=\"#c0a060\"/><text x=\"0\" y=\"7\" width=\"110\" height=\"22\" size=\"15\" bold=\"true\" "
             "color=\"#fff0d0\" align=\"center\" selectable=\"false\" mouseEnabled=\"false\">" +
             (k == 1 ? "火药" : "弹壳") + "</text></sprite>\n";
    }
    s += arrow("preBtn", 40, 240, false);
    s += arrow("nextBtn", 240, 240, true);
    s += linkField("expLabel", 90, 246, 140, 0x60ff60);
    s += field("probabilityLabel", 20, 340, 260);
    // The four fields sit on the panel that spans x 540 to 740 and y 90 to 320. The shell pair
    // repeats the powder pair 100 lower.
    s += field("powderLvLabel", 560, 100, 170, kWord, " html=\"true\"");
    s += field("powderHurtLabel", 620, 168, 60);
    s += field("shellLvLabel", 560, 200, 170, kWord, " html=\"true\"");
    s += field("shellHurtLabel", 620, 268, 60);
    // Starts hidden, so it appears only once the code using the skin makes it visible.
    s += "    <sprite name=\"marketValueLogo\" x=\"724\" y=\"18\" visible=\"false\"><circle radius=\"16\" "
         "fill=\"#d8b060\" line=\"#402000\" lineWidth=\"2\"/></sprite>\n";
    return s + "  </sprite>\n";
}

// The powder and shell pages: the same parts; the powder page adds the
// experience bar.
std::string linePage(const std::string& name, bool powder) {
    // `powder` adds just the powderMask bar, so a change to any other part affects both pages. The
    // bar's maskBar is drawn at its full 16 x 160, the size of its trough; showing a part of it is
    // left to the code using the skin.
    std::string s = "  <sprite name=\"" + name + "\">\n" + plate(10, 0, 740, 380);
    s += grenadeBomb();
    s += skinButton("btn", 560, 310, 120, 40, "", 0x805010);
    s += field("nextLvLabel", 520, 280, 220, kWord, " html=\"true\"");
    s += arrow("preBtn", 20, 330, false);
    s += arrow("nextBtn", 250, 330, true);
    s += linkField("expLabel", 290, 240, 150);
    s += field("currentLvLabel", 20, 20, 240, kWord, " html=\"true\"");
    // The height of 44 is twice the default, which gives the wrapped description room for a second
    // line.
    s += field("desc", 290, 270, 240, kWord, " html=\"true\" wordWrap=\"true\" multiline=\"true\"", 44);
    s += field("hurtLabel", 20, 46, 120, 0xff8060);
    if (powder)
        s += "    <sprite name=\"powderMask\" x=\"500\" y=\"60\"><rect width=\"16\" height=\"160\" fill=\"#0c0c08\" "
             "line=\"#a08040\"/><sprite name=\"maskBar\"><rect width=\"16\" height=\"160\" "
             "fill=\"#e0a030\"/></sprite></sprite>\n";
    // Has the same name as the board-wide clip that library() adds, but a different parent, so a
    // lookup has to start from the right sprite.
    s += burst("effect", 150, 180, 0xffe070);
    return s + "  </sprite>\n";
}

// The mining page: four target slots over four source cells. A type is a
// mineral (1 iron, 2 copper, 3 sulphur, 4 saltpetre): a coloured ore with
// its first character, one frame each.
constexpr std::array<uint32_t, 4> kOres = {0x8090a8, 0xd07838, 0xe8d040, 0xf0f0e8};
// Runs parallel to kOres: index t is type t + 1 in both. A new mineral needs an entry in each, and
// the totalFrames="4" written in minePage has to grow with them.
constexpr std::array<const char*, 4> kOreWords = {"铁", "铜", "硫", "硝"};

// The ore of every type on its own frame, centred in a cell of `side`.
std::string ores(double side) {
    std::string s;
    // The ore scales with its cell: a side of 70 gives centre 35 and radius 21, a side of 100
    // gives 50 and 30.
    const double c = side / 2, r = side * 0.3;
    for (size_t t = 0; t < kOres.size(); ++t) {
        // Types and frames count from 1, the arrays from 0.
        const std::string f = std::to_string(t + 1);
        s += "      <shape frames=\"" + f + "\"><circle x=\"" + num(c) + "\" y=\"" + num(c) + "\" radius=\"" + num(r) +
             "\" fill=\"" + colour(kOres[t]) + "\" line=\"#201810\" lineWidth=\"2\"/><circle x=\"" + num(c - r / 3) +
             "\" y=\"" + num(c - r / 3) + "\" radius=\"" + num(r / 4) +
             "\" fill=\"#ffffff\" fillAlpha=\"0.5\"/></shape>\n";
        // Half the field's height of 22 is taken off the centre so that the word sits in the
        // middle: y 24 in a cell of 70, 39 in one of 100.
        s += "      <text frames=\"" + f + "\" x=\"0\" y=\"" + num(c - 11) + "\" width=\"" + num(side) +
             "\" height=\"22\" size=\"16\" bold=\"true\" color=\"#201810\" align=\"center\" selectable=\"false\" "
             "mouseEnabled=\"false\">" +
             kOreWords[t] + "</text>\n";
    }
    return s;
}

// A gift voucher icon: the currency's one picture, at 20 x 20 beside its
// price (a tap shows its tooltip).
std::string couponIcon(const std::string& name, double x, double y) {
    // The 2 taken off y lets a caller pass a value slightly below the price's: 152 for
    // rewardCostIcon becomes 150, the y of rewardCostLabel.
    return "    <sprite name=\"" + name + "\" x=\"" + num(x) + "\" y=\"" + num(y - 2) + "\">" +
           currency::pictureXml(2, 0, 0, 20) + "</sprite>\n";
}

// An invisible anchor the tutorial points at.
std::string anchor(const std::string& name, double x, double y, double w, double h) {
    // Has a size but no visible fill, and with the mouse off a tap passes through to the slots or
    // button it covers.
    return "    <sprite name=\"" + name + "\" x=\"" + num(x) + "\" y=\"" + num(y) +
           "\" mouseEnabled=\"false\" mouseChildren=\"false\"><rect width=\"" + num(w) + "\" height=\"" + num(h) +
           "\" fill=\"#000000\" fillAlpha=\"0\"/></sprite>\n";
}

std::string minePage() {
    std::string s = "  <sprite name=\"tab4board\">\n" + plate(10, 0, 740, 380);
    s += plate(90, 34, 380, 96, 0x221e16);
    s += plate(30, 160, 560, 140, 0x221e16);
    // The slots start at x 110, 200, 290 and 380 and end at 450, which leaves 20 free on both
    // sides of the plate from 90 to 470.
    for (int i = 0; i < 4; ++i) {
        const std::string n = std::to_string(i);
        s += "    <clip name=\"getMineSouce" + n + "\" x=\"" + num(110 + 90 * i) +
             "\" y=\"46\" autoPlay=\"false\" totalFrames=\"4\">\n";
        // Carries no frames attribute, unlike the ores that follow: it is the ground they share.
        s += "      <roundRect width=\"70\" height=\"70\" corner=\"8\" fill=\"#2c261c\" line=\"#a08040\"/>\n";
        s += ores(70);
        // The two glow frames reach 3 and 5 beyond the 70 wide slot. Slots are 20 apart, so the
        // glows of two neighbours still leave a gap of 10.
        s += "      <clip name=\"effect\" autoPlay=\"false\" mouseEnabled=\"false\" visible=\"false\">"
             "<frame><shape><roundRect x=\"-3\" y=\"-3\" width=\"76\" height=\"76\" corner=\"10\" fill=\"#40ff40\" "
             "fillAlpha=\"0.25\" line=\"#60ff60\" lineWidth=\"3\"/></shape></frame>"
             "<frame><shape><roundRect x=\"-5\" y=\"-5\" width=\"80\" height=\"80\" corner=\"12\" fill=\"#40ff40\" "
             "fillAlpha=\"0.35\" line=\"#a0ffa0\" lineWidth=\"3\"/></shape></frame></clip>\n";
        s += "    </clip>\n";
    }
    // Cells of 100 at x 50, 185, 320 and 455, ending at 555 within the plate that runs from 30 to
    // 590.
    for (int i = 0; i < 4; ++i) {
        const std::string n = std::to_string(i);
        s += "    <clip name=\"mineSouce" + n + "\" x=\"" + num(50 + 135 * i) +
             "\" y=\"180\" autoPlay=\"false\" totalFrames=\"4\">\n";
        // Stands before the ores so that they are drawn over it; its two frames are a plain and a
        // lit ground and do not depend on the ore's frame.
        s += "      <clip name=\"mc\" autoPlay=\"false\" mouseEnabled=\"false\">"
             "<frame><shape><roundRect width=\"100\" height=\"100\" corner=\"12\" fill=\"#3a3226\" line=\"#c0a060\" "
             "lineWidth=\"2\"/></shape></frame>"
             "<frame><shape><roundRect width=\"100\" height=\"100\" corner=\"12\" fill=\"#4a4030\" line=\"#f0d080\" "
             "lineWidth=\"2\"/></shape></frame></clip>\n";
        s += ores(100);
        s += "    </clip>\n";
    }
    s += skinButton("getTimeBtn", 610, 40, 120, 36, "购买次数", 0x805010);
    s += skinButton("upgradeRewardBtn", 610, 110, 120, 36, "提升档次", 0x605090);
    s += skinButton("refreshBtn", 610, 190, 120, 36, "刷新矿源", 0x306040);
    s += field("timeLabel", 30, 8, 260, kWord, " html=\"true\"");
    s += field("rewardLabel", 30, 320, 300, kWord, " html=\"true\"");
    s += field("cdLabel", 560, 236, 180, kWord, " html=\"true\"");
    s += couponIcon("clearCostIcon", 612, 264);
    s += field("clearCostLabel", 640, 262, 80, 0xffc0c0);
    s += couponIcon("rewardCostIcon", 612, 152);
    s += field("rewardCostLabel", 640, 150, 80, 0xffc0c0);
    // The anchors repeat the layout above by hand with a small margin. The first covers x 100 to
    // 460 around slots at 110 to 450, and the third leaves 4 around refreshBtn. Moving a slot or
    // the button means moving its anchor.
    s += anchor("guideNeed0", 100, 40, 360, 82);
    s += anchor("guideNeed1", 40, 174, 540, 112);
    s += anchor("guideNeed2", 606, 186, 128, 44);
    return s + "  </sprite>\n";
}

// The src paths are relative to the folder of the XML, so "grenadeSwf/power.p" is the file that
// grenadeArt writes under skins/grenadeSwf. The burst comes after the four pages and so lies over
// them. No page is hidden here; showing one at a time is left to the code using the skin.
std::string library() {
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
           "<!-- The grenade workshop, loaded under \"grenadeSwf\": the board's skin\n"
           "     \"GrenadeSkin\" with its four pages and the board-wide clip \"effect\",\n"
           "     and the power and damage digit strips. Written by tools/artgen. -->\n"
           "<skins name=\"grenadeSwf\" version=\"1\">\n"
           "  <picture class=\"grenardBitmapData\" src=\"grenadeSwf/power.p\"/>\n"
           "  <picture class=\"hurtBitmapData\" src=\"grenadeSwf/hurt.p\"/>\n"
           "  <sprite class=\"GrenadeSkin\" y=\"50\">\n" +
           displayPage() + linePage("tab2board", true) + linePage("tab3board", false) + minePage() +
           burst("effect", 380, 190, 0xfff0a0) + "  </sprite>\n</skins>\n";
}

constexpr int kLevels = 5;
// Raising kLevels without adding colours still compiles: the missing entries become 0, which is
// black.
constexpr std::array<uint32_t, kLevels> kTints = {0x708050, 0x5080a0, 0xa07040, 0x9050a0, 0xc0a030};

// A powder level: a sack of powder with a fuse, the level in dots.
void powder(cairo_t* cr, double side, uint32_t tint, int level) {
    // The drawing is laid out on a grid of 40 units, so one routine serves both sizes: u is 4 for
    // the 160 picture and 1 for the icon, and line widths scale along.
    const double u = side / 40;
    roundRect(cr, 8 * u, 14 * u, 24 * u, 22 * u, 6 * u);
    fillOutlined(cr, tint, 0x201808, 1.5 * u);
    // The neck reaches down to 15, one unit into the sack that starts at 14, so no seam shows
    // between them.
    box(cr, 17 * u, 6 * u, 6 * u, 9 * u, 0x403020);
    cairo_arc(cr, 22 * u, 5 * u, 2.5 * u, 0, 2 * kPi);
    set(cr, 0xffa020), cairo_fill(cr);
    // Level 5 puts dots at 12, 16, 20, 24 and 28 on a sack spanning 8 to 32; a sixth would sit on
    // its edge. cairo_fill clears the path, so one dot is not joined to the next.
    for (int i = 0; i < level; ++i) {
        cairo_arc(cr, (12 + 4 * i) * u, 30 * u, 1.4 * u, 0, 2 * kPi);
        set(cr, 0xfff0c0), cairo_fill(cr);
    }
}

// A shell level: a grenade body with its lever and pin.
void shell(cairo_t* cr, double side, uint32_t tint, int level) {
    const double u = side / 40;
    cairo_arc(cr, 20 * u, 24 * u, 12 * u, 0, 2 * kPi);
    fillOutlined(cr, tint, 0x101010, 1.5 * u);
    box(cr, 16 * u, 8 * u, 8 * u, 5 * u, 0x808080);
    // The pin's ring is stroked and not filled, which leaves its middle open.
    cairo_arc(cr, 28 * u, 10 * u, 3 * u, 0, 2 * kPi);
    set(cr, 0xd0d0d0), cairo_set_line_width(cr, 1.2 * u), cairo_stroke(cr);
    // Bars 2 wide every 4 units: the fifth ends at 29, inside the body that spans 8 to 32, while a
    // sixth would reach 33.
    for (int i = 0; i < level; ++i) box(cr, (11 + 4 * i) * u, 22 * u, 2 * u, 6 * u, 0x202010, 0.7);
}

// `draw` is a plain function pointer, so powder and shell have to keep one signature. `line` names
// the folder below `root`.
void levelPictures(const fs::path& root, const char* line, void (*draw)(cairo_t*, double, uint32_t, int)) {
    for (int lv = 1; lv <= kLevels; ++lv) {
        // Levels name the files from 1, but the colours are indexed from 0.
        const uint32_t tint = kTints[size_t(lv - 1)];
        const std::string n = std::to_string(lv) + ".p";
        // Draws afresh at each size instead of shrinking the large picture, so the icon's outlines
        // stay sharp. The lambdas hold references to this round's locals and are valid only during
        // the call.
        picture(root / line / "pic" / n, 160, 160, [&](cairo_t* cr) { draw(cr, 160, tint, lv); });
        picture(root / line / "icon" / n, 40, 40, [&](cairo_t* cr) { draw(cr, 40, tint, lv); });
    }
}

// An effect icon: a flame (splash 11, burning 12) on a dark disc.
void effectIcon(const fs::path& path, uint32_t c) {
    picture(path, 40, 40, [c](cairo_t* cr) {
        cairo_arc(cr, 20, 20, 18, 0, 2 * kPi);
        fillOutlined(cr, 0x201810, c, 2);
        // The sign is a star shape in the same colour as the disc's rim, so `c` alone tells the
        // two icons apart.
        star(cr, 20, 21, 12, 5);
        set(cr, c), cairo_fill(cr);
    });
}

}  // namespace

void grenadeArt(const fs::path& res) {
    levelPictures(res / "assets/image/grenade", "powder", &powder);
    levelPictures(res / "assets/image/grenade", "shell", &shell);
    effectIcon(res / "assets/image/icon/11.p", 0xffa040);
    effectIcon(res / "assets/image/icon/12.p", 0xff5030);
    // The zero stands after the nine here: digit 1 is in cell 0, digit 9 in cell 8, zero in cell 9
    // and "w" in cell 10. The hurt strip starts with zero, so there digit d is in cell d. Code
    // cutting digits out needs a different index for each strip.
    digitStrip(res / "skins/grenadeSwf/power.p", 20, 24, 20, 0xffd040, 0x402000, 3, "1234567890w");
    digitStrip(res / "skins/grenadeSwf/hurt.p", 10, 13, 11, 0xff8060, 0x300000, 2, "0123456789");
    writeText(res / "skins/grenadeSwf.xml", library());
}

}  // namespace artgen
