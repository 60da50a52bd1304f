#pragma once
// The bookmark reward:
//   op 444 in  "FAVORITE_AWAR_R": the answer to the claim; its body is not
//              read. Sends "UPDATE_FAVORITE_BTN_STATE".
//   "UPDATE_FAVORITE_BTN_STATE": no body; no button follows it yet, so the
//              command does nothing.
#include "GameLogic/GameConst/EventConst/Mall.h"
#include "GameMvc/Command/BodyCommand.h"
#include "GameMvc/Command/ReplyCommand.h"

class R_FavoriteAwardCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};

class UpdateFavoriteBtnStateCmd : public NoteCommand<EventConst::UPDATE_FAVORITE_BTN_STATE> {
protected:
    void run() override {}
};
