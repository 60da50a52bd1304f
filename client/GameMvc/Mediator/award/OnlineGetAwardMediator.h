#pragma once
// The pending-reward popup of the HUD. Only what the HUD uses is here (its
// clip through setViewComponent, and show); the award feature builds the
// popup (it is not registered before that).
#include <memory>

#include "rt/display/DisplayObject.h"
#include "rt/mvc/Facade.h"

class OnlineGetAwardMediator : public rt::Mediator {
public:
    static constexpr const char* NAME = "OnlineGetAwardMediator";

    explicit OnlineGetAwardMediator(const std::string& name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr)
        : rt::Mediator(name, std::move(view)) {}

    // Shows one button per pending reward kind under the online-award
    // button.
    virtual void show() {}
};
