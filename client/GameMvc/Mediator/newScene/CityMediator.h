#pragma once
// The city scene; see BaseSceneMediator.
#include "GameMvc/Mediator/newScene/BaseSceneMediator.h"

class CityMediator : public BaseSceneMediator {
public:
    static constexpr const char* NAME = "CityMediator";

    explicit CityMediator(const std::string& name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr)
        : BaseSceneMediator(name, std::move(view)) {}
};
