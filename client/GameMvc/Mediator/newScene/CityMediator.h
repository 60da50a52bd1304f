#pragma once
// The city scene. Only the state the HUD reads is here; the scene feature
// builds the city (it is not registered before that).
#include "GameMvc/Mediator/BaseUIMediator.h"

class CityMediator : public BaseUIMediator {
public:
    static constexpr const char* NAME = "CityMediator";

    explicit CityMediator(const std::string& name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr)
        : BaseUIMediator(name, std::move(view)) {}

    // True while the city is the active scene.
    bool inScene() const { return inScene_; }
    void setInScene(bool v) { inScene_ = v; }
    // Sets the own role's name label to the role's coloured name.
    virtual void updateMyRoleName() {}

private:
    bool inScene_ = false;
};
