#pragma once
// "FORTRESS_OPENL_PANEL_S" (no body): asks for the underground fortress panel (op 759); the panel opens on the reply,
// with an empty body.
#include "GameLogic/GameConst/packet_ops/EventModes.h"
#include "GameMvc/Command/RequestCommand.h"

class S_JackalInitCmd : public RequestCommand<PacketConst::FORTRESS_OPENL_PANEL_S> {};
