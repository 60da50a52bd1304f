#pragma once
// The formation of the player's generals: the number of seats it may hold
// (written by the enter snapshot and the pushed player values) and the
// request that seats a general. The formation itself comes back as
// "FORMATION_INFO_R" (op 260), which fills FightProxy::formationArr.
#include <cstdint>
#include <string>

#include "rt/mvc/Facade.h"

class FormationProxy : public rt::Proxy {
public:
    static constexpr const char* NAME = "FormationProxy";

    explicit FormationProxy(std::string name = NAME) : rt::Proxy(std::move(name)) {}

    int32_t curFormationNum = 0;  // generals the formation may hold

    // FORMATION_IN (op 261): int32 general id, int32 seat number 1 to 9.
    void inFormation(int32_t seat, int32_t generalId);
};
