#pragma once
// The body of "FRIEND_ADD_S": the player to add and the list (op 313 sends
// the name as a text and the list as a byte). The name declares this type
// (packet_ops.tsv); only this header defines it.
#include <cstdint>
#include <string>

struct FriendAddBody {
    static constexpr int32_t FRIENDS = 0;
    static constexpr int32_t BLACKLIST = 1;

    std::string name;
    int32_t listType = FRIENDS;
};
