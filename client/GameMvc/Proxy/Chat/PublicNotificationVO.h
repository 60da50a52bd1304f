#pragma once
// One announcement for the banner: its text with the names coloured, the
// showings left, its kind (where it enters the queue and where its repeats
// go) and its position (2 chat only, 3 banner and chat, others banner only).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "GameMvc/Proxy/Chat/ChatMessage.h"

class PublicNotificationVO {
public:
    static constexpr int32_t ONE = 0;      // to the end; its repeats to the end
    static constexpr int32_t ALL = 1;      // to the end; its repeats to the front
    static constexpr int32_t NOW_ONE = 2;  // to the front; its repeats to the end
    static constexpr int32_t NOW_ALL = 3;  // to the front; its repeats to the front
    static constexpr int32_t CHAT_ONLY = 2;
    static constexpr int32_t BANNER_AND_CHAT = 3;

    std::string content;  // rich text, the names coloured
    int32_t count = 0;    // showings left; 0 or less when it came: without end
    int32_t type = ONE;
    int32_t position = 0;
    std::optional<ChatMessage> msg;  // position 3: the chat copy of the same packet

    bool entersAtFront() const { return type == NOW_ONE || type == NOW_ALL; }
    bool repeatsAtFront() const { return type == ALL || type == NOW_ALL; }
};

using PublicNotificationVOPtr = std::shared_ptr<PublicNotificationVO>;
