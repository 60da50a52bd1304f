#pragma once
// The field scene. Only the state the HUD reads is here; the scene feature
// builds the field (it is not registered before that).
#include "GameMvc/Mediator/BaseUIMediator.h"

class FieldMediator : public BaseUIMediator {
public:
    static constexpr const char* NAME = "FieldMediator";

    explicit FieldMediator(const std::string& name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr)
        : BaseUIMediator(name, std::move(view)) {}

    // True while a field is the active scene.
    bool inScene() const { return inScene_; }
    void setInScene(bool v) { inScene_ = v; }
    // Sets the own role's name label to the role's coloured name.
    virtual void updateMyRoleName() {}

private:
    bool inScene_ = false;
};
