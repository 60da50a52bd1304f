#pragma once
// The activity-center button of the main screen:
//   "WONDERFUL_ACTIVITY_AWARD_EFFECT_UPDATA": the badge shows while the
//     board's award check finds something to take, and also while the
//     board was never built; it hides otherwise.
//   "UPDATE_WONDERFUL_ACTIVITY_BTN_STATE": in the city the button is shown
//     and open exactly while its feature (row 6) is open; elsewhere it
//     hides and keeps its open flag.
#include "GameLogic/GameConst/EventConst/Activities.h"
#include "GameMvc/Command/BodyCommand.h"

class WonderfulActivityAwardEffectUpdataCmd : public NoteCommand<EventConst::WONDERFUL_ACTIVITY_AWARD_EFFECT_UPDATA> {
protected:
    void run() override;
};

class UpdateWonderfulActivityBtnStateCmd : public NoteCommand<EventConst::UPDATE_WONDERFUL_ACTIVITY_BTN_STATE> {
protected:
    void run() override;
};
