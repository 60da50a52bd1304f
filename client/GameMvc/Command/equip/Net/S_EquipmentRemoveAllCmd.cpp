/*
 * Turns a loose integer list into the two-field remove-all request, so a short or empty list still
 * gives both fields.
 */
#include "GameMvc/Command/equip/Net/S_EquipmentRemoveAllCmd.h"

#include "GameLogic/Event/RequestBodies.h"
#include "GameMvc/ClassFactories.h"

void S_EquipmentRemoveAllCmd::run(const std::vector<int32_t>& body) {
    request(EquipRemoveAll{body.size() > 0 ? body[0] : 0, body.size() > 1 ? body[1] : 0});
}

GAME_COMMAND(S_EquipmentRemoveAllCmd)
