#pragma once
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameMvc/Command/BodyCommand.h"

// "ADD_FAVORITE_EVENT": asks the hosting web page to bookmark the game. On a
// device there is no page; the failure only goes to the diagnostic output.
class AddFavoriteCmd : public NoteCommand<EventConst::ADD_FAVORITE_EVENT> {
protected:
    void run() override;
};
