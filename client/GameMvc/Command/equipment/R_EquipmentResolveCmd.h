#pragma once
#include "GameMvc/Command/ReplyCommand.h"

// "RESOLVE_EQUIPMENT_R" (op 331): bool done. Done empties the resolve tab
// for the next choice; not done shows its refusal (client text 3026). The
// bag's changes come with the bag's own packets.
class R_EquipmentResolveCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};
