#pragma once
// "startGameUIShow": shows the start quote screen, registering its mediator
// "StartGameUiMediator" first unless it is registered (it removes itself
// when it closes, so each showing after that makes a new one).
#include "GameLogic/GameConst/EventConst/Session.h"
#include "GameMvc/Command/BodyCommand.h"

class ShowStartGameUiCommand : public NoteCommand<EventConst::START_GAME_UI_SHOW> {
protected:
    void run() override;
};
