#pragma once
// "CONFIRM_BOARD_R" (op 25108): a question for the slide-in confirm panel:
// byte type, int id, short seconds, text message and, for types 1 and 4,
// an int gate id. Read whole, then ConfirmBoardMediator::show.
#include "GameMvc/Command/ReplyCommand.h"

class R_ConfirmBoardCmd : public ReplyCommand {
protected:
    void read(RecvPacket& p) override;
};
