#pragma once
// "CD_CLEAR_S": asks the server to clear a cool-down; the body is its type
// (1 the arena challenge, 2 the grenade mine), sent as an int32 (op
// CD_CLEAR).
#include "GameLogic/GameConst/packet_ops/Session.h"
#include "GameMvc/Command/RequestCommand.h"

class S_CDClearCmd : public RequestCommand<PacketConst::CD_CLEAR_S> {};
