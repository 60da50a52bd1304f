#pragma once
// "CORPS_BATTLE_PEROID_S" (no body): asks for the corps battle's period (op 561), with an empty body.
#include "GameLogic/GameConst/packet_ops/Corps.h"
#include "GameMvc/Command/RequestCommand.h"

class S_CorpsBattlePeroidCmd : public RequestCommand<PacketConst::CORPS_BATTLE_PEROID_S> {};
