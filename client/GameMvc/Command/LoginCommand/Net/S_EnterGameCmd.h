#pragma once
// "ENTER_S" (no body): asks to enter the game with the role index of the
// player record (LoginProxy::enterGame). The main HUD sends it once, at the
// end of its first build.
#include "GameLogic/GameConst/packet_ops/Session.h"
#include "GameMvc/Command/BodyCommand.h"

class S_EnterGameCmd : public NoteCommand<PacketConst::ENTER_S> {
protected:
    void run() override;
};
