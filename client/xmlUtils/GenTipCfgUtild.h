#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pugi {
class xml_document;
}

// Placement of the model on the general card tooltip, by picture file name.
// Nothing in this build supplies the rows, so every lookup answers nothing
// and the tooltip uses its own default placement.
class GenTipCfgUtild {
public:
    struct Placement {
        std::string fileName;
        int32_t x = 0;
        int32_t y = 0;
        double scale = 1;
    };

    // From the `item` elements (values `fileName`, `x`, `y`, `scale`, each
    // read from the attribute of that name or else from the child element).
    static void setXml(const pugi::xml_document& document);
    // The first row of that file name, or nothing.
    static std::optional<Placement> getInfoByName(std::string_view fileName);
};
