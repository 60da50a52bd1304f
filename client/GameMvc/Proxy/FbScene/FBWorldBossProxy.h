#pragma once
// The world boss. So far the two flags of the enter snapshot that the
// world boss entry reads, and whether the automatic fight is set.
#include <string>

#include "rt/mvc/Facade.h"

class FBWorldBossProxy : public rt::Proxy {
public:
    static constexpr const char* NAME = "FBWorldBossProxy";

    explicit FBWorldBossProxy(std::string name = NAME) : rt::Proxy(std::move(name)) {}

    bool worldBossBtnEnabled = false;  // the world boss entry is open
    bool worldBossHasFight = false;    // the player has fought it
    bool worldBossAutoFight = false;   // the player has signed up for the automatic fight
    // The death penalty and the wait before the boss opens, in seconds as
    // the server set them; above 0 while in force.
    int32_t punishTime = 0;
    int32_t countDownTime = 0;
};
