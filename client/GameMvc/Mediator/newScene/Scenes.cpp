#include "GameMvc/Mediator/newScene/Scenes.h"

#include "GameMvc/Mediator/newScene/CityMediator.h"
#include "GameMvc/Mediator/newScene/CurrentScene.h"
#include "GameMvc/Mediator/newScene/FieldMediator.h"

namespace scenes {

std::shared_ptr<CityMediator> city() { return rt::find<CityMediator>(); }

std::shared_ptr<FieldMediator> field() { return rt::find<FieldMediator>(); }

std::shared_ptr<CityMediator> activeCity() {
    auto scene = city();
    return scene && scene->inScene() ? scene : nullptr;
}

std::shared_ptr<FieldMediator> activeField() {
    auto scene = field();
    return scene && scene->inScene() ? scene : nullptr;
}

std::shared_ptr<CurrentScene> active() {
    // The dungeon room lies in the folder above this one; it is found by its
    // registered name.
    for (const char* name : {FieldMediator::NAME, "FbSceneMediator", CityMediator::NAME})
        if (auto scene = rt::find<CurrentScene>(name); scene && scene->sceneActive()) return scene;
    return nullptr;
}

}  // namespace scenes
