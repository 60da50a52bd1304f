#pragma once
// The corps battle. So far whether one runs, from the enter snapshot (the
// corps battle button reads it), and its phase and round, which the
// activity hall's countdown reads.
#include <cstdint>
#include <string>

#include "rt/mvc/Facade.h"

class CorpsBattleProxy : public rt::Proxy {
public:
    static constexpr const char* NAME = "CorpsBattleProxy";

    explicit CorpsBattleProxy(std::string name = NAME) : rt::Proxy(std::move(name)) {}

    bool isStart = false;     // a corps battle is running
    int32_t state = 0;        // the battle's phase (2: the rounds are fought)
    int32_t currentTurn = 0;  // the round under way
};
