#pragma once
// The arena's state. So far only its challenge cool-down, written by the
// server's cool-down replies (type 1); the arena feature fills in the rest.
#include "VO/CoolDownState.h"
#include "rt/mvc/Facade.h"

class ChallengeProxy : public rt::Proxy, public CoolDownState {
public:
    static constexpr const char* NAME = "ChallengeProxy";

    explicit ChallengeProxy(std::string name = NAME) : rt::Proxy(std::move(name)) {}
};
