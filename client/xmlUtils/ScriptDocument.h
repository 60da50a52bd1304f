#pragma once

#include <memory>
#include <pugixml.hpp>
#include <string>
#include <string_view>

// Values of the XML scripts (tutorial, movies, cut-scene lines, the Morvane
// event). An absent attribute or element never fails a read: it counts as
// the empty text (numbers convert with NumberText: 0 for a non-number).
namespace XmlValues {

// The attribute's text; "" when absent.
inline std::string_view attr(pugi::xml_node node, const char* name) {
    return node.attribute(name).as_string();
}
// The child element's text; "" when absent.
inline std::string_view child(pugi::xml_node node, const char* name) { return node.child_value(name); }

// A flag that only the text "true" sets, and one that only "false" clears.
inline bool onlyTrue(std::string_view text) { return text == "true"; }
inline bool notFalse(std::string_view text) { return text != "false"; }
// Whether the text reads as that number (the table rule: white space around
// it ignored, the empty text counting as 0).
bool numberIs(std::string_view text, double wanted);

}  // namespace XmlValues

// An XML script of a reader: read on first use and held for the run (kept in
// the reader's ConfigCache state). A file that is missing or does not parse
// reads as no document (one diagnostic line) and every lookup misses.
class ScriptDocument {
public:
    explicit ScriptDocument(std::string_view path) : path_(path) {}
    // The root element; an empty node without a document.
    pugi::xml_node root();
    bool exists() { return static_cast<bool>(root()); }

private:
    std::string_view path_;
    bool loaded_ = false;
    std::shared_ptr<const pugi::xml_document> doc_;
};
