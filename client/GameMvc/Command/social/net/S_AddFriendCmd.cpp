#include "GameMvc/Command/social/net/S_AddFriendCmd.h"

#include "GameMvc/ClassFactories.h"

void S_AddFriendCmd::run(const FriendAddBody& body) {
    request([&](SendPacket& p) {
        p.writeStr(body.name);
        p.writeByte(body.listType);
    });
}

GAME_COMMAND(S_AddFriendCmd)
