// The dialogue event's art of the art generator:
//   skins/morvaneSwf.xml   the library "morvaneSwf": the reward counter
//                          "skin_morvane_effect" (the icon clip typeMc, one
//                          look per icon kind; the spinning digits roMc0 to
//                          roMc4 with the labels "play" and "stand"; the
//                          still digits numMc0 to numMc4, frame d + 1
//                          showing digit d)
#include <string>

#include "ArtDraw.h"
#include "CurrencyDraw.h"
#include "Parts.h"

namespace artgen {

namespace {

std::string counter() {
    std::string s =
        "  <sprite class=\"skin_morvane_effect\">\n"
        "    <roundRect width=\"210\" height=\"52\" corner=\"12\" fill=\"#201a10\" fillAlpha=\"0.9\" "
        "line=\"#e8c060\" lineWidth=\"2\"/>\n"
        "    <clip name=\"typeMc\" x=\"10\" y=\"6\" totalFrames=\"3\" autoPlay=\"false\">\n";
    for (int f = 0; f < 3; ++f) s += "      <frame>" + currency::pictureXml(f + 1, 0, 0, 40) + "</frame>\n";
    s += "    </clip>\n"
         "    <text x=\"56\" y=\"12\" width=\"22\" height=\"30\" size=\"22\" bold=\"true\" color=\"#ffe080\" "
         "selectable=\"false\">+</text>\n";
    for (int d = 0; d < 5; ++d) {
        const std::string x = num(78 + 24 * d);
        // The spinning digit: "play" runs digits past with streaks, "stand"
        // a glint fading over the still digit beneath.
        s += "    <clip name=\"roMc" + std::to_string(d) + "\" x=\"" + x +
             "\" y=\"8\" totalFrames=\"9\" autoPlay=\"false\">\n";
        const int spin[] = {7, 2, 5, 9, 4, 0};
        for (int f = 0; f < 6; ++f)
            s += std::string("      <frame") + (f == 0 ? " label=\"play\"" : "") + "><shape><rect x=\"2\" y=\"" +
                 num(4 + 6 * (f % 3)) +
                 "\" width=\"20\" height=\"3\" fill=\"#ffe080\" fillAlpha=\"0.35\"/></shape>"
                 "<text y=\"" +
                 num((f % 2) * 4 - 2) +
                 "\" width=\"24\" height=\"36\" size=\"28\" bold=\"true\" color=\"#fff4c0\" alpha=\"0.7\" "
                 "align=\"center\" selectable=\"false\">" +
                 std::to_string((spin[f] + d * 3) % 10) + "</text></frame>\n";
        const char* glints[] = {"0.6", "0.3", "0"};
        for (int f = 0; f < 3; ++f)
            s += std::string("      <frame") + (f == 0 ? " label=\"stand\"" : "") +
                 "><shape><rect width=\"24\" height=\"36\" fill=\"#fff8d8\" fillAlpha=\"" + glints[f] +
                 "\"/></shape></frame>\n";
        s += "    </clip>\n";
        s += "    <clip name=\"numMc" + std::to_string(d) + "\" x=\"" + x +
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
