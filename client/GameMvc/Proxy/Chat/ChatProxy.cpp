/*
 * Files formatted chat lines per channel and limits how often the screen is redrawn. AddMessage
 * fills the lists and either clears the refresh window or marks a redraw as pending; GetMessage
 * opens the window, and tick counts it down and sends the pending redraw. The window, the flag and
 * the timer change together, so code that touches one must keep the others in step. The
 * send-interval test in getUpTime is separate and uses its own clock stamp.
 */
#include "GameMvc/Proxy/Chat/ChatProxy.h"

#include "GameLogic/GameConst/EventConst/Social.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Proxy/Chat/ChatLine.h"
#include "VO/ArgsInitVo.h"
#include "rt/core/Runtime.h"
#include "rt/core/Trace.h"
#include "tool/ClientTextSeam.h"

ChatProxy::~ChatProxy() { stopCountdown(); }

void ChatProxy::onRegister() { chatline::resetNotices(); }

void ChatProxy::AddMessage(ChatMessage message) {
    chatline::bound(message);
    // Taken before the channel is rewritten below, because format and the filing tests still need
    // to tell kinds 10 and 11 from a plain 4.
    const int32_t k = message.channel;
    const bool localSystem = k == ANNOUNCEMENT || k == TOO_FAST;
    const int32_t list = localSystem ? CHAT_SYSTEM : k;
    if (list < FIRST || list > LAST || list == CHAT_ALL) {
        rt::trace("ChatProxy: a line for channel", k, "is dropped; there is no such channel");
        return;
    }
    if (localSystem) message.channel = CHAT_SYSTEM;
    if (k == CHAT_PRIVATE || k == CHAT_SYSTEM || localSystem) {
        showChatIntervalTime = 0;
        isNewAddMsg_ = false;
        stopCountdown();
    } else {
        isNewAddMsg_ = true;
    }
    const std::string line = chatline::format(message, k);
    file(list, line);
    // Tests k and not list, so the local kinds reach the merged list although their own list is 4.
    if (k != CHAT_SYSTEM) file(CHAT_ALL, line);
    // "all" trims by its own count first, then the line's own list.
    auto trim = [](std::deque<std::string>& held) {
        while (held.size() > MessageCount) held.pop_front();
    };
    trim(lines_[CHAT_ALL]);
    trim(lines_[static_cast<size_t>(list)]);
}

void ChatProxy::file(int32_t list, const std::string& line) { lines_[static_cast<size_t>(list)].push_back(line); }

ChatLines ChatProxy::GetMessage(int32_t channel) {
    if (showChatIntervalTime > 0) return std::nullopt;
    stopCountdown();
    // 500 ms in steps of 100 ms: the fifth tick brings the value to 0 and ends the window.
    showChatIntervalTime = REFRESH_MS;
    countdown_.every(intervalTime, [this] { tick(); });
    isNewAddMsg_ = false;
    const auto& held = lines(channel);
    return std::vector<std::string>(held.begin(), held.end());
}

void ChatProxy::tick() {
    showChatIntervalTime -= intervalTime;
    if (showChatIntervalTime > 0) return;
    const bool deferred = isNewAddMsg_ && currentChannel != CHAT_SYSTEM;
    isNewAddMsg_ = false;
    ChatLines shown;
    if (deferred) {
        // GetMessage answers only with the window clear, and it opens a new window and timer,
        // which the lines below close again.
        showChatIntervalTime = 0;
        shown = GetMessage(currentChannel);
    }
    // No window stays open after the deferred redraw either.
    showChatIntervalTime = 0;
    isNewAddMsg_ = false;
    stopCountdown();
    // Sent last, so a receiver that calls GetMessage finds the window clear.
    if (deferred) send(EventConst::CHAT_CHANGE_MESSAGE, std::move(shown));
}

void ChatProxy::stopCountdown() { countdown_.stop(); }

const std::deque<std::string>& ChatProxy::lines(int32_t channel) const {
    if (channel < FIRST || channel > LAST) return lines_[0];  // never filed
    return lines_[static_cast<size_t>(channel)];
}

std::vector<std::string> ChatProxy::getMiniChatInfo() const {
    const auto& all = lines_[CHAT_ALL];
    const size_t from = all.size() >= 2 ? all.size() - 2 : 0;
    return std::vector<std::string>(all.begin() + static_cast<std::ptrdiff_t>(from), all.end());
}

ChatProxy::SendCheck ChatProxy::getUpTime() {
    if (!intervalTimer_) intervalTimer_ = ArgsInitVo::instance().chatInterval;
    const int64_t now = rt::Runtime::get().getTimer();
    const int64_t elapsed = now - upTime;
    // The comparison is strict and a refusal leaves upTime alone, so repeated tries do not
    // lengthen the wait.
    if (elapsed - *intervalTimer_ > 0) {
        upTime = now;
        return {true, 0, {}};
    }
    std::string warning = ClientText::get(WAIT_TEXT_ID);
    // With an interval of 3000 and 1200 elapsed, 1800 / 1000 + 1 gives 2 seconds; at exactly 3000
    // elapsed it gives 1.
    const int64_t wait = (*intervalTimer_ - elapsed) / 1000 + 1;
    if (auto at = warning.find("{p}"); at != std::string::npos)
        warning.replace(at, 3, std::to_string(wait < 1 ? 1 : wait));
    return {false, elapsed, warning};
}

GAME_PROXY(ChatProxy)
