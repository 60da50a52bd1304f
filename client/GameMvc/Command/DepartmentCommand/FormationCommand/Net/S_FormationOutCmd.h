#pragma once
// "FORMATION_OUT_S" [general id, roster place]: takes the general out of the
// formation (op 298: int32 general id, int32 team index).
#include "GameLogic/Event/TeamBodies.h"
#include "GameLogic/GameConst/packet_ops/Generals.h"
#include "GameMvc/Command/RequestCommand.h"

class S_FormationOutCmd : public RequestCommand<PacketConst::FORMATION_OUT_S> {
protected:
    void run(const FormationOutRequest& body) override;
};
