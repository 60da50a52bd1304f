#pragma once
// The quotes of the start quote screen: the content of the loader
// "startGameUiXml", a root holding `Data` elements with the child elements
// `body` and `speaker`.
#include <optional>
#include <string>

#include "rt/codec/Parse.h"

class StartGameUiUtild {
public:
    struct Talk {
        std::string body;
        std::string speaker;
    };

    static void setXml(rt::XmlDocumentPtr document);
    static const rt::XmlDocumentPtr& xml();
    // A random quote (the runtime's random source), or nothing when the
    // root has no children.
    static std::optional<Talk> getRandomTalk();
};
