#pragma once

#include <cstdint>
#include <unordered_map>

namespace pugi {
class xml_document;
}

// The forging table. Nothing in this build supplies its document, so both
// maps stay empty for the run and the forging board that would read them is
// inert; setXml builds them when a document is given.
class ForgoingXmlUtild {
public:
    // From the `item` elements (values `type`, `num1`, `num2`, each read from
    // the attribute of that name or else from the child element): type -1
    // gives levelConfig[num1] = num2, type 1 numConfig[num1] = num2.
    static void setXml(const pugi::xml_document& document);
    static const std::unordered_map<int32_t, int32_t>& levelConfig();
    static const std::unordered_map<int32_t, int32_t>& numConfig();
};
