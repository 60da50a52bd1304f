/*
 * Turns text into XML or JSON documents, refusing broken or too deeply nested input with a trace
 * line and an empty result. Both parsers first drop a byte order mark. XML is parsed and then
 * measured on its tree, whereas JSON is measured on the raw text, so a JSON text that is too deep
 * is never built.
 */
#include "rt/codec/Parse.h"

#include <algorithm>

#include "rt/core/Limits.h"
#include "rt/core/Trace.h"

namespace rt {

namespace {
Limit xmlLimit{"xml.maxDepth", 256};
Limit jsonLimit{"json.maxDepth", 128};
}  // namespace

size_t xmlDepthLimit() { return xmlLimit.unsignedValue(); }
size_t jsonDepthLimit() { return jsonLimit.unsignedValue(); }

// Walks the tree in document order by child, sibling and parent links, so its own stack use does
// not grow with the depth. Called on a document whose root holds one child element, it counts 1,
// then 2, and returns 2.
size_t xmlDepth(const pugi::xml_node& node, size_t limit) {
    size_t depth = 1, deepest = 0;
    for (pugi::xml_node at = node.first_child(); at;) {
        // Text and other nodes are walked past but do not count as a level.
        if (at.type() == pugi::node_element) {
            deepest = std::max(deepest, depth);
            if (deepest > limit) break;
        }
        if (at.first_child()) {
            at = at.first_child();
            ++depth;
            continue;
        }
        // Climbs until a node has a next sibling or the start node is reached; the latter ends the
        // walk, so siblings of `node` itself are never visited.
        while (at != node && !at.next_sibling()) {
            at = at.parent();
            --depth;
        }
        if (at == node) break;
        at = at.next_sibling();
    }
    return deepest;
}

size_t jsonDepth(std::string_view text, size_t limit) {
    size_t depth = 0, deepest = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '"') {
            // Brackets inside strings must not count. A backslash skips the character after it, so
            // an escaped quote does not end the string; an unterminated string runs to the end and
            // is left for the parser to report.
            for (++i; i < text.size() && text[i] != '"'; ++i)
                if (text[i] == '\\') ++i;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
            if (deepest > limit) return deepest;
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return deepest;
}

std::string_view skipBom(std::string_view text) {
    if (text.size() >= 3 && static_cast<unsigned char>(text[0]) == 0xEF &&
        static_cast<unsigned char>(text[1]) == 0xBB && static_cast<unsigned char>(text[2]) == 0xBF) {
        text.remove_prefix(3);
    }
    return text;
}

XmlDocumentPtr parseXml(std::string_view text, const std::string& what) {
    text = skipBom(text);
    auto doc = std::make_shared<pugi::xml_document>();
    pugi::xml_parse_result r = doc->load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!r) {
        // The offset counts from after a skipped byte order mark, so it is then 3 less than the
        // position in the file.
        trace("XML error in", what + ":", r.description(), "at offset", r.offset);
        return nullptr;
    }
    if (!doc->document_element()) {
        trace("XML error in", what + ":", "no root element");
        return nullptr;
    }
    const size_t limit = xmlDepthLimit();
    // Measured from the document node, which makes the root element level 1.
    if (xmlDepth(*doc, limit) > limit) {
        trace("XML error in", what + ":", "nested deeper than", limit, "levels (xml.maxDepth)");
        return nullptr;
    }
    return doc;
}

std::optional<nlohmann::json> parseJson(std::string_view text, const std::string& what) {
    return parseJson(text, what, jsonDepthLimit());
}

std::optional<nlohmann::json> parseJson(std::string_view text, const std::string& what, size_t maxDepth) {
    text = skipBom(text);
    if (jsonDepth(text, maxDepth) > maxDepth) {
        trace("JSON error in", what + ":", "nested deeper than", maxDepth, "levels");
        return std::nullopt;
    }
    // The last argument turns exceptions off; a syntax error comes back as a discarded value.
    nlohmann::json j = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    if (j.is_discarded()) {
        trace("JSON error in", what);
        return std::nullopt;
    }
    return j;
}

}  // namespace rt
