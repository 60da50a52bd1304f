/*
 * Collects the claimed page rewards, then hands them to MapGateProxy.
 */
#include "GameMvc/Command/mapGate/NET/R_InitMapRewardCmd.h"

#include "GameMvc/ClassFactories.h"
#include "GameMvc/Proxy/mapGate/MapGateProxy.h"

void R_InitMapRewardCmd::read(RecvPacket& p) {
    std::vector<std::pair<int32_t, int32_t>> taken;
    for (int32_t i = 0, n = p.readInt(); i < n; ++i) {
        // Area gets its own statement because C++ does not fix the order of function arguments;
        // two reads in one call could swap area and page.
        const int32_t area = p.readInt();
        taken.emplace_back(area, p.readInt());
    }
    if (auto gates = rt::find<MapGateProxy>())
        for (const auto& [area, page] : taken) gates->addReward(area, page);
}

GAME_COMMAND(R_InitMapRewardCmd)
