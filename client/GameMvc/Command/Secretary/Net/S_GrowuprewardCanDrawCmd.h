#pragma once
// "GROWUPREWARD_CAN_DRAW_S" (no body): claims the growth reward a secretary
// push offers (op 472).
#include "GameLogic/GameConst/packet_ops/Hud.h"
#include "GameMvc/Command/RequestCommand.h"

class S_GrowuprewardCanDrawCmd : public RequestCommand<PacketConst::GROWUPREWARD_CAN_DRAW_S> {};
