#pragma once
// The base of the two walkable scenes, the city and the field. Only the
// state the HUD reads is here; the scene feature builds the scenes (neither
// is registered before that).
#include "GameMvc/Mediator/BaseUIMediator.h"

class BaseSceneMediator : public BaseUIMediator {
public:
    using BaseUIMediator::BaseUIMediator;

    // True while this scene is the active one.
    bool inScene() const { return inScene_; }
    void setInScene(bool v) { inScene_ = v; }
    // Sets the own role's name label to the role's coloured name.
    virtual void updateMyRoleName() {}

private:
    bool inScene_ = false;
};
