#pragma once
// The kill action: the walk report and the walk relay of this mode's rooms (op 1541);
// the bodies are those of the room walk family (RoomWalkCmds.h).
#include "GameMvc/Command/FbSceneCommand/net/RoomWalkCmds.h"

class S_WalkKillActionCmd : public RoomWalkRequestCmd<PacketConst::WALK_KILL_ACTION_S> {};
class R_WalkKillActionCmd : public RoomWalkReplyCmd {};
