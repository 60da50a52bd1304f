#include "GameMvc/Command/mapGate/NET/R_MaxGateCmd.h"

#include "GameMvc/ClassFactories.h"
#include "GameMvc/Proxy/mapGate/MapGateProxy.h"
#include "rt/core/Trace.h"

void R_MaxGateCmd::read(RecvPacket& p) {
    const int32_t area = p.readByte();
    const int32_t page = p.readByte();
    const int32_t gateId = p.readInt();
    if (auto proxy = rt::find<MapGateProxy>()) proxy->setMaxGate(area, page, gateId);
    else rt::trace("R_MaxGateCmd: no MapGateProxy; the furthest gate", gateId, "is dropped");
}

GAME_COMMAND(R_MaxGateCmd)
