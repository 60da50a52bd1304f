#pragma once
// "CHATRECENTLY_INIT_R" (op 314): byte n, then n names; each becomes the
// newest whisper partner in turn, so the last five remain.
#include "GameMvc/Command/ReplyCommand.h"

class R_ChatrecentlyInitCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};
