#pragma once
// "SELF_MOUNT_DATA_UPDATA" (int mount row id): the player record's mountId
// becomes the id while riding, else 0; then the own actor of the active
// scene (the city, a field, then a dungeon room, the first in its scene)
// dresses again. Without an active scene only the record changes; the next
// scene builds the actor from it.
#include "GameLogic/GameConst/EventConst/Equipment.h"
#include "GameMvc/Command/BodyCommand.h"

class SelfMountUpdataCmd : public NoteCommand<EventConst::SELF_MOUNT_DATA_UPDATA> {
protected:
    void run(const int32_t& mountId) override;
};
