/*
 * Reads the whole list of passed hero gates before adding the first, so a body that breaks off
 * midway adds none of them.
 */
#include "GameMvc/Command/mapGate/NET/R_SceneHeroModeInfoInitCmd.h"

#include "GameMvc/ClassFactories.h"
#include "GameMvc/Proxy/mapGate/MapGateProxy.h"

void R_SceneHeroModeInfoInitCmd::read(RecvPacket& p) {
    std::vector<uint32_t> ids;
    for (int32_t i = 0, n = p.readShort(); i < n; ++i) ids.push_back(uint32_t(p.readInt()));
    if (auto gates = rt::find<MapGateProxy>())
        for (uint32_t id : ids) gates->addPassHero(id);
}

GAME_COMMAND(R_SceneHeroModeInfoInitCmd)
