/*
 * Counts the lock, bag and currency notifications that arrive while the board is on the stage;
 * those arriving off the stage leave the count unchanged.
 */
#include "GameMvc/Mediator/equip/EquipRecycleBoardMediator.h"

#include "GameLogic/GameConst/EventConst/Equipment.h"
#include "GameMvc/ClassFactories.h"

std::vector<std::string> EquipRecycleBoardMediator::listNotificationInterests() const {
    return {EventConst::EQUIP_RECYCLE_ITEM_LOCK, EventConst::ITEM_BACKPACK_ITEMCOUNTCHANGE, EventConst::MONEY_CHANGE};
}

void EquipRecycleBoardMediator::handleNotification(const rt::Notification&) {
    if (!isStage()) return;
    ++handled_;
}

GAME_MEDIATOR(EquipRecycleBoardMediator)
