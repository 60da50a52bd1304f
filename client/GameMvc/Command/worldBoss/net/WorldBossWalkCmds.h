#pragma once
// The world boss: the walk report and the walk relay of this mode's rooms (op 1540);
// the bodies are those of the room walk family (RoomWalkCmds.h).
#include "GameMvc/Command/FbSceneCommand/net/RoomWalkCmds.h"

class S_WalkWorldBossCmd : public RoomWalkRequestCmd<PacketConst::WALK_WORLD_BOSS_S> {};
class R_WalkWorldBossCmd : public RoomWalkReplyCmd {};
