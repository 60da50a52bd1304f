#pragma once
// The cross-fire mode. So far whether it runs, from the enter snapshot.
#include <cstdint>
#include <string>

#include "rt/mvc/Facade.h"

class CrossFireProxy : public rt::Proxy {
public:
    static constexpr const char* NAME = "CrossFireProxy";

    explicit CrossFireProxy(std::string name = NAME) : rt::Proxy(std::move(name)) {}

    bool isStarted = false;   // the cross-fire mode is running
    bool isAuto = false;      // the cross-fire auto-run is on
    bool needNotice = false;  // a notice is due when the auto-run stops
    int32_t buffID = -1;      // the own role's buff, -1 none
};
