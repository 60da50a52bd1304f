#pragma once
// "ARGS_INIT_R": reads the initial parameters and stores every field,
// among them the two op codes the server chooses at run time
// (PacketConst::SEND_COUNT and PacketConst::PREVENT_PLUG).
//
// The whole body is read before anything is stored, so a short body
// changes nothing (the reply base ends the command with one line).
#include "GameMvc/Command/ReplyCommand.h"

class R_ArgsInitCmd : public ReplyCommand {
protected:
    void read(RecvPacket& p) override;
};
