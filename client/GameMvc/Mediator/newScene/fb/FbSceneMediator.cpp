#include "GameMvc/Mediator/newScene/fb/FbSceneMediator.h"

#include "GameLogic/GameConst/packet_ops/Scenes.h"
#include "view/newScene/Role.h"

void FbSceneMediator::setRoleBlack(const Role& moving) {
    if (blackenAround(moving, roles(), myRole.get())) send(PacketConst::MOUNT_BLACK_ADD_BUFF_S, moving.role()->index2);
}
