#pragma once
// The field scene; see BaseSceneMediator (and SceneFight for its fight
// state and result clip).
#include "GameMvc/Mediator/newScene/BaseSceneMediator.h"
#include "GameMvc/Mediator/newScene/SceneFight.h"

class FieldMediator : public BaseSceneMediator, public SceneFight {
public:
    static constexpr const char* NAME = "FieldMediator";

    explicit FieldMediator(const std::string& name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr)
        : BaseSceneMediator(name, std::move(view)) {}

    // The commander may walk (taps and arrow keys move it).
    bool allowMove = true;
};
