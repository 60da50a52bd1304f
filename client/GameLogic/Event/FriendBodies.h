#pragma once
// The bodies of the friend requests. "FRIEND_ADD_S" (op 313) adds a player
// to the friend list (0) or the blacklist (1); "FRIEND_UPDATE_ONLINESTATE_S"
// (op 322) asks for an entry's state with the same [name, list type];
// "FRIEND_REMOVE_S" (op 312) takes an entry off its list. Names travel as
// received. The names declare these types (packet_ops.tsv); only this
// header defines them.
#include <cstdint>
#include <string>

class SendPacket;

struct FriendAddBody {
    static constexpr int32_t FRIENDS = 0;
    static constexpr int32_t BLACKLIST = 1;

    std::string name;
    int32_t listType = FRIENDS;
};
// UTF name, byte list type (RequestBodies.cpp).
void write(SendPacket& p, const FriendAddBody& body);

struct FriendRemoveBody {
    std::string name;
    int32_t listType = 0;
    int32_t vocation = 0;  // the vocation id the entry keeps
};
// UTF name, byte list type, byte vocation (RequestBodies.cpp).
void write(SendPacket& p, const FriendRemoveBody& body);
