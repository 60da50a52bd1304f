/*
 * Passes the item on to the dialog that matches the mode; the dialogs are looked up on each call,
 * so one that is not registered is simply skipped.
 */
#include "GameMvc/Command/Item/ItemMenuHandleViewChangeCmd.h"

#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/Item/ItemRemoveMediator.h"
#include "GameMvc/Mediator/Item/ItemSplitMediator.h"

void ItemMenuHandleViewChangeCmd::run(const ItemMenuChange& change) {
    if (change.mode == ItemMenuChange::REMOVE) {
        if (auto dialog = rt::find<ItemRemoveMediator>()) dialog->changeRemoveItem(change.item);
    } else if (change.mode == ItemMenuChange::SPLIT) {
        if (auto dialog = rt::find<ItemSplitMediator>()) dialog->changeSokitItem(change.item);
    }
}

GAME_COMMAND(ItemMenuHandleViewChangeCmd)
