#pragma once
// The VIP state. Only the values the HUD reads are here; the VIP feature
// fills them from the enter snapshot and its own packets (it is not
// registered before that).
#include <cstdint>

#include "rt/mvc/Facade.h"

class VipProxy : public rt::Proxy {
public:
    static constexpr const char* NAME = "VipProxy";

    explicit VipProxy(std::string name = NAME) : rt::Proxy(std::move(name)) {}

    // Seconds left of the VIP trial; 0 the trial is ready, -1 it is over.
    int32_t experienceTime = 0;
    // The server says the become-VIP offer was shown.
    bool tobeVipPanelHasOpen = false;
    bool hasGainFirstRechargAward = false;
};
