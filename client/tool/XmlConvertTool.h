#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace pugi {
class xml_document;
}

// Whole-file reading below the resource root. Every configuration reader goes
// through these operations; a file name is a path relative to the root
// ("config/npccfg.txt").
class XmlConvertTool {
public:
    // The resource root, GameConst::RES_URL: a "file://" address or a folder
    // path ending in "/"; a relative root (the empty one included) lies in
    // the application folder.
    static std::string resourceRoot();
    // Sets the root (GameConst::initUrl) and drops everything read below the
    // old one.
    static void setResourceRoot(std::string root);

    // The file's bytes (a leading UTF-8 byte order mark removed), or nothing
    // when it cannot be read (one diagnostic line).
    static std::optional<std::string> readFile(std::string_view fileName);

    // The whole file as UTF-8 text; "" when it cannot be read.
    static std::string getTxtContent(std::string_view fileName);

    // The file parsed as XML; null when it cannot be read or does not parse.
    static std::shared_ptr<const pugi::xml_document> getXmlContent(std::string_view fileName);

    // The file decoded as JSON; a discarded value when it cannot be read or
    // does not decode (test with is_discarded()).
    static nlohmann::json getContent(std::string_view fileName);

    // The native path of root + fileName.
    static std::string fullPath(std::string_view fileName);
};
