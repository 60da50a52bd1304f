#pragma once
// The corps boss call: "CORPS_SELF_CALL_BOSS_TIME_S" (op 2084, int boss
// index 0-2) asks to call a boss, whatever its tile shows (the server
// decides); its reply (op 2084, int calls left) stores callCount and, once
// the base layer is built, redraws the calls and the cool-down. The own
// worship value (op 2083, int) goes into myAdoreValue and the boss tiles
// are redrawn.
#include "GameLogic/GameConst/packet_ops/Corps.h"
#include "GameMvc/Command/ReplyCommand.h"
#include "GameMvc/Command/RequestCommand.h"

class S_CorpsSelfCallBossTimeCmd : public RequestCommand<PacketConst::CORPS_SELF_CALL_BOSS_TIME_S> {};

class R_CorpsSelfCallBossTimeCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};

class R_CorpsSelfAdoreChangedCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};
