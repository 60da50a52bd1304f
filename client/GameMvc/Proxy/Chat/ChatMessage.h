#pragma once
// A line handed to the chat store (ChatProxy::AddMessage), and what the
// store hands the chat screens ("CHAT_CHANGE_MESSAGE").
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct ChatMessage {
    int32_t channel = 0;     // 4 is the system channel, 5 all channels
    int32_t systemType = 0;  // 1 for the system lines the client makes
    std::string msg;         // rich text
};

// A channel's lines, oldest first; nothing while the refresh window is open
// (the screen keeps what it shows).
using ChatLines = std::optional<std::vector<std::string>>;
