#pragma once
// The replies of the compose tab.
#include "GameMvc/Command/ReplyCommand.h"

// "COMPOSE_EQUIPMENT_NEED_INFO_R" (op 329): byte action. Action 1: bool ok;
// ok: int aim id, int need id, int material id, int material count, int
// money, then bool level-too-low, read only when the compose page has been
// built (before, the reply changes nothing); not ok: byte reason. Action 2
// (resolve): bool allowed, shown by the resolve tab once it is bound. Other actions carry nothing more.
class R_EquipmentComposeNeedInfoCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};

// "COMPOSE_EQUIPMENT_R" (op 330): bool ok; ok: int instance number of the
// new piece. A slot selection asks again through the tab and the panel; a
// bag selection moves to the new piece (a piece the bag lacks empties the
// tab instead); then the success effect plays. Not ok changes nothing.
class R_EquipmentComposeCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};
