#pragma once
// What the HUD and the session's replies read of the walkable scenes (city,
// field): whether a scene is the active one, its figures by general id and
// the own role's name label. The scene features build the scenes
// themselves.
#include "GameMvc/Mediator/BaseUIMediator.h"
#include "GameMvc/Mediator/newScene/SceneRoles.h"

class BaseSceneMediator : public BaseUIMediator, public SceneRoleList {
public:
    using BaseUIMediator::BaseUIMediator;

    // Sets the own role's name label to the role's coloured name.
    virtual void updateMyRoleName() {}
};
