/*
 * Picks the entry type from the gate record, sends the entry through the proxy, then sets the
 * current field.
 */
#include "GameMvc/Command/newSceneCommand/Net/S_CityToFieldCmd.h"

#include "GameMvc/ClassFactories.h"

uint8_t S_CityToFieldCmd::entryType(const FieldVO& gate) {
    const bool heroKind = gate.diffcult == 1 || gate.diffcult == 5;
    return heroKind && gate.mode == 1 ? FieldSceneProxy::ENTRY_HERO : FieldSceneProxy::ENTRY_NORMAL;
}

void S_CityToFieldCmd::delegate(FieldSceneProxy& proxy, const FieldVO& gate) {
    proxy.enterField(int32_t(gate.id), entryType(gate));
    // Stores a copy, so later changes to the caller's record do not reach it.
    proxy.currentField = std::make_shared<FieldVO>(gate);
}

GAME_COMMAND(S_CityToFieldCmd)
