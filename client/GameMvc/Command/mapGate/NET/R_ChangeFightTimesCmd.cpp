/*
 * Reads a batch of tries records, then applies and redraws them one after another.
 */
#include "GameMvc/Command/mapGate/NET/R_ChangeFightTimesCmd.h"

#include "GameMvc/ClassFactories.h"
#include "GameMvc/Command/mapGate/NET/CampaignRecords.h"
#include "GameMvc/Proxy/mapGate/MapGateProxy.h"

void R_ChangeFightTimesCmd::read(RecvPacket& p) {
    std::vector<campaign::TriesRecord> records;
    for (int32_t i = 0, n = p.readShort(); i < n; ++i) records.push_back(campaign::readTries(p));
    auto gates = rt::find<MapGateProxy>();
    if (!gates) return;
    // For a gate the pages miss, applyTries gives null and redrawNote skips it, so the remaining
    // records still apply.
    for (const auto& r : records) campaign::redrawNote(campaign::applyTries(*gates, r));
    // The copy board refreshes here once it exists.
}

GAME_COMMAND(R_ChangeFightTimesCmd)
