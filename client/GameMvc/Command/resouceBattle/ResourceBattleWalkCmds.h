#pragma once
// The resource war: the walk report and the walk relay of this mode's rooms (op 1542);
// the bodies are those of the room walk family (RoomWalkCmds.h).
#include "GameMvc/Command/FbSceneCommand/net/RoomWalkCmds.h"

class S_ResourceBattleWalkCmd : public RoomWalkRequestCmd<PacketConst::WALK_RESOURCEWAY_S> {};
class R_ResourceBattleWalkCmd : public RoomWalkReplyCmd {};
