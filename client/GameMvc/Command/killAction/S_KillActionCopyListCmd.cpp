#include "GameMvc/Command/killAction/S_KillActionCopyListCmd.h"

#include "GameMvc/ClassFactories.h"

void S_KillActionCopyListCmd::run() {
    request(PacketConst::KILL_ACTION_COPY_LIST, [](SendPacket&) {});
}

GAME_COMMAND(S_KillActionCopyListCmd)
