#pragma once
// The store of chat lines: one list per channel (1 to 7) of at most 50
// lines, oldest first. Every line except those of the system channel 4 is
// also filed under the merged channel 5 ("all"); the two local system kinds
// 10 and 11 go to channel 4 and to 5. Screens take a channel's lines with
// GetMessage, answered at most once per 500 ms of the runtime clock (an
// empty answer in between); a private or system line clears that window so
// that its redraw is never held back.
//
// This is the small form the session needs: the lines are the messages'
// texts as given; the heads (channel prefix, sender link) and the deferred
// redraw of busy public channels come with the chat window.
#include <array>
#include <cstdint>
#include <deque>
#include <optional>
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
    static constexpr uint32_t WAIT_TEXT_ID = 3209;  // "{p}": the whole seconds still to wait

    explicit ChatProxy(std::string name = NAME) : rt::Proxy(std::move(name)) {}

    // The channel the chat window shows (all, until the window says otherwise).
    int32_t currentChannel = CHAT_ALL;

    // Files one line; a channel outside the table is dropped with a
    // diagnostic line.
    void AddMessage(const ChatMessage& message);
    // The channel's lines when the refresh window is clear (opening a new
    // one), nothing while it is open.
    ChatLines GetMessage(int32_t channel);
    // The lines held for a channel (empty for a channel outside 1 to 7).
    const std::deque<std::string>& lines(int32_t channel) const;

    // The send-interval test: whether a chat line may go now (and if so the
    // clock is stamped), else the milliseconds since the last line that went
    // and the waiting text. The least interval is the session parameters'
    // chatInterval, read at the first test.
    struct SendCheck {
        bool mayGo = false;
        int64_t elapsed = 0;
        std::string warning;
    };
    SendCheck getUpTime();
    int64_t upTime = 0;  // runtime clock (ms since start) of the last line that went

private:
    static constexpr int32_t FIRST = 1;
    static constexpr int32_t LAST = 7;
    void file(int32_t list, const std::string& line);

    std::array<std::deque<std::string>, LAST + 1> lines_;
    double windowEndsMs_ = 0;
    bool windowOpen_ = false;
    std::optional<int64_t> intervalTimer_;
};
