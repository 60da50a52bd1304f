/*
 * Finds files below the resource root and gives them as text, XML or JSON. The getters share
 * readFile, which builds the path with fullPath and traces a failed read, so they add lines only
 * for faults in the content. A failure comes back as a value the caller has to test: an empty
 * optional, an empty text, a null pointer or a discarded JSON value.
 */
#include "tool/XmlConvertTool.h"

#include <sstream>

#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include "GameLogic/GameConst/GameConst.h"
#include "rt/codec/Parse.h"
#include "rt/io/Files.h"
#include "tool/ConfigCache.h"
#include "tool/ConfigNotice.h"

std::string XmlConvertTool::resourceRoot() { return GameConst::RES_URL; }

void XmlConvertTool::setResourceRoot(std::string root) {
    // The root is set before the reset, so whatever is loaded again afterwards is looked up below
    // the new one.
    GameConst::initUrl(root);
    ConfigCache::resetAll();
}

std::string XmlConvertTool::fullPath(std::string_view fileName) {
    std::string root = resourceRoot();
    if (rt::isFileUrl(root)) {
        auto path = rt::fileUrlToPath(root);
        root = path ? *path : std::string();
    } else if (root.empty() || root.front() != '/') {
        // A relative root (the empty one included) lies in the application folder.
        root = rt::joinPath(rt::Folders::application(), root);
    }
    // The emptiness test guards back(), which is undefined on an empty string.
    if (!root.empty() && root.back() != '/') root += '/';
    root.append(fileName);
    return root;
}

std::optional<std::string> XmlConvertTool::readFile(std::string_view fileName) {
    const std::string path = fullPath(fileName);
    auto text = rt::readTextFile(path);
    if (!text) ConfigNotice::trace("config: cannot read " + rt::shownPath(path));
    return text;
}

std::string XmlConvertTool::getTxtContent(std::string_view fileName) {
    auto bytes = readFile(fileName);
    // An unreadable file and an empty one look the same here; readFile tells them apart.
    return bytes ? std::move(*bytes) : std::string();
}

std::shared_ptr<const pugi::xml_document> XmlConvertTool::getXmlContent(std::string_view fileName) {
    auto bytes = readFile(fileName);
    if (!bytes) return nullptr;
    auto doc = std::make_shared<pugi::xml_document>();
    // load_buffer parses a copy of its own, so the document stays valid after `bytes` is gone.
    const pugi::xml_parse_result result =
        doc->load_buffer(bytes->data(), bytes->size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result) {
        std::ostringstream line;
        line << "config: " << fileName << " is not well-formed XML (" << result.description() << " at byte "
             << result.offset << ")";
        ConfigNotice::trace(line.str());
        return nullptr;
    }
    // The depth is measured on the finished tree; a document exactly at the limit passes.
    if (const size_t limit = rt::xmlDepthLimit(); rt::xmlDepth(*doc, limit) > limit) {
        ConfigNotice::trace("config: " + std::string(fileName) + " nests deeper than " + std::to_string(limit) +
                            " levels (xml.maxDepth)");
        return nullptr;
    }
    return doc;
}

nlohmann::json XmlConvertTool::getContent(std::string_view fileName) {
    auto bytes = readFile(fileName);
    if (!bytes) return nlohmann::json(nlohmann::json::value_t::discarded);
    // Unlike the XML check, this one runs on the raw text, so input nested too deep never reaches
    // the parser.
    if (const size_t limit = rt::jsonDepthLimit(); rt::jsonDepth(*bytes, limit) > limit) {
        ConfigNotice::trace("config: " + std::string(fileName) + " nests deeper than " + std::to_string(limit) +
                            " levels (json.maxDepth)");
        return nlohmann::json(nlohmann::json::value_t::discarded);
    }
    // The nullptr means no parser callback. With exceptions off, a syntax error gives a discarded
    // value, which is returned as it is.
    nlohmann::json value = nlohmann::json::parse(*bytes, nullptr, /*allow_exceptions=*/false);
    if (value.is_discarded()) ConfigNotice::trace("config: " + std::string(fileName) + " is not valid JSON");
    return value;
}
