#pragma once
// "LOADBAR_MIN_PROGRESS" (body: a double, 0 to 1): the start-up bar's line
// for the file being downloaded.
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameMvc/Command/BodyCommand.h"

class SetLoadMinProgressCmd : public NoteCommand<EventConst::LOADBAR_MIN_PROGRESS> {
protected:
    void run(const double& progress) override;
};
