#pragma once
// "GET_MAPREWARD_R" (op 451): int area, int page: a page reward claimed;
// a built gate map hides that page's reward button.
#include "GameMvc/Command/ReplyCommand.h"

class R_UpdateMapRewardCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};
