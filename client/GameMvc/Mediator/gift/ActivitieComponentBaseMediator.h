#pragma once
// A page of the welfare window: a page mediator that also answers whether
// its tab holds something to claim (false unless the page says otherwise).
#include <memory>
#include <string>

#include "GameMvc/Mediator/ComponentBaseMediator.h"

class ActivitieComponentBaseMediator : public ComponentBaseMediator {
public:
    explicit ActivitieComponentBaseMediator(std::string name = "", std::shared_ptr<rt::DisplayObject> view = nullptr)
        : ComponentBaseMediator(std::move(name), std::move(view)) {}

    virtual bool checkReceive() { return false; }
};
