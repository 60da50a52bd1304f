#pragma once
// The HUD welfare button's state.
//   "CHECK_GIFT_RECEIVE" (no body): sends "UPDATE_OPENWELFARE_BTN_STATE".
//   "UPDATE_OPENWELFARE_BTN_STATE" (no body): with every recharge tier
//     claimed, no login-day gift pending and either the activity tab's
//     feature (row 73) closed or no activity, the button hides. Otherwise,
//     in the city, its visibility and open flag follow the welfare feature
//     (row 71) and its badge shows while GiftProxy::checkTopReceive answers
//     true; outside the city only the badge hides. The hiding for good
//     also clears the open flag, so the HUD does not bring the button back.
//     Before the HUD has its button, or without the store, nothing happens.
#include "GameLogic/GameConst/EventConst/Activities.h"
#include "GameMvc/Command/BodyCommand.h"

class CheckReceiveCmd : public NoteCommand<EventConst::CHECK_GIFT_RECEIVE> {
protected:
    void run() override;
};

class UpdateOpenwelfareBtnStateCmd : public NoteCommand<EventConst::UPDATE_OPENWELFARE_BTN_STATE> {
protected:
    void run() override;
};
