/*
 * Passes the outcome of a resolve to its tab; the flag is read first, and without a built tab the
 * reply has no effect.
 */
#include "GameMvc/Command/equipment/R_EquipmentResolveCmd.h"

#include "GameLogic/Network/RecvPacket.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/equipment/EquipmentResolveMediator.h"

void R_EquipmentResolveCmd::read(RecvPacket& p) {
    const bool done = p.readBoolean();
    auto tab = rt::find<EquipmentResolveMediator>();
    if (!tab || !tab->hasComponent()) return;
    if (done) tab->updateView();
    else tab->resolveDisabled();
}

GAME_COMMAND(R_EquipmentResolveCmd)
