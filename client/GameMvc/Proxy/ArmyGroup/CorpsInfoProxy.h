#pragma once
// The player's corps. Only the corps record that the activity hall's
// corps checks read is here; the corps feature builds the proxy (it is not
// registered before that, so the player counts as having no corps).
#include <cstdint>
#include <memory>
#include <string>

#include "rt/mvc/Facade.h"

class CorpsInfoProxy : public rt::Proxy {
public:
    static constexpr const char* NAME = "CorpsInfoProxy";

    struct Corps {
        int32_t level = 0;
    };

    explicit CorpsInfoProxy(std::string name = NAME) : rt::Proxy(std::move(name)) {}

    // The player's corps, null while the player belongs to none.
    std::shared_ptr<Corps> vo;
};
