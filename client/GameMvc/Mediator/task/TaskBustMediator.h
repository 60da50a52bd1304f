#pragma once
// The task tracker of the HUD. Only the call the HUD build makes is here;
// the task feature builds the tracker (it is not registered before that).
#include <memory>

#include "rt/display/DisplayObject.h"
#include "rt/mvc/Facade.h"

class TaskBustMediator : public rt::Mediator {
public:
    static constexpr const char* NAME = "TaskBustMediator";

    explicit TaskBustMediator(const std::string& name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr)
        : rt::Mediator(name, std::move(view)) {}

    // Takes the tracker clip, places it and wires its tap.
    virtual void init(const std::shared_ptr<rt::DisplayObject>& clip) { (void)clip; }
};
