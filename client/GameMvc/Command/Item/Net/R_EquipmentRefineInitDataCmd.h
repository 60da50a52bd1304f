#pragma once
// "EQUIPMENT_REFINE_INIT_DATA_R": the forging data of the forging board. No
// op brings it (the forging exchange is not wired), so it never runs; when
// it does it reads the kind byte and writes one diagnostic line, changing
// nothing.
#include "GameMvc/Command/ReplyCommand.h"

class R_EquipmentRefineInitDataCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};
