#pragma once
// Client texts by id for the layers below the text tables (tool/, VO/). The
// text tables of xmlUtils/ are read with the utilities of this folder, so
// those layers cannot include them; InfoXmlUtild.cpp defines this lookup.
#include <cstdint>
#include <string>

namespace ClientText {

// InfoXmlUtild::getClientInfo: the client text of that id ("" when missing);
// with convert, square brackets become angle brackets.
std::string get(uint32_t id, bool convert = true);

}  // namespace ClientText
