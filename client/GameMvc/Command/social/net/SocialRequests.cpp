#include "GameMvc/Command/social/net/SocialRequests.h"

#include "GameMvc/ClassFactoryTable.h"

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

GAME_CLASS_FACTORIES(SocialRequests) {
    factories.command<S_SocialInfoInitCmd>("S_SocialInfoInitCmd");
    factories.command<S_RemoveFriendCmd>("S_RemoveFriendCmd");
    factories.command<S_UpdataFriendOnlineCmd>("S_UpdataFriendOnlineCmd");
}
