/*
 * Holds the start screen's quote document and picks a random quote from it. setXml() must supply
 * the document first; until then, and after the game reset, getRandomTalk() gives nothing.
 */
#include "xmlUtils/StartGameUiUtild.h"

#include <cmath>
#include <iterator>

#include "GameLogic/ClassReset.h"
#include "rt/core/Runtime.h"

namespace {

rt::XmlDocumentPtr& document() {
    static rt::XmlDocumentPtr doc;
    return doc;
}

}  // namespace

void StartGameUiUtild::setXml(rt::XmlDocumentPtr doc) { document() = std::move(doc); }

const rt::XmlDocumentPtr& StartGameUiUtild::xml() { return document(); }

std::optional<StartGameUiUtild::Talk> StartGameUiUtild::getRandomTalk() {
    const auto& doc = document();
    if (!doc) return std::nullopt;
    const pugi::xml_node root = doc->document_element();
    std::vector<pugi::xml_node> children;
    // Comments and text nodes must not count as quotes, so only elements are collected.
    for (pugi::xml_node c : root.children())
        if (c.type() == pugi::node_element) children.push_back(c);
    if (children.empty()) return std::nullopt;
    // With 4 quotes, 0.6 gives 2.4 and so index 2.
    auto index = static_cast<size_t>(std::floor(rt::Runtime::get().randomUnit() * double(children.size())));
    // Keeps the index in range should the product reach the count.
    if (index >= children.size()) index = children.size() - 1;
    const pugi::xml_node data = children[index];
    return Talk{data.child_value("body"), data.child_value("speaker")};
}

// The talks of the game's start screen.
GAME_CLASS_RESET(StartGameUiUtild, Game) { StartGameUiUtild::setXml(nullptr); }
