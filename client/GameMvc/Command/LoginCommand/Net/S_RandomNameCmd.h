#pragma once
// "RANDOM_NAME_S": the body is the name kind (2 for the first look of a
// vocation, 1 for the second); it goes to the server as one byte (op
// RANDOM_NAME).
#include "GameLogic/GameConst/packet_ops/Session.h"
#include "GameMvc/Command/RequestCommand.h"

class S_RandomNameCmd : public RequestCommand<PacketConst::RANDOM_NAME_S> {};
