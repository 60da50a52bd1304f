#pragma once

#include <cstdint>
#include <string>

namespace pugi {
class xml_document;
}

// The phone-build texts of "config/infomobilecfg.xml", looked up like the
// client texts, with a cache of their own.
class InfoMobileXmlUtild {
public:
    static std::string getClientInfo(uint32_t id, bool convert = true);
    static const pugi::xml_document* xml();
};
