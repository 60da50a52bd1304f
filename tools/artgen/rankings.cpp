// The ranking board's art:
//   skins/rankSwf.xml          the library "rankSwf": the board's skin
//                              "RankListBoardSkin" (topInfo with pointMc,
//                              selfRankMc and the search field inputText,
//                              descText, the seven tabs of tabBar, pageBar
//                              and the list clips list0 to list6, each with
//                              the heads desc0 to desc3 and the rows cell0
//                              to cell5), the row backgrounds "RankRowBg"
//                              (plain, then gold, silver and bronze) and
//                              the corps badge "RankStarBadge"
//   skins/rankSwf/medal1-3.p   the medals of the first three rows (30 x 30)
//   skins/rankSwf/star1-3.p    the corps badges of the last corps battle's
//                              first three places (26 x 26), star0.p the
//                              badge of any later place
#include <cairo.h>

#include <string>
#include <vector>

#include "ArtDraw.h"
#include "Parts.h"

namespace artgen {

namespace {

// Draws the medals and corps badges as small pictures and builds the XML skin that shows them.
// rankingArt drives the work: it writes the pictures, then library() joins the strings returned by
// the row, badge, top, tab and list builders into one document. The builders share no changing
// state; they agree through fixed names and sizes. A picture's file name, a class name or the row
// size therefore has to match between the piece that defines it and the pieces that use it.
constexpr uint32_t kGold = 0xf0c040, kSilver = 0xc8d0d8, kBronze = 0xc07840, kInk = 0x1a1208;
// The list starts at (24, 94) inside the panel that library() draws from (14, 88) to (774, 390).
// Six rows of 40 with gaps of 4 end at 384 there, so a taller row or another row needs a taller
// panel.
constexpr double kRowW = 740, kRowH = 40, kRowGap = 4, kListX = 24, kListY = 94;

void medal(const fs::path& path, uint32_t metal, int place) {
    picture(path, 30, 30, [&](cairo_t* cr) {
        // A ribbon behind a round medal with its place.
        cairo_move_to(cr, 8, 0), cairo_line_to(cr, 15, 12), cairo_line_to(cr, 22, 0), cairo_close_path(cr);
        set(cr, 0xb02020), cairo_fill(cr);
        // The ribbon's fill has emptied the path by now; otherwise the arc would be joined to it
        // by a line.
        cairo_arc(cr, 15, 18, 11, 0, 2 * kPi);
        fillOutlined(cr, metal, kInk, 1.5);
        cairo_select_font_face(cr, "sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
        cairo_set_font_size(cr, 14);
        const std::string digit = std::to_string(place);
        // The extents depend on the font face and size, so both are set before measuring.
        cairo_text_extents_t e;
        cairo_text_extents(cr, digit.c_str(), &e);
        // Centres the ink of the digit on (15, 18), the middle of the medal. The bearings are the
        // offsets from the text origin to the ink box, so they are taken off along with half the
        // size.
        cairo_move_to(cr, 15 - e.width / 2 - e.x_bearing, 18 - e.height / 2 - e.y_bearing);
        set(cr, kInk), cairo_show_text(cr, digit.c_str());
    });
}

void badge(const fs::path& path, uint32_t metal) {
    picture(path, 26, 26, [&](cairo_t* cr) {
        star(cr, 13, 13.5, 12, 5);
        fillOutlined(cr, metal, kInk, 1.2);
    });
}

// Returns the bare element without indentation or line end, which the callers add. The extra
// attributes follow after a space, so they are passed without a leading one.
std::string field(const std::string& name, double x, double y, double w, double h, const std::string& more) {
    return "<text name=\"" + name + "\" x=\"" + num(x) + "\" y=\"" + num(y) + "\" width=\"" + num(w) + "\" height=\"" +
           num(h) + "\" " + more + "/>";
}

// A std::string rather than a literal pointer, so that listClip can append the bold attribute with
// a plain +.
const std::string kRowText = "size=\"14\" color=\"#f4ead0\" align=\"center\" html=\"true\" selectable=\"false\"";
const std::string kHeadText = "size=\"14\" color=\"#ffd860\" align=\"center\" html=\"true\" selectable=\"false\"";

// The columns of a list: the field names after the rank and their widths.
struct Column {
    const char* name;
    double width;
};

// The rank takes the first 80 units of a 740 wide row, so the widths may add up to 660 at most.
// List 4 uses 560 and leaves the last 100 for the corps badge. List 0 and any unknown number fall
// to the default columns.
std::vector<Column> columnsOf(int list) {
    switch (list) {
    case 3: return {{"gateText", 330}, {"playerText", 330}};
    case 4: return {{"armyText", 240}, {"levelText", 140}, {"tecText", 180}};
    case 2:
    case 6: return {{"moneyText", 220}, {"playerText", 220}, {"armyText", 220}};
    case 1: return {{"levelText", 220}, {"playerText", 220}, {"armyText", 220}};
    case 5: return {{"pointText", 220}, {"playerText", 220}, {"armyText", 220}};
    default: return {{"powerText", 220}, {"playerText", 220}, {"armyText", 220}};
    }
}

// Builds the heads and the rows from the same columns and the same starting x of 80, which keeps
// the texts under their heads. The field names differ by list, while desc0 to desc3 and cell0 to
// cell5 are numbered alike; list 3 has two columns and so ends at desc2.
std::string listClip(int list) {
    const std::vector<Column> columns = columnsOf(list);
    std::string s =
        "    <sprite name=\"list" + std::to_string(list) + "\" x=\"" + num(kListX) + "\" y=\"" + num(kListY) + "\">\n";
    s += "      <roundRect width=\"" + num(kRowW) +
         "\" height=\"26\" corner=\"6\" fill=\"#3a3020\" line=\"#8a7040\"/>\n";
    double x = 80;
    s += "      " + field("desc0", 0, 3, 80, 22, kHeadText) + "\n";
    for (size_t c = 0; c < columns.size(); ++c) {
        s += "      " + field("desc" + std::to_string(c + 1), x, 3, columns[c].width, 22, kHeadText) + "\n";
        x += columns[c].width;
    }
    for (int r = 0; r < 6; ++r) {
        // Rows start below the 26 high head strip at y = 30 and repeat every 44: cell0 at 30,
        // cell1 at 74, cell5 at 250.
        s += "      <sprite name=\"cell" + std::to_string(r) + "\" y=\"" + num(30 + r * (kRowH + kRowGap)) +
             "\" buttonMode=\"true\">\n        <instance name=\"bg\" class=\"RankRowBg\"/>\n";
        // The rank begins at 36 because the medal in the row background covers x = 4 to 34.
        s += "        " + field("rankText", 36, 10, 44, 22, kRowText + " bold=\"true\"") + "\n";
        // x was moved along by the heads or the row before, so it goes back to the first column.
        x = 80;
        for (const Column& column : columns) {
            s += "        " + field(column.name, x, 10, column.width, 22, kRowText) + "\n";
            x += column.width;
        }
        // Here x is the right end of the last column: 80 + 560 = 640, which puts the badge at 680.
        // With y = 7 a 26 high badge is centred in the 40 high row.
        if (list == 4)
            s += "        <instance name=\"starMc\" class=\"RankStarBadge\" x=\"" + num(x + 40) + "\" y=\"7\"/>\n";
        s += "      </sprite>\n";
    }
    return s + "    </sprite>\n";
}

// The frame order carries the meaning: frame 1 is plain, and place p from 1 to 3 has frame p + 1.
// The clip does not play by itself, so a frame has to be chosen.
std::string rowBackground() {
    // Inside this lambda medal is a picture's file name and hides the drawing function of that
    // name. An empty name leaves the bitmap out.
    auto plate = [](uint32_t fill, uint32_t line, const std::string& medal) {
        std::string f = "    <frame><shape><roundRect width=\"" + num(kRowW) + "\" height=\"" + num(kRowH) +
                        "\" corner=\"6\" fill=\"" + colour(fill) + "\" line=\"" + colour(line) + "\"/></shape>";
        if (!medal.empty()) f += "<bitmap src=\"rankSwf/" + medal + "\" x=\"4\" y=\"5\"/>";
        return f + "</frame>\n";
    };
    return "  <clip class=\"RankRowBg\" autoPlay=\"false\">\n" + plate(0x24241a, 0x4a4030, "") +
           plate(0x4a3a14, kGold, "medal1.p") + plate(0x34383c, kSilver, "medal2.p") +
           plate(0x3c2a1c, kBronze, "medal3.p") + "  </clip>\n";
}

// Frame 1 is empty for a corps without a badge, frames 2 to 4 hold places 1 to 3, and frame 5
// holds star0 for later places. Reordering the frames changes which badge a place gets.
std::string starBadge() {
    std::string s = "  <clip class=\"RankStarBadge\" autoPlay=\"false\">\n    <frame><shape/></frame>\n";
    for (int i = 1; i <= 3; ++i) s += "    <frame><bitmap src=\"rankSwf/star" + std::to_string(i) + ".p\"/></frame>\n";
    s += "    <frame><bitmap src=\"rankSwf/star0.p\"/></frame>\n";
    return s + "  </clip>\n";
}

std::string tabBar() {
    std::string s = "    <sprite name=\"tabBar\" x=\"24\" y=\"56\">\n";
    for (int t = 0; t < 7; ++t) {
        // Tabs are 100 wide and 106 apart, so tab6 runs from 636 to 736. The two shapes are bound
        // to frames 1 and 2, while the label names no frame and belongs to both.
        s += "      <clip name=\"tab" + std::to_string(t) + "\" x=\"" + num(t * 106) +
             "\" totalFrames=\"2\" autoPlay=\"false\" buttonMode=\"true\" mouseChildren=\"false\">\n"
             "        <shape frames=\"1\"><roundRect width=\"100\" height=\"32\" corner=\"8\" fill=\"#3a3024\" "
             "line=\"#8a7040\"/></shape>\n"
             "        <shape frames=\"2\"><roundRect width=\"100\" height=\"32\" corner=\"8\" fill=\"#8a6420\" "
             "line=\"#ffe0a0\" lineWidth=\"2\"/></shape>\n"
             "        " +
             field("label", 0, 6, 100, 22,
                   "size=\"14\" bold=\"true\" color=\"#fff0d0\" align=\"center\" html=\"true\" selectable=\"false\"") +
             "\n      </clip>\n";
    }
    return s + "    </sprite>\n";
}

// Splits the width w between title and value at 62 percent. For w = 150 the value starts at 93 and
// is 53 wide, ending 4 short of the box.
std::string standing(const std::string& name, double x, double w) {
    return "      <sprite name=\"" + name + "\" x=\"" + num(x) + "\" y=\"6\">\n        <roundRect width=\"" + num(w) +
           "\" height=\"32\" corner=\"8\" fill=\"#1e1a12\" line=\"#8a7040\"/>\n        " +
           field("titletext", 4, 6, w * 0.62, 22, "size=\"14\" color=\"#ffe77a\" html=\"true\" selectable=\"false\"") +
           "\n        " +
           field("selfRankText", w * 0.62, 6, w * 0.38 - 4, 22,
                 "size=\"15\" color=\"#ffffff\" html=\"true\" selectable=\"false\"") +
           "\n      </sprite>\n";
}

// The parts stand side by side: pointMc from 0 to 150, selfRankMc from 158 to 328 and the search
// field from 338.
std::string topInfo() {
    return "    <sprite name=\"topInfo\" x=\"210\" y=\"0\">\n" + standing("pointMc", 0, 150) +
           standing("selfRankMc", 158, 170) + "      " +
           field("inputText", 338, 10, 140, 26,
                 "size=\"14\" color=\"#1a1208\" type=\"input\" maxChars=\"7\" background=\"true\" "
                 "backgroundColor=\"#e8dcb8\" border=\"true\" borderColor=\"#8a7040\"") +
           "\n    </sprite>\n";
}

std::string library() {
    std::string x =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
        "<!-- The ranking board, loaded under \"rankSwf\": the board's skin\n"
        "     \"RankListBoardSkin\" with the own standing and the search field,\n"
        "     the seven tabs, one list clip a list (the column heads and six\n"
        "     rows), the page bar and the line below; the row backgrounds with\n"
        "     the medals of the first three places and the corps badge.\n"
        "     Written by tools/artgen. -->\n"
        "<skins name=\"rankSwf\" version=\"1\">\n";
    x += rowBackground();
    x += starBadge();
    x += "  <sprite class=\"RankListBoardSkin\">\n"
         "    <rect width=\"790\" height=\"430\" fill=\"#000000\" fillAlpha=\"0\"/>\n"
         "    <roundRect x=\"14\" y=\"88\" width=\"760\" height=\"302\" corner=\"10\" fill=\"#14180e\" "
         "fillAlpha=\"0.9\" line=\"#8a7040\" lineWidth=\"2\"/>\n";
    x += topInfo();
    x += tabBar();
    // The seven lists lie at the same position, on top of one another, so showing one means hiding
    // the others.
    for (int list = 0; list < 7; ++list) x += listClip(list);
    x += skinPageBar(290, 394, 4);
    x += "    " +
         field("descText", 24, 430, 740, 22, "size=\"13\" color=\"#c8c0a0\" html=\"true\" selectable=\"false\"") + "\n";
    x += "  </sprite>\n</skins>\n";
    return x;
}

}  // namespace

// The file names written here are the ones that rowBackground and starBadge refer to, relative to
// the skins folder; rename them in both places.
void rankingArt(const fs::path& res) {
    medal(res / "skins/rankSwf/medal1.p", kGold, 1);
    medal(res / "skins/rankSwf/medal2.p", kSilver, 2);
    medal(res / "skins/rankSwf/medal3.p", kBronze, 3);
    badge(res / "skins/rankSwf/star1.p", kGold);
    badge(res / "skins/rankSwf/star2.p", kSilver);
    badge(res / "skins/rankSwf/star3.p", kBronze);
    badge(res / "skins/rankSwf/star0.p", 0x8a8a80);
    writeText(res / "skins/rankSwf.xml", library());
}

}  // namespace artgen
