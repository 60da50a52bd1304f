#pragma once
// The field being entered or shown, and the two requests that move the
// player between a city and a field.
//
// currentField: the caller's record from the entry request on; replaced,
// when the entry reply arrives, by a new record of the gate table for the
// reply's gate (mode 0) with its monster groups; null once a city is
// built. isFirstFight: the entered gate is the player's newest gate; set
// by every entry reply, false once a city is built (the game-master
// command "guide" also sets it).
#include <cstdint>

#include "VO/FieldVO.h"
#include "rt/mvc/Facade.h"

class FieldSceneProxy : public rt::Proxy {
public:
    static constexpr const char* NAME = "FieldSceneProxy";
    static constexpr uint8_t ENTRY_NORMAL = 6;
    static constexpr uint8_t ENTRY_HERO = 7;

    explicit FieldSceneProxy(std::string name = NAME) : rt::Proxy(std::move(name)) {}

    // The gate being entered or shown; null in a city.
    FieldVOPtr currentField;
    bool isFirstFight = false;

    // CITY_TO_FIELD (op 513): int gate id, byte entry type.
    void enterField(int32_t gateId, uint8_t entryType);
    // FIELD_TO_CITY (op 521): int city id.
    void leaveField(int32_t cityId);
};
