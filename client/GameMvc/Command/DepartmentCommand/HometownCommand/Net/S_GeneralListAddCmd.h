#pragma once
// "GENERALLIST_ADD_S" ([rank id, general id]): recruits a general a
// military rank offers (op 287: int32 rank id, int32 general id). A body
// of another length sends nothing (one line).
#include <vector>

#include "GameLogic/GameConst/packet_ops/Generals.h"
#include "GameMvc/Command/RequestCommand.h"

class S_GeneralListAddCmd : public RequestCommand<PacketConst::GENERALLIST_ADD_S> {
protected:
    void run(const std::vector<int32_t>& rankAndGeneral) override;
};
