#pragma once
// The hometown's generals (those the military ranks offer and those in the
// training seats). Only the lookup that the equipment packets make is here;
// the team feature builds the proxy (it is not registered before that, so
// equipment of a hometown general changes nothing yet).
#include <cstdint>
#include <string>

#include "VO/GeneralVO.h"
#include "rt/mvc/Facade.h"

class HometownProxy : public rt::Proxy {
public:
    static constexpr const char* NAME = "HometownProxy";

    explicit HometownProxy(std::string name = NAME) : rt::Proxy(std::move(name)) {}

    // A general of the military ranks' lists with that id, or null.
    virtual GeneralVOPtr getGeneralById(int32_t id) const { return (void)id, nullptr; }
};
