#pragma once
// The tutorial's step driver. Only the call the HUD build makes is here;
// the tutorial builds the driver (it is not registered before that).
#include <memory>

#include "rt/display/DisplayObject.h"
#include "rt/mvc/Facade.h"

class StudyMediator : public rt::Mediator {
public:
    static constexpr const char* NAME = "StudyMediator";

    explicit StudyMediator(const std::string& name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr)
        : rt::Mediator(name, std::move(view)) {}

    // Builds the guide arrow and the driver's clips; once, from the HUD
    // build.
    virtual void init() {}
};
