#include "GameMvc/Command/social/net/SocialRequests.h"

#include "GameMvc/ClassFactories.h"

void S_RemoveFriendCmd::run(const FriendRemoveBody& body) {
    request([&](SendPacket& p) {
        p.writeStr(body.name);
        p.writeByte(body.listType);
        p.writeByte(body.vocation);
    });
}

void S_UpdataFriendOnlineCmd::run(const FriendAddBody& body) {
    request([&](SendPacket& p) {
        p.writeStr(body.name);
        p.writeByte(body.listType);
    });
}

GAME_COMMAND(S_SocialInfoInitCmd)
GAME_COMMAND(S_RemoveFriendCmd)
GAME_COMMAND(S_UpdataFriendOnlineCmd)
