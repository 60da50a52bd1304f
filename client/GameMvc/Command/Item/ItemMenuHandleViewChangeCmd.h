#pragma once
// "ITEM_REMOVE_INFO_CHANGE" [item, mode]: hands the item to the dialog that
// "SHOW_UI" has just put on screen: "remove" to the discard dialog
// ("ItemRemoveMediator"), "split" to the split dialog ("ITEMSPLITMEDIATOR");
// any other mode, or a dialog not registered, does nothing.
#include "GameLogic/Event/ItemBodies.h"
#include "GameLogic/GameConst/EventConst/Items.h"
#include "GameMvc/Command/BodyCommand.h"

class ItemMenuHandleViewChangeCmd : public NoteCommand<EventConst::ITEM_MENU_HANDLE_CHANGE> {
protected:
    void run(const ItemMenuChange& change) override;
};
