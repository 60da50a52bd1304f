#pragma once
// The corps board's activities page ("CorpsActivitieViewMediator", tab 1,
// page clip "ActivitieView"). So far it binds its clip and shows nothing.
#include <memory>
#include <string>

#include "GameMvc/Mediator/ComponentBaseMediator.h"

class CorpsActivitieViewMediator : public ComponentBaseMediator {
public:
    static constexpr const char* NAME = "CorpsActivitieViewMediator";

    explicit CorpsActivitieViewMediator(std::string name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr);
};
