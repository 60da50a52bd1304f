#pragma once
// "KILL_ACTION_COPY_LIST_S" (no body): asks for the kill-action list (op 716); the list opens on the reply, with an
// empty body.
#include "GameLogic/GameConst/packet_ops/EventModes.h"
#include "GameMvc/Command/RequestCommand.h"

class S_KillActionCopyListCmd : public RequestCommand<PacketConst::KILL_ACTION_COPY_LIST_S> {};
