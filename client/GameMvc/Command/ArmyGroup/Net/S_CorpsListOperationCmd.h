#pragma once
// "CORPS_LIST_OPERATION_S" (body: the operation and a corps' name): op 2051
// with the operation as a byte and the name as a text. The chat's link
// router sends operation 1, the request to join an advertised corps.
#include "GameLogic/Event/CorpsListOperation.h"
#include "GameLogic/GameConst/packet_ops/Corps.h"
#include "GameMvc/Command/RequestCommand.h"

class S_CorpsListOperationCmd : public RequestCommand<PacketConst::CORPS_LIST_OPERATION_S> {
protected:
    void run(const CorpsListOperation& body) override;
};
