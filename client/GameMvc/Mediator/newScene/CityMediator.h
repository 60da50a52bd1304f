#pragma once
// The city scene. Only what the session's replies and the fight screen ask
// of it is here (whether it is the active scene, its figures by general id,
// its fight state and result clip); the city scene feature builds the scene
// itself.
#include "GameMvc/Mediator/BaseUIMediator.h"
#include "GameMvc/Mediator/newScene/SceneFight.h"
#include "GameMvc/Mediator/newScene/SceneRoles.h"

class CityMediator : public BaseUIMediator, public SceneRoleList, public SceneFight {
public:
    static constexpr const char* NAME = "CityMediator";

    explicit CityMediator(const std::string& name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr)
        : BaseUIMediator(name, std::move(view)) {}
};
