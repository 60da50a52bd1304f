/*
 * Writes a small skin library as XML text, parses it once and creates display objects from it by
 * class name. The icon part is also available on its own, so other skins can embed the same reward
 * clip, with currency pictures in place of some emblems.
 */
#include "view/comm/CommonSkins.h"

#include <iterator>
#include <sstream>

#include "tool/BuiltInLibrary.h"

namespace {

// The reward kinds' emblems, kind 1 first.
struct Emblem {
    const char* glyph;
    const char* colour;
};
constexpr Emblem kEmblems[] = {{"票", "#3c8a3c"}, {"券", "#b0487a"}, {"金", "#c8981e"}, {"勋", "#b83a2a"},
                               {"容", "#2c8c9c"}, {"天", "#7a44b0"}, {"物", "#6a5a40"}, {"将", "#2f5fb0"},
                               {"荣", "#d06a1c"}, {"经", "#4a8ad8"}};

std::string libraryText() {
    // Both text fields start at x 36, right of the icon, and lie over each other, so a row is
    // meant to show one of them at a time.
    return std::string("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<skins name=\"common\" version=\"1\">\n") +
           "  <sprite class=\"RewardBaseSkin\">\n" + CommonSkins::rewardIconXml() +
           "    <text name=\"numText\" x=\"36\" y=\"7\" width=\"60\" height=\"20\" size=\"14\" color=\"#ffffff\" "
           "selectable=\"false\"/>\n"
           "    <text name=\"labelText\" x=\"36\" y=\"7\" width=\"120\" height=\"20\" size=\"14\" color=\"#ffffff\" "
           "selectable=\"false\"/>\n"
           "  </sprite>\n</skins>\n";
}

}  // namespace

namespace CommonSkins {

std::string rewardIconXml(const std::string& currencyPictures) {
    // The currency picture of each kind, by kind (0: none).
    constexpr int kCurrencyOfKind[] = {1, 2, 3, 0, 0, 0, 0, 0, 4, 0};
    // Each emblem gives one frame in table order, so frame order is the reward kind's order. The
    // currency table is read with the same index and needs an entry for each emblem; both have
    // ten.
    std::ostringstream o;
    o << "    <clip name=\"icon\" autoPlay=\"false\">\n";
    for (size_t kind = 0; kind < std::size(kEmblems); ++kind) {
        const Emblem& e = kEmblems[kind];
        // With the folder "pics" the ninth kind becomes "pics/currency4.p", while the fourth has 0
        // in the table and keeps its drawn emblem. The folder is written into the attribute
        // unescaped.
        if (!currencyPictures.empty() && kCurrencyOfKind[kind]) {
            o << "      <frame><bitmap src=\"" << currencyPictures << "/currency" << kCurrencyOfKind[kind]
              << ".p\" x=\"2\" y=\"2\" width=\"28\" height=\"28\" smoothing=\"true\"/></frame>\n";
            continue;
        }
        o << "      <frame><shape><circle x=\"16\" y=\"16\" radius=\"15\" fill=\"" << e.colour
          << "\" line=\"#f0e0b0\" lineWidth=\"2\"/></shape><text x=\"2\" y=\"6\" width=\"28\" height=\"22\" "
             "size=\"15\" color=\"#ffffff\" bold=\"true\" align=\"center\" selectable=\"false\" "
             "mouseEnabled=\"false\">"
          << e.glyph << "</text></frame>\n";
    }
    o << "    </clip>\n";
    return o.str();
}

std::shared_ptr<const rt::SkinLibrary> library() {
    // Parsed on the first call and shared by later ones. A null result is kept as well, and create
    // then returns null for every class.
    static const std::shared_ptr<const rt::SkinLibrary> lib = BuiltInLibrary::parse(libraryText(), "CommonSkins");
    return lib;
}

std::shared_ptr<rt::DisplayObject> create(const std::string& className) {
    auto lib = library();
    return lib ? lib->create(className) : nullptr;
}

}  // namespace CommonSkins
