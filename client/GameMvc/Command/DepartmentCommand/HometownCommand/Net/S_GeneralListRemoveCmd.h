#pragma once
// "GENERALLIST_REMOVE_S" (general id): dismisses the general from the roster
// (op 289: int32 general id).
#include "GameLogic/GameConst/packet_ops/Generals.h"
#include "GameMvc/Command/RequestCommand.h"

class S_GeneralListRemoveCmd : public RequestCommand<PacketConst::GENERALLIST_REMOVE_S> {};
