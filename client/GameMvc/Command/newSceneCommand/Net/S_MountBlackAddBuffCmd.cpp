#include "GameMvc/Command/newSceneCommand/Net/S_MountBlackAddBuffCmd.h"

#include "GameMvc/ClassFactories.h"

void S_MountBlackAddBuffCmd::run(const std::string& index) {
    request([&](SendPacket& p) { p.writeStr(index); });
}

GAME_COMMAND(S_MountBlackAddBuffCmd)
