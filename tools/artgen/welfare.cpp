// The welfare art of the art generator:
//   skins/loginGiftSwf.xml  the library "loginGiftSwf": the welfare window's
//                           skin "activitieManagerSkin" with its three pages
//                           ("activitieView" with the detail "titleBoard",
//                           "loginGiftView", "rechargeGiftsView" with the
//                           progress bar "progSkin", the hint and the
//                           recharge button), the activity row
//                           "activitieLeftCellSkin", the tier row
//                           "activitieGiftCellSkin", the login-day row
//                           "giftCellSkin" with its digit strip
//                           "giftNumClassSkin", and the recharge tier row
//                           "rechargeGiftsItemSkin"
//   skins/loginGiftSwf/gift_digits.p  the digits "1234567890", 20 x 20 each
// Each row skin starts with a clear rect of its list's row height, so that
// the rows stack at that pitch.
#include <string>

#include "ArtDraw.h"
#include "Parts.h"

namespace artgen {

namespace {

// Writes an empty, self-closing text element, so these fields start without words. `more` goes in
// as raw attributes, with no checks and no escaping. The indent is fixed at four spaces, and
// callers that nest deeper put two more in front.
std::string field(const std::string& name, double x, double y, double w, double h, const std::string& more) {
    return "    <text name=\"" + name + "\" x=\"" + num(x) + "\" y=\"" + num(y) + "\" width=\"" + num(w) +
           "\" height=\"" + num(h) + "\" " + more + "/>\n";
}

// These attribute lists have no space at either end; the code around them supplies the separators.
// Being strings at namespace scope, they are built during start-up, so welfareArt must not be
// called from the static initialiser of another source file.
const std::string kTitle =
    "size=\"16\" bold=\"true\" color=\"#ffd860\" html=\"true\" selectable=\"false\" mouseEnabled=\"false\"";
const std::string kBody =
    "size=\"14\" color=\"#f4ead0\" html=\"true\" multiline=\"true\" wordWrap=\"true\" selectable=\"false\" "
    "mouseEnabled=\"false\"";
// Carries the look but no size or position: each page writes x, y, width and height first and
// closes the element after it.
const std::string kPlate = "corner=\"10\" fill=\"#14180e\" fillAlpha=\"0.92\" line=\"#8a7040\" lineWidth=\"2\"";

// A stamp: a tilted-looking round plate with a word, for the marks.
std::string stamp(const std::string& word, uint32_t colourValue) {
    // The fragment closes a shape element that it did not open. The caller must write the opening
    // shape tag directly before the call and close the enclosing frame or sprite after it,
    // otherwise the XML is not well formed.
    return "<roundRect width=\"86\" height=\"40\" corner=\"12\" fill=\"#000000\" fillAlpha=\"0.3\" line=\"" +
           colour(colourValue) +
           "\" lineWidth=\"3\"/></shape>\n      <text x=\"0\" y=\"8\" width=\"86\" height=\"24\" " +
           "size=\"17\" bold=\"true\" color=\"" + colour(colourValue) +
           "\" align=\"center\" selectable=\"false\" mouseEnabled=\"false\">" + word + "</text>\n";
}

// A two-frame mark: frame 1 a grey stamp, frame 2 the red claimed stamp.
std::string twoFrameMark(double x, double y, const std::string& first) {
    // The name stateMC is fixed, so a row can hold one such mark. `first` sets the word of the
    // grey stamp; the claimed word of frame 2 is the same for the rows that use this function.
    return "    <clip name=\"stateMC\" x=\"" + num(x) + "\" y=\"" + num(y) +
           "\" totalFrames=\"2\" autoPlay=\"false\" mouseEnabled=\"false\">\n"
           "      <frame index=\"1\"><shape>" +
           stamp(first, 0x9a9a9a) +
           "      </frame>\n"
           "      <frame index=\"2\"><shape>" +
           stamp("已领取", 0xe04040) + "      </frame>\n    </clip>\n";
}

// All three pages start at y 40 of the board, which keeps its top 40 units free. This page's plate
// ends at 40 + 394 = 434 of the board's 460. The inner panel, 206 wide, takes the activity row of
// 190.
std::string activityPage() {
    std::string s =
        "    <sprite name=\"activitieView\" y=\"40\">\n      <roundRect x=\"4\" y=\"4\" width=\"772\" "
        "height=\"390\" " +
        kPlate +
        "/>\n"
        "      <roundRect x=\"30\" y=\"14\" width=\"206\" height=\"340\" corner=\"8\" fill=\"#22261a\"/>\n"
        "      <sprite name=\"titleBoard\" x=\"250\" y=\"14\">\n";
    // The three fields stand inside titleBoard, whose tag is still open, and stack at y 0, 28 and
    // 74 without touching. The last line of the function closes both titleBoard and the page.
    s += "  " + field("nameLabel", 0, 0, 500, 24, kTitle);
    s += "  " + field("descLabel", 0, 28, 500, 44, kBody);
    s += "  " + field("rechargeLabel", 0, 74, 500, 22, kBody);
    return s + "      </sprite>\n    </sprite>\n";
}

// Holds nothing but its plate, which is 24 units taller than those of the other two pages and ends
// at 458 of the board's 460.
std::string loginPage() {
    return "    <sprite name=\"loginGiftView\" y=\"40\">\n      <roundRect x=\"4\" y=\"4\" width=\"772\" "
           "height=\"414\" " +
           kPlate + "/>\n    </sprite>\n";
}

// In progSkin the bar "line" can show progress by sliding left. The rect written after it, in the
// plate's own colour, covers what leaves the trough. With line at x -200 the fill ends at 198 of
// 400, about half. The cover is 404 wide, enough to hide the fill even at x -400, where it starts
// at -398. Keep the cover after line and before the label, and keep its colour equal to the fill
// in kPlate.
std::string rechargePage() {
    std::string s =
        "    <sprite name=\"rechargeGiftsView\" y=\"40\">\n      <roundRect x=\"4\" y=\"4\" "
        "width=\"772\" height=\"390\" " +
        kPlate +
        "/>\n"
        "      <sprite name=\"progSkin\" x=\"24\" y=\"14\">\n"
        "        <roundRect width=\"400\" height=\"20\" corner=\"10\" fill=\"#2a2a1c\" line=\"#8a7040\"/>\n"
        "        <sprite name=\"line\"><roundRect x=\"2\" y=\"2\" width=\"396\" height=\"16\" corner=\"8\" "
        "fill=\"#e0a020\"/></sprite>\n"
        "        <shape><rect x=\"-404\" y=\"-2\" width=\"404\" height=\"24\" fill=\"#14180e\"/></shape>\n"
        "        <text name=\"label\" y=\"0\" width=\"400\" height=\"20\" size=\"13\" bold=\"true\" "
        "color=\"#ffffff\" align=\"center\" selectable=\"false\" mouseEnabled=\"false\"/>\n"
        "      </sprite>\n";
    s += "  " + field("descText", 24, 40, 420, 24, kBody);
    s += "  " + skinButton("btn", 600, 14, 140, 40, "充值", 0x8a4a1a);
    return s + "    </sprite>\n";
}

// The clear rect gives the window its size of 780 x 460 without showing. The pages overlap and
// none is written hidden, so whoever uses the skin has to pick the one to show.
std::string board() {
    std::string s =
        "  <sprite class=\"activitieManagerSkin\">\n"
        "    <rect width=\"780\" height=\"460\" fill=\"#000000\" fillAlpha=\"0\"/>\n";
    s += activityPage();
    s += loginPage();
    s += rechargePage();
    return s + "  </sprite>\n";
}

// The row's pitch is 47 while its plate is 43 high, which leaves a gap of 4. disSkin and
// sleectedSkin have the same outline, so showing the second covers the first. It and the dot "tip"
// start hidden. The dot spans x 166 to 178, clear of the label that ends at 160.
std::string activityRow() {
    std::string s =
        "  <sprite class=\"activitieLeftCellSkin\">\n"
        "    <rect width=\"190\" height=\"47\" fill=\"#000000\" fillAlpha=\"0\"/>\n"
        "    <shape name=\"disSkin\"><roundRect width=\"186\" height=\"43\" corner=\"8\" fill=\"#3a3624\" "
        "line=\"#5a4a30\"/></shape>\n"
        "    <shape name=\"sleectedSkin\" visible=\"false\"><roundRect width=\"186\" height=\"43\" "
        "corner=\"8\" fill=\"#6a5a2a\" line=\"#ffd860\" lineWidth=\"2\"/></shape>\n";
    s += field("nameLabel", 10, 11, 150, 22,
               "size=\"15\" bold=\"true\" color=\"#ffffff\" selectable=\"false\" mouseEnabled=\"false\"");
    return s +
           "    <shape name=\"tip\" x=\"172\" y=\"10\" visible=\"false\"><circle radius=\"6\" "
           "fill=\"#ff2020\"/></shape>\n  </sprite>\n";
}

// A pitch of 145 with a plate of 140 leaves a gap of 5. The description ends at x 390 so that it
// stays clear of the button at 400.
std::string tierRow() {
    std::string s =
        "  <sprite class=\"activitieGiftCellSkin\">\n"
        "    <rect width=\"500\" height=\"145\" fill=\"#000000\" fillAlpha=\"0\"/>\n"
        "    <roundRect width=\"496\" height=\"140\" corner=\"8\" fill=\"#262a1c\" line=\"#5a4a30\"/>\n";
    s += field("label1", 10, 6, 200, 22, kTitle);
    s += field("descLabel", 10, 30, 380, 30, kBody);
    s += field("label2", 10, 82, 66, 22, kTitle);
    // The mark and the button below take nearly the same corner, x 404 to 490 and 400 to 490, and
    // neither is written hidden. The user of the row has to show one of them and must also set the
    // button's caption, which is empty.
    s += twoFrameMark(404, 14, "已结束");
    s += skinButton("btn", 400, 18, 90, 34, "", 0x4a5a2a);
    return s + "  </sprite>\n";
}

// The plate is 4 units lower than the row's pitch of 134. The caption starts at y 44, which leaves
// the strip above it free.
std::string loginRow() {
    std::string s =
        "  <sprite class=\"giftCellSkin\">\n"
        "    <rect width=\"560\" height=\"134\" fill=\"#000000\" fillAlpha=\"0\"/>\n"
        "    <shape name=\"giftCellBg\"><roundRect width=\"556\" height=\"130\" corner=\"10\" "
        "fill=\"#2a2e1e\" line=\"#8a7040\" lineWidth=\"2\"/></shape>\n"
        "    <text x=\"24\" y=\"44\" width=\"60\" height=\"20\" size=\"13\" color=\"#c8c0a0\" "
        "selectable=\"false\" mouseEnabled=\"false\">登录奖励</text>\n";
    s += field("descLabel", 24, 70, 210, 44, kBody);
    s += twoFrameMark(462, 44, "已过期");
    return s + "  </sprite>\n";
}

std::string rechargeRow() {
    std::string s =
        "  <sprite class=\"rechargeGiftsItemSkin\">\n"
        "    <rect width=\"560\" height=\"105\" fill=\"#000000\" fillAlpha=\"0\"/>\n"
        "    <roundRect width=\"556\" height=\"100\" corner=\"10\" fill=\"#2a2e1e\" line=\"#8a7040\" "
        "lineWidth=\"2\"/>\n"
        "    <clip name=\"vipIcon\" x=\"14\" y=\"18\" totalFrames=\"6\" autoPlay=\"false\">\n";
    // Frame n shows the number n on the same disc. The count of six stands here and in totalFrames
    // above, so both must change together.
    for (int n = 1; n <= 6; ++n)
        s += "      <frame index=\"" + std::to_string(n) +
             "\"><shape><circle x=\"32\" y=\"32\" radius=\"30\" fill=\"#c08020\" line=\"#ffe080\" "
             "lineWidth=\"3\"/></shape><text x=\"0\" y=\"18\" width=\"64\" height=\"30\" size=\"22\" bold=\"true\" "
             "color=\"#ffffff\" align=\"center\" selectable=\"false\" mouseEnabled=\"false\">" +
             std::to_string(n) + "</text></frame>\n";
    s += "    </clip>\n";
    // A plain sprite this time, not a two-frame clip, since it has just the claimed look; it opens
    // the shape that stamp closes. It starts hidden because it lies over the button that follows.
    s += "    <sprite name=\"stateMC\" x=\"440\" y=\"28\" visible=\"false\" mouseEnabled=\"false\"><shape>" +
         stamp("已领取", 0xe04040) + "    </sprite>\n";
    s += skinButton("btn", 430, 30, 110, 38, "", 0x4a5a2a);
    return s + "  </sprite>\n";
}

// The src of the picture is relative to the skins folder, where welfareArt writes the strip.
// Moving the strip means changing both paths.
std::string library() {
    std::string x =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
        "<!-- The welfare window, loaded under \"loginGiftSwf\": the window's skin\n"
        "     \"activitieManagerSkin\" with its three pages, the activity row, the tier\n"
        "     row, the login-day row with its digits and the recharge tier row.\n"
        "     Written by tools/artgen. -->\n"
        "<skins name=\"loginGiftSwf\" version=\"1\">\n"
        "  <picture class=\"giftNumClassSkin\" src=\"loginGiftSwf/gift_digits.p\"/>\n";
    x += board();
    x += activityRow();
    x += tierRow();
    x += loginRow();
    x += rechargeRow();
    return x + "</skins>\n";
}

}  // namespace

// The strip runs from 1 to 9 and ends with 0, so digit d is in cell d - 1 and zero in cell 9: a 3
// starts at x 40 and a 0 at x 180. Code that cuts digits out of it must use this order.
void welfareArt(const fs::path& res) {
    digitStrip(res / "skins/loginGiftSwf/gift_digits.p", 20, 20, 18, 0xffe070, 0x5a2800, 2.4, "1234567890");
    writeText(res / "skins/loginGiftSwf.xml", library());
}

}  // namespace artgen
