#pragma once
// The junk yard. So far the plays left, from the enter snapshot.
#include <cstdint>
#include <string>

#include "rt/mvc/Facade.h"

class JunkProxy : public rt::Proxy {
public:
    static constexpr const char* NAME = "JunkProxy";

    explicit JunkProxy(std::string name = NAME) : rt::Proxy(std::move(name)) {}

    int32_t leftCount = 0;  // plays left
};
