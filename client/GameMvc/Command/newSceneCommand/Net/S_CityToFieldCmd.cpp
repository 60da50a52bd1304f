#include "GameMvc/Command/newSceneCommand/Net/S_CityToFieldCmd.h"

#include "GameMvc/ClassFactories.h"
#include "GameMvc/Proxy/newScene/FieldSceneProxy.h"
#include "rt/core/Trace.h"

uint8_t S_CityToFieldCmd::entryType(const FieldVO& gate) {
    const bool heroKind = gate.diffcult == 1 || gate.diffcult == 5;
    return heroKind && gate.mode == 1 ? FieldSceneProxy::ENTRY_HERO : FieldSceneProxy::ENTRY_NORMAL;
}

void S_CityToFieldCmd::run(const FieldVO& gate) {
    auto proxy = rt::find<FieldSceneProxy>();
    if (!proxy) {
        rt::trace("S_CityToFieldCmd: no FieldSceneProxy; gate", gate.id, "is not entered");
        return;
    }
    proxy->enterField(int32_t(gate.id), entryType(gate));
    proxy->currentField = std::make_shared<FieldVO>(gate);
}

GAME_COMMAND(S_CityToFieldCmd)
