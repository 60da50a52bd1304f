/*
 * Stores the name of each gate's first passer on the gate and redraws it. The list is read into
 * plain records first, and the gates are looked up only afterwards.
 */
#include "GameMvc/Command/mapGate/NET/R_InitFirstPassedPlayerNameCmd.h"

#include <string>

#include "GameLogic/Network/PacketLists.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Command/mapGate/NET/CampaignRecords.h"
#include "GameMvc/Proxy/mapGate/MapGateProxy.h"
#include "rt/core/Limits.h"

namespace {

// The gates' first passers one list names (one a gate of the gate table);
// the rest are read past.
rt::Limit passerLimit{"campaign.maxFirstPassers", 1024};

// Holds one entry between reading and applying; the gate itself is not needed while the packet is
// read.
struct Passer {
    int32_t area = 0, page = 0;
    uint32_t gateId = 0;
    std::string name;
};

}  // namespace

void R_InitFirstPassedPlayerNameCmd::read(RecvPacket& p) {
    const auto passers = readList(p, ListCount::Int, passerLimit, "first passers", [](RecvPacket& r) {
        Passer one;
        // campaign::readTries cannot serve here: it takes area and page as single bytes and would
        // leave the read position wrong.
        one.area = r.readInt();
        one.page = r.readInt();
        one.gateId = uint32_t(r.readInt());
        one.name = r.readStr();
        return one;
    });
    auto gates = rt::find<MapGateProxy>();
    if (!gates) return;
    for (const auto& r : passers) {
        FieldVOPtr gate = gates->getNote(r.area, r.page, r.gateId);
        // A gate the pages miss costs only its own entry; the loop goes on.
        if (!gate) continue;
        gate->firstPassedPlayerName = r.name;
        campaign::redrawNote(gate);
    }
}

GAME_COMMAND(R_InitFirstPassedPlayerNameCmd)
