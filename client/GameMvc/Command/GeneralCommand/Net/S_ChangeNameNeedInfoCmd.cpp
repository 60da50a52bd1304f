#include "GameMvc/Command/GeneralCommand/Net/S_ChangeNameNeedInfoCmd.h"

#include "GameMvc/ClassFactories.h"

void S_ChangeNameNeedInfoCmd::run(const int32_t& generalId) {
    request([&](SendPacket& p) { p.writeInt(generalId); });
}

GAME_COMMAND(S_ChangeNameNeedInfoCmd)
