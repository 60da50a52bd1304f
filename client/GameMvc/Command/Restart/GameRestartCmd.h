#pragma once
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameMvc/Command/BodyCommand.h"

// "GAME_RESTART": leaves the application at once; nothing restarts.
class GameRestartCmd : public NoteCommand<EventConst::GAME_RESTART> {
protected:
    void run() override;
};
