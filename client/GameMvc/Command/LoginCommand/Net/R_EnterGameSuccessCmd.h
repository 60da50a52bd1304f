#pragma once
// "ENTER_SUCCESS_R": the server's second answer to the enter request. Its
// body is not read; nothing follows from it.
#include "GameMvc/Command/ReplyCommand.h"

class R_EnterGameSuccessCmd : public ReplyCommand {
protected:
    void read(RecvPacket&) override {}
};
