#pragma once
// "FRIEND_ADD_S": adds a player to the friend list (0) or the blacklist (1):
// op 313 with the name as a text and the list as a byte.
#include "GameLogic/Event/FriendBodies.h"
#include "GameLogic/GameConst/packet_ops/Social.h"
#include "GameMvc/Command/RequestCommand.h"

class S_AddFriendCmd : public RequestCommand<PacketConst::FRIEND_ADD_S> {
protected:
    void run(const FriendAddBody& body) override;
};
