#include "GameMvc/Proxy/Chat/ChatProxy.h"

#include "GameMvc/ClassFactories.h"
#include "VO/ArgsInitVo.h"
#include "rt/core/Runtime.h"
#include "rt/core/Trace.h"
#include "tool/ClientTextSeam.h"

void ChatProxy::AddMessage(const ChatMessage& message) {
    const int32_t k = message.channel;
    const bool localSystem = k == 10 || k == 11;
    const int32_t list = localSystem ? CHAT_SYSTEM : k;
    if (list < FIRST || list > LAST || list == CHAT_ALL) {
        rt::trace("ChatProxy: a line for channel", k, "is dropped; there is no such channel");
        return;
    }
    if (k == 3 || k == CHAT_SYSTEM || localSystem) windowOpen_ = false;
    if (k != CHAT_SYSTEM) file(CHAT_ALL, message.msg);
    file(list, message.msg);
}

void ChatProxy::file(int32_t list, const std::string& line) {
    auto& lines = lines_[static_cast<size_t>(list)];
    lines.push_back(line);
    while (lines.size() > MessageCount) lines.pop_front();
}

ChatLines ChatProxy::GetMessage(int32_t channel) {
    const double now = rt::Runtime::get().nowMs();
    if (windowOpen_ && now < windowEndsMs_) return std::nullopt;
    windowOpen_ = true;
    windowEndsMs_ = now + REFRESH_MS;
    const auto& held = lines(channel);
    return std::vector<std::string>(held.begin(), held.end());
}

const std::deque<std::string>& ChatProxy::lines(int32_t channel) const {
    if (channel < FIRST || channel > LAST) return lines_[0];  // never filed
    return lines_[static_cast<size_t>(channel)];
}

ChatProxy::SendCheck ChatProxy::getUpTime() {
    if (!intervalTimer_) intervalTimer_ = ArgsInitVo::instance().chatInterval;
    const int64_t now = rt::Runtime::get().getTimer();
    const int64_t elapsed = now - upTime;
    if (elapsed - *intervalTimer_ > 0) {
        upTime = now;
        return {true, 0, {}};
    }
    std::string warning = ClientText::get(WAIT_TEXT_ID);
    const int64_t wait = (*intervalTimer_ - elapsed) / 1000 + 1;
    if (auto at = warning.find("{p}"); at != std::string::npos)
        warning.replace(at, 3, std::to_string(wait < 1 ? 1 : wait));
    return {false, elapsed, warning};
}

GAME_PROXY(ChatProxy)
