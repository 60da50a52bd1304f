/*
 * Ties the scene to its room type: the type picks the rule row, the row picks the mode, and the
 * room's set and clear hooks are passed on to that mode.
 */
#include "GameMvc/Mediator/newScene/fb/FbSceneMediator.h"

#include "GameLogic/GameConst/packet_ops/Scenes.h"
#include "GameMvc/ClassFactories.h"
#include "VO/GeneralCore.h"
#include "view/newScene/Role.h"

void FbSceneMediator::setRoleBlack(const Role& moving) {
    if (blackenAround(moving, players, myRole.get()))
        send(PacketConst::MOUNT_BLACK_ADD_BUFF_S, coreOf(*moving.role()).index2);
}

const RoomRule& FbSceneMediator::rule() const { return RoomRule::of(roomVo ? roomVo->roomType : 0); }

RoomMode& FbSceneMediator::mode() const {
    const int32_t type = roomVo ? roomVo->roomType : 0;
    // A change of type destroys the old mode with its state, so don't hold a reference from mode()
    // across a room change.
    if (!mode_ || modeType_ != type) {
        mode_ = roommodes::make(RoomRule::of(type).mode);
        modeType_ = type;
    }
    return *mode_;
}

void FbSceneMediator::roomSet() { mode().recordSet(*this); }

void FbSceneMediator::roomClearing() { mode().cleared(*this); }

GAME_MEDIATOR(FbSceneMediator)
