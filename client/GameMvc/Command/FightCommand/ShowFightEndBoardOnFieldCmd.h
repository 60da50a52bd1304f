#pragma once
// "SHOW_FIGHTENDONFIELD": opens the victory board (above gate 4 only), ends
// the pending reward (FightProxy.isPass false) and, 1000 ms later, sends
// "ITEM_FULL_R" so that a bag-full list held during the fight shows over
// the board. The wait is not cancelled by anything that follows. The board
// hides the mask raised by the reward reply when it shows.
#include "GameLogic/GameConst/EventConst/Fight.h"
#include "GameMvc/Command/BodyCommand.h"

class ShowFightEndBoardOnFieldCmd : public NoteCommand<EventConst::SHOW_FIGHTENDONFIELD> {
public:
    static constexpr double BAG_FULL_DELAY_MS = 1000;

protected:
    void run() override;
};
