#pragma once
// The resource war's flag hold (op 753):
//   "RES_FLAG_HOLD_S": bool take (true) or give up (false); rooms of types
//     14 and 15 send it instead of the flag hold of other rooms.
//   "RES_FLAG_HOLD_R": byte hold time in seconds (read unsigned, as the
//     other rooms' hold reply reads it); in a shown room the hold time
//     becomes that many seconds and the hold progress starts, whether or
//     not the player fights.
#include "GameLogic/GameConst/packet_ops/WorldBoss.h"
#include "GameMvc/Command/FbSceneCommand/net/FlagRuleCmds.h"

class S_ResourceBattleFlagHoldCmd : public RequestCommand<PacketConst::RES_FLAG_HOLD_S> {};

class R_ResourceBattleFlagHoldCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};
