/*
 * Answers each announcement text by looking up children of the document root and converting them
 * on every call; only the parsed document stays in ConfigCache, not the converted strings.
 */
#include "xmlUtils/GamePublicXmlUtild.h"

#include "tool/StringTool.h"
#include "xmlUtils/ConfigCache.h"
#include "xmlUtils/ConfigDocument.h"

namespace {
struct GamePublicState {
    ConfigDocument announcement{"config/gamepubliccfg.xml"};
};

pugi::xml_node root() { return ConfigCache::state<GamePublicState>().announcement.root(); }

// A missing element gives pugixml's null node, whose text reads as "", so the conversion never
// receives a null pointer.
std::string converted(const char* element) {
    return StringTool::convertToHTML(root().child(element).text().get());
}
}  // namespace

std::string GamePublicXmlUtild::getTitle() { return converted("title"); }

std::string GamePublicXmlUtild::getTime() { return converted("time"); }

std::string GamePublicXmlUtild::getWebDesc() { return converted("webdesc"); }

std::string GamePublicXmlUtild::getWebUrl() { return converted("weburl"); }

std::string GamePublicXmlUtild::getDesc() {
    std::string text;
    for (pugi::xml_node desc : root().children("desc")) {
        text += StringTool::convertToHTML(desc.text().get());
        text += "<br>";
    }
    return text;
}
