#pragma once
// The field scene. Only what the session's replies and the fight screen ask
// of it is here (whether it is the active scene, its figures by general id,
// its fight state and result clip, whether the commander may walk); the
// field scene feature builds the scene itself.
#include "GameMvc/Mediator/BaseUIMediator.h"
#include "GameMvc/Mediator/newScene/SceneFight.h"
#include "GameMvc/Mediator/newScene/SceneRoles.h"

class FieldMediator : public BaseUIMediator, public SceneRoleList, public SceneFight {
public:
    static constexpr const char* NAME = "FieldMediator";

    explicit FieldMediator(const std::string& name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr)
        : BaseUIMediator(name, std::move(view)) {}

    // The commander may walk (taps and arrow keys move it).
    bool allowMove = true;
};
