/*
 * Reads an XML script on the first root() call and keeps the outcome, so a failed read is not
 * tried again.
 */
#include "xmlUtils/ScriptDocument.h"

#include "tool/NumberText.h"
#include "tool/XmlConvertTool.h"

bool XmlValues::numberIs(std::string_view text, double wanted) {
    const auto number = NumberText::parse(text);
    return number && *number == wanted;
}

pugi::xml_node ScriptDocument::root() {
    if (!loaded_) {
        loaded_ = true;
        doc_ = XmlConvertTool::getXmlContent(path_);
    }
    return doc_ ? doc_->document_element() : pugi::xml_node();
}
