#pragma once
// The free-for-all battle. So far whether it is open and the player's
// points, from the enter snapshot and the pushed player values.
#include <cstdint>
#include <string>

#include "rt/mvc/Facade.h"

class MessFightSearchProxy : public rt::Proxy {
public:
    static constexpr const char* NAME = "MessFightSearchProxy";

    explicit MessFightSearchProxy(std::string name = NAME) : rt::Proxy(std::move(name)) {}

    bool isOpen = false;     // the free-for-all is open
    int32_t totalPoint = 0;  // the player's points in it
};
