#pragma once
// The auto-fight driver of fields and the fortress. Only the counters that
// the end of a fight keeps are here; the auto-fight feature adds the
// driver itself.
#include <cstdint>
#include <memory>
#include <string>

#include "rt/mvc/Facade.h"

class AutoFightSceceManagerMediator : public rt::Mediator {
public:
    static constexpr const char* NAME = "AutoFightSceceManagerMediator";

    explicit AutoFightSceceManagerMediator(std::string name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr)
        : rt::Mediator(std::move(name), std::move(view)) {}

    // Room defeats since the last win or draw.
    int32_t failCount = 0;
    // Draws in a row.
    int32_t dwarCount = 0;
    // Room defeats.
    int32_t dieCount = 0;
};
