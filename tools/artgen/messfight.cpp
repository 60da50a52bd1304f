// The free-for-all battle's art:
//   skins/messfightswf.xml            the library "messfightswf": the sign-up
//                                     board "MessFightSearchBoardSkin" (the
//                                     background halves, the right panel with
//                                     its texts, buttons, point award area,
//                                     points bar, marker and three stage
//                                     cells), the result board
//                                     "MessFightResultBoardSkin" (five rows
//                                     with the vocation badge and the own-row
//                                     highlight), the start countdown holder
//                                     "MessFightStartTimeSkin" and the glyph
//                                     strips "MessFightArtText" and
//                                     "MessFightNumber"
//   skins/messfightswf/arttext.p      "012345" in cells of 100 x 125
//   skins/messfightswf/number.p       "0123456789" in cells of 50 x 47
//   skins/messfightswf/emblem.p       the board's emblem (64 x 64)
//   skins/messfightswf/medal.p        the point award's medal (48 x 48)
//   skins/messfightswf/fun1..4.p      the stage function icons (40 x 40): a
//                                     crosshair, a strongpoint, a supply crate
//                                     and a flag
//   skins/messfightswf/arrow_left.p, arrow_right.p   the stage page arrows
//   assets/image/messfight/1..4.j     the stages' pictures (203 x 118, the
//                                     cell's picture area at (3.5, 4)): a
//                                     beach, a snowy forest, a ruined street
//                                     and a domed hall
// The in-room info panel "MessFightInfoSkin" is a class of the room library
// (skins/fbSceneSwf.xml).
#include <cairo.h>

#include <array>
#include <functional>
#include <string>

#include "ArtDraw.h"
#include "Parts.h"

namespace artgen {

namespace {

constexpr uint32_t kGold = 0xffd850, kRim = 0xb08a40, kPale = 0xe0e8f0, kDim = 0x8a96a4;

// The board's geometry: the right panel on the stage, the stage cells and
// the points bar beneath them (the bar spans three cell gaps from the first
// cell, so the marker stands at a cell's left edge when the points reach
// that stage's open points).
constexpr double kPanelX = 24, kPanelY = 56, kPanelW = 752, kPanelH = 408;
constexpr double kCellX = 26, kCellY = 104, kCellW = 210, kCellH = 170, kCellGap = 236;
constexpr double kBarY = 284, kBarH = 18;

// The stage functions of the stage table: the description clip's frame
// labels (funDesc) in the order of the icon clip's frames (funType).
constexpr std::array<const char*, 4> kFunctions = {"击杀获得积分", "占领据点获得积分", "护送物资获得积分",
                                                   "夺取旗帜获得积分"};

// The vocations of the vocation table, one badge frame each (frame = id).
struct Vocation {
    const char* glyph;
    uint32_t fill;
};
constexpr std::array<Vocation, 5> kVocations = {
    {{"步", 0x3a7a3a}, {"装", 0x6a7078}, {"狙", 0x2a5a9a}, {"炮", 0x9a4a20}, {"医", 0xc8c8c8}}};

// ---------------------------------------------------------------- pictures

void emblem(const fs::path& path) {
    picture(path, 64, 64, [](cairo_t* cr) {
        cairo_arc(cr, 32, 32, 29, 0, 2 * kPi);
        fillOutlined(cr, 0x8a1a10, kGold, 3);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        for (int side : {-1, 1}) {
            cairo_save(cr);
            cairo_translate(cr, 32, 32);
            cairo_rotate(cr, side * kPi / 4);
            box(cr, -2.5, -22, 5, 34, 0xd8dce4);
            box(cr, -6, 8, 12, 4, 0x4a3018);
            box(cr, -3, 12, 6, 9, 0x6a4020);
            cairo_restore(cr);
        }
        star(cr, 32, 30, 10, 4);
        set(cr, kGold), cairo_fill(cr);
    });
}

void medal(const fs::path& path) {
    picture(path, 48, 48, [](cairo_t* cr) {
        cairo_move_to(cr, 14, 2), cairo_line_to(cr, 22, 2), cairo_line_to(cr, 28, 20), cairo_line_to(cr, 20, 20);
        cairo_close_path(cr);
        fillOutlined(cr, 0xc03020, 0x401010, 1);
        cairo_move_to(cr, 34, 2), cairo_line_to(cr, 26, 2), cairo_line_to(cr, 20, 20), cairo_line_to(cr, 28, 20);
        cairo_close_path(cr);
        fillOutlined(cr, 0x2050a0, 0x101840, 1);
        cairo_arc(cr, 24, 31, 14, 0, 2 * kPi);
        fillOutlined(cr, 0xe8b030, 0x5a3a00, 2);
        star(cr, 24, 31, 9, 3.6);
        set(cr, 0xfff4c0), cairo_fill(cr);
    });
}

// A function icon on a dark round plate with a rim of its colour.
void functionIcon(const fs::path& path, int kind) {
    static constexpr std::array<uint32_t, 4> rims = {0xff5040, 0x40a0ff, 0xd09040, kGold};
    picture(path, 40, 40, [kind](cairo_t* cr) {
        const uint32_t c = rims[size_t(kind)];
        cairo_arc(cr, 20, 20, 18, 0, 2 * kPi);
        fillOutlined(cr, 0x14181c, c, 2.5);
        set(cr, c);
        switch (kind) {
        case 0:  // crosshair
            cairo_set_line_width(cr, 2.5);
            cairo_arc(cr, 20, 20, 9, 0, 2 * kPi);
            cairo_move_to(cr, 20, 6), cairo_line_to(cr, 20, 14);
            cairo_move_to(cr, 20, 26), cairo_line_to(cr, 20, 34);
            cairo_move_to(cr, 6, 20), cairo_line_to(cr, 14, 20);
            cairo_move_to(cr, 26, 20), cairo_line_to(cr, 34, 20);
            cairo_stroke(cr);
            cairo_arc(cr, 20, 20, 2, 0, 2 * kPi), cairo_fill(cr);
            break;
        case 1:  // a strongpoint: a tower with battlements
            box(cr, 12, 16, 16, 16, c);
            for (int i = 0; i < 3; ++i) box(cr, 11 + i * 7, 11, 4, 6, c);
            box(cr, 18, 24, 4, 8, 0x14181c);
            break;
        case 2:  // a supply crate
            cairo_rectangle(cr, 10, 12, 20, 18);
            fillOutlined(cr, 0x8a5a28, c, 2);
            cairo_set_line_width(cr, 2);
            cairo_move_to(cr, 10, 12), cairo_line_to(cr, 30, 30);
            cairo_move_to(cr, 30, 12), cairo_line_to(cr, 10, 30);
            cairo_stroke(cr);
            break;
        default:  // a flag on its pole
            box(cr, 12, 8, 3, 25, 0xd0d0d0);
            cairo_move_to(cr, 15, 9), cairo_line_to(cr, 31, 14), cairo_line_to(cr, 15, 20);
            cairo_close_path(cr);
            set(cr, c), cairo_fill(cr);
            break;
        }
    });
}

// A page arrow: a chevron on a dark plate, pointing left (-1) or right (1).
void pageArrow(const fs::path& path, int way) {
    picture(path, 22, 48, [way](cairo_t* cr) {
        roundRect(cr, 1, 1, 20, 46, 6);
        fillOutlined(cr, 0x2a3440, 0x9ab0c8, 1.5);
        const double tip = way < 0 ? 5 : 17, back = way < 0 ? 16 : 6;
        cairo_move_to(cr, back, 12), cairo_line_to(cr, tip, 24), cairo_line_to(cr, back, 36);
        cairo_set_line_width(cr, 4), cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        set(cr, kGold), cairo_stroke(cr);
    });
}

// A stage picture (203 x 118, the cell's picture area): a sky falling to
// the horizon, the ground and the scene drawn over them, a thin rim.
void stagePicture(const fs::path& path, uint32_t sky, uint32_t horizon, const std::function<void(cairo_t*)>& scene) {
    picture(
        path, 203, 118,
        [&](cairo_t* cr) {
            cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, 118);
            const Rgb top = hex(sky), low = hex(horizon);
            cairo_pattern_add_color_stop_rgb(g, 0, top.r, top.g, top.b);
            cairo_pattern_add_color_stop_rgb(g, 1, low.r, low.g, low.b);
            cairo_rectangle(cr, 0, 0, 203, 118);
            cairo_set_source(cr, g);
            cairo_fill(cr);
            cairo_pattern_destroy(g);
            scene(cr);
            set(cr, 0x000000, 0.5);
            cairo_set_line_width(cr, 2);
            cairo_rectangle(cr, 1, 1, 201, 116);
            cairo_stroke(cr);
        },
        true);
}

// A beach: the sea, the sand and the steel hedgehogs on it.
void beach(cairo_t* cr) {
    box(cr, 0, 60, 203, 18, 0x3a6a8a);
    box(cr, 0, 74, 203, 44, 0xc8b078);
    set(cr, 0x2a2a2a);
    cairo_set_line_width(cr, 3);
    for (int i = 0; i < 5; ++i) {
        const double x = 22 + i * 40, y = 96 + (i % 2) * 8;
        cairo_move_to(cr, x - 9, y + 8), cairo_line_to(cr, x + 9, y - 8);
        cairo_move_to(cr, x - 9, y - 8), cairo_line_to(cr, x + 9, y + 8);
        cairo_move_to(cr, x, y - 10), cairo_line_to(cr, x, y + 10);
    }
    cairo_stroke(cr);
}

// A snowy forest of dark pines.
void pines(cairo_t* cr) {
    box(cr, 0, 90, 203, 28, 0xe8eef4);
    for (int i = 0; i < 9; ++i) {
        const double x = 12 + i * 23, h = 44 + (i * 13) % 22;
        cairo_move_to(cr, x, 94 - h), cairo_line_to(cr, x + 14, 94), cairo_line_to(cr, x - 14, 94);
        cairo_close_path(cr);
        set(cr, i % 2 ? 0x1e3a26 : 0x28482e), cairo_fill(cr);
        box(cr, x - 6, 94 - h * 0.45, 12, 3, 0xffffff, 0.8);
    }
}

// A street of ruined houses with empty windows.
void ruins(cairo_t* cr) {
    box(cr, 0, 96, 203, 22, 0x4a4440);
    for (int i = 0; i < 6; ++i) {
        const double x = 4 + i * 34, h = 40 + (i * 17) % 34;
        box(cr, x, 96 - h, 28, h, i % 2 ? 0x6a5a4e : 0x7a6a5a);
        for (int w = 0; w < int(h / 16); ++w) {
            box(cr, x + 5, 100 - h + w * 16, 6, 7, 0x1a1410);
            box(cr, x + 17, 100 - h + w * 16, 6, 7, 0x1a1410);
        }
    }
    for (int i = 0; i < 3; ++i) {
        cairo_arc(cr, 40 + i * 60, 30 + (i % 2) * 10, 14, 0, 2 * kPi);
        set(cr, 0x3a3a3a, 0.5), cairo_fill(cr);
    }
}

// A domed hall of state with a flag over it.
void hall(cairo_t* cr) {
    box(cr, 0, 98, 203, 20, 0x5a5a50);
    box(cr, 30, 56, 143, 42, 0x9a9080);
    for (int i = 0; i < 8; ++i) box(cr, 38 + i * 17, 62, 6, 36, 0xc8c0a8);
    box(cr, 26, 50, 151, 8, 0x7a7060);
    cairo_arc(cr, 101.5, 50, 26, kPi, 2 * kPi);
    set(cr, 0x6a8a80), cairo_fill(cr);
    box(cr, 100, 8, 3, 20, 0xd0d0d0);
    cairo_move_to(cr, 103, 9), cairo_line_to(cr, 124, 14), cairo_line_to(cr, 103, 19);
    cairo_close_path(cr);
    set(cr, 0xc02020), cairo_fill(cr);
}

// ---------------------------------------------------------------- document

// A text field that takes no taps unless `extra` says so.
std::string field(const std::string& name, double x, double y, double w, double size, uint32_t c,
                  const std::string& extra = "", const std::string& content = "") {
    return "<text" + (name.empty() ? std::string() : " name=\"" + name + "\"") + " x=\"" + num(x) + "\" y=\"" + num(y) +
           "\" width=\"" + num(w) + "\" height=\"" + num(size + 8) + "\" size=\"" + num(size) + "\" color=\"" +
           colour(c) + "\" selectable=\"false\"" + extra + ">" + content + "</text>";
}

constexpr const char* kQuiet = " mouseEnabled=\"false\"";
constexpr const char* kCentred = " align=\"center\" mouseEnabled=\"false\"";

std::string plate(double x, double y, double w, double h, double corner, uint32_t fill, double alpha, uint32_t line,
                  double lineWidth = 1.5) {
    return "<roundRect x=\"" + num(x) + "\" y=\"" + num(y) + "\" width=\"" + num(w) + "\" height=\"" + num(h) +
           "\" corner=\"" + num(corner) + "\" fill=\"" + colour(fill) + "\" fillAlpha=\"" + num(alpha) + "\" line=\"" +
           colour(line) + "\" lineWidth=\"" + num(lineWidth) + "\"/>";
}

// A labelled plate button (a sprite whose children take no taps).
std::string plateButton(const std::string& name, double x, double y, double w, double h, const std::string& word,
                        uint32_t fill, uint32_t line) {
    return "      <sprite name=\"" + name + "\" x=\"" + num(x) + "\" y=\"" + num(y) +
           "\" buttonMode=\"true\" mouseChildren=\"false\">" + plate(0, 0, w, h, 14, fill, 1, line, 2.5) +
           plate(4, 4, w - 8, h / 2 - 4, 10, 0xffffff, 0.12, fill, 0) +
           field("label", 0, h / 2 - 12, w, 18, 0xffffff, " bold=\"true\"" + std::string(kCentred), word) +
           "</sprite>\n";
}

// A page arrow over its picture.
std::string arrow(const std::string& name, double x, double y, const char* src) {
    return "      <sprite name=\"" + name + "\" x=\"" + num(x) + "\" y=\"" + num(y) +
           "\" buttonMode=\"true\" mouseChildren=\"false\"><bitmap src=\"messfightswf/" + src + "\"/></sprite>\n";
}

// One stage cell: the lock where no stage picture lies, the name over a
// dark strip, the ready-to-open ribbon, the function icon (frame =
// funType), the description (frame label = funDesc) and the open points.
std::string stageCell(int i) {
    std::string x = "      <sprite name=\"item" + std::to_string(i) + "\" x=\"" + num(kCellX + kCellGap * i) +
                    "\" y=\"" + num(kCellY) + "\">\n        " +
                    plate(0, 0, kCellW, kCellH, 10, 0x1c232c, 0.95, 0x6a7a8a, 2) + "\n";
    x += "        <sprite name=\"lockSp\" x=\"3.5\" y=\"4\">" + plate(0, 0, 203, 118, 8, 0x262b32, 1, 0x3a424c, 1) +
         "<ellipse x=\"86\" y=\"26\" width=\"31\" height=\"36\" line=\"#9aa2aa\" lineWidth=\"5\"/>"
         "<roundRect x=\"80\" y=\"44\" width=\"43\" height=\"34\" corner=\"6\" fill=\"#7a828a\" line=\"#20242a\" "
         "lineWidth=\"2\"/><circle x=\"101.5\" y=\"57\" radius=\"4\" fill=\"#20242a\"/><rect x=\"100\" y=\"58\" "
         "width=\"3\" height=\"10\" fill=\"#20242a\"/></sprite>\n";
    x += "        <shape><rect x=\"3.5\" y=\"4\" width=\"203\" height=\"26\" fill=\"#000000\" "
         "fillAlpha=\"0.45\"/></shape>\n";
    x += "        " +
         field("nameText", 4, 6, 202, 16, 0xffe77a, " html=\"true\" bold=\"true\"" + std::string(kCentred)) + "\n";
    x += "        <sprite name=\"readyOpenSp\" x=\"8\" y=\"36\" mouseChildren=\"false\">" +
         plate(0, 0, 76, 22, 8, 0x2a7a2a, 0.95, 0xa0ff90) +
         field("", 0, 2, 76, 12, 0xffffff, " bold=\"true\"" + std::string(kCentred), "待开启") + "</sprite>\n";
    x += "        <clip name=\"funMc\" x=\"160\" y=\"78\" autoPlay=\"false\">\n";
    for (size_t f = 1; f <= kFunctions.size(); ++f)
        x += "          <frame><bitmap src=\"messfightswf/fun" + std::to_string(f) + ".p\"/></frame>\n";
    x += "        </clip>\n";
    x += "        <clip name=\"descMc\" x=\"4\" y=\"124\" autoPlay=\"false\" mouseEnabled=\"false\">\n          " +
         plate(0, 0, 202, 22, 6, 0x30404e, 0.9, 0x56687a, 1) + "\n";
    for (const char* label : kFunctions)
        x += "          <frame label=\"" + std::string(label) + "\">" +
             field("", 0, 2, 202, 13, kPale, kCentred, label) + "</frame>\n";
    x += "        </clip>\n";
    x += "        " + field("", 6, 148, 70, 13, kDim, kQuiet, "开放积分") + "\n";
    x += "        " + field("pointText", 70, 148, 120, 13, kGold, " bold=\"true\"" + std::string(kQuiet)) + "\n";
    x += "      </sprite>\n";
    return x;
}

// The collect clip: still on frame 1; from frame 2 a glow swells and fades,
// then it stands on frame 1 again.
std::string collectClip(double x, double y) {
    return "      <clip name=\"getAwardBtn\" x=\"" + num(x) + "\" y=\"" + num(y) +
           "\" mouseChildren=\"false\">\n        " + plate(0, 0, 100, 42, 14, 0x9a6a10, 1, 0xffe890, 2.5) +
           "\n        " + field("label", 0, 9, 100, 18, 0xffffff, " bold=\"true\"" + std::string(kCentred), "领  取") +
           "\n"
           "        <frame index=\"1\" label=\"idle\"><stop/></frame>\n"
           "        <frame index=\"2\" label=\"collect\"><shape><ellipse x=\"-10\" y=\"-8\" width=\"120\" "
           "height=\"58\" fill=\"#fff0a0\" fillAlpha=\"0.45\"/></shape></frame>\n"
           "        <frame index=\"6\"><shape><ellipse x=\"-24\" y=\"-18\" width=\"148\" height=\"78\" "
           "fill=\"#fff0a0\" fillAlpha=\"0.3\"/></shape></frame>\n"
           "        <frame index=\"10\"><shape><ellipse x=\"-36\" y=\"-26\" width=\"172\" height=\"94\" "
           "fill=\"#fff0a0\" fillAlpha=\"0.12\"/></shape></frame>\n"
           "        <frame index=\"14\"><gotoAndStop frame=\"1\"/></frame>\n"
           "      </clip>\n";
}

// The points marker: a needle over the bar, an arrowhead and the points
// label under it, its origin on the bar's top edge.
std::string marker() {
    return "      <sprite name=\"myPointMc\" x=\"" + num(kCellX) + "\" y=\"" + num(kBarY) +
           "\" mouseChildren=\"false\">"
           "<rect x=\"-1.5\" y=\"-6\" width=\"3\" height=\"" +
           num(kBarH + 10) + "\" fill=\"#ffffff\"/><ellipse x=\"-6\" y=\"" + num(kBarH + 2) +
           "\" width=\"12\" height=\"10\" fill=\"#ffffff\"/>" +
           plate(-50, kBarH + 10, 100, 24, 10, 0x0c1016, 0.92, 0xffffff, 1.5) +
           field("pointText", -50, kBarH + 14, 100, 12, 0xffffff, " bold=\"true\"" + std::string(kCentred)) +
           "</sprite>\n";
}

std::string searchBoard() {
    std::string x =
        "  <!-- The sign-up board at the stage's left edge, inside the full-screen\n"
        "       frame: the two background halves (hidden by the board, slid\n"
        "       away with it), and the right panel with the end time, the status\n"
        "       line, the waiting award, the point award area with its collect\n"
        "       clip and countdown, the three stage cells with their page arrows,\n"
        "       the points bar (jinduSp, masked by the board) with its marker, and\n"
        "       the sign-up and cancel buttons on one spot. -->\n"
        "  <sprite class=\"MessFightSearchBoardSkin\">\n"
        "    <sprite name=\"bgSp0\"><rect width=\"800\" height=\"240\" fill=\"#1a140e\"/><rect y=\"232\" "
        "width=\"800\" height=\"8\" fill=\"#8a1a10\"/></sprite>\n"
        "    <sprite name=\"bgSp1\" y=\"240\"><rect width=\"800\" height=\"240\" fill=\"#1a140e\"/><rect "
        "width=\"800\" height=\"8\" fill=\"#8a1a10\"/></sprite>\n";
    x += "    <sprite name=\"rightSp\" x=\"" + num(kPanelX) + "\" y=\"" + num(kPanelY) + "\">\n      " +
         plate(0, 0, kPanelW, kPanelH, 14, 0x141a22, 0.96, kRim, 2) + "\n      " +
         plate(10, 8, kPanelW - 20, 84, 10, 0x0c1016, 0.9, 0x3a4450) + "\n      " +
         plate(10, 98, kPanelW - 20, 238, 10, 0x10151b, 0.9, 0x3a4450) + "\n";
    x += "      <bitmap x=\"16\" y=\"18\" src=\"messfightswf/emblem.p\"/>\n";
    x += "      " + field("endTimeText", 90, 16, 330, 15, 0xffe890, " html=\"true\"" + std::string(kQuiet)) + "\n";
    x += "      " + field("searchText", 90, 40, 330, 18, 0x80ff80, " html=\"true\"" + std::string(kQuiet)) + "\n";
    x += "      " + field("awardText", 90, 68, 330, 13, 0xc8d8e8, " html=\"true\"" + std::string(kQuiet)) + "\n";
    x += "      <sprite name=\"awardSp\" x=\"436\" y=\"16\">" + plate(0, 0, 176, 68, 10, 0x2a2010, 0.95, kRim) +
         "<bitmap x=\"8\" y=\"10\" src=\"messfightswf/medal.p\"/>" +
         field("", 62, 8, 110, 13, 0xe8d8b0, kQuiet, "积分奖励") +
         field("pAwardText", 62, 32, 110, 20, kGold, " html=\"true\"") + "</sprite>\n";
    x += collectClip(628, 30);
    for (int i = 0; i < 3; ++i) x += stageCell(i);
    x += arrow("leftBtn", 2, kCellY + 60, "arrow_left.p");
    x += arrow("rightBtn", kPanelW - 24, kCellY + 60, "arrow_right.p");
    const double barW = 3 * kCellGap;
    x += "      <shape>" + plate(kCellX - 2, kBarY - 2, barW + 4, kBarH + 4, 8, 0x06080a, 1, 0x6a7a8a) + "</shape>\n";
    x += "      <shape name=\"jinduSp\" x=\"" + num(kCellX) + "\" y=\"" + num(kBarY) + "\"><rect width=\"" + num(barW) +
         "\" height=\"" + num(kBarH) + "\" fill=\"#e07020\"/><rect width=\"" + num(barW) +
         "\" height=\"6\" fill=\"#ffc060\"/></shape>\n";
    x += "      <shape>";
    for (int i = 1; i < 3; ++i)
        x += "<rect x=\"" + num(kCellX + kCellGap * i - 1) + "\" y=\"" + num(kBarY - 4) + "\" width=\"2\" height=\"" +
             num(kBarH + 8) + "\" fill=\"#c0c8d0\"/>";
    x += "</shape>\n";
    x += marker();
    x += "      " + field("awardTimeText", 20, 352, 400, 14, 0xc0c8d0, " html=\"true\"" + std::string(kQuiet)) + "\n";
    x += plateButton("startBtn", 560, 346, 172, 48, "报名参战", 0xa02818, 0xffd0a0);
    x += plateButton("endBtn", 560, 346, 172, 48, "取消报名", 0x3a4a5a, 0xc0d8f0);
    x += "    </sprite>\n  </sprite>\n";
    return x;
}

// One result row: the own-row highlight under the rank, the vocation
// badge (frame = vocation id), the name, the kills and the points.
std::string resultRow(int i) {
    std::string x = "    <sprite name=\"item" + std::to_string(i) + "\" x=\"16\" y=\"" + num(96 + 46 * i) +
                    "\" mouseChildren=\"false\">\n      " +
                    plate(0, 0, 528, 42, 6, i % 2 ? 0x222b36 : 0x1a2129, 0.95, 0x2e3a46, 1) + "\n";
    x += "      <shape name=\"selfBg\">" + plate(0, 0, 528, 42, 6, 0x6a4a08, 0.9, kGold, 2.5) + "</shape>\n";
    x += "      " + field("rankText", 4, 10, 56, 18, 0xffffff, " bold=\"true\"" + std::string(kCentred)) + "\n";
    x += "      <clip name=\"jobIcon\" x=\"74\" y=\"5\" autoPlay=\"false\">\n";
    for (const auto& v : kVocations)
        x += "        <frame><shape><circle x=\"16\" y=\"16\" radius=\"15\" fill=\"" + colour(v.fill) +
             "\" line=\"#f0e8d0\" lineWidth=\"2\"/></shape>" +
             field("", 0, 6, 32, 15, v.fill == 0xc8c8c8 ? 0xc02020 : 0xffffff, " bold=\"true\"" + std::string(kCentred),
                   v.glyph) +
             "</frame>\n";
    x += "      </clip>\n";
    x += "      " + field("nameText", 120, 11, 200, 15, 0xffffff, kQuiet) + "\n";
    x += "      " + field("killText", 324, 11, 84, 15, 0xff9080, kCentred) + "\n";
    x += "      " + field("pointText", 414, 11, 104, 15, kGold, " bold=\"true\"" + std::string(kCentred)) + "\n";
    x += "    </sprite>\n";
    return x;
}

std::string resultBoard() {
    std::string x =
        "  <!-- The result board, a plain centred screen: the banner, the own\n"
        "       rank caption (descLabel; the board's rank digits stand at (150, 28)\n"
        "       beside it), the own points (pointLabel and the counting pointText),\n"
        "       the column heads, five rows and the leave hint (outLabel). -->\n"
        "  <sprite class=\"MessFightResultBoardSkin\">\n    " +
        plate(0, 0, 560, 384, 18, 0x141a22, 0.96, 0xd0a040, 3) + "\n    " +
        plate(150, -20, 260, 44, 14, 0x8a1a10, 1, kGold, 2.5) + "\n    " +
        field("", 150, -11, 260, 22, 0xfff0c0, " bold=\"true\"" + std::string(kCentred), "混战结算") + "\n";
    x += "    " + field("descLabel", 24, 40, 120, 16, 0xffe890, " html=\"true\"" + std::string(kQuiet)) + "\n";
    x += "    " +
         field("pointLabel", 300, 40, 120, 16, 0xffe890, " html=\"true\" align=\"right\" mouseEnabled=\"false\"") +
         "\n";
    x += "    " + field("pointText", 426, 36, 120, 22, kGold, " bold=\"true\"" + std::string(kQuiet)) + "\n";
    // The column heads over the rows' fields (the rows stand at x 16).
    struct Head {
        double x, w;
        const char* word;
        const char* align;
    };
    static constexpr std::array<Head, 5> heads = {{{20, 56, "排名", kCentred},
                                                   {82, 48, "职业", kCentred},
                                                   {136, 120, "名字", kQuiet},
                                                   {340, 84, "击杀", kCentred},
                                                   {430, 104, "积分", kCentred}}};
    for (const auto& h : heads) x += "    " + field("", h.x, 74, h.w, 13, 0xa0b0c0, h.align, h.word) + "\n";
    for (int i = 0; i < 5; ++i) x += resultRow(i);
    x += "    " + field("outLabel", 0, 336, 560, 15, 0xc0c8d0, " html=\"true\"" + std::string(kCentred)) + "\n";
    x += "  </sprite>\n";
    return x;
}

std::string library() {
    std::string x =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
        "<!-- The free-for-all battle, loaded under \"messfightswf\": the sign-up\n"
        "     board \"MessFightSearchBoardSkin\", the result board\n"
        "     \"MessFightResultBoardSkin\", the start countdown holder\n"
        "     \"MessFightStartTimeSkin\" and the glyph strips \"MessFightArtText\"\n"
        "     (\"012345\", cells of 100 x 125) and \"MessFightNumber\" (\"0123456789\",\n"
        "     cells of 50 x 47). Written by tools/artgen. -->\n"
        "<skins name=\"messfightswf\" version=\"1\">\n"
        "  <picture class=\"MessFightArtText\" src=\"messfightswf/arttext.p\"/>\n"
        "  <picture class=\"MessFightNumber\" src=\"messfightswf/number.p\"/>\n";
    x += searchBoard();
    x += resultBoard();
    // The holder is centred on the stage with the digits at (575, 262.5) in
    // it; its middle is that of one digit there, so a one-digit count stands
    // at the stage's centre, over a dimmed room and a ring under its caption.
    x += "  <!-- The start countdown holder: the room dimmed, a ring where the\n"
         "       digits stand (at (575, 262.5)) and the caption over it. -->\n"
         "  <sprite class=\"MessFightStartTimeSkin\" mouseEnabled=\"false\" mouseChildren=\"false\">\n"
         "    <rect width=\"1250\" height=\"650\" fill=\"#000000\" fillAlpha=\"0.3\"/>\n"
         "    <circle x=\"625\" y=\"325\" radius=\"92\" fill=\"#1a0c08\" fillAlpha=\"0.7\" line=\"#ffd850\" "
         "lineWidth=\"4\"/>\n"
         "    " +
         plate(465, 180, 320, 44, 14, 0x8a1a10, 0.92, kGold, 2) + "\n    " +
         field("", 465, 188, 320, 22, 0xfff0c0, " bold=\"true\"" + std::string(kCentred), "混战即将开始") + "\n" +
         "  </sprite>\n</skins>\n";
    return x;
}

}  // namespace

void messFightArt(const fs::path& res) {
    const fs::path dir = res / "skins" / "messfightswf";
    digitStrip(dir / "arttext.p", 100, 125, 120, 0xffd030, 0x5a1a00, 8, "012345");
    digitStrip(dir / "number.p", 50, 47, 44, 0xffe890, 0x3a2000, 4);
    emblem(dir / "emblem.p");
    medal(dir / "medal.p");
    pageArrow(dir / "arrow_left.p", -1);
    pageArrow(dir / "arrow_right.p", 1);
    for (int i = 0; i < 4; ++i) functionIcon(dir / ("fun" + std::to_string(i + 1) + ".p"), i);
    const fs::path stages = res / "assets" / "image" / "messfight";
    stagePicture(stages / "1.j", 0xa8c8e0, 0xe0d8c0, beach);
    stagePicture(stages / "2.j", 0x8a9aa8, 0xc8d0d8, pines);
    stagePicture(stages / "3.j", 0x9a7a60, 0x504a44, ruins);
    stagePicture(stages / "4.j", 0xd89060, 0x6a4a40, hall);
    writeText(res / "skins" / "messfightswf.xml", library());
}

}  // namespace artgen
