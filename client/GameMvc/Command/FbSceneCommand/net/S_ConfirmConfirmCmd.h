#pragma once
// "CONFIRM_CONFIRM_S": the answer to a server question, op 534: int id,
// boolean answer and, for questions of type 4, the choice as one byte (0
// when the answer carries none).
#include "GameLogic/Event/HudBodies.h"
#include "GameLogic/GameConst/packet_ops/Teams.h"
#include "GameMvc/Command/RequestCommand.h"

class S_ConfirmConfirmCmd : public RequestCommand<PacketConst::CONFIRM_CONFIRM_S> {
protected:
    void run(const ConfirmAnswer& answer) override;
};
