// The corps art of the art generator:
//   skins/corpsSwf.xml   the library "corpsSwf": the corps board's skin
//                        "corpsSkin" with its four page clips (the members
//                        and activities pages empty so far, the applications
//                        page "RecruitView" with its headers, the list page
//                        "corpsList" with its headers, create button, page
//                        bar and search field), the list row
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
        "    <sprite name=\"RecruitView\" y=\"50\">\n"
        "      <roundRect x=\"4\" y=\"4\" width=\"632\" height=\"380\" corner=\"10\" fill=\"#14180e\" "
        "fillAlpha=\"0.9\" line=\"#8a7040\" lineWidth=\"2\"/>\n"
        "      <roundRect x=\"20\" y=\"10\" width=\"560\" height=\"26\" corner=\"6\" fill=\"#3a3020\"/>\n";
    s += field("nameLabel", 30, 12, 200, 22, kHeader);
    s += field("vocationLabel", 250, 12, 140, 22, kHeader);
    s += field("levelLabel", 410, 12, 100, 22, kHeader);
    return s + "    </sprite>\n";
}

std::string board() {
    std::string s =
        "  <sprite class=\"corpsSkin\">\n"
        "    <rect width=\"640\" height=\"440\" fill=\"#000000\" fillAlpha=\"0\"/>\n"
        "    <sprite name=\"memberListView\"/>\n";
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
        "     \"corpsSkin\" with its page clips, the list row, the applicant row\n"
        "     and the create dialog. Written by tools/artgen. -->\n"
        "<skins name=\"corpsSwf\" version=\"1\">\n";
    x += board();
    x += listRow();
    x += recruitRow();
    x += createDialog();
    return x + "</skins>\n";
}

}  // namespace

void corpsArt(const fs::path& res) { writeText(res / "skins/corpsSwf.xml", library()); }

}  // namespace artgen
