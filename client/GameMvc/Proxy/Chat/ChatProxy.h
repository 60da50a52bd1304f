#pragma once
// The store of chat lines: one list per channel (1 to 7) of at most 50
// formatted lines (ChatLine.h), oldest first. Every line except those of the
// system channel 4 is also filed under the merged channel 5 ("all"); the two
// local system kinds 10 and 11 go to channel 4 and to 5.
//
// Redraws are throttled: GetMessage answers a channel's lines when the
// refresh window is clear and opens a 500 ms window, counted down in steps
// of 100 ms on the runtime clock; inside it the answer is empty (the screen
// keeps what it shows). A public line that arrives meanwhile sets the
// pending flag, and the window's end then sends "CHAT_CHANGE_MESSAGE" for
// the shown channel (not while the system channel is shown). Private and
// system lines clear the window and the flag, so their redraw is never held
// back.
#include <array>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "GameMvc/Proxy/Chat/ChatMessage.h"
#include "rt/core/Timers.h"
#include "rt/mvc/Facade.h"

class ChatProxy : public rt::Proxy {
public:
    static constexpr const char* NAME = "ChatProxy";
    static constexpr int32_t CHAT_SYSTEM = 4;
    static constexpr int32_t CHAT_ALL = 5;
    static constexpr int32_t CHAT_PRIVATE = 3;
    static constexpr int32_t ANNOUNCEMENT = 10;  // local kind: a copy of a server announcement
    static constexpr int32_t TOO_FAST = 11;      // local kind: the warning about sending too fast
    static constexpr size_t MessageCount = 50;
    static constexpr int32_t REFRESH_MS = 500;
    static constexpr int32_t intervalTime = 100;    // the countdown's step
    static constexpr uint32_t WAIT_TEXT_ID = 3209;  // "{p}": the whole seconds still to wait

    explicit ChatProxy(std::string name = NAME) : rt::Proxy(std::move(name)) {}
    ~ChatProxy() override;
    // A new store: the next cut line is told again.
    void onRegister() override;

    // The channel the chat window shows (all, until the window says otherwise).
    int32_t currentChannel = CHAT_ALL;
    // What is left of the refresh window (ms); 0 or less: clear.
    int32_t showChatIntervalTime = 0;

    // Formats and files one line; a channel outside the table is dropped
    // with a diagnostic line. Sends nothing: the caller redraws.
    void AddMessage(ChatMessage message);
    // The channel's lines when the refresh window is clear (opening a new
    // one), nothing while it is open.
    ChatLines GetMessage(int32_t channel);
    // The lines held for a channel (empty for a channel outside 1 to 7).
    const std::deque<std::string>& lines(int32_t channel) const;
    // The last two lines of "all", the older first (fewer when it holds fewer).
    std::vector<std::string> getMiniChatInfo() const;
    // A public line arrived since the last answered GetMessage.
    bool pending() const { return isNewAddMsg_; }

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
    void stopCountdown();
    void tick();

    std::array<std::deque<std::string>, LAST + 1> lines_;
    bool isNewAddMsg_ = false;
    rt::TimerScope countdown_;  // the redraw window; ends with the proxy
    std::optional<int64_t> intervalTimer_;
};
