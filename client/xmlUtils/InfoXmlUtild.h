#pragma once

#include <cstdint>
#include <string>

#include "xmlUtils/InfoMobileXmlUtild.h"

namespace pugi {
class xml_document;
}

// The client text tables: "config/infocfg.xml" (client texts),
// "config/infocfgbefore.xml" (start-up texts, available before the other
// tables load) and the server result texts of "config/error.txt".
class InfoXmlUtild {
public:
    // The client text of that id; with convert, square brackets become angle
    // brackets. A missing id (or an unreadable table) gives "". A non-empty
    // text is cached by id: later calls get the first call's text whatever
    // their convert flag.
    static std::string getClientInfo(uint32_t id, bool convert = true);

    // The start-up text of that id, converted; "" when missing.
    static std::string getBeforeClientInfo(uint32_t id);

    // The text of a server result code, or "未知的错误!!!错误代码" + code.
    static std::string getServerInfo(uint32_t code);

    // The parsed tables, read on first access; null when they cannot be read.
    static const pugi::xml_document* xml();
    static const pugi::xml_document* xmlBefore();
};
