#pragma once
// "GET_GIRL_PUSH_ITEM_S" (no body): claims the item a secretary push offers
// (op 323). Its answer is not read.
#include "GameLogic/GameConst/packet_ops/Hud.h"
#include "GameMvc/Command/RequestCommand.h"

class S_GetGirlPushItemCmd : public RequestCommand<PacketConst::GET_GIRL_PUSH_ITEM_S> {};
