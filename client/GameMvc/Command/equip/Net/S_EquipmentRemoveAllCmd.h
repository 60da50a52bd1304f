#pragma once
// "EQUIPMENT_REMOVE_ALL" (op 334): byte (the body's first element), int
// (its second); a missing element writes 0. Nothing in the client sends it.
#include "GameLogic/GameConst/packet_ops/Equipment.h"
#include "GameMvc/Command/RequestCommand.h"

class S_EquipmentRemoveAllCmd : public RequestCommand<PacketConst::EQUIPMENT_REMOVE_ALL_S> {
protected:
    void run(const std::vector<int32_t>& body) override;
};
