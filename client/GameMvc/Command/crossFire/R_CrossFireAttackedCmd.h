#pragma once
// "CROSS_FIRE_FIT_R" (op 686): a cross-fire buff on a player begins or ends.
// Body: UTF player key, bool applied; when applied: bool, bool, int magic
// id, signed byte seconds. The whole body is read first (a short one
// changes nothing). Applied: for the own player a floating notice with the
// magic record's tip1 (second flag set) or tip2 (none for an id the
// settings do not list); when both flags agree, the room scene's attacked
// (key, magic id, seconds). Not applied: the room scene's removeRolebuff
// (key). Only while the room scene is shown.
#include "GameLogic/GameConst/packet_ops/EventModes.h"
#include "GameMvc/Command/ReplyCommand.h"

class R_CrossFireAttackedCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};
