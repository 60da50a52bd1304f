#pragma once
// "GENERAL_ADD_POSITION_S": buys one more roster place (op 302, empty).
#include "GameLogic/GameConst/packet_ops/Generals.h"
#include "GameMvc/Command/RequestCommand.h"

class S_GeneralAddPositionCmd : public RequestCommand<PacketConst::GENERAL_ADD_POSITION_S> {};
