#pragma once

#include <cstdint>
#include <memory>
#include <string>

// A trap of the cross-fire mode. The settings reader fills type, buffID and
// the texts; the mode's packets place it.
class MagicVO {
public:
    int32_t type = 2;
    double x = 0;
    double y = 0;
    std::string desc;
    int32_t buffID = 0;
    std::string tip1;  // the two messages for the affected player, chosen by the server's reply
    std::string tip2;
};

using MagicVOPtr = std::shared_ptr<MagicVO>;
