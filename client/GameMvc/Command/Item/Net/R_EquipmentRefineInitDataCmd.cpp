/*
 * Reads the kind byte and writes it to the trace; no proxy, screen or other state takes part.
 */
#include "GameMvc/Command/Item/Net/R_EquipmentRefineInitDataCmd.h"

#include "GameLogic/Network/RecvPacket.h"
#include "GameMvc/ClassFactories.h"
#include "rt/core/Trace.h"

void R_EquipmentRefineInitDataCmd::read(RecvPacket& p) {
    const int32_t kind = p.readByte();
    rt::trace("R_EquipmentRefineInitDataCmd: forging data of kind", kind, "has no forging exchange to fill");
}

GAME_COMMAND(R_EquipmentRefineInitDataCmd)
