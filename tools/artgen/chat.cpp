// The chat board's art of the art generator:
//   skins/chatMobileSwf.xml        the library "chatMobileSwf": the board's
//                                  skin "chatMobileSkin" (the six tab
//                                  buttons, outputMask_mc, sociaPanel,
//                                  sendLabel with its two frames and
//                                  "label", sendBtn, closeBtn)
//   skins/chatMobileSwf/panel.p    the board's plate (450 x 480): the tab
//                                  rail, the output's well and the input
//                                  line's slot
//   skins/chatMobileSwf/close.p    the close button (36 x 36)
#include <cairo.h>

#include <string>

#include "ArtDraw.h"
#include "HudDraw.h"
#include "Parts.h"

namespace artgen {

namespace {

constexpr uint32_t kBrass = 0xd8b060, kInk = 0x14100a;
constexpr double kTabW = 72, kTabH = 36, kTabY = 14;

void panel(const fs::path& path) {
    picture(path, 450, 480, [](cairo_t* cr) {
        roundRect(cr, 2, 2, 446, 476, 12);
        hudart::linear(cr, 0, 480, 0x2c3024, 0x171a12);
        cairo_fill_preserve(cr);
        set(cr, kBrass), cairo_set_line_width(cr, 2), cairo_stroke(cr);
        // The tab rail, the output's well and the input's slot.
        box(cr, 9, kTabY + kTabH, 432, 2, kBrass, 0.6);
        roundRect(cr, 7, 57, 436, 312, 6);
        set(cr, kInk, 0.85), cairo_fill_preserve(cr);
        set(cr, 0x5a4a30), cairo_set_line_width(cr, 1.5), cairo_stroke(cr);
        roundRect(cr, 74, 436, 264, 36, 6);
        set(cr, 0x0c0a06), cairo_fill_preserve(cr);
        set(cr, 0x8a7040), cairo_set_line_width(cr, 1.5), cairo_stroke(cr);
    });
}

void closeButton(const fs::path& path) {
    picture(path, 36, 36, [](cairo_t* cr) {
        cairo_arc(cr, 18, 18, 16, 0, 2 * kPi);
        fillOutlined(cr, 0x7a2418, 0xf0c890, 2);
        cairo_set_line_width(cr, 4), cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_move_to(cr, 11, 11), cairo_line_to(cr, 25, 25);
        cairo_move_to(cr, 25, 11), cairo_line_to(cr, 11, 25);
        set(cr, 0xfff0d0), cairo_stroke(cr);
    });
}

// A channel tab: frame 1 the normal look, frame 2 the chosen one.
std::string tab(const std::string& name, int slot, const std::string& word) {
    const std::string face =
        "<roundRect width=\"" + num(kTabW - 2) + "\" height=\"" + num(kTabH) + "\" corner=\"6\" fill=\"";
    return "    <clip name=\"" + name + "\" x=\"" + num(9 + kTabW * slot) + "\" y=\"" + num(kTabY) +
           "\" totalFrames=\"2\" autoPlay=\"false\" buttonMode=\"true\">\n      <shape frames=\"1\">" + face +
           "#2a3426\" line=\"#8a7040\"/></shape>\n      <shape frames=\"2\">" + face +
           "#8a6420\" line=\"#ffe0a0\" lineWidth=\"2\"/></shape>\n      <text name=\"label\" y=\"8\" width=\"" +
           num(kTabW - 2) +
           "\" height=\"22\" size=\"15\" bold=\"true\" color=\"#f4ead0\" align=\"center\" selectable=\"false\" "
           "mouseEnabled=\"false\">" +
           word + "</text>\n    </clip>\n";
}

std::string boardLibrary() {
    std::string x =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
        "<!-- The chat board, loaded under \"chatMobileSwf\": the skin\n"
        "     \"chatMobileSkin\" with the six channel tabs, the output's mask,\n"
        "     the friends panel's host, the send channel's label (frame 2\n"
        "     shows), the send and close buttons. The board adds the output\n"
        "     and the input line. Written by tools/artgen. -->\n"
        "<skins name=\"chatMobileSwf\" version=\"1\">\n"
        "  <sprite class=\"chatMobileSkin\">\n"
        "    <bitmap src=\"chatMobileSwf/panel.p\"/>\n";
    const char* names[] = {"allBtn", "wordBtn", "privateBtn", "systemBtn", "teamBtn", "armyBtn"};
    const char* words[] = {"全部", "世界", "私聊", "系统", "队伍", "军团"};
    for (int i = 0; i < 6; ++i) x += tab(names[i], i, words[i]);
    x += "    <sprite name=\"outputMask_mc\" x=\"9\" y=\"59\">\n"
         "      <rect width=\"432\" height=\"308\" fill=\"#000000\"/>\n"
         "    </sprite>\n"
         "    <sprite name=\"sociaPanel\" x=\"9\" y=\"59\"/>\n"
         "    <clip name=\"sendLabel\" x=\"9\" y=\"436\" totalFrames=\"2\" autoPlay=\"false\">\n"
         "      <shape frames=\"1\"><roundRect width=\"62\" height=\"36\" corner=\"6\" fill=\"#2a3426\" "
         "line=\"#8a7040\"/></shape>\n"
         "      <shape frames=\"2\"><roundRect width=\"62\" height=\"36\" corner=\"6\" fill=\"#3a4a2a\" "
         "line=\"#d8b060\" lineWidth=\"2\"/></shape>\n"
         "      <text name=\"label\" y=\"8\" width=\"62\" height=\"22\" size=\"15\" bold=\"true\" "
         "color=\"#ffd800\" align=\"center\" selectable=\"false\" mouseEnabled=\"false\"/>\n"
         "    </clip>\n";
    x += skinButton("sendBtn", 346, 434, 96, 40, "", 0x6a4a20);
    x += "    <sprite name=\"closeBtn\" x=\"452\" y=\"4\" buttonMode=\"true\">\n"
         "      <bitmap src=\"chatMobileSwf/close.p\"/>\n"
         "    </sprite>\n"
         "  </sprite>\n"
         "</skins>\n";
    return x;
}

}  // namespace

void chatArt(const fs::path& res) {
    panel(res / "skins/chatMobileSwf/panel.p");
    closeButton(res / "skins/chatMobileSwf/close.p");
    writeText(res / "skins/chatMobileSwf.xml", boardLibrary());
}

}  // namespace artgen
