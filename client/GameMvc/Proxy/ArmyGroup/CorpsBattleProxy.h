#pragma once
// The corps battle. So far whether one runs, from the enter snapshot; the
// corps battle button reads it.
#include <string>

#include "rt/mvc/Facade.h"

class CorpsBattleProxy : public rt::Proxy {
public:
    static constexpr const char* NAME = "CorpsBattleProxy";

    explicit CorpsBattleProxy(std::string name = NAME) : rt::Proxy(std::move(name)) {}

    bool isStart = false;  // a corps battle is running
};
