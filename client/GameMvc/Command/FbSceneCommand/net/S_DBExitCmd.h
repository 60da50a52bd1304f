#pragma once
// "DB_EXIT_S" (op 545, no body): the player leaves the room of every type
// but 1, 2 and 9. The server answers with the city or field entry.
#include "GameLogic/GameConst/packet_ops/Rooms.h"
#include "GameMvc/Command/RequestCommand.h"

class S_DBExitCmd : public RequestCommand<PacketConst::DB_EXIT_S> {};
