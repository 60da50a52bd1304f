// The settings and bookmark boards' art of the art generator:
//   skins/settingSwf.xml    the library "settingSwf": the frameless settings
//                           board "SettingSkin" (closeBtn, the check boxes
//                           cb_music and cb_hide, forumBtn, userCenterBtn,
//                           tevouserCenterBtn)
//   skins/favoriteSwf.xml   the library "favoriteSwf": the bookmark board
//                           "FavoriteSkin" (the reward row's plate,
//                           favorite_btn, the taken mark hasGain_mc)
#include <string>

#include "ArtDraw.h"
#include "Parts.h"

namespace artgen {

namespace {

// Shared by both boards: colour() turns these numbers into the text of the fill and line
// attributes, so a change here recolours the settings and the bookmark board together.
constexpr uint32_t kBrass = 0xd8b060, kPlate = 0x2a2418;

// The word goes into the XML exactly as passed, so a caption holding & or < has to arrive already
// escaped. Mouse input is off, which keeps the text from taking clicks meant for what lies around
// it.
std::string label(double x, double y, double w, const std::string& word) {
    return "    <text x=\"" + num(x) + "\" y=\"" + num(y) + "\" width=\"" + num(w) +
           "\" height=\"22\" size=\"15\" color=\"#f0e0c0\" selectable=\"false\" mouseEnabled=\"false\">" + word +
           "</text>\n";
}

// A check box: the clear and ticked looks and the caption `label`.
std::string tickBox(const std::string& name, double x, double y, const std::string& caption) {
    // Both looks sit at the sprite's origin with the same 20 by 20 box, so switching between them
    // does not move anything. The tick is 10 wide at offset 5, which leaves 5 on each side. The
    // caption starts at 26, 6 past the box, and is html text inserted unescaped.
    return "    <sprite name=\"" + name + "\" x=\"" + num(x) + "\" y=\"" + num(y) +
           "\">\n"
           "      <sprite name=\"unSelected\" buttonMode=\"true\"><rect width=\"20\" height=\"20\" fill=\"#101820\" "
           "line=\"#c8b078\" lineWidth=\"2\"/></sprite>\n"
           "      <sprite name=\"selected\" buttonMode=\"true\"><rect width=\"20\" height=\"20\" fill=\"#101820\" "
           "line=\"#c8b078\" lineWidth=\"2\"/><rect x=\"5\" y=\"5\" width=\"10\" height=\"10\" fill=\"#ffd860\"/>"
           "</sprite>\n"
           "      <text name=\"label\" x=\"26\" y=\"0\" width=\"160\" height=\"22\" size=\"15\" color=\"#fff0d0\" "
           "html=\"true\" selectable=\"false\">" +
           caption + "</text>\n    </sprite>\n";
}

// The opening string leaves the skins and sprite elements open. Every part appended afterwards
// becomes a child of SettingSkin, until the return adds the two closing tags.
std::string settingLibrary() {
    std::string x =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
        "<!-- The settings board, loaded under \"settingSwf\": the music and hide-players\n"
        "     boxes, the forum and user-centre buttons and the board's own close button.\n"
        "     Written by tools/artgen. -->\n"
        "<skins name=\"settingSwf\" version=\"1\">\n"
        "  <sprite class=\"SettingSkin\">\n"
        "    <roundRect width=\"320\" height=\"240\" corner=\"12\" fill=\"" +
        colour(kPlate) + "\" fillAlpha=\"1\" line=\"" + colour(kBrass) +
        "\" lineWidth=\"2\"/>\n"
        "    <text x=\"0\" y=\"12\" width=\"320\" height=\"26\" size=\"18\" bold=\"true\" color=\"#ffd860\" "
        "align=\"center\" selectable=\"false\" mouseEnabled=\"false\">系统设置</text>\n";
    // Placed from the board's 320 width: 284 + 28 = 312 leaves 8 on the right, matching the 8 at
    // the top. A wider board needs a new x here.
    x += skinButton("closeBtn", 284, 8, 28, 28, "X", 0x7a2a1a);
    x += tickBox("cb_music", 40, 60, "关闭音乐");
    x += tickBox("cb_hide", 40, 100, "");
    // The wording for cb_hide is a separate text below the box (y 134 against 100), so moving the
    // box means moving this line too.
    x += label(40, 134, 240, "在主城中隐藏其他玩家");
    x += skinButton("forumBtn", 30, 180, 120, 36, "论坛", 0x4a5a2a);
    x += skinButton("userCenterBtn", 170, 180, 120, 36, "用户中心", 0x3a4a6a);
    // Takes the same rectangle as userCenterBtn, so a change to the place or size of one must be
    // repeated in the other to keep them aligned.
    x += skinButton("tevouserCenterBtn", 170, 180, 120, 36, "会员中心", 0x3a4a6a);
    return x + "  </sprite>\n</skins>\n";
}

// Positions are worked out by hand for a board 600 wide: the plate has 190 on either side of its
// 220, and the button 235 on either side of its 130.
std::string favoriteLibrary() {
    std::string x =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
        "<!-- The bookmark reward board, loaded under \"favoriteSwf\": the reward row's\n"
        "     plate, the bookmark button and the taken mark. Written by tools/artgen. -->\n"
        "<skins name=\"favoriteSwf\" version=\"1\">\n"
        "  <sprite class=\"FavoriteSkin\">\n"
        "    <roundRect width=\"600\" height=\"360\" corner=\"12\" fill=\"" +
        colour(kPlate) + "\" fillAlpha=\"0.95\" line=\"" + colour(kBrass) +
        "\" lineWidth=\"2\"/>\n"
        "    <text x=\"0\" y=\"70\" width=\"600\" height=\"30\" size=\"20\" bold=\"true\" color=\"#ffd860\" "
        "align=\"center\" selectable=\"false\" mouseEnabled=\"false\">收藏游戏即可领取以下奖励</text>\n"
        "    <roundRect x=\"190\" y=\"150\" width=\"220\" height=\"96\" corner=\"10\" fill=\"#3a3020\" "
        "line=\"#8a7040\"/>\n";
    x += skinButton("favorite_btn", 235, 270, 130, 40, "收藏", 0x7a4a1a);
    // The taken mark covers exactly the rectangle of favorite_btn (235, 270, 130 by 40), so it can
    // stand in the button's place; keep the two in step.
    x += "    <sprite name=\"hasGain_mc\" x=\"235\" y=\"270\">\n"
         "      <roundRect width=\"130\" height=\"40\" corner=\"8\" fill=\"#3a3a3a\" line=\"#a0a0a0\" "
         "lineWidth=\"2\"/>\n"
         "      <text y=\"9\" width=\"130\" height=\"22\" size=\"15\" bold=\"true\" color=\"#c0c0c0\" align=\"center\" "
         "selectable=\"false\" mouseEnabled=\"false\">已领取</text>\n"
         "    </sprite>\n";
    return x + "  </sprite>\n</skins>\n";
}

}  // namespace

// The two libraries do not depend on each other, so the order of the writes is free. The paths are
// relative to the resource root `res`.
void settingsArt(const fs::path& res) {
    writeText(res / "skins/settingSwf.xml", settingLibrary());
    writeText(res / "skins/favoriteSwf.xml", favoriteLibrary());
}

}  // namespace artgen
