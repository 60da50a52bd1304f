#pragma once
// The quality-up board ("GeneralQaulityUpBoardMediator",
// GameConst::GENERAL_QAULITY_UP_BOARD_CONST: skin "GeneralUpQaulityBoardSkin"
// of "generalUpSwf", no mask, draggable). Registered at start and idle:
// nothing in the client opens it, so it has no skin and no body; its
// state is GeneralQaulityUpProxy. A quality change to 5 or above (op 291,
// kind 4) asks it to close, which changes nothing while it is not shown.
#include <memory>
#include <string>

#include "GameMvc/Mediator/BaseBoardMediator.h"

class GeneralQaulityUpBoardMediator : public BaseBoardMediator {
public:
    static constexpr const char* NAME = "GeneralQaulityUpBoardMediator";
    explicit GeneralQaulityUpBoardMediator(std::string name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr)
        : BaseBoardMediator(std::move(name), std::move(view)) {}
};
