#pragma once
// "INITTE_PVP_S": challenges a player by name (op 553, the name as one
// text). While a sweep runs nothing is sent and client text 6021 floats up.
#include "GameLogic/GameConst/packet_ops/Fight.h"
#include "GameMvc/Command/RequestCommand.h"

class S_InittePVPCmd : public RequestCommand<PacketConst::INITTE_PVP_S> {
protected:
    void run(const std::string& name) override;
};
