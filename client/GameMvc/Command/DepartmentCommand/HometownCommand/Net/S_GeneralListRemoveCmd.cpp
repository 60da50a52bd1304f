#include "GameMvc/Command/DepartmentCommand/HometownCommand/Net/S_GeneralListRemoveCmd.h"

#include "GameMvc/ClassFactories.h"

void S_GeneralListRemoveCmd::run(const int32_t& generalId) {
    request([&](SendPacket& p) { p.writeInt(generalId); });
}

GAME_COMMAND(S_GeneralListRemoveCmd)
