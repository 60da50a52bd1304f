#pragma once
// The city scene; see BaseSceneMediator (and SceneFight for its fight
// state and result clip).
#include "GameMvc/Mediator/newScene/BaseSceneMediator.h"
#include "GameMvc/Mediator/newScene/SceneFight.h"

class CityMediator : public BaseSceneMediator, public SceneFight {
public:
    static constexpr const char* NAME = "CityMediator";

    explicit CityMediator(const std::string& name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr)
        : BaseSceneMediator(name, std::move(view)) {}
};
