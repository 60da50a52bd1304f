/*
 * Applies the copy that has just opened and, when the reply brings one, the closed copy that
 * follows it, once both records are read.
 */
#include "GameMvc/Command/mapGate/NET/R_AddCopyCmd.h"

#include <optional>

#include "GameMvc/ClassFactories.h"
#include "GameMvc/Command/mapGate/NET/CampaignRecords.h"
#include "GameMvc/Proxy/mapGate/MapGateProxy.h"

void R_AddCopyCmd::read(RecvPacket& p) {
    const campaign::TriesRecord opened = campaign::readTries(p);
    std::optional<campaign::ClosedCopy> next;
    if (p.readBoolean()) next = campaign::readClosed(p);
    auto gates = rt::find<MapGateProxy>();
    if (!gates) return;
    if (auto gate = campaign::applyTries(*gates, opened)) {
        // Set here because applyTries, shared with the other tries replies, leaves the state
        // alone.
        gate->state = 2;
        campaign::redrawNote(gate);
    }
    if (next)
        if (auto copy = campaign::applyClosed(*gates, *next)) gates->addCopy(copy);
    // The copy board refreshes here once it exists.
}

GAME_COMMAND(R_AddCopyCmd)
