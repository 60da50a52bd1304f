#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "VO/VocationVO.h"

// A talent of the talent board, or an innate talent of a general.
class TalentVO {
public:
    static constexpr uint32_t LOCKED = 0, CAN_OPEN = 1, OPENED = 2;  // status

    uint32_t id = 0;
    std::string name;
    std::string desc;  // converted
    // Talent points the board asks for; for an innate talent, the number of
    // intelligence books that activates it.
    uint32_t needGift = 0;
    uint32_t status = 0;  // set by the talent proxy: 0 locked, 1 can be opened, 2 opened
    VocationVOPtr vocation;
    std::string img;  // icon "icon/" + img + ".j"
    bool hasOpen = false;
};

using TalentVOPtr = std::shared_ptr<TalentVO>;
