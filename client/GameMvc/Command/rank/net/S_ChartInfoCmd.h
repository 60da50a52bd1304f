#pragma once
// "CHART_INFO_S": asks for the seven ranking lists, op 504 with an empty
// body. The ranking board sends it while the store is empty.
#include "GameLogic/GameConst/packet_ops/Social.h"
#include "GameMvc/Command/RequestCommand.h"

class S_ChartInfoCmd : public RequestCommand<PacketConst::CHART_INFO_S> {};
