#pragma once
// The formation of the player's generals. So far the number of seats it
// may hold, written by the enter snapshot and the pushed player values.
#include <cstdint>
#include <string>

#include "rt/mvc/Facade.h"

class FormationProxy : public rt::Proxy {
public:
    static constexpr const char* NAME = "FormationProxy";

    explicit FormationProxy(std::string name = NAME) : rt::Proxy(std::move(name)) {}

    int32_t curFormationNum = 0;  // generals the formation may hold
};
