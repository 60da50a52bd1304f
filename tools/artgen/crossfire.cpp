// The cross-fire panel's art of the art generator:
//   skins/crossfireSwf.xml         the library "crossfireSwf": the panel
//                                  "CrossFireSkin" (the countdown, the two
//                                  reward tracks with their gift marks,
//                                  claim buttons and claimed stamps, the
//                                  auto button and label, the shop link,
//                                  the close and help marks), the turn-end
//                                  clip "CrossFireTurnEndEffect" and the
//                                  glyph strip "CrossFireArtText"
//   skins/crossfireSwf/digits.p    "0123456789" in cells of 24 x 47
//   assets/swf/crossfire/crossfire_1.xml .. crossfire_3.xml
//                                  the trap items of the settings' kinds 1
//                                  (a mine), 2 (a gas canister) and 3 (barbed
//                                  wire): "Crossfire_" + kind, 8 frames (the
//                                  first the idle look, then the blast), each
//                                  with its hidden hit area "hitArea_mc"
#include <string>

#include "ArtDraw.h"
#include "Parts.h"

namespace artgen {

namespace {

constexpr uint32_t kSteel = 0x1e2630, kEmber = 0xe07030;

std::string text(const std::string& name, double x, double y, double w, double h, int size, const std::string& color,
                 bool html = false) {
    return "    <text name=\"" + name + "\" x=\"" + num(x) + "\" y=\"" + num(y) + "\" width=\"" + num(w) +
           "\" height=\"" + num(h) + "\" size=\"" + std::to_string(size) + "\" bold=\"true\" color=\"" + color + "\"" +
           (html ? " html=\"true\"" : "") + " selectable=\"false\" mouseEnabled=\"false\"/>\n";
}

// A gift box 36 across: the box, its lid and the ribbon.
std::string gift(const std::string& name, double x, double y, uint32_t fill) {
    return "    <sprite name=\"" + name + "\" x=\"" + num(x) + "\" y=\"" + num(y) +
           "\">\n      <rect y=\"12\" width=\"36\" "
           "height=\"24\" fill=\"" +
           colour(fill) +
           "\" line=\"#fff0d0\" lineWidth=\"1.5\"/>\n      <rect x=\"-2\" "
           "y=\"6\" width=\"40\" height=\"8\" fill=\"" +
           colour(fill) +
           "\" line=\"#fff0d0\" lineWidth=\"1.5\"/>\n"
           "      <rect x=\"15\" y=\"6\" width=\"6\" height=\"30\" fill=\"#ffe070\"/>\n    </sprite>\n";
}

// The claimed stamp over a claim button's place.
std::string stamp(const std::string& name, double x, double y) {
    return "    <sprite name=\"" + name + "\" x=\"" + num(x) + "\" y=\"" + num(y) +
           "\" rotation=\"-8\">\n"
           "      <roundRect width=\"70\" height=\"28\" corner=\"6\" fillAlpha=\"0\" line=\"#e04030\" "
           "lineWidth=\"2.5\"/>\n      <text y=\"4\" width=\"70\" height=\"20\" size=\"15\" bold=\"true\" "
           "color=\"#e04030\" align=\"center\" selectable=\"false\">已领取</text>\n    </sprite>\n";
}

// A round mark of 24 with a letter (the close and help marks).
std::string mark(const std::string& name, double x, double y, const std::string& letter, uint32_t fill) {
    return "    <sprite name=\"" + name + "\" x=\"" + num(x) + "\" y=\"" + num(y) +
           "\" buttonMode=\"true\" mouseChildren=\"false\">\n      <circle x=\"12\" y=\"12\" radius=\"12\" fill=\"" +
           colour(fill) +
           "\" line=\"#fff0d0\" lineWidth=\"1.5\"/>\n      <text y=\"2\" width=\"24\" height=\"20\" "
           "size=\"15\" bold=\"true\" color=\"#ffffff\" align=\"center\" selectable=\"false\">" +
           letter + "</text>\n    </sprite>\n";
}

std::string panel() {
    std::string x =
        "  <sprite class=\"CrossFireSkin\">\n    <roundRect width=\"340\" height=\"210\" corner=\"12\" "
        "fill=\"" +
        colour(kSteel) + "\" fillAlpha=\"0.92\" line=\"" + colour(kEmber) +
        "\" lineWidth=\"2\"/>\n"
        "    <rect x=\"10\" y=\"40\" width=\"320\" height=\"2\" fill=\"" +
        colour(kEmber) + "\"/>\n";
    x += text("time_txt", 10, 10, 256, 24, 15, "#ffe0b0", true);
    x += mark("helpBtn", 274, 8, "?", 0x3a5a8a);
    x += mark("close_btn", 306, 8, "X", 0x8a2a1a);
    x += text("autoLabel", 10, 90, 125, 24, 15, "#80ff80", true);
    x += skinButton("autoBtn", 139, 86, 56, 30, "", 0x3a6a2a);
    x += skinButton("shopLink_btn", 199, 86, 90, 30, "", 0x6a4a8a);
    x += gift("gift1", 12, 124, 0x9a3a2a);
    x += text("award1_txt", 56, 134, 150, 24, 15, "#ffffff", true);
    x += skinButton("getAwardBtn1", 220, 130, 70, 30, "", 0x7a4a1a);
    x += stamp("hasGain1", 220, 130);
    x += gift("gift2", 12, 166, 0x2a5a9a);
    x += text("award2_txt", 56, 176, 150, 24, 15, "#ffffff", true);
    x += skinButton("getAwardBtn2", 220, 172, 70, 30, "", 0x7a4a1a);
    x += stamp("hasGain2", 220, 172);
    x += "  </sprite>\n";
    return x;
}

// The turn end: a banner that swells in, holds and fades over 10 frames,
// drawn about its origin; the number goes at (-175, -20).
std::string turnEnd() {
    std::string x =
        "  <clip class=\"CrossFireTurnEndEffect\" autoPlay=\"false\" totalFrames=\"10\" "
        "mouseEnabled=\"false\" mouseChildren=\"false\">\n"
        "    <shape name=\"banner\"><roundRect x=\"-200\" y=\"-40\" width=\"400\" height=\"80\" "
        "corner=\"16\" fill=\"#401810\" fillAlpha=\"0.85\" line=\"" +
        colour(kEmber) +
        "\" lineWidth=\"3\"/></shape>\n"
        "    <text name=\"caption\" x=\"-110\" y=\"-16\" width=\"300\" height=\"34\" size=\"26\" "
        "bold=\"true\" color=\"#ffe070\" selectable=\"false\">轮 存活成功</text>\n";
    const double scales[] = {0.3, 0.7, 1.1, 1, 1, 1, 1, 1, 1, 1};
    const double alphas[] = {0.4, 0.8, 1, 1, 1, 1, 1, 0.8, 0.5, 0.2};
    for (int f = 1; f <= 10; ++f)
        x += "    <frame index=\"" + std::to_string(f) + "\"><set ref=\"banner\" scale=\"" + num(scales[f - 1]) +
             "\" alpha=\"" + num(alphas[f - 1]) + "\"/><set ref=\"caption\" alpha=\"" + num(alphas[f - 1]) +
             "\"/></frame>\n";
    x += "  </clip>\n";
    return x;
}

std::string library() {
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
           "<!-- The cross-fire panel, loaded under \"crossfireSwf\": the turn countdown, the\n"
           "     two reward tracks, the auto run and the shop link; the turn-end clip and\n"
           "     its digits. Written by tools/artgen. -->\n"
           "<skins name=\"crossfireSwf\" version=\"1\">\n"
           "  <picture class=\"CrossFireArtText\" src=\"crossfireSwf/digits.p\"/>\n" +
           panel() + turnEnd() + "</skins>\n";
}

// A trap item drawn about its origin: the idle body on frame 1, a blast
// that swells and fades over frames 2 to 8, the hit area 60 x 40 under it.
std::string trap(int kind) {
    static const char* bodies[] = {
        // 1: a mine, a dark disc with a red fuse light
        "<ellipse x=\"-18\" y=\"-8\" width=\"36\" height=\"16\" fill=\"#3a3a30\" line=\"#a0a080\" "
        "lineWidth=\"1.5\"/><circle y=\"-6\" radius=\"3\" fill=\"#ff3020\"/>",
        // 2: a gas canister, green with a valve
        "<roundRect x=\"-10\" y=\"-30\" width=\"20\" height=\"34\" corner=\"6\" fill=\"#4a7a3a\" "
        "line=\"#c0e0a0\" lineWidth=\"1.5\"/><rect x=\"-4\" y=\"-36\" width=\"8\" height=\"6\" "
        "fill=\"#a0a0a0\"/>",
        // 3: barbed wire, two crossed bars and coils
        "<rect x=\"-26\" y=\"-3\" width=\"52\" height=\"3\" fill=\"#909090\" rotation=\"12\"/>"
        "<rect x=\"-26\" y=\"-3\" width=\"52\" height=\"3\" fill=\"#909090\" rotation=\"-12\"/>"
        "<circle x=\"-12\" radius=\"7\" fillAlpha=\"0\" line=\"#b0b0b0\" lineWidth=\"1.5\"/>"
        "<circle x=\"12\" radius=\"7\" fillAlpha=\"0\" line=\"#b0b0b0\" lineWidth=\"1.5\"/>"};
    static const uint32_t blasts[] = {0xffa030, 0x90e060, 0xe0e0e0};
    const std::string k = std::to_string(kind);
    std::string x = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!-- The cross-fire trap item of kind " + k +
                    ", loaded under \"crossfire_" + k +
                    "\": idle on frame 1, the blast over\n     frames 2 to 8, the hit area \"hitArea_mc\". Written by "
                    "tools/artgen. -->\n<skins name=\"crossfire_" +
                    k + "\" version=\"1\">\n  <clip class=\"Crossfire_" + k +
                    "\" totalFrames=\"8\">\n    <shape name=\"body\">" + bodies[kind - 1] +
                    "</shape>\n    <shape name=\"blast\" alpha=\"0\"><circle radius=\"30\" fill=\"" +
                    colour(blasts[kind - 1]) +
                    "\" fillAlpha=\"0.7\"/></shape>\n"
                    "    <shape name=\"hitArea_mc\" x=\"-30\" y=\"-20\"><rect width=\"60\" height=\"40\" "
                    "fill=\"#ff0000\" fillAlpha=\"0.3\"/></shape>\n";
    for (int f = 2; f <= 8; ++f)
        x += "    <frame index=\"" + std::to_string(f) + "\"><set ref=\"blast\" scale=\"" + num(0.4 + 0.25 * (f - 2)) +
             "\" alpha=\"" + num(1 - (f - 2) / 7.0) + "\"/></frame>\n";
    x += "  </clip>\n</skins>\n";
    return x;
}

}  // namespace

void crossFireArt(const fs::path& res) {
    for (int kind = 1; kind <= 3; ++kind)
        writeText(res / ("assets/swf/crossfire/crossfire_" + std::to_string(kind) + ".xml"), trap(kind));
    digitStrip(res / "skins/crossfireSwf/digits.p", 24, 47, 40, 0xffe070, 0x602010, 3);
    writeText(res / "skins/crossfireSwf.xml", library());
}

}  // namespace artgen
