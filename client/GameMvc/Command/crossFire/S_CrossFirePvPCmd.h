#pragma once
// "CROSS_FIRE_PVP_S": the fight with another player of the cross-fire room
// (op CROSS_FIRE_PVP, the player's key as a text; an empty key writes no
// bytes).
#include "GameLogic/GameConst/packet_ops/EventModes.h"
#include "GameMvc/Command/RequestCommand.h"

class S_CrossFirePvPCmd : public RequestCommand<PacketConst::CROSS_FIRE_PVP_S> {};
