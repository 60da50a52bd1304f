#pragma once
// A number of the game settings group "equipment" (the VIP levels of the
// workshop's gold compose and automatic strengthen); a missing or empty
// entry counts as 0, a text that is no number too (one diagnostic line
// naming `who`).
#include <cstdint>
#include <exception>
#include <string>

#include "rt/core/Trace.h"
#include "xmlUtils/GameConfigUtild.h"

inline int32_t equipmentSetting(const char* key, const char* who) {
    const auto value = GameConfigUtild::getValue("equipment", key);
    if (!value || value->empty()) return 0;
    try {
        return std::stoi(*value);
    } catch (const std::exception&) {
        rt::trace(who, ": the setting equipment.", key, "is no number:", *value);
        return 0;
    }
}
