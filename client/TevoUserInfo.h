#pragma once
// The channel account data of the channel build: the base account data and
// three values of the player's own general (the proxy "GeneralInfosProxy"),
// valid only after the player has entered the game: before that, and
// without the proxy, they are empty (0).
#include <cstdint>
#include <string>

#include "sdk/baseUserInfo.h"

struct TevoUserInfo : baseUserInfo {
    std::string username;
    std::string nickname;
    std::string token;

    // The role key of the player's general.
    std::string getGameUserId() const;
    std::string getGameRoleName() const;
    int32_t getGrade() const;
};
