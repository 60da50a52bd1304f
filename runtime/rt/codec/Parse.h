#pragma once
// Parsing XML and JSON text without exceptions: a failure gives null and one
// diagnostic line naming `what` (a file name or loader name) and the reason.
// Path queries are pugixml's own (node.select_node("a/b[@id='3']")).
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>
#include <pugixml.hpp>

namespace rt {

using XmlDocument = pugi::xml_document;
using XmlDocumentPtr = std::shared_ptr<pugi::xml_document>;

// A leading UTF-8 byte order mark is skipped. A document nested deeper than
// the setting "xml.maxDepth" (elements) or "json.maxDepth" (arrays and
// objects) is refused like a broken one: code that walks a document, or
// writes a value back out, recurses once per level.
XmlDocumentPtr parseXml(std::string_view text, const std::string& what);
std::optional<nlohmann::json> parseJson(std::string_view text, const std::string& what);
// The same with a depth limit of the caller's.
std::optional<nlohmann::json> parseJson(std::string_view text, const std::string& what, size_t maxDepth);

// The deepest nesting of elements below `node` (its children are level 1),
// found without recursion; counting stops at limit + 1.
size_t xmlDepth(const pugi::xml_node& node, size_t limit);
// The deepest nesting of arrays and objects in a JSON text, read without
// building anything (strings skipped); counting stops at limit + 1.
size_t jsonDepth(std::string_view text, size_t limit);
size_t xmlDepthLimit();
size_t jsonDepthLimit();

// Strips a leading UTF-8 byte order mark.
std::string_view skipBom(std::string_view text);

}  // namespace rt
