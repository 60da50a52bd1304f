#pragma once
// "RES_FLAG_HOLD_S" (op 753): the resource war's flag hold, bool take (true)
// or give up (false); rooms of types 14 and 15 send it instead of the flag
// hold of other rooms.
#include "GameLogic/GameConst/packet_ops/WorldBoss.h"
#include "GameMvc/Command/FbSceneCommand/net/FlagRuleCmds.h"

class S_ResourceBattleFlagHoldCmd : public RequestCommand<PacketConst::RES_FLAG_HOLD_S> {};
