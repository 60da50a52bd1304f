#pragma once
// "REBIRTH_HERE_S": revive here, op 529 with one boolean byte: true buys
// the revive item with gold (the player holds none), false uses one.
#include "GameLogic/GameConst/packet_ops/Fight.h"
#include "GameMvc/Command/RequestCommand.h"

class S_REBIRTH_HERE_Cmd : public RequestCommand<PacketConst::REBIRTH_HERE_S> {};
