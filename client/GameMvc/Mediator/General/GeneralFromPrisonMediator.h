#pragma once
// The captured-general board ("GeneralFromPrisonMediator",
// GameConst::GENERAL_FROMPRISON_CONST: skin "generalFromPrisonBoard" of
// "generalfromprisonSwf", no mask). Registered at start and idle: nothing
// in the client opens it or sends its data notification
// "GENERAL_FROM_PRISON_INIT", so it has no skin and no body. Its command
// (InitGeneralFromPrisonCmd) only keeps the general it is given.
#include <memory>
#include <string>

#include "GameMvc/Mediator/BaseBoardMediator.h"
#include "VO/GeneralVOPtr.h"

class GeneralFromPrisonMediator : public BaseBoardMediator {
public:
    static constexpr const char* NAME = "GeneralFromPrisonMediator";
    explicit GeneralFromPrisonMediator(std::string name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr)
        : BaseBoardMediator(std::move(name), std::move(view)) {}

    // The captured general the board would show.
    GeneralVOPtr general;
};
