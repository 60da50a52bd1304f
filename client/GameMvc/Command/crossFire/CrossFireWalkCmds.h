#pragma once
// The cross fire: the walk report and the walk relay of this mode's rooms (op 1544);
// the bodies are those of the room walk family (RoomWalkCmds.h).
#include "GameMvc/Command/FbSceneCommand/net/RoomWalkCmds.h"

class S_CrossFireWalkCopyCmd : public RoomWalkRequestCmd<PacketConst::WALK_CROSS_FIRE_S> {};
class R_CrossFireWalkCopyCmd : public RoomWalkReplyCmd {};
