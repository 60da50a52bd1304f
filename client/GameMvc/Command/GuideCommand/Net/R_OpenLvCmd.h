#pragma once
// "OPEN_LV_R" (op 279): the complete new feature-open string, one text
// field. It replaces TaskGuideProxy::openStr whole. While the auto-fight
// row (OPEN_AUTOFIGHT) is closed in the new string, the HUD follows at once
// ("SET_OPEN_LV" false); once it is open, only the gate map board's page is
// rebuilt, and the HUD follows the new string at the next "SET_OPEN_LV".
#include "GameMvc/Command/ReplyCommand.h"

class R_OpenLvCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};
