/*
 * Rebuilds the proxy's copyArr from the open gates and the closed copies, with both lists read
 * before a gate is changed.
 */
#include "GameMvc/Command/mapGate/NET/R_InitFightTimesCmd.h"

#include "GameMvc/ClassFactories.h"
#include "GameMvc/Command/mapGate/NET/CampaignRecords.h"
#include "GameMvc/Proxy/mapGate/MapGateProxy.h"

void R_InitFightTimesCmd::read(RecvPacket& p) {
    std::vector<campaign::TriesRecord> open;
    for (int32_t i = 0, n = p.readShort(); i < n; ++i) open.push_back(campaign::readTries(p));
    std::vector<campaign::ClosedCopy> closed;
    // m counts the flags, not the records: with m = 3 and flags true, false, true, two records are
    // kept.
    for (int32_t i = 0, m = p.readShort(); i < m; ++i)
        if (p.readBoolean()) closed.push_back(campaign::readClosed(p));
    auto gates = rt::find<MapGateProxy>();
    if (!gates) return;
    std::vector<FieldVOPtr> copies;
    for (const auto& r : open)
        if (auto gate = campaign::applyTries(*gates, r)) copies.push_back(gate);
    for (const auto& r : closed)
        if (auto copy = campaign::applyClosed(*gates, r)) copies.push_back(copy);
    // The new list replaces the old one, so a repeated reply adds no duplicates.
    gates->copyArr = std::move(copies);
}

GAME_COMMAND(R_InitFightTimesCmd)
