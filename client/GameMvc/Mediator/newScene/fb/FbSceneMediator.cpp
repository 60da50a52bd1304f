#include "GameMvc/Mediator/newScene/fb/FbSceneMediator.h"

#include "GameLogic/GameConst/packet_ops/Scenes.h"
#include "GameMvc/ClassFactories.h"
#include "view/newScene/Role.h"

void FbSceneMediator::setRoleBlack(const Role& moving) {
    if (blackenAround(moving, players, myRole.get())) send(PacketConst::MOUNT_BLACK_ADD_BUFF_S, moving.role()->index2);
}

GAME_MEDIATOR(FbSceneMediator)
