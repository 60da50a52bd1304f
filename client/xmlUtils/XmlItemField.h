#pragma once

#include <pugixml.hpp>

// A value of a row element of a configuration document: the attribute of
// that name, or else the text of the child element of that name.
inline const char* xmlItemField(pugi::xml_node item, const char* name) {
    if (pugi::xml_attribute attribute = item.attribute(name)) return attribute.value();
    return item.child(name).text().get();
}
