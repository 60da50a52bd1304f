// The dialogue event's art of the art generator:
//   skins/morvaneSwf.xml   the library "morvaneSwf": the reward counter
//                          "skin_morvane_effect" (the icon clip typeMc, one
//                          look per icon kind, and the digit clips num1 to
//                          num5, frame d + 1 showing digit d)
#include <string>

#include "ArtDraw.h"
#include "Parts.h"

namespace artgen {

namespace {

std::string counter() {
    const char* icons[] = {"#c0c8d0", "#4a7ad0", "#e0b020"};
    const char* words[] = {"票", "券", "金"};
    std::string s =
        "  <sprite class=\"skin_morvane_effect\">\n"
        "    <roundRect width=\"210\" height=\"52\" corner=\"12\" fill=\"#201a10\" fillAlpha=\"0.9\" "
        "line=\"#e8c060\" lineWidth=\"2\"/>\n"
        "    <clip name=\"typeMc\" x=\"10\" y=\"6\" totalFrames=\"3\" autoPlay=\"false\">\n";
    for (int f = 0; f < 3; ++f)
        s += "      <frame><shape><circle x=\"20\" y=\"20\" radius=\"19\" fill=\"" + std::string(icons[f]) +
             "\" line=\"#1a1a1a\" lineWidth=\"2\"/></shape><text y=\"9\" width=\"40\" height=\"24\" size=\"17\" "
             "bold=\"true\" color=\"#ffffff\" align=\"center\" selectable=\"false\">" +
             words[f] + "</text></frame>\n";
    s += "    </clip>\n"
         "    <text x=\"56\" y=\"12\" width=\"22\" height=\"30\" size=\"22\" bold=\"true\" color=\"#ffe080\" "
         "selectable=\"false\">+</text>\n";
    for (int d = 0; d < 5; ++d) {
        s += "    <clip name=\"num" + std::to_string(d + 1) + "\" x=\"" + num(78 + 24 * d) +
             "\" y=\"8\" totalFrames=\"10\" autoPlay=\"false\">\n";
        for (int g = 0; g < 10; ++g)
            s += "      <frame><text width=\"24\" height=\"36\" size=\"28\" bold=\"true\" color=\"#ffe080\" "
                 "align=\"center\" selectable=\"false\">" +
                 std::to_string(g) + "</text></frame>\n";
        s += "    </clip>\n";
    }
    return s + "  </sprite>\n";
}

std::string library() {
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
           "<!-- The dialogue event's reward counter, loaded under \"morvaneSwf\": an icon\n"
           "     and five rolling digits. Written by tools/artgen. -->\n"
           "<skins name=\"morvaneSwf\" version=\"1\">\n" +
           counter() + "</skins>\n";
}

}  // namespace

void morvaneArt(const fs::path& res) { writeText(res / "skins/morvaneSwf.xml", library()); }

}  // namespace artgen
