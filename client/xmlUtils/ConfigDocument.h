#pragma once

#include <memory>
#include <pugixml.hpp>
#include <string_view>

#include "tool/XmlConvertTool.h"

// An XML configuration file read on first use and kept: the document member
// of a reader's state. A file that cannot be read is not tried again (one
// diagnostic line from XmlConvertTool) and reads as an empty root.
class ConfigDocument {
public:
    explicit ConfigDocument(std::string_view path = {}) : path_(path) {}

    // The parsed document, or null when it cannot be read.
    const pugi::xml_document* document() {
        load();
        return doc_.get();
    }
    // The root element, or an empty node.
    pugi::xml_node root() {
        load();
        return doc_ ? doc_->document_element() : pugi::xml_node();
    }

private:
    void load() {
        if (loaded_) return;
        loaded_ = true;
        doc_ = XmlConvertTool::getXmlContent(path_);
    }

    std::string_view path_;
    bool loaded_ = false;
    std::shared_ptr<const pugi::xml_document> doc_;
};
