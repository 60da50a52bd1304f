/*
 * Marks the phone-binding reward as gained once the server answers, then announces the change,
 * whether or not the board is registered.
 */
#include "GameMvc/Command/bindingphone/BindingPhoneCommands.h"

#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/bindingphone/BindingPhoneMediator.h"

void R_BindingPhoneAwardCmd::read(RecvPacket&) {
    if (auto board = rt::find<BindingPhoneMediator>()) board->gained();
    send(EventConst::UPDATE_BINDING_PHONE_BTN_STATE);
}

GAME_COMMAND(R_BindingPhoneAwardCmd)
GAME_COMMAND(UpdateBindingPhoneBtnStateCmd)
