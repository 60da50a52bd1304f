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

// A leading UTF-8 byte order mark is skipped.
XmlDocumentPtr parseXml(std::string_view text, const std::string& what);
std::optional<nlohmann::json> parseJson(std::string_view text, const std::string& what);

// Strips a leading UTF-8 byte order mark.
std::string_view skipBom(std::string_view text);

}  // namespace rt
