#pragma once
// The walk relay of the corps gathering's room (type 16), op 1543: the own
// role's walk goes out as int target x, int target y, int start x, int start
// y (no facing); other players' walks come back as UTF key, int x, int y and
// move their record and, unless the room is being built, their figure.
#include "GameLogic/GameConst/packet_ops/Teams.h"
#include "GameMvc/Command/FbSceneCommand/net/RoomWalkCmds.h"

class S_WalkCorpsBattleCmd : public RoomWalkRequestCmd<PacketConst::WALK_CORPS_BATTLE_S> {};
class R_WalkCorpsBattleCmd : public RoomWalkReplyCmd {};
