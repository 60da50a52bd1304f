#pragma once
// The corps battle lobby's own requests, both with an empty body (the period
// and signed-up list requests have files of their own):
//   "CORPS_BATTLE_VS_MAP_S"  op 696  the bracket
//   "CORPS_BATTLE_SIGN_UP_S" op 693  signs the own corps up
#include "GameLogic/GameConst/packet_ops/Corps.h"
#include "GameMvc/Command/RequestCommand.h"

class S_CorpsBattleVsMapCmd : public RequestCommand<PacketConst::CORPS_BATTLE_VS_MAP_S> {};
class S_CorpsBattleSignUpCmd : public RequestCommand<PacketConst::CORPS_BATTLE_SIGN_UP_S> {};
