#include "xmlUtils/TextTableXml.h"

#include <pugixml.hpp>

#include "tool/NumberText.h"
#include "tool/StringTool.h"
#include "tool/XmlConvertTool.h"

void TextTableXml::load() {
    // A table that could not be read is tried again only once the resource
    // root has changed (texts may be asked for before the root is set).
    if (loaded_ && (doc_ || failedRoot_ == XmlConvertTool::resourceRoot())) return;
    loaded_ = true;
    doc_ = XmlConvertTool::getXmlContent(fileName_);
    if (!doc_) {
        failedRoot_ = XmlConvertTool::resourceRoot();
        return;
    }
    for (pugi::xml_node item : doc_->document_element().children("item")) {
        const auto number = NumberText::parse(item.attribute("id").as_string());
        if (!number || *number < 0 || *number > 4294967295.0 ||
            *number != static_cast<double>(static_cast<uint32_t>(*number))) {
            continue;
        }
        index_.emplace(static_cast<uint32_t>(*number), item.attribute("desc").as_string());
    }
}

const pugi::xml_document* TextTableXml::document() {
    load();
    return doc_.get();
}

std::string TextTableXml::lookup(uint32_t id, bool convert) {
    if (auto cached = cache_.find(id); cached != cache_.end() && !cached->second.empty()) {
        return cached->second;
    }
    load();
    std::string text;
    if (auto found = index_.find(id); found != index_.end()) {
        text = convert ? StringTool::convertToHTML(found->second) : std::string(found->second);
    }
    cache_[id] = text;
    return text;
}
