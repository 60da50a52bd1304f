#include "GameMvc/Command/resouceBattle/ResourceBattleFlagHoldCmd.h"

#include "GameLogic/Network/RecvPacket.h"
#include "GameMvc/ClassFactoryTable.h"
#include "GameMvc/Mediator/newScene/fb/FbSceneMediator.h"

void R_ResourceBattleFlagHoldCmd::read(RecvPacket& packet) {
    const int32_t seconds = packet.readUnsignedByte();
    auto scene = rt::find<FbSceneMediator>();
    if (!scene || !scene->inScene()) return;
    FbBaseSceneMediator::OPEN_FLAG_TIME = seconds * 1000;
    scene->beginOpenFlag();
}

GAME_CLASS_FACTORIES(ResourceBattleFlagHoldCmd) {
    factories.command<S_ResourceBattleFlagHoldCmd>("S_ResourceBattleFlagHoldCmd");
    factories.command<R_ResourceBattleFlagHoldCmd>("R_ResourceBattleFlagHoldCmd");
}
