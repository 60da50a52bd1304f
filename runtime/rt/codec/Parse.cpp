#include "rt/codec/Parse.h"

#include "rt/core/Trace.h"

namespace rt {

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
        trace("XML error in", what + ":", r.description(), "at offset", r.offset);
        return nullptr;
    }
    if (!doc->document_element()) {
        trace("XML error in", what + ":", "no root element");
        return nullptr;
    }
    return doc;
}

std::optional<nlohmann::json> parseJson(std::string_view text, const std::string& what) {
    text = skipBom(text);
    nlohmann::json j = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    if (j.is_discarded()) {
        trace("JSON error in", what);
        return std::nullopt;
    }
    return j;
}

}  // namespace rt
