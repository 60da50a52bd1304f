#include "GameMvc/Mediator/ArmyGroup/CorpsActivitieViewMediator.h"

CorpsActivitieViewMediator::CorpsActivitieViewMediator(std::string name, std::shared_ptr<rt::DisplayObject> view)
    : ComponentBaseMediator(std::move(name), std::move(view)) {}
