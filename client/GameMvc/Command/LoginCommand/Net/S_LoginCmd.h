#pragma once
// "LOGIN_S": the body is the login parameter text; LoginProxy sends it with
// the server type as op LOGIN.
#include "GameLogic/GameConst/packet_ops/Session.h"
#include "GameMvc/Command/BodyCommand.h"

class S_LoginCmd : public NoteCommand<PacketConst::LOGIN_S> {
protected:
    void run(const std::string& param) override;
};
