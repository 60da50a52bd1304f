#pragma once
// "HIDE_UI": hides the screen whose mediator name is the body.
#include <string>

#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameMvc/Command/BodyCommand.h"

class HideUICmd : public NoteCommand<EventConst::HIDE_UI> {
protected:
    void run(const std::string& name) override;
};
