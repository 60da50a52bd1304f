#pragma once
// "PUB_OPEN_PANEL_S" (no body): asks for the tavern panel (op 465); the tavern board opens on the reply, with an empty
// body.
#include "GameLogic/GameConst/packet_ops/Development.h"
#include "GameMvc/Command/RequestCommand.h"

class S_PubOpenPanelCmd : public RequestCommand<PacketConst::PUB_OPEN_PANEL_S> {};
