#pragma once
// "INITTE_PVP_S": challenges another player by name (op INITTE_PVP, one
// text). While the sweep board reports a running sweep, client text 6021
// floats and nothing is sent. No reply under this op is handled.
#include "GameLogic/GameConst/packet_ops/Fight.h"
#include "GameMvc/Command/RequestCommand.h"

class S_InittePVPCmd : public RequestCommand<PacketConst::INITTE_PVP_S> {
public:
    static constexpr uint32_t TEXT_SWEEPING = 6021;

protected:
    void run(const std::string& name) override;
};
