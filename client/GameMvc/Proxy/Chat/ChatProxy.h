#pragma once
// The store of chat lines: one list per channel (1 to 7) of at most 50
// lines, oldest first. Every line of a channel other than the system
// channel 4 is also filed under the all channel 5. Screens take a channel's
// lines with GetMessage, answered at most once per 500 ms of the runtime
// clock (nothing in between); a system line clears that window so that its
// redraw is never held back.
//
// This is the small form the session needs: system lines and the window's
// refresh. The chat window brings the rest.
#include <array>
#include <cstdint>
#include <deque>
#include <string>

#include "GameMvc/Proxy/Chat/ChatMessage.h"
#include "rt/mvc/Facade.h"

class ChatProxy : public rt::Proxy {
public:
    static constexpr const char* NAME = "ChatProxy";
    static constexpr int32_t CHAT_SYSTEM = 4;
    static constexpr int32_t CHAT_ALL = 5;
    static constexpr size_t MessageCount = 50;
    static constexpr double REFRESH_MS = 500;

    explicit ChatProxy(std::string name = NAME) : rt::Proxy(std::move(name)) {}

    // The channel the chat window shows (all, until the window says otherwise).
    int32_t currentChannel = CHAT_ALL;

    // Files one line; a channel outside 1 to 7 (or the all channel itself)
    // is dropped with a diagnostic line.
    void AddMessage(const ChatMessage& message);
    // The channel's lines when the refresh window is clear (opening a new
    // one), nothing while it is open.
    ChatLines GetMessage(int32_t channel);
    // The lines held for a channel (empty for a channel outside 1 to 7).
    const std::deque<std::string>& lines(int32_t channel) const;

private:
    static constexpr int32_t FIRST = 1;
    static constexpr int32_t LAST = 7;
    void file(int32_t channel, const std::string& line);

    std::array<std::deque<std::string>, LAST + 1> lines_;  // [0] stays empty
    double windowEndsMs_ = 0;
    bool windowOpen_ = false;
};
