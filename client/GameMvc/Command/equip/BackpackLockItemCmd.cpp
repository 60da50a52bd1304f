/*
 * Copies a lock change from a workshop onto the item's record, then reaches the view that shows
 * it: the bag panel through an event, the general board through a direct call.
 */
#include "GameMvc/Command/equip/BackpackLockItemCmd.h"

#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/General/GeneralListInfoMediator.h"
#include "GameMvc/Proxy/Item/BackpackProxy.h"
#include "VO/ContainerType.h"

void BackpackLockItemCmd::run(const ItemLockRequest& lock) {
    if (!lock.item) return;
    lock.item->lockTip = lock.reason;
    if (lock.item->containerType == ContainerType::BACKPACK) {
        auto bag = rt::find<BackpackProxy>();
        // The flag goes to the record the bag holds under this number, which need not be the
        // object the request carries.
        ItemVoPtr held = bag ? bag->findItemByNumber(lock.item->number) : nullptr;
        if (!held) return;
        held->isLock = lock.locked;
        if (bag->isCurrentPath(held->index))
            send(EventConst::BACKPACK_LOCK_ITEM1, ItemLockChange{held->number, lock.locked});
    } else if (lock.item->containerType == ContainerType::GENERAL) {
        lock.item->isLock = lock.locked;
        if (auto board = rt::find<GeneralListInfoMediator>()) board->lockItemView(lock.item);
    }
}

GAME_COMMAND(BackpackLockItemCmd)
