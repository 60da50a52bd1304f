/*
 * Reads one hero gate id and adds it to the passed ones in MapGateProxy; without the proxy it is
 * dropped.
 */
#include "GameMvc/Command/mapGate/NET/R_SceneHeroModeInfoAddPassCmd.h"

#include "GameMvc/ClassFactories.h"
#include "GameMvc/Proxy/mapGate/MapGateProxy.h"

void R_SceneHeroModeInfoAddPassCmd::read(RecvPacket& p) {
    const uint32_t id = uint32_t(p.readInt());
    if (auto gates = rt::find<MapGateProxy>()) gates->addPassHero(id);
}

GAME_COMMAND(R_SceneHeroModeInfoAddPassCmd)
