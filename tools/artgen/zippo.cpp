// The zippo board's and the scene blood gauge's art:
//   skins/zippoSwf.xml              the library "zippoSwf": "zippoSkin" (the
//                                   pages tab1board, tab2board, tab3board),
//                                   the glyph strips "bitmapData" and
//                                   "helpNumBitmapData", the fire sources
//                                   "source1" to "source4"
//   skins/zippoSwf/powernum.p       "1234567890w" in cells of 20 x 24
//   skins/zippoSwf/helpnum.p        "+0123456789" in cells of 34 x 37
//   skins/zippoSwf/source1..4.p     the fire sources (60 x 60)
//   skins/bloodSwf.xml              the library "bloodSwf":
//                                   "BloodContainerSkin" (bloodBg, bloodMask,
//                                   effectMc, bloodNumber)
//   assets/image/zippo/main/zippo1..5.p   the lighters (120 x 180)
//   assets/image/zippo/name/1..5.p        their names (160 x 40)
//   assets/image/zippo/skill0.j, skill1.j the skill icons (60 x 60)
#include <cairo.h>

#include <array>
#include <string>

#include "ArtDraw.h"
#include "Parts.h"

namespace artgen {

namespace {

// Body colours of the five lighters. zippoArt walks this array and uses the same index into
// kNames, so both need the same length and order: entry 0 becomes zippo1.p with its name in 1.p,
// entry 4 becomes zippo5.p and 5.p.
constexpr std::array<uint32_t, 5> kBodies = {0x8a8a90, 0xc89a40, 0xd8dce4, 0xf0c030, 0x90e0f0};
// These words are drawn into pictures rather than written as text into the library. Each has four
// characters, so at size 28 a word takes about 112 of the 160 pixels zippoArt gives it; a much
// longer name would need a smaller size or a wider picture.
constexpr std::array<const char*, 5> kNames = {"铁皮火机", "黄铜火机", "白银火机", "黄金火机", "钻石火机"};
// One colour per fire source, used twice: zippoArt paints the flames of the pictures with it and
// sourceCell the ring around each picture. zippoArt takes the count from this array, but
// sourceCell and zippoLibrary loop to a literal 4, so adding a source means changing those loops
// as well.
constexpr std::array<uint32_t, 4> kSources = {0xd06020, 0x3080e0, 0xe0c040, 0x9040c0};

// A lighter: the lid open on the left, the chimney with its holes, the body.
void lighter(const fs::path& path, uint32_t body) {
    // The parts are painted back to front, later ones covering earlier ones: body, seam, chimney,
    // holes, lid, shine. The same colour fills body and lid, so the seam and the shine are
    // translucent black and white that suit any body colour.
    picture(path, 120, 180, [body](cairo_t* cr) {
        roundRect(cr, 20, 70, 80, 104, 10);
        fillOutlined(cr, body, 0x202020, 3);
        box(cr, 20, 100, 80, 4, 0x000000, 0.25);
        // The chimney ends at y 72 while the body starts at y 70; the overlap of 2 keeps a gap
        // from opening between the two outlines.
        roundRect(cr, 34, 30, 52, 42, 4);
        fillOutlined(cr, 0xb0b0b8, 0x202020, 2);
        for (int r = 0; r < 2; ++r)
            for (int c = 0; c < 3; ++c) {
                // Two rows of three holes with centres at x 45, 60, 75 and y 42, 58, which centres
                // them across the chimney (34 to 86). The angle 6.2832 is a hair over two pi, so
                // the circle closes, and the fill after each arc empties the path so that the next
                // hole is not joined to it.
                cairo_arc(cr, 45 + c * 15, 42 + r * 16, 4, 0, 6.2832);
                set(cr, 0x202020), cairo_fill(cr);
            }
        // The open lid is a slanted four-cornered shape hinged on the body's top left, leaning
        // left from the edge between x 20 and 34. Closing the path adds that lower edge, which the
        // outline would otherwise lack.
        cairo_move_to(cr, 20, 70), cairo_line_to(cr, 2, 28), cairo_line_to(cr, 26, 18), cairo_line_to(cr, 34, 70);
        cairo_close_path(cr);
        fillOutlined(cr, body, 0x202020, 2);
        roundRect(cr, 30, 120, 60, 36, 6);
        set(cr, 0xffffff, 0.3), cairo_fill(cr);
    });
}

// Draws kind + 1 flames on a dark disc ringed in the source's colour. kind counts from 0, so
// source1.p has one flame and source4.p has four, which tells the sources apart by shape as well
// as by colour.
void source(const fs::path& path, uint32_t c, int kind) {
    picture(path, 60, 60, [c, kind](cairo_t* cr) {
        cairo_arc(cr, 30, 30, 27, 0, 6.2832);
        fillOutlined(cr, 0x302418, c, 3);
        for (int i = 0; i <= kind; ++i) {
            // Spreads the flames 10 apart around the middle: kind 0 gives x 30, kind 1 gives 25
            // and 35, kind 3 gives 15, 25, 35 and 45. The 2.0 matters, because a whole-number
            // division would push the row 5 to the right for kinds 1 and 3.
            const double x = 30 + (i - kind / 2.0) * 10;
            cairo_move_to(cr, x, 48);
            // The first curve climbs from the foot at y 48 to the tip at y 12 and the second comes
            // back down the right side to the foot, so the path is closed before it is filled.
            cairo_curve_to(cr, x - 10, 34, x + 2, 24, x, 12);
            cairo_curve_to(cr, x + 10, 26, x + 8, 38, x, 48);
            set(cr, c), cairo_fill(cr);
        }
    });
}

void skillIcon(const fs::path& path, uint32_t c) {
    picture(
        path, 60, 60,
        [c](cairo_t* cr) {
            // Covers the whole 60 x 60 square first, so the corners outside the rounded panel get
            // a dark ground instead of staying empty.
            box(cr, 0, 0, 60, 60, 0x1a1410);
            roundRect(cr, 4, 4, 52, 52, 8);
            fillOutlined(cr, c, 0xf0d890, 2);
            star(cr, 30, 31, 20, 8);
            set(cr, 0xfff4c0), cairo_fill(cr);
        },
        true);
}

// Builds one text field of the skin library. name, word and extra go into the XML as they are, so
// they must already be valid there. extra follows directly after a closing quote and therefore has
// to begin with a space. An empty word leaves a blank field that can be filled by its name.
std::string txt(const std::string& name, double x, double y, double w, const std::string& word = "",
                uint32_t c = 0xf0e0c0, double size = 14, const std::string& extra = "") {
    return "<text name=\"" + name + "\" x=\"" + num(x) + "\" y=\"" + num(y) + "\" width=\"" + num(w) +
           "\" height=\"22\" size=\"" + num(size) + "\" color=\"" + colour(c) +
           "\" selectable=\"false\" mouseEnabled=\"false\"" + extra + ">" + word + "</text>";
}

// Builds a button as a sprite holding a plate and a centred field named "label". The plate is 34
// high and the field 22, so the label's y of 6 leaves the same margin above and below, and the
// field takes the full width w for its centring to work.
std::string btn(const std::string& name, double x, double y, double w, const std::string& word) {
    return "<sprite name=\"" + name + "\" x=\"" + num(x) + "\" y=\"" + num(y) +
           "\" buttonMode=\"true\"><roundRect width=\"" + num(w) +
           "\" height=\"34\" corner=\"8\" fill=\"#6a3020\" line=\"#f0c890\" lineWidth=\"2\"/>" +
           txt("label", 0, 6, w, word, 0xfff0d0, 15, " bold=\"true\" align=\"center\"") + "</sprite>";
}

// The six stat rows of a column: captions and values.
std::string stats(double x, double y, const std::string& suffix) {
    // These are parts of the field names, so changing one renames fields in the library. The
    // suffix goes after "Label" or "Text", which keeps "attack1Label" (third stat, no suffix)
    // apart from "attackLabel1" (first stat, suffix "1").
    static const std::array<const char*, 6> names = {"attack", "defense", "attack1", "defense1", "sattack", "hp"};
    std::string s;
    for (size_t i = 0; i < names.size(); ++i) {
        // Rows are 26 apart and the fields 22 high, so they do not overlap; the value starts 70 to
        // the right, where the caption's width ends. With x 420, y 120 and suffix "1" the column
        // runs from attackLabel1 at (420, 120) to hpText1 at (490, 250).
        const double row = y + 26 * double(i);
        s += "      " + txt(std::string(names[i]) + "Label" + suffix, x, row, 70, "", 0xadd0e6) + "\n";
        s += "      " + txt(std::string(names[i]) + "Text" + suffix, x + 70, row, 90, "", 0x55aad6) + "\n";
    }
    return s;
}

// The page opens its sprite in the first string and closes it in the last append, so anything
// added to the page has to go in between. The other two page builders work the same way, and
// zippoLibrary relies on each returning a complete sprite.
std::string displayPage() {
    std::string s =
        "    <sprite name=\"tab1board\">\n"
        "      <roundRect x=\"10\" y=\"0\" width=\"740\" height=\"380\" corner=\"12\" fill=\"#1c1612\" "
        "line=\"#8a6a40\" lineWidth=\"2\"/>\n"
        "      <roundRect x=\"380\" y=\"30\" width=\"340\" height=\"260\" corner=\"10\" fill=\"#2a2018\"/>\n";
    // The bare names are used again on the second page; the enclosing sprites tab1board and
    // tab2board keep the two sets apart. The last row ends at y 232, clear of blockTimeLabel at
    // 250.
    s += stats(60, 80, "");
    s +=
        "      " + txt("blockTimeLabel", 60, 250, 220, "", 0xf0e0c0, 14, " html=\"true\" mouseEnabled=\"true\"") + "\n";
    s += "      " + txt("descLabel", 400, 300, 320, "", 0xd8c8a0, 13, " html=\"true\"") + "\n";
    s += "      <sprite name=\"marketValueLogo\" x=\"690\" y=\"330\" visible=\"false\"><circle radius=\"16\" "
         "fill=\"#d8b060\" line=\"#402000\" lineWidth=\"2\"/></sprite>\n";
    s += "    </sprite>\n";
    return s;
}

// Puts two stat columns side by side, the present lighter on the left and the next one on the
// right over "bg". "maxBg" and "maxLogo" start hidden, and maxBg spans x 200 to 560, across the
// space between the columns and into the right one.
std::string levelUpPage() {
    std::string s =
        "    <sprite name=\"tab2board\">\n"
        "      <roundRect x=\"10\" y=\"0\" width=\"740\" height=\"380\" corner=\"12\" fill=\"#1c1612\" "
        "line=\"#8a6a40\" lineWidth=\"2\"/>\n"
        "      <shape name=\"bg\"><roundRect x=\"380\" y=\"20\" width=\"350\" height=\"250\" corner=\"10\" "
        "fill=\"#22301c\"/></shape>\n"
        "      <shape name=\"newLogo\" x=\"350\" y=\"120\"><rect width=\"30\" height=\"24\" "
        "fill=\"#60c040\"/></shape>\n"
        "      <shape name=\"maxBg\" visible=\"false\"><roundRect x=\"200\" y=\"20\" width=\"360\" "
        "height=\"250\" corner=\"10\" fill=\"#302018\"/></shape>\n"
        "      <shape name=\"maxLogo\" x=\"340\" y=\"30\" visible=\"false\"><rect width=\"80\" height=\"30\" "
        "fill=\"#e0a020\"/></shape>\n";
    s += "      " + txt("currentMountNameText", 30, 20, 200, "", 0xffffff, 16, " html=\"true\"") + "\n";
    s += "      " + txt("nextMountNameText", 420, 20, 200, "", 0xffffff, 16, " html=\"true\"") + "\n";
    s += stats(30, 120, "");
    // The suffix "1" is what keeps this column's names different from those of the column above,
    // since both sit in the same sprite.
    s += stats(420, 120, "1");
    s += "      <sprite name=\"fightingView\" x=\"420\" y=\"-14\"><roundRect width=\"120\" height=\"30\" corner=\"6\" "
         "fill=\"#402818\"/></sprite>\n";
    s += "      " + txt("currentFightingValueText", 30, 280, 200, "", 0xffd850, 14, " html=\"true\"") + "\n";
    s += "      " + txt("itemNumText", 100, 320, 80, "", 0xf0e0c0, 14, " html=\"true\"") + "\n";
    s += "      <sprite name=\"icon\" x=\"200\" y=\"322\"><circle x=\"9\" y=\"9\" radius=\"9\" fill=\"#f0c030\" "
         "line=\"#604000\"/></sprite>\n";
    s += "      " + txt("moneyText", 222, 320, 120, "", 0xf0e0c0, 14, " html=\"true\" mouseEnabled=\"true\"") + "\n";
    // A check box made of two sprites at the same spot, the second with a green square added. Both
    // are written visible, so the library itself does not choose a state.
    s += "      <sprite name=\"cb\" x=\"200\" y=\"350\">\n"
         "        <sprite name=\"unSelected\" buttonMode=\"true\"><rect width=\"20\" height=\"20\" fill=\"#201810\" "
         "line=\"#c0a060\" lineWidth=\"2\"/></sprite>\n"
         "        <sprite name=\"selected\" buttonMode=\"true\"><rect width=\"20\" height=\"20\" fill=\"#201810\" "
         "line=\"#c0a060\" lineWidth=\"2\"/><rect x=\"5\" y=\"5\" width=\"10\" height=\"10\" "
         "fill=\"#60e040\"/></sprite>\n"
         "        " +
         txt("label", 26, 0, 140, "", 0xf0e0c0, 14, " html=\"true\" mouseEnabled=\"true\"") + "\n      </sprite>\n";
    s += "      " + txt("luckLabel", 380, 282, 70) + "\n";
    // The fill "img" has the same 200 x 18 as its frame and starts at x 0, so as written the bar
    // is full, and scaling it in width shrinks it towards the left end.
    s += "      <sprite name=\"luckView\" x=\"450\" y=\"284\">\n"
         "        <rect width=\"200\" height=\"18\" fill=\"#201810\" line=\"#c0a060\"/>\n"
         "        <shape name=\"img\"><rect width=\"200\" height=\"18\" fill=\"#e06020\"/></shape>\n"
         "        " +
         txt("label", 0, -1, 200, "", 0xffffff, 13, " align=\"center\"") + "\n      </sprite>\n";
    // Centred on the luck bar: 450 + 200 / 2 = 550 and 284 + 18 / 2 = 293, with the ellipses drawn
    // around the clip's origin. Moving luckView means moving this too. The glow widens and fades
    // at frame 4, and the empty shape at frame 8 clears it.
    s += "      <clip name=\"luckEffect\" x=\"550\" y=\"293\" autoPlay=\"false\" mouseEnabled=\"false\">\n"
         "        <frame label=\"play\"><shape><ellipse x=\"-110\" y=\"-14\" width=\"220\" height=\"28\" "
         "fill=\"#ffe080\" fillAlpha=\"0.6\"/></shape></frame>\n"
         "        <frame index=\"4\"><shape><ellipse x=\"-120\" y=\"-18\" width=\"240\" height=\"36\" "
         "fill=\"#ffe080\" fillAlpha=\"0.3\"/></shape></frame>\n"
         "        <frame index=\"8\"><shape/></frame>\n      </clip>\n";
    // The captions go into a file declared as utf-8, so this source has to stay in that encoding.
    s += "      " + btn("upgradeBtn", 420, 330, 100, "升级") + "\n";
    s += "      " + btn("autoBtn", 540, 330, 100, "自动升级") + "\n";
    // Shares its place and size with autoBtn, so the two are meant to be shown in turn; a change
    // of position has to be made to both.
    s += "      " + btn("stopBtn", 540, 330, 100, "停止") + "\n";
    s += "      " + txt("getText2", 30, 352, 160, "", 0x60c0ff, 13, " html=\"true\" mouseEnabled=\"true\"") + "\n";
    s += "      <sprite name=\"tipView\" x=\"300\" y=\"150\" mouseEnabled=\"false\" mouseChildren=\"false\">"
         "<roundRect width=\"160\" height=\"40\" corner=\"10\" fill=\"#302010\" line=\"#ffd850\" lineWidth=\"2\"/>" +
         txt("label", 0, 9, 160, "升级成功", 0xffd850, 16, " bold=\"true\" align=\"center\"") + "</sprite>\n";
    s += "    </sprite>\n";
    return s;
}

// One cell of the fire page, able to show any of the four sources: frame f carries the ring and
// picture of source f. i serves just for the name and counts from 0 (sourceMC0 to sourceMC3),
// while frames and picture files count from 1.
std::string sourceCell(int i) {
    std::string s = "      <clip name=\"sourceMC" + std::to_string(i) + "\" autoPlay=\"false\" buttonMode=\"true\">\n";
    // kSources counts from 0, hence f - 1. The 60 x 60 picture at scale 0.8 is 48 wide, so an
    // offset of -24 centres it inside the ring of radius 26.
    for (int f = 1; f <= 4; ++f)
        s += "        <frame><shape><circle radius=\"26\" fill=\"#201810\" line=\"" + colour(kSources[size_t(f - 1)]) +
             "\" lineWidth=\"3\"/></shape><bitmap x=\"-24\" y=\"-24\" scale=\"0.8\" src=\"zippoSwf/source" +
             std::to_string(f) + ".p\"/></frame>\n";
    // A coin in two colours, one per frame. The price field stands beside the frames rather than
    // in one of them, so it is written once for both coins.
    s += "        <clip name=\"moneyLogo\" x=\"-26\" y=\"18\" autoPlay=\"false\">\n"
         "          <frame><shape><circle x=\"8\" y=\"8\" radius=\"8\" fill=\"#80c0ff\"/></shape></frame>\n"
         "          <frame><shape><circle x=\"8\" y=\"8\" radius=\"8\" fill=\"#f0c030\"/></shape></frame>\n"
         "          " +
         txt("moneyLabel", 18, -2, 50, "", 0xffffff, 12) + "\n        </clip>\n";
    s += "        <sprite name=\"vipLogo\" x=\"-20\" y=\"-40\" visible=\"false\"><roundRect width=\"40\" height=\"18\" "
         "corner=\"6\" fill=\"#a02020\"/>" +
         txt("lvLabel", 0, -1, 40, "", 0xffffff, 12, " align=\"center\"") + "</sprite>\n";
    s += "      </clip>\n";
    return s;
}

std::string firePage() {
    std::string s =
        "    <sprite name=\"tab3board\">\n"
        "      <roundRect x=\"10\" y=\"0\" width=\"740\" height=\"380\" corner=\"12\" fill=\"#1c1612\" "
        "line=\"#8a6a40\" lineWidth=\"2\"/>\n";
    // Each label covers two frames: "stand" 1 and 2, "fire" 3 and 4, "success" 5 and 6. Frame 7 is
    // empty, so the figure is gone once the clip runs past "success".
    s +=
        "      <clip name=\"woman\" x=\"120\" y=\"120\" autoPlay=\"false\" mouseEnabled=\"false\">\n"
        "        <frame label=\"stand\"><shape><circle x=\"30\" y=\"20\" radius=\"18\" fill=\"#f0c8a0\"/>"
        "<rect x=\"10\" y=\"40\" width=\"40\" height=\"100\" fill=\"#a03040\"/></shape></frame>\n"
        "        <frame index=\"3\" label=\"fire\"><shape><circle x=\"30\" y=\"20\" radius=\"18\" fill=\"#f0c8a0\"/>"
        "<rect x=\"10\" y=\"40\" width=\"40\" height=\"100\" fill=\"#a03040\"/><rect x=\"48\" y=\"60\" width=\"40\" "
        "height=\"10\" fill=\"#f0c8a0\"/></shape></frame>\n"
        "        <frame index=\"5\" label=\"success\"><shape><circle x=\"30\" y=\"20\" radius=\"18\" fill=\"#f0c8a0\"/>"
        "<rect x=\"10\" y=\"40\" width=\"40\" height=\"100\" fill=\"#c04050\"/><rect x=\"20\" y=\"0\" width=\"20\" "
        "height=\"6\" fill=\"#ffe060\"/></shape></frame>\n"
        "        <frame index=\"7\"><shape/></frame>\n      </clip>\n";
    // The cells carry no x or y, so all four start on the page's origin until they are placed by
    // name.
    for (int i = 0; i < 4; ++i) s += sourceCell(i);
    // Unlike the page's other clips this one does not turn autoPlay off. Both ellipses end at y 10
    // (-30 + 40 and -36 + 46), so the flame changes height while its foot stays still.
    s += "      <clip name=\"fire\" x=\"360\" y=\"150\">\n"
         "        <frame><shape><ellipse x=\"-12\" y=\"-30\" width=\"24\" height=\"40\" "
         "fill=\"#ff8020\"/></shape></frame>\n"
         "        <frame><shape><ellipse x=\"-10\" y=\"-36\" width=\"20\" height=\"46\" "
         "fill=\"#ffc040\"/></shape></frame>\n"
         "      </clip>\n";
    s += "      <sprite name=\"talk\" x=\"90\" y=\"40\" mouseChildren=\"false\"><roundRect width=\"180\" height=\"50\" "
         "corner=\"12\" fill=\"#fff4d8\" line=\"#806040\" lineWidth=\"2\"/>" +
         txt("label", 8, 6, 164, "", 0x402010, 13, " wordWrap=\"true\" multiline=\"true\"") + "</sprite>\n";
    s += "      <sprite name=\"zippoEffect\" x=\"300\" y=\"220\"><circle radius=\"40\" fill=\"#ffd060\" "
         "fillAlpha=\"0.25\" "
         "line=\"#ffd060\" lineWidth=\"2\"/></sprite>\n";
    s += "      <sprite name=\"tip_mc\" x=\"230\" y=\"300\" visible=\"false\" mouseChildren=\"false\"><roundRect "
         "width=\"240\" height=\"40\" corner=\"12\" fill=\"#402010\" line=\"#ff6040\" lineWidth=\"2\"/>" +
         txt("label", 6, 9, 228, "", 0xffffff, 14, " align=\"center\"") + "</sprite>\n";
    s += "      " + txt("timeLabel", 520, 340, 160, "", 0xf0e0c0, 14, " html=\"true\"") + "\n";
    s += "      <shape name=\"bloodBg\" x=\"696\" y=\"118\"><roundRect width=\"40\" height=\"200\" corner=\"8\" "
         "fill=\"#201010\" line=\"#a08060\" lineWidth=\"2\"/></shape>\n";
    // The rectangle is drawn upwards from the shape's origin, from y -196 to 0, so scaling the
    // height lowers the level towards the bottom. It fills x 698 to 734 and y 120 to 316, leaving
    // a rim of 2 inside bloodBg.
    s += "      <shape name=\"bloodMask\" x=\"698\" y=\"316\"><rect y=\"-196\" width=\"36\" height=\"196\" "
         "fill=\"#d02020\"/></shape>\n";
    // Has the same box as bloodBg, but its fill has alpha 0, so it adds a bright rim and leaves
    // the red level visible.
    s += "      <sprite name=\"blood\" x=\"696\" y=\"118\"><roundRect width=\"40\" height=\"200\" corner=\"8\" "
         "line=\"#ffd0a0\" lineWidth=\"2\" fill=\"#000000\" fillAlpha=\"0\"/></sprite>\n";
    s += "      <clip name=\"effect\" x=\"716\" y=\"220\" autoPlay=\"false\" mouseEnabled=\"false\">\n"
         "        <frame label=\"start\"><shape><circle radius=\"30\" fill=\"#ff4040\" fillAlpha=\"0.5\"/></shape>"
         "</frame>\n"
         "        <frame index=\"6\"><shape><circle radius=\"50\" fill=\"#ff4040\" "
         "fillAlpha=\"0.25\"/></shape></frame>\n"
         "        <frame index=\"12\"><shape/></frame>\n      </clip>\n";
    s += "    </sprite>\n";
    return s;
}

// Puts the whole library together as one string. The picture paths are relative to the skins
// folder and must match the files zippoArt writes there; nothing here checks that they exist.
std::string zippoLibrary() {
    std::string x =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
        "<!-- The zippo board, loaded under \"zippoSwf\": the board's skin \"zippoSkin\"\n"
        "     with its three pages, the power digits \"bitmapData\", the rising\n"
        "     digits \"helpNumBitmapData\" and the fire sources \"source1\" to\n"
        "     \"source4\". Written by tools/artgen. -->\n"
        "<skins name=\"zippoSwf\" version=\"1\">\n"
        "  <picture class=\"bitmapData\" src=\"zippoSwf/powernum.p\"/>\n"
        "  <picture class=\"helpNumBitmapData\" src=\"zippoSwf/helpnum.p\"/>\n";
    // Two frames of the same picture: at -30, -30 the 60 x 60 image is centred on the origin, and
    // the second frame lifts it by 3 for a small hop.
    for (int i = 1; i <= 4; ++i)
        x += "  <clip class=\"source" + std::to_string(i) +
             "\" autoPlay=\"false\">\n"
             "    <frame><bitmap x=\"-30\" y=\"-30\" src=\"zippoSwf/source" +
             std::to_string(i) +
             ".p\"/></frame>\n"
             "    <frame><bitmap x=\"-30\" y=\"-33\" src=\"zippoSwf/source" +
             std::to_string(i) +
             ".p\"/></frame>\n"
             "  </clip>\n";
    // 50 down: the board starts below the frame's title tab and tabs.
    x += "  <sprite class=\"zippoSkin\" y=\"50\">\n" + displayPage() + levelUpPage() + firePage() +
         "  </sprite>\n</skins>\n";
    return x;
}

// Builds the digits first and sets them into the fixed skin text. There are four places, so the
// gauge can show at most 9999.
std::string bloodLibrary() {
    std::string digits;
    for (int b = 0; b < 4; ++b) {
        // Places the digits at x 0, 14, 28 and 42 from left to right. Frames count from 1, so
        // digit d is on frame d + 1: a 7 is shown by frame 8.
        digits += "      <clip name=\"bit" + std::to_string(b) + "\" x=\"" + num(b * 14) + "\" autoPlay=\"false\">\n";
        for (int d = 0; d < 10; ++d)
            digits += "        <frame>" + txt("d", 0, 0, 16, std::to_string(d), 0x60ff60, 16, " bold=\"true\"") +
                      "</frame>\n";
        digits += "      </clip>\n";
    }
    // The frame is 44 x 150 and the other parts are measured from it: the fill keeps a margin of 4
    // and grows up from y 146, and the effect sits at the middle (22, 75) with an empty first
    // frame so that nothing shows at rest. The digits start at -60 and end at about -2, just left
    // of the frame.
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
           "<!-- The scene blood gauge, loaded under \"bloodSwf\": \"BloodContainerSkin\"\n"
           "     (the frame bloodBg, the fill bloodMask scaled from its bottom, the\n"
           "     spend effect effectMc from frame 2 and the digits bloodNumber).\n"
           "     Written by tools/artgen. -->\n"
           "<skins name=\"bloodSwf\" version=\"1\">\n"
           "  <sprite class=\"BloodContainerSkin\" buttonMode=\"true\">\n"
           "    <shape name=\"bloodBg\"><roundRect width=\"44\" height=\"150\" corner=\"10\" fill=\"#201010\" "
           "line=\"#c0a070\" lineWidth=\"3\"/></shape>\n"
           "    <shape name=\"bloodMask\" x=\"4\" y=\"146\"><rect y=\"-142\" width=\"36\" height=\"142\" "
           "fill=\"#d02020\"/></shape>\n"
           "    <clip name=\"effectMc\" x=\"22\" y=\"75\" autoPlay=\"false\" mouseEnabled=\"false\">\n"
           "      <frame><shape/></frame>\n"
           "      <frame><shape><circle radius=\"26\" fill=\"#ff6060\" fillAlpha=\"0.5\"/></shape></frame>\n"
           "      <frame index=\"5\"><shape><circle radius=\"36\" fill=\"#ff6060\" "
           "fillAlpha=\"0.25\"/></shape></frame>\n"
           "      <frame index=\"8\"><shape/></frame>\n"
           "    </clip>\n"
           "    <sprite name=\"bloodNumber\" x=\"-60\" y=\"60\">\n" +
           digits + "    </sprite>\n  </sprite>\n</skins>\n";
}

}  // namespace

// Writes the pictures and then the two libraries. The libraries are built from constants and not
// from the pictures, so a renamed or resized picture has to be changed in both places.
void zippoArt(const fs::path& res) {
    // The string fixes which cell holds which glyph, and the two strips differ: here 1 to 9 take
    // cells 0 to 8, 0 takes cell 9 and "w" cell 10, while in helpnum.p "+" takes cell 0 and digit
    // d takes cell d + 1. Reordering a string changes what a reader of the strip picks out.
    digitStrip(res / "skins/zippoSwf/powernum.p", 20, 24, 20, 0xffd850, 0x4a2a00, 3, "1234567890w");
    digitStrip(res / "skins/zippoSwf/helpnum.p", 34, 37, 32, 0x60ff60, 0x003000, 4, "+0123456789");
    for (size_t i = 0; i < kSources.size(); ++i)
        source(res / ("skins/zippoSwf/source" + std::to_string(i + 1) + ".p"), kSources[i], int(i));
    for (size_t i = 0; i < kBodies.size(); ++i) {
        lighter(res / ("assets/image/zippo/main/zippo" + std::to_string(i + 1) + ".p"), kBodies[i]);
        outlinedWord(res / ("assets/image/zippo/name/" + std::to_string(i + 1) + ".p"), 160, 40, kNames[i], 28,
                     0xffe8a0, 0x402000, 4);
    }
    // The skill icons count from 0, unlike the lighters and sources, and differ from each other in
    // the panel's colour alone.
    skillIcon(res / "assets/image/zippo/skill0.j", 0xc04020);
    skillIcon(res / "assets/image/zippo/skill1.j", 0x2060c0);
    writeText(res / "skins/zippoSwf.xml", zippoLibrary());
    writeText(res / "skins/bloodSwf.xml", bloodLibrary());
}

}  // namespace artgen
