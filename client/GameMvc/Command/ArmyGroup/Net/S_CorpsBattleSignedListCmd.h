#pragma once
// "CORPS_BATTLE_SIGNED_LIST_S" (no body): asks for the corps battle's signed-up list (op 562), with an empty body.
#include "GameLogic/GameConst/packet_ops/Corps.h"
#include "GameMvc/Command/RequestCommand.h"

class S_CorpsBattleSignedListCmd : public RequestCommand<PacketConst::CORPS_BATTLE_SIGNED_LIST_S> {};
