#pragma once
// The battlefield. So far its entry button, entries and the price of one
// more entry, from the enter snapshot and the pushed player values.
#include <algorithm>
#include <cstdint>
#include <string>

#include "rt/mvc/Facade.h"

class BattleProxy : public rt::Proxy {
public:
    static constexpr const char* NAME = "BattleProxy";

    explicit BattleProxy(std::string name = NAME) : rt::Proxy(std::move(name)) {}

    bool isShowBtn = false;   // the battlefield button shows
    int32_t battleCount = 0;  // entries left
    int32_t buyCost = 0;      // gold price of one more entry
    int32_t buyAward = 0;     // what a bought entry grants

    // Exemption purchases left: 5 less battleCount, never below 0.
    int32_t lastBuyTime() const { return std::max(0, 5 - battleCount); }
};
