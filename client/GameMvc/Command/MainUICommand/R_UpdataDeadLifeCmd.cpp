/*
 * Keeps the revive count in the mediator even while the counter is hidden, and redraws it just
 * when it is built and showing.
 */
#include "GameMvc/Command/MainUICommand/R_UpdataDeadLifeCmd.h"

#include "GameLogic/Network/RecvPacket.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/main/RebirthCountMediator.h"

void R_UpdataDeadLifeCmd::read(RecvPacket& p) {
    const int32_t left = p.readByte();
    auto counter = rt::find<RebirthCountMediator>();
    if (!counter) return;
    counter->rebirthCount = left;
    if (counter->hasComponent() && counter->isShow) counter->setCount();
}

GAME_COMMAND(R_UpdataDeadLifeCmd)
