#pragma once
// The phone-binding reward:
//   op 445 in  "BINDING_PHONE_AWARD_R": the answer to the claim; its body is
//              not read. The reward is taken (BindingPhoneMediator); then
//              "UPDATE_BINDING_PHONE_BTN_STATE".
//   "UPDATE_BINDING_PHONE_BTN_STATE": no body; no button follows it yet, so
//              the command does nothing.
#include "GameLogic/GameConst/EventConst/Mall.h"
#include "GameMvc/Command/BodyCommand.h"
#include "GameMvc/Command/ReplyCommand.h"

class R_BindingPhoneAwardCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};

class UpdateBindingPhoneBtnStateCmd : public NoteCommand<EventConst::UPDATE_BINDING_PHONE_BTN_STATE> {
protected:
    void run() override {}
};
