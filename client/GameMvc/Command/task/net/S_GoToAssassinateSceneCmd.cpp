#include "GameMvc/Command/task/net/S_GoToAssassinateSceneCmd.h"

#include "GameMvc/ClassFactories.h"

void S_GoToAssassinateSceneCmd::run(const int32_t& sceneId) {
    request([&](SendPacket& p) { p.writeInt(sceneId); });
}

GAME_COMMAND(S_GoToAssassinateSceneCmd)
