#pragma once
// The fortress. So far whether its icon is hidden, from the enter snapshot,
// and the price request of passing a map at once.
#include <cstdint>
#include <string>

#include "rt/mvc/Facade.h"

class JackalProxy : public rt::Proxy {
public:
    static constexpr const char* NAME = "JackalProxy";

    explicit JackalProxy(std::string name = NAME) : rt::Proxy(std::move(name)) {}

    bool isHideIcon = false;  // the fortress icon is hidden

    // Op 767: what passing the map at that index at once costs (int index).
    void getSecondPassCost(int32_t index);
};
