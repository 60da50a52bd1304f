#pragma once
// The daily activity page of the activity center. Only what the
// feature-open pass uses is here; the activity feature builds the page (it
// is not registered before that).
#include "GameMvc/Mediator/ComponentBaseMediator.h"

class ActivePerdayMediator : public ComponentBaseMediator {
public:
    static constexpr const char* NAME = "ActivePerdayMediator";

    explicit ActivePerdayMediator(const std::string& name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr)
        : ComponentBaseMediator(name, std::move(view)) {}

    // The open bits changed since the list was built.
    bool needUpdata = false;
    // Rebuilds the daily list from the open bits.
    virtual void updataList() {}
};
