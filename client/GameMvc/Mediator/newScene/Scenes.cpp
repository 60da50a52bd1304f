#include "GameMvc/Mediator/newScene/Scenes.h"

#include "GameMvc/Mediator/newScene/CityMediator.h"
#include "GameMvc/Mediator/newScene/FieldMediator.h"

namespace scenes {

std::shared_ptr<CityMediator> city() { return rt::Facade::getInstance().mediator<CityMediator>(CityMediator::NAME); }

std::shared_ptr<FieldMediator> field() {
    return rt::Facade::getInstance().mediator<FieldMediator>(FieldMediator::NAME);
}

std::shared_ptr<CityMediator> activeCity() {
    auto scene = city();
    return scene && scene->inScene() ? scene : nullptr;
}

std::shared_ptr<FieldMediator> activeField() {
    auto scene = field();
    return scene && scene->inScene() ? scene : nullptr;
}

}  // namespace scenes
