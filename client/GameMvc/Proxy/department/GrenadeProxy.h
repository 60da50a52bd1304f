#pragma once
// The grenade workshop's state. So far only the mine cool-down, written by
// the server's cool-down replies (type 2); the grenade feature fills in the
// rest.
#include "VO/CoolDownState.h"
#include "rt/mvc/Facade.h"

class GrenadeProxy : public rt::Proxy, public CoolDownState {
public:
    static constexpr const char* NAME = "GrenadeProxy";

    explicit GrenadeProxy(std::string name = NAME) : rt::Proxy(std::move(name)) {}
};
