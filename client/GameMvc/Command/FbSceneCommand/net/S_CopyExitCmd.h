#pragma once
// "COPY_EXIT_S" (op 28934, no body): the player leaves a team dungeon room
// of type 1, 2 or 9.
#include "GameLogic/GameConst/packet_ops/Rooms.h"
#include "GameMvc/Command/RequestCommand.h"

class S_CopyExitCmd : public RequestCommand<PacketConst::COPY_EXIT_S> {};
