#pragma once
// "BUY_BATTLE_FIELD_EXEMPT_S" (no body): asks for buying a battlefield exemption (op 365), with an empty body.
#include "GameLogic/GameConst/packet_ops/Teams.h"
#include "GameMvc/Command/RequestCommand.h"

class S_BuyBattleFieldExemptCmd : public RequestCommand<PacketConst::BUY_BATTLE_FIELD_EXEMPT_S> {};
