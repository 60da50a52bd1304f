#pragma once
// The resource battle. So far whether one runs and the wait until the next
// one, from the enter snapshot.
#include <cstdint>
#include <string>

#include "rt/mvc/Facade.h"

class ResourceBattleProxy : public rt::Proxy {
public:
    static constexpr const char* NAME = "ResourceBattleProxy";

    explicit ResourceBattleProxy(std::string name = NAME) : rt::Proxy(std::move(name)) {}

    bool isStarted = false;  // a resource battle is running
    int32_t nextTime = 0;    // time until the next one; the sign-up board shows it only when positive
};
