#pragma once
// The friend requests besides "FRIEND_ADD_S" (S_AddFriendCmd). The server
// answers with the replies of SocialReplies.h; no request changes a list
// by itself.
//   "FRIEND_LIST_INIT_S" (op 320): empty, the three lists again;
//   "FRIEND_REMOVE_S" (op 312): text name; byte list type; byte vocation id;
//   "FRIEND_UPDATE_ONLINESTATE_S" (op 322): text name; byte list type.
// Names are sent as received.
#include "GameLogic/Event/FriendBodies.h"
#include "GameLogic/GameConst/packet_ops/Social.h"
#include "GameMvc/Command/RequestCommand.h"

class S_SocialInfoInitCmd : public RequestCommand<PacketConst::FRIEND_LIST_INIT_S> {};

class S_RemoveFriendCmd : public RequestCommand<PacketConst::FRIEND_REMOVE_S> {
protected:
    void run(const FriendRemoveBody& body) override;
};

class S_UpdataFriendOnlineCmd : public RequestCommand<PacketConst::FRIEND_UPDATE_ONLINESTATE_S> {
protected:
    void run(const FriendAddBody& body) override;
};
