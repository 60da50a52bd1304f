#pragma once
// The client's own notification names. Each constant's value is the name
// sent through the facade; the values come from EventConst.tsv beside this
// file (generated into EventConstNames.inc at configure time).
#include <cstddef>
#include <string_view>

namespace EventConst {

struct Entry {
    const char* identifier;
    const char* value;
    int subsystem;  // the subsystem that handles the name, 0 when nothing receives it
};

#include "GameLogic/GameConst/EventConstNames.inc"

// The entry whose value is `name`, or nullptr.
const Entry* findByValue(std::string_view name);
// The entry of the constant called `identifier`, or nullptr.
const Entry* findByIdentifier(std::string_view identifier);

}  // namespace EventConst
