#include "GameMvc/Command/DepartmentCommand/HometownCommand/Net/S_GeneralAddPositionCmd.h"

#include "GameMvc/ClassFactories.h"

void S_GeneralAddPositionCmd::run() {
    request([](SendPacket&) {});
}

GAME_COMMAND(S_GeneralAddPositionCmd)
