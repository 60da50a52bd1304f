// The underground fortress's art:
//   skins/jackalSwf.xml          the library "jackalSwf": the fortress board
//                                "JackalSkin" (map1..map5, each with auto_mc,
//                                reset_mc and progress_txt; count_txt), the
//                                floor HUD "JackalAwardSkin" (name_txt,
//                                exp_txt, book_txt), the floor banner
//                                "JackalCopyName_mc" (a frame per map) and
//                                the digit strip "JackalArtText"
//   skins/jackalSwf/map1..5.p    the five maps on the fortress board (136 x
//                                180): a bunker door in a rock face under a
//                                sky, darker and redder map by map
//   skins/jackalSwf/banner1..5.p the floor banner's plates (240 x 64), one
//                                per map, the band in the map's colour
//   skins/jackalSwf/digits.p     "1234567890/" in cells of 20 x 25, the floor
//                                digits on the banner
#include <cairo.h>

#include <string>

#include "ArtDraw.h"
#include "Parts.h"

namespace artgen {

namespace {

constexpr uint32_t kSky[] = {0x6f8fae, 0x5c6f88, 0x4a5468, 0x3e3a48, 0x3a2428};
constexpr uint32_t kBand[] = {0x4a7a3a, 0x3a6a8a, 0x8a7a2a, 0x8a4a2a, 0xa02020};

void mapPanel(cairo_t* cr, int i) {
    roundRect(cr, 1, 1, 134, 178, 8), fillOutlined(cr, kSky[i], 0xd0b060, 2);
    // The rock face.
    cairo_move_to(cr, 2, 70), cairo_line_to(cr, 30, 48), cairo_line_to(cr, 64, 60), cairo_line_to(cr, 100, 40);
    cairo_line_to(cr, 134, 58), cairo_line_to(cr, 134, 176), cairo_line_to(cr, 2, 176), cairo_close_path(cr);
    fillOutlined(cr, 0x5a5048, 0x2a2420, 1.5);
    // The bunker door: a concrete arch and the steel door inside it.
    roundRect(cr, 34, 86, 68, 70, 12), fillOutlined(cr, 0x8a8880, 0x3a3a38, 2);
    box(cr, 44, 98, 48, 58, 0x3a4248);
    for (int r = 0; r < 3; ++r) box(cr, 44, 106 + r * 16, 48, 3, 0x5a6470);
    cairo_arc(cr, 84, 128, 3, 0, 2 * kPi), set(cr, 0xd0c070), cairo_fill(cr);
    // The map's band and its number of stars.
    box(cr, 8, 10, 120, 14, kBand[i]);
    set(cr, 0xffe070);
    for (int s = 0; s <= i; ++s) star(cr, 18 + s * 14, 17, 6, 2.6), cairo_fill(cr);
}

void bannerPlate(cairo_t* cr, int i) {
    roundRect(cr, 2, 6, 236, 52, 10), fillOutlined(cr, 0x1a1c20, 0xd0b060, 2.5);
    box(cr, 10, 14, 220, 6, kBand[i]);
    box(cr, 10, 44, 220, 6, kBand[i]);
    set(cr, 0xffe070);
    star(cr, 26, 32, 9, 4), cairo_fill(cr);
    star(cr, 214, 32, 9, 4), cairo_fill(cr);
}

std::string text(const std::string& name, double x, double y, double w, double size, const std::string& colour,
                 const std::string& align, const std::string& word = "") {
    return "<text" + (name.empty() ? std::string() : " name=\"" + name + "\"") + " x=\"" + num(x) + "\" y=\"" + num(y) +
           "\" width=\"" + num(w) + "\" height=\"" + num(size + 8) + "\" size=\"" + num(size) + "\" color=\"" + colour +
           "\" align=\"" + align + "\" bold=\"true\" selectable=\"false\" mouseEnabled=\"false\" html=\"true\">" +
           word + "</text>";
}

std::string cellButton(const std::string& name, double x, uint32_t fill) {
    return "      <sprite name=\"" + name + "\" x=\"" + num(x) +
           "\" y=\"214\" buttonMode=\"true\"><roundRect width=\"60\" height=\"26\" corner=\"6\" fill=\"" +
           colour(fill) + "\" line=\"#f0c890\" lineWidth=\"1.5\"/>" + text("label", 0, 3, 60, 14, "#fff0d0", "center") +
           "</sprite>\n";
}

std::string library() {
    std::string x =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
        "<!-- The underground fortress library, loaded under \"jackalSwf\": the fortress board (five maps, the\n"
        "     resets left), the floor HUD over the fortress rooms, the floor banner and its digits. Written by\n"
        "     tools/artgen (jackal.cpp) with its pictures. -->\n"
        "<skins name=\"jackalSwf\" version=\"1\">\n"
        "  <picture class=\"JackalArtText\" src=\"jackalSwf/digits.p\"/>\n"
        "  <sprite class=\"JackalSkin\">\n"
        "    <roundRect width=\"756\" height=\"336\" corner=\"10\" fill=\"#1c1e22\" line=\"#806a40\" "
        "lineWidth=\"2\"/>\n";
    for (int i = 0; i < 5; ++i) {
        x += "    <sprite name=\"map" + std::to_string(i + 1) + "\" x=\"" + num(12 + i * 148) +
             "\" y=\"48\" buttonMode=\"true\">\n      <bitmap src=\"jackalSwf/map" + std::to_string(i + 1) +
             ".p\"/>\n      " + text("progress_txt", 0, 186, 136, 15, "#ffe070", "center") + "\n" +
             cellButton("auto_mc", 4, 0x2a5a8a) + cellButton("reset_mc", 72, 0x8a4a2a) + "    </sprite>\n";
    }
    x += "    " + text("count_txt", 12, 298, 732, 15, "#f0e0c0", "center") +
         "\n  </sprite>\n"
         "  <sprite class=\"JackalAwardSkin\">\n"
         "    <roundRect x=\"4\" y=\"4\" width=\"180\" height=\"170\" corner=\"8\" fill=\"#101418\" fillAlpha=\"0.8\" "
         "line=\"#c0a050\" lineWidth=\"1.5\"/>\n    " +
         text("name_txt", 10, 10, 168, 15, "#ffd860", "left") + "\n    " +
         text("exp_txt", 72, 58, 100, 15, "#ffffff", "left") + "\n    " +
         text("book_txt", 72, 122, 100, 15, "#ffffff", "left") +
         "\n  </sprite>\n"
         "  <clip class=\"JackalCopyName_mc\" autoPlay=\"false\">\n";
    for (int i = 0; i < 5; ++i)
        x += "    <frame index=\"" + std::to_string(i + 1) + "\"><bitmap x=\"-120\" y=\"-32\" src=\"jackalSwf/banner" +
             std::to_string(i + 1) + ".p\"/></frame>\n";
    x += "  </clip>\n</skins>\n";
    return x;
}

}  // namespace

void jackalArt(const std::filesystem::path& res) {
    const fs::path dir = res / "skins/jackalSwf";
    for (int i = 0; i < 5; ++i) {
        picture(dir / ("map" + std::to_string(i + 1) + ".p"), 136, 180, [&](cairo_t* cr) { mapPanel(cr, i); });
        picture(dir / ("banner" + std::to_string(i + 1) + ".p"), 240, 64, [&](cairo_t* cr) { bannerPlate(cr, i); });
    }
    digitStrip(dir / "digits.p", 20, 25, 22, 0xffe070, 0x402000, 3, "1234567890/");
    writeText(res / "skins/jackalSwf.xml", library());
}

}  // namespace artgen
