#pragma once
// The room's contact requests: the scene's contact tests and its solo fight
// start send them (FbSceneFights.cpp); the server answers with a fight
// script of the fight screen.
//
//   "DB_BATTLE_START_S"  op 537    int monster group index
//   "COPY_BATTLE_FIRE_S" op 28936  int monster group index (corps rooms)
//   "COPY_PVP_S"         op 28953  UTF enemy player key (corps rooms)
//   "CORPS_PVP_START_S"  op 517    UTF enemy player key (an empty key is an
//                                  empty body: the packet writer writes
//                                  nothing for an empty text)
#include <cstdint>
#include <string>

#include "GameLogic/GameConst/packet_ops/Fight.h"
#include "GameLogic/GameConst/packet_ops/Rooms.h"
#include "GameLogic/GameConst/packet_ops/Teams.h"
#include "GameMvc/Command/RequestCommand.h"

class S_DBBattleStartCmd : public RequestCommand<PacketConst::DB_BATTLE_START_S> {};
class S_CopyBattleFireCmd : public RequestCommand<PacketConst::COPY_BATTLE_FIRE_S> {};
class S_CopyPVPCmd : public RequestCommand<PacketConst::COPY_PVP_S> {};
class S_CorpsPvpStartCmd : public RequestCommand<PacketConst::CORPS_PVP_START_S> {};
