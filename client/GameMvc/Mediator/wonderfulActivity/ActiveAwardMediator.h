#pragma once
// The activity-degree award page of the activity center. Only what the
// feature-open pass uses is here; the activity feature builds the page (it
// is not registered before that).
#include "GameMvc/Mediator/ComponentBaseMediator.h"

class ActiveAwardMediator : public ComponentBaseMediator {
public:
    static constexpr const char* NAME = "ActiveAwardMediator";

    explicit ActiveAwardMediator(const std::string& name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr)
        : ComponentBaseMediator(name, std::move(view)) {}

    // The open bits changed since the list was built.
    bool needUpdata = false;
    // Rebuilds the task list from the open bits.
    virtual void updataTaskList() {}
};
