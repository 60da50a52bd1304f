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
//   assets/swf/crossfire/crossfire_K.xml
//                                  the trap item of each kind K the game
//                                  settings list (1 to 6, 9 to 13):
//                                  "Crossfire_" + K, 8 frames (the first the
//                                  idle look, then the blast), each but the
//                                  tapped crate 11 with its hidden hit area
//                                  "hitArea_mc"; kind 4's library also holds
//                                  the slowed player's mark
//                                  "Crossfire_4_Buff" (a blue clock whose
//                                  hand turns, 12 frames, looping), kind 5's
//                                  the blinded player's cover
//                                  "CrossFireMaskEffect" (smoke darkening
//                                  over 8 frames, the seconds left in
//                                  "countDown_txt")
#include <cmath>
#include <functional>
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

// One clip element over `frames` frames: `children` declared on the first
// frame, then on each later frame f the changes `sets(f)`.
std::string clipElement(const std::string& attributes, int frames, const std::string& children,
                        const std::function<std::string(int)>& sets) {
    std::string x = "  <clip " + attributes + " totalFrames=\"" + std::to_string(frames) + "\">\n";
    for (int f = 1; f <= frames; ++f)
        x += "    <frame index=\"" + std::to_string(f) + "\">" + (f == 1 ? children : sets(f)) + "</frame>\n";
    return x + "  </clip>\n";
}

// The slowed player's mark: a blue clock face 36 across whose hand turns a
// full round over the loop, and two drops falling beside it.
std::string slowBuff() {
    const std::string drop = "<circle radius=\"4\" fill=\"" + colour(0x80c0ff) + "\"/></shape>";
    const std::string children =
        "<shape name=\"face\"><circle radius=\"18\" fill=\"#2a5a9a\" fillAlpha=\"0.85\" line=\"#c0e0ff\" "
        "lineWidth=\"3\"/><circle radius=\"3\" fill=\"#ffffff\"/></shape>"
        "<shape name=\"hand\"><rect x=\"-1.5\" y=\"-14\" width=\"3\" height=\"14\" fill=\"#ffffff\"/></shape>"
        "<shape name=\"drop1\" x=\"-26\" y=\"-10\">" +
        drop + "<shape name=\"drop2\" x=\"26\" y=\"2\" alpha=\"0.5\">" + drop;
    return clipElement("class=\"Crossfire_4_Buff\" mouseEnabled=\"false\" mouseChildren=\"false\"", 12, children,
                       [](int f) {
                           const double t = (f - 1) / 12.0, u = std::fmod(t + 0.5, 1.0);
                           return "<set ref=\"hand\" rotation=\"" + num(360 * t) + "\"/><set ref=\"drop1\" y=\"" +
                                  num(-10 + 24 * t) + "\" alpha=\"" + num(1 - t) + "\"/><set ref=\"drop2\" y=\"" +
                                  num(-10 + 24 * u) + "\" alpha=\"" + num(1 - u) + "\"/>";
                       });
}

// The blinded player's cover: smoke darkening the whole screen over 8
// frames (the scene stops it on the last), a struck-out eye and the
// seconds left in "countDown_txt".
std::string blindCover() {
    std::string children =
        "<shape name=\"smoke\" alpha=\"0.25\"><rect width=\"2000\" height=\"1000\" fill=\"#101410\"/>";
    for (int k = 0; k < 6; ++k)
        children += "<circle x=\"" + num(80 + k * 150) + "\" y=\"" + num(120 + (k % 3) * 110) + "\" radius=\"" +
                    num(90 + (k % 2) * 40) + "\" fill=\"#3a3e38\" fillAlpha=\"0.6\"/>";
    children +=
        "</shape><shape name=\"plate\"><roundRect x=\"300\" y=\"170\" width=\"200\" height=\"110\" "
        "corner=\"12\" fill=\"#000000\" fillAlpha=\"0.6\" line=\"#c0c0a0\" lineWidth=\"2\"/></shape>"
        "<shape name=\"eye\" x=\"400\" y=\"194\"><ellipse x=\"-26\" y=\"-11\" width=\"52\" "
        "height=\"22\" fill=\"#e0e0c0\"/><circle radius=\"7\" fill=\"#202020\"/></shape>"
        "<shape name=\"cross\" x=\"400\" y=\"194\" rotation=\"-30\"><rect x=\"-32\" y=\"-3\" "
        "width=\"64\" height=\"6\" fill=\"#e04020\"/></shape>"
        "<text name=\"countDown_txt\" x=\"300\" y=\"210\" width=\"200\" height=\"60\" size=\"44\" "
        "color=\"#ffd040\" align=\"center\" bold=\"true\">0</text>";
    return clipElement("class=\"CrossFireMaskEffect\" autoPlay=\"false\"", 8, children,
                       [](int f) { return "<set ref=\"smoke\" alpha=\"" + num(0.25 + 0.67 * (f - 1) / 7.0) + "\"/>"; });
}

// The trap items, one look a kind: the idle body, the colour and size of
// its blast, where the body and its hit area sit in the clip. Kind 11
// goes off by a tap only, so it has no hit area; kind 5 spreads its smoke
// over a screen and a margin (the room centres such a clip on the stage).
struct Trap {
    int kind;
    const char* look;  // what the comments of the generated file name
    const char* body;
    uint32_t blast;
    double blastRadius;
    bool hitArea;
    double x = 0, y = 0;     // the body's place in the clip
    const char* under = "";  // drawn below the body (kind 5's haze)
};

const Trap kTraps[] = {
    {1, "a mine",
     "<ellipse x=\"-18\" y=\"-8\" width=\"36\" height=\"16\" fill=\"#3a3a30\" line=\"#a0a080\" "
     "lineWidth=\"1.5\"/><circle y=\"-6\" radius=\"3\" fill=\"#ff3020\"/>",
     0xffa030, 30, true},
    {2, "a gas canister",
     "<roundRect x=\"-10\" y=\"-30\" width=\"20\" height=\"34\" corner=\"6\" fill=\"#4a7a3a\" "
     "line=\"#c0e0a0\" lineWidth=\"1.5\"/><rect x=\"-4\" y=\"-36\" width=\"8\" height=\"6\" "
     "fill=\"#a0a0a0\"/>",
     0x90e060, 30, true},
    {3, "barbed wire",
     "<shape rotation=\"12\"><rect x=\"-26\" y=\"-1.5\" width=\"52\" height=\"3\" fill=\"#909090\"/></shape>"
     "<shape rotation=\"-12\"><rect x=\"-26\" y=\"-1.5\" width=\"52\" height=\"3\" fill=\"#909090\"/></shape>"
     "<circle x=\"-12\" radius=\"7\" fillAlpha=\"0\" line=\"#b0b0b0\" lineWidth=\"1.5\"/>"
     "<circle x=\"12\" radius=\"7\" fillAlpha=\"0\" line=\"#b0b0b0\" lineWidth=\"1.5\"/>",
     0xe0e0e0, 30, true},
    {4, "an oil slick",
     "<ellipse x=\"-30\" y=\"-10\" width=\"60\" height=\"20\" fill=\"#1a2a5a\" line=\"#6090e0\" "
     "lineWidth=\"2\"/><ellipse x=\"-14\" y=\"-6\" width=\"22\" height=\"6\" fill=\"#a0c8ff\" fillAlpha=\"0.6\"/>"
     "<circle x=\"16\" y=\"2\" radius=\"3\" fill=\"#a0c8ff\" fillAlpha=\"0.6\"/>",
     0x4080ff, 34, true},
    {5, "a smoke grenade whose haze covers the screen",
     "<roundRect x=\"-9\" y=\"-24\" width=\"18\" height=\"26\" corner=\"5\" fill=\"#5a5a5a\" line=\"#d0d0d0\" "
     "lineWidth=\"1.5\"/><rect x=\"-9\" y=\"-16\" width=\"18\" height=\"4\" fill=\"#f0f0f0\"/>"
     "<rect x=\"4\" y=\"-30\" width=\"4\" height=\"8\" fill=\"#a0a0a0\"/>",
     0x808890, 240, true, 480, 300,
     "<shape name=\"haze\"><rect width=\"960\" height=\"560\" fill=\"#606870\" fillAlpha=\"0.12\"/>"
     "<circle x=\"300\" y=\"260\" radius=\"120\" fill=\"#707880\" fillAlpha=\"0.15\"/>"
     "<circle x=\"660\" y=\"280\" radius=\"140\" fill=\"#707880\" fillAlpha=\"0.15\"/></shape>"},
    {6, "a challenge flag",
     "<rect x=\"-2\" y=\"-40\" width=\"3\" height=\"40\" fill=\"#d0d0d0\"/>"
     "<rect x=\"1\" y=\"-40\" width=\"24\" height=\"15\" fill=\"#d02020\" line=\"#ffc0c0\"/>"
     "<circle x=\"13\" y=\"-32.5\" radius=\"4\" fill=\"#ffffff\"/><ellipse x=\"-10\" y=\"-3\" width=\"20\" "
     "height=\"6\" fill=\"#402020\"/>",
     0xff3030, 34, true},
    {9, "a time bomb",
     "<rect x=\"-16\" y=\"-20\" width=\"32\" height=\"22\" fill=\"#8a1a1a\" line=\"#ffb0a0\" lineWidth=\"1.5\"/>"
     "<rect x=\"-10\" y=\"-16\" width=\"20\" height=\"9\" fill=\"#102010\"/>"
     "<rect x=\"-7\" y=\"-14\" width=\"4\" height=\"5\" fill=\"#40ff40\"/>"
     "<rect x=\"-1\" y=\"-14\" width=\"4\" height=\"5\" fill=\"#40ff40\"/>"
     "<rect x=\"5\" y=\"-14\" width=\"2\" height=\"5\" fill=\"#40ff40\"/>",
     0xff4020, 36, true},
    {10, "a canister of confusing gas",
     "<roundRect x=\"-11\" y=\"-30\" width=\"22\" height=\"34\" corner=\"8\" fill=\"#c0a020\" "
     "line=\"#fff0a0\" lineWidth=\"1.5\"/><circle y=\"-13\" radius=\"7\" fillAlpha=\"0\" line=\"#402000\" "
     "lineWidth=\"2\"/><circle y=\"-13\" radius=\"3\" fillAlpha=\"0\" line=\"#402000\" lineWidth=\"1.5\"/>",
     0xf0e040, 32, true},
    {11, "a supply crate that is opened by a tap",
     "<rect x=\"-18\" y=\"-32\" width=\"36\" height=\"32\" fill=\"#8a5a2a\" line=\"#f0d0a0\" lineWidth=\"2\"/>"
     "<rect x=\"-18\" y=\"-20\" width=\"36\" height=\"3\" fill=\"#5a3a1a\"/>"
     "<rect x=\"-4\" y=\"-28\" width=\"8\" height=\"22\" fill=\"#e02020\"/>"
     "<rect x=\"-11\" y=\"-21\" width=\"22\" height=\"8\" fill=\"#e02020\"/>",
     0xffd080, 32, false},
    {12, "a signal flare",
     "<rect x=\"-3\" y=\"-30\" width=\"6\" height=\"30\" fill=\"#6a2a8a\" line=\"#e0b0ff\"/>"
     "<circle y=\"-32\" radius=\"7\" fill=\"#e060ff\" fillAlpha=\"0.8\"/>"
     "<circle y=\"-32\" radius=\"3\" fill=\"#ffffff\"/>",
     0xc060ff, 34, true},
    {13, "a ghost lantern that faces right",
     "<ellipse x=\"-14\" y=\"-34\" width=\"28\" height=\"34\" fill=\"#c8d8ff\" fillAlpha=\"0.85\" "
     "line=\"#ffffff\"/><rect x=\"-14\" y=\"-17\" width=\"14\" height=\"17\" fill=\"#c8d8ff\" fillAlpha=\"0.85\"/>"
     "<circle x=\"2\" y=\"-22\" radius=\"3\" fill=\"#203060\"/><circle x=\"9\" y=\"-22\" radius=\"3\" "
     "fill=\"#203060\"/><rect x=\"14\" y=\"-12\" width=\"12\" height=\"3\" fill=\"#ffffff\"/>",
     0xc0d0ff, 34, true},
};

// A trap item: the idle body on frame 1 (a sprite, so that a part of it
// can turn), a blast that swells and fades over frames 2 to 8, the hit
// area 60 x 40 under the body. Kinds 4 and 5 share their library with the
// marks the room puts on a struck player.
std::string trap(const Trap& t) {
    const std::string k = std::to_string(t.kind);
    const std::string at = " x=\"" + num(t.x) + "\" y=\"" + num(t.y) + "\"";
    std::string x = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!-- The cross-fire trap item of kind " + k + " (" +
                    t.look + "), loaded under \"crossfire_" + k +
                    "\": idle on frame 1, the blast over\n     frames 2 to 8" +
                    (t.hitArea ? ", the hit area \"hitArea_mc\"" : ", no hit area") +
                    (t.kind == 4 ? "; the slowed player's mark \"Crossfire_4_Buff\"" : "") +
                    (t.kind == 5 ? "; the blinded player's cover \"CrossFireMaskEffect\"" : "") +
                    ". Written by tools/artgen. -->\n<skins name=\"crossfire_" + k + "\" version=\"1\">\n";
    x += "  <clip class=\"Crossfire_" + k + "\" totalFrames=\"8\">\n    " +
         (*t.under ? std::string(t.under) + "\n    " : "") + "<sprite name=\"body\"" + (t.x || t.y ? at : "") + ">" +
         t.body + "</sprite>\n    <shape name=\"blast\"" + (t.x || t.y ? at : "") + " alpha=\"0\"><circle radius=\"" +
         num(t.blastRadius) + "\" fill=\"" + colour(t.blast) + "\" fillAlpha=\"0.7\"/></shape>\n";
    if (t.hitArea)
        x += "    <shape name=\"hitArea_mc\" x=\"" + num(t.x - 30) + "\" y=\"" + num(t.y - 20) +
             "\"><rect width=\"60\" height=\"40\" fill=\"#ff0000\" fillAlpha=\"0.3\"/></shape>\n";
    for (int f = 2; f <= 8; ++f)
        x += "    <frame index=\"" + std::to_string(f) + "\"><set ref=\"blast\" scale=\"" + num(0.4 + 0.25 * (f - 2)) +
             "\" alpha=\"" + num(1 - (f - 2) / 7.0) + "\"/></frame>\n";
    x += "  </clip>\n";
    if (t.kind == 4) x += slowBuff();
    if (t.kind == 5) x += blindCover();
    return x + "</skins>\n";
}

}  // namespace

void crossFireArt(const fs::path& res) {
    for (const Trap& t : kTraps)
        writeText(res / ("assets/swf/crossfire/crossfire_" + std::to_string(t.kind) + ".xml"), trap(t));
    digitStrip(res / "skins/crossfireSwf/digits.p", 24, 47, 40, 0xffe070, 0x602010, 3);
    writeText(res / "skins/crossfireSwf.xml", library());
}

}  // namespace artgen
