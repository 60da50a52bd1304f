#pragma once
// "CHANGE_COMP_PARENT_CONTAINER" {view, mode}: moves the view directly above
// the board layer (OVER_BOARDER_CONTAINER) or on top of the main HUD
// (any other mode).
#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameMvc/Command/BodyCommand.h"

class ChangeCompParentContainerCmd : public NoteCommand<EventConst::CHANGE_COMP_PARENT_CONTAINER> {
public:
    static constexpr const char* OVER_BOARDER_CONTAINER = "OVER_BOARDER_CONTAINER";
    static constexpr const char* NORMAL = "NORMAL";

protected:
    void run(const ChangeCompParentBody& body) override;
};
