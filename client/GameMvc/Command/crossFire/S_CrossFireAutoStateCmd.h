#pragma once
// "CROSS_FIRE_HOOKING_STATE_S": tells the server whether the cross-fire
// auto-run is on (op CROSS_FIRE_HOOKING_STATE, one boolean byte).
#include "GameLogic/GameConst/packet_ops/EventModes.h"
#include "GameMvc/Command/RequestCommand.h"

class S_CrossFireAutoStateCmd : public RequestCommand<PacketConst::CROSS_FIRE_HOOKING_STATE_S> {};
