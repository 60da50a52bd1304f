// The task board's and the task tracker's art:
//   skins/taskBoardSwf.xml          the library "taskBoardSwf": the board's
//                                   skin "TaskBoardSkin" (openTaskView,
//                                   descText, npcText, targetText,
//                                   targetSp0-2, the four buttons, the type
//                                   buttons typeTab0-3) and the list row
//                                   "TaskNameItemSkin" (label)
//   skins/taskBoardSwf/panel.p      the details' parchment (510 x 400)
//   skins/taskBoardSwf/mark.p       a target line's marker (14 x 14)
//   skins/mainUISwf/task_npc1-3.p   the tracker's NPC portraits (frames 1-3)
//   skins/mainUISwf/task_gate.p     the tracker's gate picture (frame 4)
//   skins/mainUISwf/task_elite.p    the elite gate picture (frame 5)
//   skins/mainUISwf/task_handin.p, task_accept.p   the hand-in and
//                                   can-accept marks ("state1", "state2")
//   skins/mainUISwf/task_digits.p   the gate number glyphs
//                                   "topTaskNumBitmapData" (35 x 40 each,
//                                   order "1234567890")
// The tracker clip "task_mc" of res/skins/mainUISwf.xml places these.
#include <cairo.h>

#include "ArtDraw.h"
#include "HudDraw.h"
#include "Parts.h"

namespace artgen {

namespace {

// Colours are 0xRRGGBB numbers. kOlive only reaches the XML, through colour() in typeTab; the
// other two are only painted.
constexpr uint32_t kBrass = 0xd8b060, kOlive = 0x2a3426, kInk = 0x1a1208;

// The rules' rows are in the panel's own pixels, while boardLibrary places the panel at y 62, so
// row 76 lands at 138 on the board: below descText, which ends at 134, and above npcText, which
// starts at 143. Rows 106, 192 and 246 likewise land at 168, 254 and 308, in the gaps around the
// targets and the buttons. Moving a text there means moving its rule here.
void panel(const fs::path& path) {
    picture(path, 510, 400, [](cairo_t* cr) {
        // The inset of 2 leaves room for the border: a line of width 2 centred on this edge
        // reaches 1 pixel outwards and is not cut off.
        roundRect(cr, 2, 2, 506, 396, 10);
        hudart::linear(cr, 0, 400, 0x3a3222, 0x1e1a12);
        cairo_fill_preserve(cr);
        set(cr, kBrass), cairo_set_line_width(cr, 2), cairo_stroke(cr);
        // Rules under the description, the NPC line and the targets.
        for (double y : {76.0, 106.0, 192.0, 246.0}) box(cr, 14, y, 482, 1, kBrass, 0.45);
    });
}

// The triangle points right, towards the target line that starts beside it on the board.
void mark(const fs::path& path) {
    picture(path, 14, 14, [](cairo_t* cr) {
        cairo_move_to(cr, 2, 2), cairo_line_to(cr, 12, 7), cairo_line_to(cr, 2, 12), cairo_close_path(cr);
        fillOutlined(cr, 0xffd800, kInk, 1);
    });
}

// A bust on a round plate: the cap's colour and the collar tell the NPCs apart.
void portrait(const fs::path& path, uint32_t plate, uint32_t cap, uint32_t coat) {
    picture(path, 100, 100, [&](cairo_t* cr) {
        // The ring's line is 4 wide and centred on radius 47, so it covers radii 45 to 49 and
        // stays inside the 100 pixel picture.
        cairo_arc(cr, 50, 50, 47, 0, 2 * kPi);
        set(cr, plate), cairo_fill_preserve(cr);
        set(cr, kBrass), cairo_set_line_width(cr, 4), cairo_stroke(cr);
        // The coat runs down to the picture's bottom edge, outside the plate. Clipping to radius
        // 45, the ring's inner edge, keeps it from painting over the ring; the save and restore
        // pair limits the clip to the bust.
        cairo_save(cr);
        cairo_arc(cr, 50, 50, 45, 0, 2 * kPi);
        cairo_clip(cr);
        cairo_move_to(cr, 12, 100);
        cairo_curve_to(cr, 16, 70, 84, 70, 88, 100);
        cairo_close_path(cr);
        set(cr, coat), cairo_fill(cr);
        // Coat, head and cap are painted in this order because the cap has to cover the top of the
        // head.
        cairo_arc(cr, 50, 46, 18, 0, 2 * kPi);
        set(cr, 0xe0b890), cairo_fill(cr);
        cairo_move_to(cr, 28, 38);
        cairo_curve_to(cr, 30, 18, 70, 18, 72, 38);
        cairo_close_path(cr);
        set(cr, cap), cairo_fill(cr);
        // The cap's brim, 24 to 76, is wider than the head, 32 to 68, and hides the straight lower
        // edge of the dome at y 38.
        box(cr, 24, 36, 52, 5, cap);
        cairo_restore(cr);
    });
}

// A fort on a round plate; the elite one is red with a star over it.
void gate(const fs::path& path, bool elite) {
    // No clip is needed here, unlike in portrait: the wall's lowest corners lie about 41 from the
    // centre, within the ring's inner edge at 45.
    picture(path, 100, 100, [&](cairo_t* cr) {
        cairo_arc(cr, 50, 50, 47, 0, 2 * kPi);
        set(cr, elite ? 0x5a1810 : 0x203040), cairo_fill_preserve(cr);
        set(cr, elite ? 0xff6040 : kBrass), cairo_set_line_width(cr, 4), cairo_stroke(cr);
        const uint32_t wall = elite ? 0xb06050 : 0x8a8a7a;
        box(cr, 22, 46, 56, 34, wall);
        // Four merlons 10 wide, stepped by 15.3: they start at 22, 37.3, 52.6 and 67.9, so the
        // last ends at 77.9, level with the wall's right edge at 78. Their bottoms at y 46 meet
        // the wall's top.
        for (int i = 0; i < 4; ++i) box(cr, 22 + 15.3 * i, 38, 10, 8, wall);
        box(cr, 42, 60, 16, 20, kInk);
        if (elite) {
            star(cr, 50, 24, 12, 5);
            fillOutlined(cr, 0xffd800, kInk, 1.5);
        }
    });
}

// A round badge with a sign: "?" (hand in) or "!" (can accept).
void badge(const fs::path& path, const std::string& sign, uint32_t fill) {
    picture(path, 34, 34, [&](cairo_t* cr) {
        cairo_arc(cr, 17, 17, 15, 0, 2 * kPi);
        fillOutlined(cr, fill, kInk, 2);
        cairo_select_font_face(cr, "sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
        cairo_set_font_size(cr, 24);
        // The extents depend on the font face and size, so both are set before measuring.
        cairo_text_extents_t e;
        cairo_text_extents(cr, sign.c_str(), &e);
        // Centres the sign's ink, not its advance box, on (17, 17). With a width of 12 and an x
        // bearing of 1 the origin is 10 and the ink spans 11 to 23. The y bearing is measured from
        // the baseline and is negative for ink above it, so subtracting it moves the baseline
        // down.
        cairo_move_to(cr, 17 - e.width / 2 - e.x_bearing, 17 - e.height / 2 - e.y_bearing);
        // The outline is stroked first and the white fill covers its inner half, leaving about 1.5
        // pixels of ink around the sign.
        cairo_text_path(cr, sign.c_str());
        set(cr, kInk), cairo_set_line_width(cr, 3), cairo_stroke_preserve(cr);
        set(cr, 0xffffff), cairo_fill(cr);
    });
}

// Nothing is escaped: name must be fit for an attribute, and more must hold complete attributes
// with their own quotes.
std::string text(const std::string& name, double x, double y, double w, double h, const std::string& more) {
    return "    <text name=\"" + name + "\" x=\"" + num(x) + "\" y=\"" + num(y) + "\" width=\"" + num(w) +
           "\" height=\"" + num(h) + "\" " + more + "/>\n";
}

// The label gets no text here, only its name and look.
std::string button(const std::string& name, double x, double y) {
    return "    <sprite name=\"" + name + "\" x=\"" + num(x) + "\" y=\"" + num(y) +
           "\" buttonMode=\"true\">\n      <roundRect width=\"96\" height=\"34\" corner=\"8\" fill=\"#6a4a20\" "
           "line=\"#f0c890\" lineWidth=\"2\"/>\n      <text name=\"label\" y=\"6\" width=\"96\" height=\"22\" "
           "size=\"15\" bold=\"true\" color=\"#fff0d0\" align=\"center\" selectable=\"false\" "
           "mouseEnabled=\"false\"/>\n    </sprite>\n";
}

// A type button: frame 1 the normal look, frame 2 the chosen one.
std::string typeTab(int slot, const std::string& word, double y) {
    // The string stops inside the fill attribute, so each frame must append its colour and the
    // closing quote.
    const std::string face = "<roundRect width=\"230\" height=\"26\" corner=\"6\" fill=\"";
    return "    <clip name=\"typeTab" + std::to_string(slot) + "\" x=\"20\" y=\"" + num(y) +
           "\" totalFrames=\"2\" autoPlay=\"false\" buttonMode=\"true\">\n      <shape frames=\"1\">" + face +
           colour(kOlive) + "\" line=\"#8a7040\"/></shape>\n      <shape frames=\"2\">" + face +
           "#8a6420\" line=\"#ffe0a0\" lineWidth=\"2\"/></shape>\n      <text name=\"label\" y=\"3\" "
           "width=\"230\" height=\"20\" size=\"14\" bold=\"true\" color=\"#f4ead0\" align=\"center\" "
           "selectable=\"false\" mouseEnabled=\"false\">" +
           word + "</text>\n    </clip>\n";
}

// Builds the whole document by appending, so the tags opened in one string are closed in a later
// one. Positions are in the board's 800 x 480 space.
std::string boardLibrary() {
    std::string x =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
        "<!-- The task board, loaded under \"taskBoardSwf\": the board's skin\n"
        "     \"TaskBoardSkin\" (the type buttons with the list area, the details'\n"
        "     texts, target markers, reward slots and buttons) and the list row\n"
        "     \"TaskNameItemSkin\". The board moves the list area into the chosen\n"
        "     type button and lays the buttons out as a column. Written by\n"
        "     tools/artgen. -->\n"
        "<skins name=\"taskBoardSwf\" version=\"1\">\n"
        "  <sprite class=\"TaskBoardSkin\">\n"
        "    <rect width=\"800\" height=\"480\" fill=\"#000000\" fillAlpha=\"0\"/>\n"
        "    <bitmap src=\"taskBoardSwf/panel.p\" x=\"270\" y=\"62\"/>\n";
    // The reward slots, under the item cells the board puts 2 in.
    for (int i = 0; i < 5; ++i)
        x += "    <shape><roundRect x=\"" + num(292 + 71 * i) +
             "\" y=\"343\" width=\"62\" height=\"62\" "
             "corner=\"6\" fill=\"#14100a\" line=\"#8a7040\" lineWidth=\"2\"/></shape>\n";
    x += text("rewardTitle", 292, 318, 200, 22,
              "size=\"14\" bold=\"true\" color=\"#ffd800\" selectable=\"false\" mouseEnabled=\"false\" "
              "text=\"任务奖励\"");
    // Starts 2 pixels below the first type button, which spans 62 to 88, and overlaps the other
    // three as placed here; these are starting positions, since the board rearranges the column.
    x += "    <sprite name=\"openTaskView\" x=\"20\" y=\"90\">\n"
         "      <roundRect width=\"230\" height=\"220\" corner=\"6\" fill=\"#14180e\" fillAlpha=\"0.9\" "
         "line=\"#8a7040\"/>\n"
         "    </sprite>\n";
    x += typeTab(0, "主线任务", 62);
    x += typeTab(1, "支线任务", 98);
    x += typeTab(2, "刺杀任务", 134);
    x += typeTab(3, "军团任务", 170);
    x += text("descText", 284, 68, 480, 66,
              "size=\"13\" color=\"#f4ead0\" html=\"true\" multiline=\"true\" wordWrap=\"true\" "
              "selectable=\"false\"");
    x += text("npcText", 284, 143, 480, 22, "size=\"13\" color=\"#f4ead0\" html=\"true\" selectable=\"false\"");
    // The markers sit at y 181, 205 and 229. The step of 24 has to follow the line spacing of
    // targetText, so a change to that text's size or leading needs a new step here.
    for (int n = 0; n < 3; ++n)
        x += "    <bitmap name=\"targetSp" + std::to_string(n) + "\" src=\"taskBoardSwf/mark.p\" x=\"286\" y=\"" +
             num(181 + 24 * n) + "\"/>\n";
    x += text("targetText", 304, 176, 460, 76,
              "size=\"13\" color=\"#f4ead0\" html=\"true\" multiline=\"true\" leading=\"6\" selectable=\"false\"");
    // The buttons are 96 wide and step by 108, which leaves gaps of 12.
    x += button("giveUpButton", 292, 258);
    x += button("directButton", 400, 258);
    x += button("riseButton", 508, 258);
    x += button("receiveButton", 616, 258);
    x += "  </sprite>\n"
         "  <clip class=\"TaskNameItemSkin\" totalFrames=\"2\" autoPlay=\"false\">\n"
         "    <shape frames=\"1\"><roundRect width=\"184\" height=\"28\" corner=\"5\" fill=\"#2a2a1c\" "
         "line=\"#5a4a30\"/></shape>\n"
         "    <shape frames=\"2\"><roundRect width=\"184\" height=\"28\" corner=\"5\" fill=\"#8a6420\" "
         "line=\"#ffe0a0\"/></shape>\n"
         "    <text name=\"label\" x=\"8\" y=\"5\" width=\"170\" height=\"20\" size=\"13\" color=\"#f4ead0\" "
         "html=\"true\" selectable=\"false\" mouseEnabled=\"false\"/>\n"
         "  </clip>\n"
         "</skins>\n";
    return x;
}

}  // namespace

// The file names must match the src attributes in boardLibrary, which are relative to the skins
// folder.
void taskBoardArt(const fs::path& res) {
    panel(res / "skins/taskBoardSwf/panel.p");
    mark(res / "skins/taskBoardSwf/mark.p");
    writeText(res / "skins/taskBoardSwf.xml", boardLibrary());

    const fs::path hud = res / "skins/mainUISwf";
    portrait(hud / "task_npc1.p", 0x3a4a2a, 0x4a5a2a, 0x5a6a3a);
    portrait(hud / "task_npc2.p", 0x4a3422, 0x3a2a1a, 0x7a5a3a);
    portrait(hud / "task_npc3.p", 0x2a2a3a, 0x1a1a22, 0x2a2a32);
    gate(hud / "task_gate.p", false);
    gate(hud / "task_elite.p", true);
    badge(hud / "task_handin.p", "?", 0xffb000);
    badge(hud / "task_accept.p", "!", 0x40c040);
    // The zero comes last, so digit d is in cell (d + 9) % 10: 7 is in cell 6, at x 210, and 0 in
    // cell 9, at x 315.
    digitStrip(hud / "task_digits.p", 35, 40, 34, 0xffe070, kInk, 4, "1234567890");
}

}  // namespace artgen
