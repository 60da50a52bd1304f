#pragma once
// The channel account data of the player, kept by the channel SDK wrapper
// (its `userInfo`): filled by the channel login and by the choice of a
// server, read by the auth string and the payment call.
#include <string>

struct baseUserInfo {
    std::string serverId;  // the chosen server's number, as decimal text
    int gameUserId = 0;
    std::string gameRoleName;  // appended to the uid for one server type
    std::string serverName;
    int grade = 0;
    std::string memberId;  // the channel session id after a successful login
};
