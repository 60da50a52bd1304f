#pragma once
// Task tracing. Only the call the HUD build makes is here; the task feature
// builds the tracing (it is not registered before that).
#include <memory>

#include "rt/display/DisplayObject.h"
#include "rt/mvc/Facade.h"

class TaskSearchForMediator : public rt::Mediator {
public:
    static constexpr const char* NAME = "TaskSearchForMediator";

    explicit TaskSearchForMediator(const std::string& name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr)
        : rt::Mediator(name, std::move(view)) {}

    // Takes the tracing indicator clip and puts it on the effect layer,
    // hidden.
    virtual void initView(const std::shared_ptr<rt::DisplayObject>& clip) { (void)clip; }
};
