// The friends' art of the art generator:
//   skins/socialSwf.xml   the library "socialSwf": the add-friend dialog's
//                         skin "socialSearchSkin" (titleText1, the input
//                         field searchTxt, okBtn and cancelBtn)
#include <string>

#include "ArtDraw.h"
#include "Parts.h"

namespace artgen {

namespace {

// Builds the dialog as one string, with the skins and sprite elements left open so that the
// buttons can be appended inside them. The names titleText1, searchTxt, okBtn and cancelBtn are
// the handles to the parts, so renaming one changes what users of the skin must look up.
std::string searchLibrary() {
    std::string x =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
        "<!-- The add-friend dialog, loaded under \"socialSwf\": the skin\n"
        "     \"socialSearchSkin\" with its title, the name's input field and\n"
        "     the OK and cancel buttons. Written by tools/artgen. -->\n"
        "<skins name=\"socialSwf\" version=\"1\">\n"
        "  <sprite class=\"socialSearchSkin\">\n"
        "    <roundRect width=\"300\" height=\"160\" corner=\"12\" fill=\"#1e2218\" fillAlpha=\"0.96\" "
        "line=\"#d8b060\" lineWidth=\"2\"/>\n"
        "    <roundRect x=\"10\" y=\"8\" width=\"280\" height=\"30\" corner=\"6\" fill=\"#3a3020\" "
        "line=\"#8a7040\"/>\n"
        "    <text name=\"titleText1\" x=\"10\" y=\"12\" width=\"280\" height=\"24\" size=\"16\" bold=\"true\" "
        "color=\"#ffd860\" align=\"center\" html=\"true\" selectable=\"false\" mouseEnabled=\"false\"/>\n"
        "    <text name=\"searchTxt\" x=\"30\" y=\"56\" width=\"240\" height=\"28\" size=\"16\" color=\"#1a1208\" "
        "type=\"input\" maxChars=\"32\" background=\"true\" backgroundColor=\"#e8dcb8\" border=\"true\" "
        "borderColor=\"#8a7040\"/>\n";
    // The pair is centred by hand in the width of 300: 40, a button of 100, a gap of 20, another
    // 100, and 40 left over.
    x += skinButton("okBtn", 40, 108, 100, 34, "", 0x4a5a2a);
    x += skinButton("cancelBtn", 160, 108, 100, 34, "", 0x5a3a2a);
    // Closes the sprite first, then the library, after the last child.
    x += "  </sprite>\n</skins>\n";
    return x;
}

}  // namespace

// Writes below the resource root `res`.
void socialArt(const fs::path& res) { writeText(res / "skins/socialSwf.xml", searchLibrary()); }

}  // namespace artgen
