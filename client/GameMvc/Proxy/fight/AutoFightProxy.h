#pragma once
// The auto-fight state the scenes read: whether the walk driver runs on a
// field and how many runs are left, and the pause request. Only what the
// field scene asks of it is here; the auto-fight feature adds the driver,
// its replies and its boards.
#include <cstdint>

#include "rt/mvc/Facade.h"

class AutoFightProxy : public rt::Proxy {
public:
    static constexpr const char* NAME = "AutoFightProxy";

    explicit AutoFightProxy(std::string name = NAME) : rt::Proxy(std::move(name)) {}

    // The walk driver runs (on a field or in the fortress).
    bool isRun = false;
    // Runs left; -1 ended; leaving a field sets 0.
    int32_t autoFightNum = 0;

    // The pause request: op 394 with an empty body.
    void pauseAutoFight();
};
