#pragma once
// The tavern. So far its uses and allowance, from the enter snapshot; the
// tavern button counts down the allowance minus the uses.
#include <cstdint>
#include <string>

#include "rt/mvc/Facade.h"

class PubProxy : public rt::Proxy {
public:
    static constexpr const char* NAME = "PubProxy";

    explicit PubProxy(std::string name = NAME) : rt::Proxy(std::move(name)) {}

    int32_t useCount = 0;    // tavern uses made
    int32_t totalCount = 0;  // tavern uses allowed
};
