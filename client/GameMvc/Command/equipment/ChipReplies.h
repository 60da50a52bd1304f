#pragma once
// The replies of the workshop's chip tab. Each begins with the owner fields
// (OwnedPiece) and an int hole position in the piece's hole list; a piece
// the client lacks, or a position outside its list, changes nothing. The
// bound chip tab then shows its general again.
#include "GameMvc/Command/ReplyCommand.h"

// "CHIP_HOLE_ADD_R" (op 319): the hole opens.
class R_ChipHoleAddCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};

// "INSET_CHIP_EQUIPMENT_R" (op 349): then the chip as an item record (byte
// kind, int config id, chip body); it becomes the hole's chip.
class R_InsetChipEquipmentCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};

// "PICK_CHIP_EQUIPMENT_R" (op 351): the hole's chip is taken out.
class R_PickChipEquipmentCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};
