#pragma once
// "LOADBAR_PROGRESS" (body: a double, 0 to 1): both bars take the progress,
// shown or not; the start-up bar's text becomes the percentage text.
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameMvc/Command/BodyCommand.h"

class SetLoadBarProgressCmd : public NoteCommand<EventConst::LOADBAR_PROGRESS> {
protected:
    void run(const double& progress) override;
};
