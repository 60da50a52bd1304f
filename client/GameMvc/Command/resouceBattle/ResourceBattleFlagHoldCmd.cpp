/*
 * Registers both directions of the flag hold and, on the reply, sets the shared hold time before
 * it starts the progress.
 */
#include "GameMvc/Command/resouceBattle/ResourceBattleFlagHoldCmd.h"

#include "GameLogic/Network/RecvPacket.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/newScene/fb/FbSceneMediator.h"

void R_ResourceBattleFlagHoldCmd::read(RecvPacket& packet) {
    const int32_t seconds = packet.readUnsignedByte();
    auto scene = rt::find<FbSceneMediator>();
    if (!scene || !scene->inScene()) return;
    // The factor turns seconds into milliseconds: 5 becomes 5000.
    FbBaseSceneMediator::OPEN_FLAG_TIME = seconds * 1000;
    scene->beginOpenFlag();
}

GAME_COMMAND(S_ResourceBattleFlagHoldCmd)
GAME_COMMAND(R_ResourceBattleFlagHoldCmd)
