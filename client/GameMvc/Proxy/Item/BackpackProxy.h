#pragma once
// The bag. Only the count by item id that the NPC function board reads is
// here; the bag feature builds the proxy (it is not registered before
// that, so the bag counts as empty).
#include <cstdint>
#include <string>

#include "rt/mvc/Facade.h"

class BackpackProxy : public rt::Proxy {
public:
    static constexpr const char* NAME = "BackpackProxy";

    explicit BackpackProxy(std::string name = NAME) : rt::Proxy(std::move(name)) {}

    // How many of that item the bag holds.
    virtual int32_t getItemCountById(int32_t itemId) const {
        (void)itemId;
        return 0;
    }
};
