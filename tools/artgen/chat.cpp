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
//   and in the same library the friends' skins: the docked friends list
//   inside "sociaPanel" (tab0 with its two frames, searchBtn,
//   socialListView), the friend picker "socialSkin" (tab0..tab2 with
//   "label", socialListView, searchBtn) and the rows "FriendItemSkin"
//   (picker, 237 x 32) and "FriendItemSkin1" (docked list, 344 x 32) with
//   _nameLabel, _typeLabel, _levelLabel and selectedSkin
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

// A text child of a skin.
std::string field(const std::string& name, double x, double y, double w, double h, double size, const char* colour,
                  const char* align = "left", const std::string& word = "") {
    return "<text name=\"" + name + "\" x=\"" + num(x) + "\" y=\"" + num(y) + "\" width=\"" + num(w) + "\" height=\"" +
           num(h) + "\" size=\"" + num(size) + "\" color=\"" + colour + "\" align=\"" + align +
           "\" selectable=\"false\" mouseEnabled=\"false\">" + word + "</text>";
}

// The docked friends list inside the chat board's "sociaPanel" (the
// panel's origin is the output's corner): the fold tab and the add button
// in the strip between the output and the input line, the list's backdrop
// above the shortened output.
std::string dockedPanel() {
    const std::string tabFace = "<roundRect width=\"300\" height=\"28\" corner=\"6\" fill=\"";
    return "    <sprite name=\"sociaPanel\" x=\"9\" y=\"59\">\n"
           "      <sprite name=\"socialListView\" y=\"64\">\n"
           "        <roundRect width=\"432\" height=\"134\" corner=\"6\" fill=\"#10140c\" fillAlpha=\"0.92\" "
           "line=\"#8a7040\"/>\n"
           "      </sprite>\n"
           "      <clip name=\"tab0\" y=\"311\" totalFrames=\"2\" autoPlay=\"false\" buttonMode=\"true\">\n"
           "        <shape frames=\"1\">" +
           tabFace +
           "#8a6420\" line=\"#ffe0a0\" lineWidth=\"2\"/></shape>\n"
           "        <shape frames=\"2\">" +
           tabFace +
           "#2a3426\" line=\"#8a7040\"/></shape>\n"
           "        " +
           field("label", 0, 4, 300, 22, 15, "#f4ead0", "center", "好友列表") +
           "\n"
           "      </clip>\n" +
           skinButton("searchBtn", 312, 311, 120, 28, "添加好友", 0x4a5a2a) + "    </sprite>\n";
}

// A friend row: a faint plate, the selected highlight, name, vocation and level.
std::string friendRow(const char* cls, double width, double nameW, double typeW) {
    const double typeX = 6 + nameW + 6, levelX = typeX + typeW + 6;
    return "  <sprite class=\"" + std::string(cls) + "\">\n" + "    <rect width=\"" + num(width) +
           "\" height=\"31\" fill=\"#242a1c\" fillAlpha=\"0.8\"/>\n" + "    <rect y=\"31\" width=\"" + num(width) +
           "\" height=\"1\" fill=\"#5a4a30\"/>\n" + "    <sprite name=\"selectedSkin\">\n      <roundRect width=\"" +
           num(width) +
           "\" height=\"31\" corner=\"4\" fill=\"#8a6420\" fillAlpha=\"0.55\" line=\"#ffd860\" "
           "lineWidth=\"1.5\"/>\n    </sprite>\n" +
           "    " + field("_nameLabel", 6, 6, nameW, 22, 15, "#ffffff") + "\n" + "    " +
           field("_typeLabel", typeX, 6, typeW, 22, 14, "#ffffff", "center") + "\n" + "    " +
           field("_levelLabel", levelX, 6, width - levelX - 4, 22, 14, "#ffffff", "right") + "\n" + "  </sprite>\n";
}

// The friend picker: three folding tabs over one list, and the add button.
std::string picker() {
    std::string x = "  <sprite class=\"socialSkin\">\n";
    const std::string face = "<roundRect width=\"255\" height=\"28\" corner=\"6\" fill=\"";
    for (int i = 0; i < 3; ++i)
        x += "    <clip name=\"tab" + std::to_string(i) + "\" y=\"" + num(33.0 * i) +
             "\" totalFrames=\"2\" autoPlay=\"false\" buttonMode=\"true\">\n      <shape frames=\"1\">" + face +
             "#2a3426\" line=\"#8a7040\"/></shape>\n      <shape frames=\"2\">" + face +
             "#8a6420\" line=\"#ffe0a0\" lineWidth=\"2\"/></shape>\n      " +
             field("label", 0, 4, 255, 22, 15, "#f4ead0", "center") + "\n    </clip>\n";
    x += "    <sprite name=\"socialListView\" y=\"28\">\n"
         "      <roundRect width=\"255\" height=\"215\" corner=\"6\" fill=\"#10140c\" fillAlpha=\"0.92\" "
         "line=\"#8a7040\"/>\n"
         "    </sprite>\n";
    x += skinButton("searchBtn", 67, 322, 120, 30, "", 0x4a5a2a);
    x += "  </sprite>\n";
    return x;
}

std::string boardLibrary() {
    std::string x =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
        "<!-- The chat board, loaded under \"chatMobileSwf\": the skin\n"
        "     \"chatMobileSkin\" with the six channel tabs, the output's mask,\n"
        "     the friends panel's host with the docked friends list, the send\n"
        "     channel's label (frame 2 shows), the send and close buttons. The\n"
        "     board adds the output and the input line. Beside it the friend\n"
        "     picker \"socialSkin\" and the friend rows \"FriendItemSkin\" and\n"
        "     \"FriendItemSkin1\". Written by tools/artgen. -->\n"
        "<skins name=\"chatMobileSwf\" version=\"1\">\n"
        "  <sprite class=\"chatMobileSkin\">\n"
        "    <bitmap src=\"chatMobileSwf/panel.p\"/>\n";
    const char* names[] = {"allBtn", "wordBtn", "privateBtn", "systemBtn", "teamBtn", "armyBtn"};
    const char* words[] = {"全部", "世界", "私聊", "系统", "队伍", "军团"};
    for (int i = 0; i < 6; ++i) x += tab(names[i], i, words[i]);
    x += "    <sprite name=\"outputMask_mc\" x=\"9\" y=\"59\">\n"
         "      <rect width=\"432\" height=\"308\" fill=\"#000000\"/>\n"
         "    </sprite>\n";
    x += dockedPanel();
    x += "    <clip name=\"sendLabel\" x=\"9\" y=\"436\" totalFrames=\"2\" autoPlay=\"false\">\n"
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
         "  </sprite>\n";
    x += picker();
    x += friendRow("FriendItemSkin", 237, 100, 60);
    x += friendRow("FriendItemSkin1", 344, 150, 90);
    x += "</skins>\n";
    return x;
}

}  // namespace

void chatArt(const fs::path& res) {
    panel(res / "skins/chatMobileSwf/panel.p");
    closeButton(res / "skins/chatMobileSwf/close.p");
    writeText(res / "skins/chatMobileSwf.xml", boardLibrary());
}

}  // namespace artgen
