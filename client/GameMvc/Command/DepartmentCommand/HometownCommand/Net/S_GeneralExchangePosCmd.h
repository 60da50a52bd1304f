#pragma once
// "GENERAL_EXCHANGE_POS_S" [kind, id, other id]: swaps two generals (op 286:
// three int32 in that order; kind 1 swaps roster places).
#include "GameLogic/Event/TeamBodies.h"
#include "GameLogic/GameConst/packet_ops/Generals.h"
#include "GameMvc/Command/RequestCommand.h"

class S_GeneralExchangePosCmd : public RequestCommand<PacketConst::GENERAL_EXCHANGE_POS_S> {
protected:
    void run(const GeneralExchangeRequest& body) override;
};
