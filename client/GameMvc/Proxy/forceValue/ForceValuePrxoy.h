#pragma once
// The player's combat power. So far its total and level, from the enter
// snapshot.
#include <cstdint>
#include <string>

#include "rt/mvc/Facade.h"

class ForceValuePrxoy : public rt::Proxy {
public:
    static constexpr const char* NAME = "ForceValuePrxoy";

    explicit ForceValuePrxoy(std::string name = NAME) : rt::Proxy(std::move(name)) {}

    int32_t totalValue = 0;  // total combat power
    int32_t totalLevel = 0;  // its level
};
