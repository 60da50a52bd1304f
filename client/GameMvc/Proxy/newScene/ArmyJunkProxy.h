#pragma once
// The corps gathering: whether it is open (the enter snapshot) and the four
// counters of its info panel (the gathering's info reply).
#include <cstdint>
#include <string>

#include "rt/mvc/Facade.h"

class ArmyJunkProxy : public rt::Proxy {
public:
    static constexpr const char* NAME = "ArmyJunkProxy";

    explicit ArmyJunkProxy(std::string name = NAME) : rt::Proxy(std::move(name)) {}

    bool isOpen = false;    // the corps gathering is open
    int32_t junkNum = 0;    // supplies left
    int32_t armyNum = 0;    // corps taking part
    int32_t allNum = 0;     // players taking part
    int32_t streakNum = 0;  // the own corps's gatherings in a row
};
