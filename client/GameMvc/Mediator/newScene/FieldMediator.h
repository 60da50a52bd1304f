#pragma once
// The field scene; see BaseSceneMediator.
#include "GameMvc/Mediator/newScene/BaseSceneMediator.h"

class FieldMediator : public BaseSceneMediator {
public:
    static constexpr const char* NAME = "FieldMediator";

    explicit FieldMediator(const std::string& name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr)
        : BaseSceneMediator(name, std::move(view)) {}
};
