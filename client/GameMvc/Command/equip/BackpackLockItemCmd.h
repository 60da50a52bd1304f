#pragma once
// "BACKPACK_LOCK_ITEM_CMD" [record, flag, reason]: a workshop locks an item
// it holds (or lets it go). The reason goes into the record's lockTip; a bag
// record (container 1) is found in the bag by its instance number and takes
// the flag, and the bag panel is told ("BACKPACK_LOCK_ITEM") when its grid
// is on the shown page; a worn piece (container 2) takes the flag and the
// general board shows it on the piece's cell. Other containers keep only
// the reason.
#include "GameLogic/Event/ItemBodies.h"
#include "GameLogic/GameConst/EventConst/Items.h"
#include "GameMvc/Command/BodyCommand.h"

class BackpackLockItemCmd : public NoteCommand<EventConst::BACKPACK_LOCK_ITEM_CMD> {
protected:
    void run(const ItemLockRequest& lock) override;
};
