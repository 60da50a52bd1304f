// The assassination board's art:
//   skins/assTaskSwf.xml            the library "assTaskSwf": "AssTaskSkin"
//                                   (taskstate_mc, pageUpBtn, pagedownBtn)
//                                   and the card "asstaskItemView"
//                                   (quityBtn, completeBtn, txt)
//   skins/assTaskSwf/card.p         the card's plate (131 x 300)
//   skins/assTaskSwf/empty.p        the notice of no assassination task
//   assets/image/asstask/1.p        a target's head (100 x 100)
#include <cairo.h>

#include "ArtDraw.h"
#include "Parts.h"

namespace artgen {

namespace {

// Only cardPlate uses these colours; the notice, the head and the buttons carry their own values.
constexpr uint32_t kPlate = 0x2a1c18, kRim = 0xc05040, kBrass = 0xd8b060;

// The plate and the layout in library() share their numbers: the strip at y 150 to 190 backs the
// "txt" field (y 158, height 24), so moving one means moving the other.
void cardPlate(const fs::path& path) {
    picture(path, 131, 300, [](cairo_t* cr) {
        // Only a rim and the name strip: the border and the picture show through.
        roundRect(cr, 2, 2, 127, 296, 10);
        set(cr, kRim), cairo_set_line_width(cr, 3), cairo_stroke(cr);
        // This darker panel spans y 196 to 296 and backs both card buttons, which sit at y 206 to
        // 240 and 250 to 284.
        box(cr, 4, 196, 123, 100, kPlate, 0.85);
        roundRect(cr, 8, 150, 115, 40, 6);
        set(cr, 0x000000, 0.35), cairo_fill(cr);
        box(cr, 10, 196, 111, 2, kBrass, 0.6);
    });
}

// The clip places this 360 wide picture at x 220, so it spans 220 to 580, midway between the page
// buttons' outer edges at 20 and 780.
void emptyNotice(const fs::path& path) { outlinedWord(path, 360, 60, "暂无刺杀任务", 30, 0xf0d8a0, 0x2a1800, 4); }

// A hooded target: a grey head and shoulders on a red disc, a crosshair over it.
void head(const fs::path& path) {
    picture(path, 100, 100, [](cairo_t* cr) {
        cairo_arc(cr, 50, 50, 48, 0, 6.2832);
        set(cr, 0x5a1810), cairo_fill(cr);
        cairo_arc(cr, 50, 40, 20, 0, 6.2832);
        set(cr, 0xb0a898), cairo_fill(cr);
        // The control points at y 66 only pull the curve: its top is at y 73.5, below the head
        // circle, which ends at y 60.
        cairo_move_to(cr, 14, 96);
        cairo_curve_to(cr, 18, 66, 82, 66, 86, 96);
        cairo_close_path(cr);
        set(cr, 0x3a3a40), cairo_fill(cr);
        set(cr, 0xffe070, 0.9), cairo_set_line_width(cr, 2);
        // The fill before has cleared the path, so the ring starts fresh. Each cairo_move_to then
        // opens a new subpath, which keeps the four ticks unjoined, and one stroke paints them
        // all. The ticks run from radius 40 to 20, crossing the ring at 30.
        cairo_arc(cr, 50, 50, 30, 0, 6.2832);
        cairo_move_to(cr, 50, 10), cairo_line_to(cr, 50, 30);
        cairo_move_to(cr, 50, 70), cairo_line_to(cr, 50, 90);
        cairo_move_to(cr, 10, 50), cairo_line_to(cr, 30, 50);
        cairo_move_to(cr, 70, 50), cairo_line_to(cr, 90, 50);
        cairo_stroke(cr);
    });
}

// Returns markup for library() to append while a sprite element is still open.
std::string button(const std::string& name, double x, double y, double w, double h, const std::string& word) {
    return skinButton(name, x, y, w, h, word, 0x6a3020);
}

// The src paths are relative to skins/ and must match the files assTaskArt writes.
std::string library() {
    std::string x =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
        "<!-- The assassination board, loaded under \"assTaskSwf\": the board's skin\n"
        "     \"AssTaskSkin\" (the notice of no task and the page buttons; the cards\n"
        "     are added by the board) and the card \"asstaskItemView\" (its buttons\n"
        "     and the target's name; the border and the picture lie under it).\n"
        "     Written by tools/artgen. -->\n"
        "<skins name=\"assTaskSwf\" version=\"1\">\n"
        "  <sprite class=\"AssTaskSkin\">\n"
        "    <clip name=\"taskstate_mc\" x=\"220\" y=\"220\" autoPlay=\"false\" mouseEnabled=\"false\">\n"
        "      <frame><bitmap src=\"assTaskSwf/empty.p\"/></frame>\n"
        "    </clip>\n";
    // The arrows are passed as entities because a bare "<" would break the XML.
    x += button("pageUpBtn", 20, 200, 28, 64, "&lt;");
    x += button("pagedownBtn", 752, 200, 28, 64, "&gt;");
    x += "  </sprite>\n"
         "  <sprite class=\"asstaskItemView\">\n"
         "    <bitmap src=\"assTaskSwf/card.p\"/>\n"
         "    <text name=\"txt\" x=\"8\" y=\"158\" width=\"115\" height=\"24\" size=\"16\" bold=\"true\" "
         "color=\"#ffd890\" align=\"center\" selectable=\"false\" mouseEnabled=\"false\"></text>\n";
    x += button("quityBtn", 10, 206, 111, 34, "提升品质");
    x += button("completeBtn", 10, 250, 111, 34, "立即完成");
    x += "  </sprite>\n</skins>\n";
    return x;
}

}  // namespace

void assTaskArt(const fs::path& res) {
    cardPlate(res / "skins/assTaskSwf/card.p");
    emptyNotice(res / "skins/assTaskSwf/empty.p");
    head(res / "assets/image/asstask/1.p");
    writeText(res / "skins/assTaskSwf.xml", library());
}

}  // namespace artgen
