#pragma once
// "CORPSGATHER_JOIN_S" (no body): asks for joining the corps gathering (op 679), with an empty body.
#include "GameLogic/GameConst/packet_ops/Teams.h"
#include "GameMvc/Command/RequestCommand.h"

class S_CorpsgatherJoinCmd : public RequestCommand<PacketConst::CORPSGATHER_JOIN_S> {};
