#include "GameMvc/Command/mapGate/NET/R_InitFirstPassedPlayerNameCmd.h"

#include "GameMvc/ClassFactories.h"
#include "GameMvc/Command/mapGate/NET/CampaignRecords.h"
#include "GameMvc/Proxy/mapGate/MapGateProxy.h"

void R_InitFirstPassedPlayerNameCmd::read(RecvPacket& p) {
    struct Passer {
        int32_t area, page;
        uint32_t gateId;
        std::string name;
    };
    std::vector<Passer> passers;
    for (int32_t i = 0, n = p.readInt(); i < n; ++i) {
        Passer r;
        r.area = p.readInt();
        r.page = p.readInt();
        r.gateId = uint32_t(p.readInt());
        r.name = p.readStr();
        passers.push_back(std::move(r));
    }
    auto gates = rt::find<MapGateProxy>();
    if (!gates) return;
    for (const auto& r : passers) {
        FieldVOPtr gate = gates->getNote(r.area, r.page, r.gateId);
        if (!gate) continue;
        gate->firstPassedPlayerName = r.name;
        campaign::redrawNote(gate);
    }
}

GAME_COMMAND(R_InitFirstPassedPlayerNameCmd)
