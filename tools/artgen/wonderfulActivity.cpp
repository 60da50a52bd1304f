// The activity center's art of the art generator:
//   skins/wonderfulActivitySwf.xml   the library "wonderfulActivitySwf": the
//                                    board's skin "ActivityMainSkin" with its
//                                    six pages "item0" to "item5" and the
//                                    tutorial anchors, the calendar day
//                                    "RegisterDateCellSkin" (four looks and
//                                    the stamp "registerMc"), the online-gift
//                                    row, the task group and task rows, the
//                                    announcement row and the degree digits
//                                    "ActiveNumberClass"
//                                    and the schedule row and weekly card
//   skins/wonderfulActivitySwf/activenum.p   "0123456789" in cells of 30 x 30
//   assets/image/active/1.p .. 7.p   the activity pictures (140 x 70)
//   assets/swf/effect/hasaward.xml   the looping claim effect "skin_hasaward"
#include <string>

#include "ArtDraw.h"
#include "Parts.h"

namespace artgen {

namespace {

// Both attribute lists turn the pointer off for the text, so clicks go to what lies around it.
// Fields that should react to the pointer, such as webText and the schedule row's joinText, spell
// out their own list without that attribute.
const std::string kLabel =
    "size=\"14\" bold=\"true\" color=\"#ffd860\" html=\"true\" selectable=\"false\" mouseEnabled=\"false\"";
const std::string kText = "size=\"13\" color=\"#f4ead0\" html=\"true\" selectable=\"false\" mouseEnabled=\"false\"";

// The default indent of 6 suits the children of a page; rows pass 4. It must not be negative,
// because the conversion to size_t would turn it into a huge length and the string constructor
// would throw.
std::string field(const std::string& name, double x, double y, double w, double h, const std::string& more,
                  int indent = 6) {
    return std::string(size_t(indent), ' ') + "<text name=\"" + name + "\" x=\"" + num(x) + "\" y=\"" + num(y) +
           "\" width=\"" + num(w) + "\" height=\"" + num(h) + "\" " + more + "/>\n";
}

// Has no position and so fills its parent from the origin. weekPage draws the same plate by hand
// from its own origin, so a change of look here has to be copied there.
std::string panel(double w, double h) {
    return "      <roundRect width=\"" + num(w) + "\" height=\"" + num(h) +
           "\" corner=\"10\" fill=\"#161c22\" fillAlpha=\"0.94\" line=\"#6a5a38\" lineWidth=\"1.5\"/>\n";
}

// A list area: the viewport and a thin scroll bar at its right.
std::string listArea(const std::string& name, double x, double y, double w, double h) {
    // The scroll bar lies outside the given width: it starts at w + 2 and is 6 wide, so a list
    // takes w + 8 in all. The announcement list at x 20 with w 670 ends at 698 of the panel's 720.
    // The clear rect "boarder" has the size of the viewport. The thumb is 40 high whatever h is,
    // so a list should be taller than that.
    return "      <sprite name=\"" + name + "\" x=\"" + num(x) + "\" y=\"" + num(y) +
           "\">\n        <sprite name=\"boarder\"><rect width=\"" + num(w) + "\" height=\"" + num(h) +
           "\" fill=\"#000000\" fillAlpha=\"0\"/></sprite>\n        <sprite name=\"scrollBar\" x=\"" + num(w + 2) +
           "\"><sprite name=\"track\"><rect width=\"6\" height=\"" + num(h) +
           "\" fill=\"#3a3020\"/></sprite><sprite name=\"thumb\"><rect width=\"6\" height=\"40\" "
           "fill=\"#a08040\"/></sprite></sprite>\n      </sprite>\n";
}

// Puts the panel ahead of the body, so the page's parts lie on top of it. With the page at (10,
// 10) and the panel 720 x 400, a margin of 10 stays on each side of the 740 x 420 board. Names
// such as "list" and "nameText" repeat between pages and are told apart by the itemN sprite around
// them.
std::string page(int index, const std::string& body) {
    return "    <sprite name=\"item" + std::to_string(index) + "\" x=\"10\" y=\"10\">\n" + panel(720, 400) + body +
           "    </sprite>\n";
}

// The list is 670 wide and takes the announcement rows of 660. webText has a list of attributes of
// its own and keeps the pointer, unlike the texts above it.
std::string publicPage() {
    std::string s = field("titleText", 20, 12, 680, 28,
                          "size=\"20\" color=\"#ffe77a\" html=\"true\" align=\"center\" "
                          "selectable=\"false\" mouseEnabled=\"false\"");
    s += field("timeText", 20, 44, 680, 22, kText);
    s += listArea("list", 20, 72, 670, 280);
    s += field("webText", 20, 362, 680, 24, "size=\"14\" color=\"#80d0ff\" html=\"true\" selectable=\"false\"");
    return page(0, s);
}

// The calendar is at the left and the online gifts are in a column at the right, from x 540 to
// 712. The list in that column starts at 546 with a viewport of 152, so with its scroll bar it
// ends at 706, inside the column's plate.
std::string signInPage() {
    std::string s = field("todayText", 16, 10, 300, 24, kLabel);
    // One string holds all seven weekday heads and starts with Sunday. Their spacing comes from
    // the font, not from the day cells.
    s += "      <text x=\"16\" y=\"36\" width=\"520\" height=\"20\" size=\"13\" color=\"#c8c0a0\" "
         "selectable=\"false\" mouseEnabled=\"false\">日 一 二 三 四 五 六</text>\n";
    // An empty holder for the day cells. Six weeks of seven cells set edge to edge, 70 x 30 each,
    // would reach x 506 and y 238, clear of the count label at y 262 and of the gift column at x
    // 540.
    s += "      <sprite name=\"pointSp\" x=\"16\" y=\"58\"/>\n";
    s += field("countLabel", 16, 262, 90, 22, kLabel);
    s += field("countText", 100, 262, 60, 22, kLabel);
    s += skinButton("registerBtn", 180, 256, 100, 32, "签到", 0x4a6a2a);
    s += skinButton("preRegisterBtn", 300, 256, 100, 32, "补签", 0x5a4a2a);
    s += field("signCount", 16, 300, 400, 22, kText);
    s += "      <sprite name=\"awardSp\" x=\"60\" y=\"326\"/>\n";
    // The arrow captions are given as XML entities, since a bare "<" would start a tag in the
    // skin. The two buttons stand on either side of the holder awardSp, which starts at x 60.
    s += skinButton("pre_btn", 16, 340, 36, 30, "&lt;", 0x5a4428);
    s += skinButton("next_btn", 380, 340, 36, 30, "&gt;", 0x5a4428);
    s += "      <roundRect x=\"540\" y=\"8\" width=\"172\" height=\"384\" corner=\"8\" fill=\"#20262c\"/>\n";
    s += "      <text x=\"550\" y=\"12\" width=\"150\" height=\"20\" size=\"14\" bold=\"true\" color=\"#ffd860\" "
         "selectable=\"false\" mouseEnabled=\"false\">在线礼包</text>\n";
    s += listArea("list", 546, 36, 152, 350);
    return page(1, s);
}

// One reward of the activity bar: the badge and its tick, both centred on the same x.
std::string badge(int i) {
    // The centres fall at 150, 290, 430 and 570. The bar starts at x 10, so the ticks mark 140,
    // 280, 420 and 560 of its 600 units. Moving or widening the bar in degreePage calls for new
    // numbers here.
    const double x = 150 + (i - 1) * 140;
    // canAwardSp and hasAwardSp each cover the badge completely and are both written visible, the
    // second on top. Code that uses the badge has to hide the ones that do not apply. The tick
    // runs from y 126 to 148, a little beyond the bar at both edges.
    return "      <sprite name=\"award" + std::to_string(i) + "\" x=\"" + num(x - 30) +
           "\" y=\"150\" buttonMode=\"true\">\n"
           "        <roundRect width=\"60\" height=\"60\" corner=\"12\" fill=\"#3a3020\" line=\"#d8b060\" "
           "lineWidth=\"2\"/>\n"
           "        <sprite name=\"canAwardSp\"><roundRect width=\"60\" height=\"60\" corner=\"12\" fill=\"#60a030\" "
           "line=\"#ffe070\" lineWidth=\"3\"/><text y=\"20\" width=\"60\" height=\"22\" size=\"14\" bold=\"true\" "
           "color=\"#ffffff\" align=\"center\" selectable=\"false\">领取</text></sprite>\n"
           "        <sprite name=\"hasAwardSp\"><roundRect width=\"60\" height=\"60\" corner=\"12\" fill=\"#505050\" "
           "line=\"#909090\" lineWidth=\"2\"/><text y=\"20\" width=\"60\" height=\"22\" size=\"14\" bold=\"true\" "
           "color=\"#d0d0d0\" align=\"center\" selectable=\"false\">已领</text></sprite>\n"
           "      </sprite>\n"
           "      <sprite name=\"biao" +
           std::to_string(i) + "\" x=\"" + num(x) +
           "\" y=\"126\"><rect x=\"-2\" width=\"4\" height=\"22\" fill=\"#ffe070\"/></sprite>\n";
}

// numSp and firstGuide are written empty, as places for code to fill or point at; numSp stands
// right of the caption and can take the digits of the strip.
std::string degreePage() {
    std::string s =
        "      <text x=\"20\" y=\"14\" width=\"120\" height=\"24\" size=\"16\" bold=\"true\" "
        "color=\"#ffd860\" selectable=\"false\" mouseEnabled=\"false\">活跃度</text>\n";
    s += "      <sprite name=\"numSp\" x=\"120\" y=\"10\"/>\n";
    s += "      <rect x=\"10\" y=\"130\" width=\"600\" height=\"16\" fill=\"#2a2a2a\"/>\n";
    // The bar has the place and size of the trough before it, so at full width it covers it. The
    // badges come afterwards, which keeps their ticks in front of the bar.
    s += "      <sprite name=\"jinduSp\" x=\"10\" y=\"130\"><rect width=\"600\" height=\"16\" fill=\"#f0a020\"/>"
         "</sprite>\n";
    for (int i = 1; i <= 4; ++i) s += badge(i);
    s += "      <roundRect x=\"10\" y=\"218\" width=\"700\" height=\"26\" corner=\"6\" fill=\"#3a3020\"/>\n";
    // The heads are placed on the page while the cells are placed in the row, and the list starts
    // at x 10. So nameText at 30 stands over a cell at 20 in ActiveTaskChildCellSkin, and descText
    // at 300 over one at 290. Move head and cell together.
    s += field("nameText", 30, 220, 140, 22, kLabel);
    s += field("stateText", 190, 220, 100, 22, kLabel);
    s += field("descText", 300, 220, 240, 22, kLabel);
    s += field("activeText", 560, 220, 100, 22, kLabel);
    s += listArea("taskList", 10, 248, 690, 146);
    s += "      <sprite name=\"firstGuide\"/>\n";
    return page(2, s);
}

// The daily schedule: the headings over the list at the left, the detail
// panel at the right (star clip, picture below it, description, condition,
// rewards below the condition).
std::string perdayPage() {
    // The left half ends at x 468 with its scroll bar, and the detail panel starts at 478. The
    // list's viewport is as wide as a schedule row, 450.
    std::string s = "      <roundRect x=\"10\" y=\"30\" width=\"450\" height=\"26\" corner=\"6\" fill=\"#3a3020\"/>\n";
    s += field("nameLabel", 20, 32, 120, 22, kLabel);
    s += field("timeLabel", 150, 32, 120, 22, kLabel);
    s += field("countLabel", 290, 32, 70, 22, kLabel);
    s += field("joinLabel", 380, 32, 70, 22, kLabel);
    s += listArea("list", 10, 60, 450, 330);
    s += "      <roundRect x=\"478\" y=\"30\" width=\"234\" height=\"362\" corner=\"8\" fill=\"#20262c\"/>\n";
    s += "      <clip name=\"starMc\" x=\"500\" y=\"38\" totalFrames=\"5\" autoPlay=\"false\" "
         "mouseEnabled=\"false\">\n";
    // Frame f lights the first f discs: in frame 3 the discs 0, 1 and 2 are gold and 3 and 4 are
    // grey. Each frame draws all five, so none depends on the frame before it. There is no frame
    // without a lit disc. The last disc ends at 4 * 36 + 30 = 174 from the clip's left edge,
    // inside the panel.
    for (int f = 1; f <= 5; ++f) {
        s += "        <frame><shape>";
        for (int k = 0; k < 5; ++k)
            s += std::string("<roundRect x=\"") + num(k * 36) + "\" width=\"30\" height=\"30\" corner=\"15\" fill=\"" +
                 (k < f ? "#ffd040" : "#4a4a4a") + "\" line=\"#806020\"/>";
        s += "</shape></frame>\n";
    }
    s += "      </clip>\n";
    // The stars end at y 68 and this label starts at 160. The band between is left free and is
    // high enough for an activity picture of 140 x 70. Below conditionText, which ends at 306, the
    // panel is free down to 392.
    s += field("descLabel", 490, 160, 200, 20, kLabel);
    s += field("descText", 490, 182, 210, 60,
               "size=\"13\" color=\"#f4ead0\" html=\"true\" multiline=\"true\" wordWrap=\"true\" "
               "selectable=\"false\" mouseEnabled=\"false\"");
    s += field("conditionLabel", 490, 244, 200, 20, kLabel);
    s += field("conditionText", 490, 266, 210, 40,
               "size=\"13\" color=\"#f4ead0\" html=\"true\" multiline=\"true\" wordWrap=\"true\" "
               "selectable=\"false\" mouseEnabled=\"false\"");
    return page(3, s);
}

// The weekly carousel's page has its origin at the middle of the panel: the
// ring's front place.
std::string weekPage() {
    // Does not use page(), which would put the origin at the corner. Here the origin is (370, 190)
    // and the plate starts at (-360, -180), so on the board it begins at (10, 10) like the other
    // panels. A card placed at (0, 0) is centred across the page, because its own drawing is
    // centred on x 0 too.
    return "    <sprite name=\"item4\" x=\"370\" y=\"190\">\n"
           "      <roundRect x=\"-360\" y=\"-180\" width=\"720\" height=\"400\" corner=\"10\" fill=\"#161c22\" "
           "fillAlpha=\"0.94\" line=\"#6a5a38\" lineWidth=\"1.5\"/>\n"
           "      <ellipse x=\"-300\" y=\"100\" width=\"600\" height=\"90\" fill=\"#2a3440\" fillAlpha=\"0.8\"/>\n"
           "    </sprite>\n";
}

// Everything is centred on x 360, half of the panel: the caption is 160 + 200, the input 210 + 150
// and the button 300 + 60.
std::string codePage() {
    std::string s =
        "      <text x=\"160\" y=\"120\" width=\"400\" height=\"26\" size=\"18\" bold=\"true\" "
        "color=\"#ffd860\" align=\"center\" selectable=\"false\" mouseEnabled=\"false\">礼包兑换</text>\n";
    // The one field in this library that takes typing, limited to 32 characters. It has no html
    // attribute, unlike the display texts.
    s += field("keyInputText", 210, 170, 300, 32,
               "size=\"16\" color=\"#1a1208\" type=\"input\" maxChars=\"32\" background=\"true\" "
               "backgroundColor=\"#e8dcb8\" border=\"true\" borderColor=\"#8a7040\"");
    s += skinButton("getBtn", 300, 220, 120, 36, "兑换", 0x4a6a2a);
    return page(5, s);
}

// The six pages lie over each other and none is written hidden, so the code that opens the board
// has to choose one. The clear rect fixes the board's size at 740 x 420 whichever page is shown.
std::string board() {
    std::string s =
        "  <sprite class=\"ActivityMainSkin\">\n"
        "    <rect width=\"740\" height=\"420\" fill=\"#000000\" fillAlpha=\"0\"/>\n";
    s += publicPage();
    s += signInPage();
    s += degreePage();
    s += perdayPage();
    s += weekPage();
    s += codePage();
    // The four anchors are empty sprites at x 10, 190, 370 and 550. They show nothing and serve as
    // places that can be found by name.
    for (int i = 0; i < 4; ++i)
        s += "    <sprite name=\"guideNeed" + std::to_string(i) + "\" x=\"" + num(10 + i * 180) + "\" y=\"10\"/>\n";
    return s + "  </sprite>\n";
}

// A calendar day: four looks (normal, pointer over, selected and other
// months, today), the stamp and the number.
std::string dayCell() {
    // The order of the fills is the order of the frames, so code that picks a look by frame number
    // depends on it: frame 1 is normal and frame 4 is today.
    const char* fills[] = {"#2a3440", "#3a5060", "#20242a", "#806020"};
    std::string s = "  <clip class=\"RegisterDateCellSkin\" totalFrames=\"4\" autoPlay=\"false\">\n";
    // Each shape is tied to one frame by its frames attribute. The stamp and the date that follow
    // carry no such attribute, because they belong to all four looks and must survive a change of
    // frame.
    for (int f = 1; f <= 4; ++f)
        s += "    <shape frames=\"" + std::to_string(f) +
             "\"><roundRect width=\"70\" height=\"30\" corner=\"5\" fill=\"" + fills[f - 1] +
             "\" line=\"#6a5a38\"/></shape>\n";
    // The circles share one centre and have the radii 11, 15 and 13, so playing the frames makes
    // the stamp jump out and settle. Its centre lies at (50, 15) in the cell, where the largest
    // circle just fits the height of 30.
    s += "    <clip name=\"registerMc\" x=\"38\" y=\"3\" totalFrames=\"3\" autoPlay=\"false\" mouseEnabled=\"false\">\n"
         "      <frame><shape><circle x=\"12\" y=\"12\" radius=\"11\" fill=\"#c03030\" fillAlpha=\"0.85\" "
         "line=\"#ffd0a0\"/></shape></frame>\n"
         "      <frame><shape><circle x=\"12\" y=\"12\" radius=\"15\" fill=\"#e04040\" fillAlpha=\"0.6\"/></shape>"
         "</frame>\n"
         "      <frame><shape><circle x=\"12\" y=\"12\" radius=\"13\" fill=\"#d03838\" fillAlpha=\"0.75\"/></shape>"
         "</frame>\n"
         "    </clip>\n";
    s += field("dateText", 4, 5, 36, 20,
               "size=\"14\" color=\"#e6ff90\" html=\"true\" selectable=\"false\" "
               "mouseEnabled=\"false\"",
               4);
    return s + "  </clip>\n";
}

// The texts and the quality bar are inside gaySp and the claimed mark is outside it, so a change
// to gaySp as a whole, such as hiding or greying it, leaves the mark as it is. The left 70 units
// of the row stay free of text.
std::string giftRow() {
    std::string s =
        "  <sprite class=\"SignInRegisterOnlineItemListCellSkin\">\n"
        "    <roundRect width=\"148\" height=\"66\" corner=\"8\" fill=\"#2a2a1c\" line=\"#5a4a30\"/>\n"
        "    <sprite name=\"gaySp\">\n";
    s += field("nameText", 70, 6, 76, 20, "size=\"12\" html=\"true\" selectable=\"false\" mouseEnabled=\"false\"");
    s += field("timeText", 70, 30, 76, 20,
               "size=\"13\" color=\"#f4ead0\" html=\"true\" selectable=\"false\" "
               "mouseEnabled=\"false\"");
    s +=
        "      <clip name=\"levelMc\" x=\"70\" y=\"52\" totalFrames=\"6\" autoPlay=\"false\" mouseEnabled=\"false\">\n";
    // One colour for each quality, indexed by q - 1. A seventh quality needs an entry here, a
    // higher loop bound and a higher totalFrames; raising the bound alone would read past the end
    // of the array.
    const char* quality[] = {"#ffffff", "#40d040", "#4080ff", "#c040ff", "#ff9020", "#ff3030"};
    for (int q = 1; q <= 6; ++q)
        s += "        <shape frames=\"" + std::to_string(q) + "\"><rect width=\"60\" height=\"6\" fill=\"" +
             quality[q - 1] + "\"/></shape>\n";
    s += "      </clip>\n    </sprite>\n"
         "    <sprite name=\"hasAwardSp\" x=\"96\" y=\"28\" mouseEnabled=\"false\"><roundRect width=\"48\" "
         "height=\"24\" "
         "corner=\"6\" fill=\"#505050\" line=\"#d0d0d0\"/><text y=\"3\" width=\"48\" height=\"18\" size=\"12\" "
         "bold=\"true\" color=\"#f0f0f0\" align=\"center\" selectable=\"false\">已领</text></sprite>\n";
    return s + "  </sprite>\n";
}

// openBtn, a plus sign, and closeBtn, a minus sign, share one spot and are both written visible.
// The code that opens and closes the group has to show one and hide the other.
std::string taskGroup() {
    std::string s =
        "  <sprite class=\"ActiveTaskListCellSkin\">\n"
        "    <roundRect width=\"680\" height=\"34\" corner=\"6\" fill=\"#3a3624\" line=\"#8a7040\"/>\n";
    s += field("nameText", 40, 7, 300, 22, kLabel, 4);
    s += "    <sprite name=\"openBtn\" x=\"10\" y=\"9\"><rect width=\"16\" height=\"16\" fill=\"#6a8a3a\"/>"
         "<rect x=\"3\" y=\"7\" width=\"10\" height=\"2\" fill=\"#ffffff\"/><rect x=\"7\" y=\"3\" width=\"2\" "
         "height=\"10\" fill=\"#ffffff\"/></sprite>\n"
         "    <sprite name=\"closeBtn\" x=\"10\" y=\"9\"><rect width=\"16\" height=\"16\" fill=\"#8a5a3a\"/>"
         "<rect x=\"3\" y=\"7\" width=\"10\" height=\"2\" fill=\"#ffffff\"/></sprite>\n";
    return s + "  </sprite>\n";
}

// As wide as the group row, 680, and of the same height, 34, so groups and tasks can stack in one
// list at an even pitch. selectedSp comes before the texts, which keeps them in front of its tint;
// it is written visible and has to be hidden for rows that are not selected.
std::string taskRow() {
    std::string s =
        "  <sprite class=\"ActiveTaskChildCellSkin\">\n"
        "    <rect width=\"680\" height=\"34\" fill=\"#20242a\"/>\n"
        "    <sprite name=\"selectedSp\" mouseEnabled=\"false\"><rect width=\"680\" height=\"34\" fill=\"#406080\" "
        "fillAlpha=\"0.5\"/></sprite>\n";
    s += field("nameText", 20, 7, 160, 20, kText, 4);
    s += field("stateText", 190, 7, 90, 20, kText, 4);
    s += field("descText", 290, 7, 250, 20, kText, 4);
    s += field("activeText", 560, 7, 50, 20, kText, 4);
    // noOpenText, joinText and completeSp take the same place at the right end of the row. They
    // stand for different states of a task, so one of them should show at a time.
    s += field("noOpenText", 610, 7, 66, 20,
               "size=\"13\" color=\"#9c9c9c\" html=\"true\" selectable=\"false\" "
               "mouseEnabled=\"false\"",
               4);
    s += field("joinText", 610, 7, 66, 20,
               "size=\"13\" color=\"#60d0ff\" html=\"true\" selectable=\"false\" "
               "mouseEnabled=\"false\"",
               4);
    s += "    <sprite name=\"completeSp\" x=\"616\" y=\"5\" mouseEnabled=\"false\"><roundRect width=\"50\" "
         "height=\"24\" corner=\"6\" fill=\"#806020\"/><text y=\"3\" width=\"50\" height=\"18\" size=\"12\" "
         "bold=\"true\" color=\"#ffe070\" align=\"center\" selectable=\"false\">完成</text></sprite>\n";
    return s + "  </sprite>\n";
}

// No background and no clear rect: the text field alone gives the row its extent of 660 x 40.
// Longer announcements wrap inside it.
std::string publicRow() {
    return "  <sprite class=\"GamePublicListCellSkin\">\n" +
           field("descText", 0, 0, 660, 40,
                 "size=\"14\" color=\"#f4ead0\" html=\"true\" multiline=\"true\" wordWrap=\"true\" "
                 "selectable=\"false\"",
                 4) +
           "  </sprite>\n";
}

// A schedule row: two backgrounds (even and odd rows), each with the
// normal and the selected frame, and the four texts.
std::string perdayRow() {
    std::string s = "  <sprite class=\"ActivePerdayListCellSkin\">\n";
    const char* normal[] = {"#22282e", "#2a3038"};
    // Both backgrounds cover the whole row, so the code has to show the one that suits the row's
    // place and hide the other. Frame 2 is the same in both, which gives a selected row one look
    // wherever it stands.
    for (int b = 1; b <= 2; ++b)
        s += "    <clip name=\"bgMc" + std::to_string(b) +
             "\" totalFrames=\"2\" autoPlay=\"false\">\n"
             "      <shape frames=\"1\"><rect width=\"450\" height=\"32\" fill=\"" +
             normal[b - 1] +
             "\"/></shape>\n"
             "      <shape frames=\"2\"><rect width=\"450\" height=\"32\" fill=\"#405a70\" line=\"#80b0d0\"/></shape>\n"
             "    </clip>\n";
    s += field("nameText", 10, 6, 130, 22, kText, 4);
    s += field("timeText", 140, 6, 140, 22, kText, 4);
    s += field("countText", 290, 6, 70, 22, kText, 4);
    // Written with its own attributes, without turning the pointer off, so that it can take a
    // click; the other three texts let clicks through to the row.
    s += field("joinText", 380, 6, 60, 22,
               "size=\"13\" color=\"#60d0ff\" html=\"true\" align=\"center\" selectable=\"false\"", 4);
    return s + "  </sprite>\n";
}

// A weekly card, drawn about its centre: the weekday at the top, the event's
// name graphic, the time text and the reward strip below the picture.
std::string weekCard() {
    // Frame 1 is Monday and frame 7 is Sunday, while the calendar heads on the sign-in page start
    // with Sunday. Code that counts days from Sunday as 0 must map 0 to frame 7 and can use 1 to 6
    // unchanged.
    const char* days[] = {"周一", "周二", "周三", "周四", "周五", "周六", "周日"};
    // The event names and the colours below are parallel arrays read with the same index. Adding
    // an event means one entry in each, plus the loop bound and totalFrames of nameMc.
    const char* events[] = {"战场", "资源战", "乱斗", "军团集结", "军团战"};
    const char* colours[] = {"#e05040", "#40a0e0", "#c060e0", "#40c060", "#e0a030"};
    std::string s =
        "  <sprite class=\"CharacterActiveCellSkin\">\n"
        "    <roundRect x=\"-84\" y=\"-118\" width=\"168\" height=\"228\" corner=\"12\" fill=\"#2a2a34\" "
        "line=\"#c0a060\" lineWidth=\"2\"/>\n"
        "    <clip name=\"dayMc\" x=\"-70\" y=\"-112\" totalFrames=\"7\" autoPlay=\"false\" "
        "mouseEnabled=\"false\">\n";
    for (int f = 1; f <= 7; ++f)
        s += "      <text frames=\"" + std::to_string(f) +
             "\" width=\"140\" height=\"26\" size=\"18\" bold=\"true\" color=\"#ffe070\" align=\"center\" "
             "selectable=\"false\">" +
             days[f - 1] + "</text>\n";
    s += "    </clip>\n"
         "    <clip name=\"nameMc\" x=\"-70\" y=\"-30\" totalFrames=\"5\" autoPlay=\"false\" "
         "mouseEnabled=\"false\">\n";
    for (int f = 1; f <= 5; ++f)
        s += "      <text frames=\"" + std::to_string(f) +
             "\" width=\"140\" height=\"26\" size=\"18\" bold=\"true\" color=\"" + colours[f - 1] +
             "\" align=\"center\" selectable=\"false\">" + events[f - 1] + "</text>\n";
    s += "    </clip>\n";
    // The text ends at y 42 and the card at 110, so the lower part of the card stays free for the
    // rewards.
    s += field("timeText", -80, 8, 160, 34,
               "size=\"12\" color=\"#f4ead0\" html=\"true\" multiline=\"true\" wordWrap=\"true\" align=\"center\" "
               "selectable=\"false\" mouseEnabled=\"false\"",
               4);
    return s + "  </sprite>\n";
}

// Classes are found by name, so the order of the parts below is free. The src of the digit picture
// is relative to the skins folder and must match the path that wonderfulActivityArt writes.
std::string library() {
    std::string x =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
        "<!-- The activity center, loaded under \"wonderfulActivitySwf\": the board's skin\n"
        "     \"ActivityMainSkin\" with its six pages, the calendar day, the online-gift row,\n"
        "     the task group and task rows, the announcement row, the degree digits,\n"
        "     the daily schedule row and the weekly card.\n"
        "     Written by tools/artgen. -->\n"
        "<skins name=\"wonderfulActivitySwf\" version=\"1\">\n"
        "  <picture class=\"ActiveNumberClass\" src=\"wonderfulActivitySwf/activenum.p\"/>\n";
    x += board();
    x += dayCell();
    x += giftRow();
    x += taskGroup();
    x += taskRow();
    x += publicRow();
    x += perdayRow();
    x += weekCard();
    return x + "</skins>\n";
}

// The claim effect: a glow ring that swells and fades over six frames.
std::string awardEffect() {
    std::string x =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
        "<!-- The claim effect of the activity degree: \"skin_hasaward\", its label \"run\" over 6 frames.\n"
        "     Written by tools/artgen. -->\n"
        "<skins name=\"hasaward\" version=\"1\">\n"
        "  <clip class=\"skin_hasaward\" autoPlay=\"false\" totalFrames=\"6\" mouseEnabled=\"false\" "
        "mouseChildren=\"false\">\n";
    // Frame 1 alone carries the label, so playing from "run" goes through the whole effect. The
    // circles are centred on (30, 30), the middle of a 60 x 60 reward badge, so the effect fits
    // when placed at the badge's corner.
    for (int f = 1; f <= 6; ++f) {
        // The radius grows from 32.5 to 45 while the opacity falls from 0.65 to 0.15. The fall is
        // fixed per frame, so an eighth frame would give -0.05; a longer effect needs a smaller
        // step. The outline has no alpha and keeps its strength.
        const double r = 30 + f * 2.5, a = 0.75 - f * 0.1;
        x += "    <frame index=\"" + std::to_string(f) + "\"" + (f == 1 ? " label=\"run\"" : "") +
             "><shape><circle x=\"30\" y=\"30\" radius=\"" + num(r) + "\" fill=\"#ffe070\" fillAlpha=\"" + num(a) +
             "\" line=\"#fff8c0\" lineWidth=\"2\"/></shape></frame>\n";
    }
    return x + "  </clip>\n</skins>\n";
}

}  // namespace

// The activity pictures "active/N.p": a framed scene of its own colour with
// the number, shared by the schedule's detail panel and the weekly cards.
void activePictures(const fs::path& res) {
    // One colour per picture, so the array and the loop bound must agree. The lambda captures i
    // and the array by reference, which is sound as long as it is called before picture returns
    // and is not kept.
    const uint32_t fills[] = {0x6a3a2a, 0x2a4a6a, 0x4a6a2a, 0x5a2a6a, 0x6a5a2a, 0x2a6a5a, 0x6a2a3a};
    for (int i = 1; i <= 7; ++i)
        picture(res / ("assets/image/active/" + std::to_string(i) + ".p"), 140, 70, [&](cairo_t* cr) {
            box(cr, 0, 0, 140, 70, fills[i - 1]);
            set(cr, 0xffe070, 0.35);
            // The end angle is 2 pi rounded slightly up, so the circle has no gap.
            cairo_arc(cr, 110, 22, 14, 0, 6.2832);
            cairo_fill(cr);
            set(cr, 0x1a1a1a, 0.5);
            // The hills are left open on purpose of the path: cairo_fill closes an open outline
            // itself, here along the bottom edge from (140, 70) back to (0, 70). It also clears
            // the path, so the text starts from a fresh one.
            cairo_move_to(cr, 0, 70);
            cairo_line_to(cr, 40, 36);
            cairo_line_to(cr, 70, 52);
            cairo_line_to(cr, 100, 30);
            cairo_line_to(cr, 140, 70);
            cairo_fill(cr);
            set(cr, 0xffffff);
            // Cairo's simple text interface substitutes another font when this one is not
            // installed, so the look of the number depends on the machine that runs the tool.
            cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
            cairo_set_font_size(cr, 22);
            // The point is the left end of the baseline, not the top corner, so the number stands
            // above y 28.
            cairo_move_to(cr, 10, 28);
            cairo_show_text(cr, std::to_string(i).c_str());
        });
}

// The four steps do not read each other's results and can run in any order. The digit strip is
// drawn without a list of characters, so it takes digitStrip's default, unlike the welfare strip,
// which passes its own order.
void wonderfulActivityArt(const fs::path& res) {
    activePictures(res);
    digitStrip(res / "skins/wonderfulActivitySwf/activenum.p", 30, 30, 24, 0xffe070, 0x5a3a08, 3);
    writeText(res / "skins/wonderfulActivitySwf.xml", library());
    writeText(res / "assets/swf/effect/hasaward.xml", awardEffect());
}

}  // namespace artgen
