#pragma once
// The corps gathering. So far whether it is open, from the enter snapshot.
#include <string>

#include "rt/mvc/Facade.h"

class ArmyJunkProxy : public rt::Proxy {
public:
    static constexpr const char* NAME = "ArmyJunkProxy";

    explicit ArmyJunkProxy(std::string name = NAME) : rt::Proxy(std::move(name)) {}

    bool isOpen = false;  // the corps gathering is open
};
