#pragma once
// "PREVENT_PLUG_LOCK_R" (the op the session parameters chose for the
// anti-bot heartbeat): bool lock. True covers the screen
// (PreventPlugTool::lock), false lifts the cover.
#include "GameMvc/Command/ReplyCommand.h"

class R_PreventPlugLockCmd : public ReplyCommand {
protected:
    void read(RecvPacket& p) override;
};
