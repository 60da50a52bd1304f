#pragma once
// One item of the HUD's prompt row: a question or friend request the server
// pushed (BORD_BULLET, op 292) waiting for the player's answer, or one of
// the row's three standing items (mail, sweep, corps applications) with how
// many things wait behind it.
#include <cstdint>
#include <memory>
#include <string>

class ConfirmMsgVo {
public:
    // Types below 100 are the server's requests.
    static constexpr int32_t FRIEND = 6;
    static constexpr int32_t MAIL = 100;
    static constexpr int32_t SWEEP = 101;
    static constexpr int32_t CORPS = 102;

    int32_t count = 0;   // the standing items: how many things wait
    int32_t type = 0;    // 1 to 4 a question, 6 a friend request, 100 mail, 101 sweep, 102 corps
    int32_t id = 0;      // the server's request id, sent back with the answer
    int32_t time = 0;    // seconds, as the server sends them (the row does not use them)
    std::string msg;     // the question, HTML
    int32_t gateId = 0;  // questions of types 1 and 4
    int32_t vocationId = 0;
    std::string name;  // the asking player (friend requests)
};

using ConfirmMsgVoPtr = std::shared_ptr<ConfirmMsgVo>;
