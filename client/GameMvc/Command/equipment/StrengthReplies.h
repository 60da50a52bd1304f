#pragma once
// The replies of the strengthen tab.
#include "GameMvc/Command/ReplyCommand.h"

// "STRENTHEN_EQUIPMENT_NEED_R" (op 336): bool allowed; allowed: int cost,
// int added bonus, int super value. Shown by the strengthen tab once it is
// bound; before, the reply is read and dropped.
class R_EquipmentStrengthNeedCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};

// "STRENTHEN_EQUIPMENT_R" (op 348): the owner fields (OwnedPiece), int
// level, int star count (read, not applied: the piece keeps its own), int
// progress to the next star, int super kind, int strengthen bonus, bool
// super active, int super value. The piece takes the new values (a piece
// the client lacks changes nothing and gains 0); a bound tab plays its
// success, asks again, floats a positive gain and, when the super
// attribute is active, has the selection panel choose again.
class R_EquipmentStrengthCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};
