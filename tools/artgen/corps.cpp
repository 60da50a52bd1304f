// The corps art of the art generator:
//   skins/corpsSwf.xml   the library "corpsSwf": the corps board's skin
//                        "corpsSkin" with its header "infoView" (the corps'
//                        figures, the notice field, the save, base and leave
//                        buttons and the advertisement link) and its four
//                        page clips (the members page "memberListView" with
//                        its column headings, the activities page empty, the
//                        applications page "RecruitView" with its headers,
//                        the list page "corpsList" with its headers, create
//                        button, page bar and search field), the member row
//                        "corpsInfoItemCellSkin", the list row
//                        "corpsListItemCellSkin" (two striped frames), the
//                        applicant row "recruitItemCellSkin" and the create
//                        dialog "corpsCreateSkin"
#include <string>

#include "ArtDraw.h"
#include "CorpsBaseArt.h"
#include "Parts.h"

namespace artgen {

namespace {

std::string field(const std::string& name, double x, double y, double w, double h, const std::string& more) {
    return "      <text name=\"" + name + "\" x=\"" + num(x) + "\" y=\"" + num(y) + "\" width=\"" + num(w) +
           "\" height=\"" + num(h) + "\" " + more + "/>\n";
}

const std::string kHeader =
    "size=\"14\" bold=\"true\" color=\"#ffd860\" html=\"true\" selectable=\"false\" mouseEnabled=\"false\"";
const std::string kCell = "size=\"14\" color=\"#f4ead0\" selectable=\"false\" mouseEnabled=\"false\"";

// The list page: the column headers over the five rows the page lines up at
// (10, 40), the page bar and the search field below, the create button.
std::string listPage() {
    std::string s =
        "    <sprite name=\"corpsList\" y=\"50\">\n"
        "      <roundRect x=\"4\" y=\"4\" width=\"632\" height=\"336\" corner=\"10\" fill=\"#14180e\" "
        "fillAlpha=\"0.9\" line=\"#8a7040\" lineWidth=\"2\"/>\n"
        "      <roundRect x=\"10\" y=\"10\" width=\"620\" height=\"26\" corner=\"6\" fill=\"#3a3020\"/>\n";
    s += field("nameLabel", 20, 12, 150, 22, kHeader);
    s += field("tuanzhangLabel", 180, 12, 120, 22, kHeader);
    s += field("levelLabel", 310, 12, 60, 22, kHeader);
    s += field("numLabel", 380, 12, 80, 22, kHeader);
    s += skinPageBar(20, 296, 6);
    s += "      <sprite name=\"serachView\" x=\"270\" y=\"296\">\n"
         "        <text x=\"0\" y=\"4\" width=\"40\" height=\"22\" size=\"14\" color=\"#ffd860\" "
         "selectable=\"false\" mouseEnabled=\"false\">搜索</text>\n"
         "        <text name=\"label\" x=\"44\" y=\"0\" width=\"180\" height=\"28\" size=\"14\" color=\"#1a1208\" "
         "type=\"input\" maxChars=\"16\" background=\"true\" backgroundColor=\"#e8dcb8\" border=\"true\" "
         "borderColor=\"#8a7040\"/>\n"
         "      </sprite>\n";
    s += "  " + skinButton("createBtn", 510, 294, 110, 34, "", 0x4a5a2a);
    return s + "    </sprite>\n";
}

std::string recruitPage() {
    std::string s =
        "    <sprite name=\"RecruitView\" y=\"98\">\n"
        "      <roundRect x=\"4\" y=\"4\" width=\"632\" height=\"336\" corner=\"10\" fill=\"#14180e\" "
        "fillAlpha=\"0.9\" line=\"#8a7040\" lineWidth=\"2\"/>\n"
        "      <roundRect x=\"20\" y=\"10\" width=\"560\" height=\"26\" corner=\"6\" fill=\"#3a3020\"/>\n";
    s += field("nameLabel", 30, 12, 200, 22, kHeader);
    s += field("vocationLabel", 250, 12, 140, 22, kHeader);
    s += field("levelLabel", 410, 12, 100, 22, kHeader);
    return s + "    </sprite>\n";
}

// The header strip under the frame's title and tabs, above the members,
// activities and applications pages (the list page, shown without it, keeps
// the place under the tabs): the corps' figures on the first line, the
// notice with its save button and the advertisement link on the second.
std::string header() {
    std::string s =
        "    <sprite name=\"infoView\" y=\"52\">\n"
        "      <roundRect width=\"640\" height=\"44\" corner=\"8\" fill=\"#23281a\" fillAlpha=\"0.95\" "
        "line=\"#8a7040\"/>\n";
    const std::string value = "size=\"14\" color=\"#ffffff\" html=\"true\" selectable=\"false\" mouseEnabled=\"false\"";
    s += field("nameText", 10, 3, 130, 22, value);
    s += field("levleText", 140, 3, 60, 22, value);
    s += field("numLabel", 200, 3, 48, 22, kHeader);
    s += field("numText", 248, 3, 70, 22, kCell);
    s += field("caifuLabel", 320, 3, 48, 22, kHeader);
    s += field("caifuText", 368, 3, 106, 22, kCell);
    s += "  " + skinButton("jidiBtn", 480, 2, 72, 22, "", 0x3a5a6a);
    s += "  " + skinButton("tuichuBtn", 560, 2, 72, 22, "", 0x6a3a2a);
    s += field("afficheText", 10, 22, 360, 22,
               "size=\"13\" color=\"#1a1208\" type=\"dynamic\" maxChars=\"60\" background=\"true\" "
               "backgroundColor=\"#e8dcb8\" border=\"true\" borderColor=\"#8a7040\"");
    s += "  " + skinButton("gonggaoBtn", 380, 22, 72, 22, "", 0x4a5a2a);
    s += "      <sprite name=\"guanggaoview\" x=\"470\" y=\"22\">\n"
         "        <text name=\"label\" width=\"160\" height=\"22\" size=\"14\" color=\"#60d0ff\" html=\"true\" "
         "selectable=\"false\"/>\n"
         "      </sprite>\n";
    return s + "    </sprite>\n";
}

// The members page: the column headings over the seven rows the page lines
// up at (10, 40).
std::string memberPage() {
    std::string s =
        "    <sprite name=\"memberListView\" y=\"98\">\n"
        "      <roundRect x=\"4\" y=\"4\" width=\"632\" height=\"336\" corner=\"10\" fill=\"#14180e\" "
        "fillAlpha=\"0.9\" line=\"#8a7040\" lineWidth=\"2\"/>\n"
        "      <roundRect x=\"10\" y=\"10\" width=\"620\" height=\"26\" corner=\"6\" fill=\"#3a3020\"/>\n";
    s += field("chengyuanLabel", 40, 12, 120, 22, kHeader);
    s += field("zhiweiLabel", 170, 12, 70, 22, kHeader);
    s += field("zhiyeLabel", 245, 12, 90, 22, kHeader);
    s += field("dengjiLabel", 340, 12, 60, 22, kHeader);
    s += field("gongxianLabel", 405, 12, 90, 22, kHeader);
    s += field("zaixianLabel", 500, 12, 120, 22, kHeader);
    return s + "    </sprite>\n";
}

std::string board() {
    std::string s =
        "  <sprite class=\"corpsSkin\">\n"
        "    <rect width=\"640\" height=\"440\" fill=\"#000000\" fillAlpha=\"0\"/>\n";
    s += header();
    s += memberPage();
    s += corpsActivitiesPage();
    s += recruitPage();
    s += listPage();
    return s + "  </sprite>\n";
}

// A list row: a darker and a lighter stripe, the four columns and the join
// link at the right end.
std::string listRow() {
    std::string s =
        "  <clip class=\"corpsListItemCellSkin\" totalFrames=\"2\" autoPlay=\"false\">\n"
        "    <shape frames=\"1\"><roundRect width=\"620\" height=\"40\" corner=\"6\" fill=\"#2a2a1c\" "
        "line=\"#5a4a30\"/></shape>\n"
        "    <shape frames=\"2\"><roundRect width=\"620\" height=\"40\" corner=\"6\" fill=\"#3a3624\" "
        "line=\"#5a4a30\"/></shape>\n";
    s += "  " + field("nameText", 10, 9, 160, 22,
                      "size=\"14\" bold=\"true\" color=\"#ffffff\" selectable=\"false\" "
                      "mouseEnabled=\"false\"");
    s += "  " + field("juntuanzhangText", 170, 9, 130, 22, kCell);
    s += "  " + field("dengjiText", 300, 9, 60, 22, kCell);
    s += "  " + field("renshuText", 370, 9, 80, 22, kCell);
    s += "  " + field("joinText", 490, 9, 80, 22,
                      "size=\"14\" bold=\"true\" html=\"true\" align=\"center\" selectable=\"false\"");
    return s + "  </clip>\n";
}

std::string recruitRow() {
    std::string s =
        "  <sprite class=\"recruitItemCellSkin\">\n"
        "    <shape name=\"itembg1\"><rect width=\"560\" height=\"44\" fill=\"#2a2a1c\"/></shape>\n"
        "    <shape name=\"itembg2\"><rect width=\"560\" height=\"44\" fill=\"#3a3624\"/></shape>\n"
        "    <rect y=\"44\" width=\"560\" height=\"2\" fill=\"#5a4a30\"/>\n";
    s += "  " + field("nameText", 10, 11, 220, 22,
                      "size=\"14\" bold=\"true\" color=\"#ffffff\" selectable=\"false\" "
                      "mouseEnabled=\"false\"");
    s += "  " + field("vocationText", 230, 11, 140, 22, kCell);
    s += "  " + field("levelText", 390, 11, 100, 22, kCell);
    return s + "  </sprite>\n";
}

// A member row: two stripes, the selection frame, the leader's star and the
// six columns under the members page's headings.
std::string memberRow() {
    std::string s =
        "  <sprite class=\"corpsInfoItemCellSkin\">\n"
        "    <shape name=\"itembg1\"><rect width=\"620\" height=\"38\" fill=\"#2a2a1c\"/></shape>\n"
        "    <shape name=\"itembg2\"><rect width=\"620\" height=\"38\" fill=\"#3a3624\"/></shape>\n"
        "    <shape name=\"selectBg\" visible=\"false\"><roundRect width=\"620\" height=\"38\" corner=\"4\" "
        "fill=\"#6a5a20\" fillAlpha=\"0.5\" line=\"#ffd860\" lineWidth=\"2\"/></shape>\n"
        "    <shape name=\"tuanzhangImg\" x=\"8\" y=\"9\"><circle x=\"10\" y=\"10\" radius=\"9\" fill=\"#ffd020\" "
        "line=\"#8a5a10\"/></shape>\n";
    const std::string plain = "size=\"14\" color=\"#ffffff\" selectable=\"false\" mouseEnabled=\"false\"";
    s += "  " + field("nameText", 30, 8, 130, 22, plain);
    s += "  " + field("zhiweiText", 160, 8, 70, 22, plain);
    s += "  " + field("zhiyeText", 235, 8, 90, 22, plain);
    s += "  " + field("levelText", 330, 8, 60, 22, plain);
    s += "  " + field("caifuText", 395, 8, 90, 22, plain);
    s += "  " + field("timeText", 490, 8, 120, 22, plain);
    return s + "  </sprite>\n";
}

std::string createDialog() {
    std::string s =
        "  <sprite class=\"corpsCreateSkin\">\n"
        "    <roundRect width=\"360\" height=\"220\" corner=\"12\" fill=\"#1e2218\" fillAlpha=\"0.96\" "
        "line=\"#d8b060\" lineWidth=\"2\"/>\n";
    s += field("descText", 20, 16, 320, 44,
               "size=\"14\" color=\"#f4ead0\" html=\"true\" multiline=\"true\" wordWrap=\"true\" selectable=\"false\"");
    s += field("nameLabel", 20, 76, 80, 24, kHeader);
    s += field("nameText", 100, 72, 230, 30,
               "size=\"16\" color=\"#1a1208\" type=\"input\" maxChars=\"32\" background=\"true\" "
               "backgroundColor=\"#e8dcb8\" border=\"true\" borderColor=\"#8a7040\"");
    s += field("desc1label", 20, 114, 320, 22,
               "size=\"13\" color=\"#c8c0a0\" html=\"true\" selectable=\"false\" mouseEnabled=\"false\"");
    s += skinButton("btn", 50, 160, 110, 36, "", 0x4a5a2a);
    s += skinButton("closeBtn1", 200, 160, 110, 36, "", 0x5a3a2a);
    return s + "  </sprite>\n";
}

std::string library() {
    std::string x =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
        "<!-- The corps boards, loaded under \"corpsSwf\": the corps board's skin\n"
        "     \"corpsSkin\" with its header and page clips, the member row, the\n"
        "     list row, the applicant row and the create dialog. Written by tools/artgen. -->\n"
        "<skins name=\"corpsSwf\" version=\"1\">\n";
    x += board();
    x += memberRow();
    x += listRow();
    x += recruitRow();
    x += createDialog();
    return x + "</skins>\n";
}

}  // namespace

void corpsArt(const fs::path& res) { writeText(res / "skins/corpsSwf.xml", library()); }

}  // namespace artgen
