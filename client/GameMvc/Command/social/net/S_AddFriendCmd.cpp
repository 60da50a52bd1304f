#include "GameMvc/Command/social/net/S_AddFriendCmd.h"

#include "GameMvc/ClassFactories.h"

void S_AddFriendCmd::run(const FriendAddBody& body) {
    request(PacketConst::FRIEND_ADD, [&](SendPacket& p) {
        p.writeStr(body.name);
        p.writeByte(body.listType);
    });
}

GAME_COMMAND(S_AddFriendCmd)
