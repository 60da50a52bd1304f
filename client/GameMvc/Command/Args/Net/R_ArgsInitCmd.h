#pragma once
// "ARGS_INIT_R": reads the initial parameters and stores every field,
// among them the two op codes the server chooses at run time
// (PacketConst::SEND_COUNT and PacketConst::PREVENT_PLUG).
//
// The whole body is read before anything is stored, so a short body
// changes nothing (the read failure ends the command).
#include "rt/mvc/Facade.h"

class R_ArgsInitCmd : public rt::Command {
public:
    void execute(const rt::Notification& note) override;
};
