#pragma once
// "ADD_OR_REMOVE": puts a screen's view into its layer or takes it out,
// through the layer manager, by display type.
#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameMvc/Command/BodyCommand.h"

class ChangeDisplayListCmd : public NoteCommand<EventConst::ADD_OR_REMOVE> {
protected:
    void run(const AddOrRemoveBody& body) override;
};
