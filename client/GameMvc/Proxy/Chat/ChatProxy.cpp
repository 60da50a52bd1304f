#include "GameMvc/Proxy/Chat/ChatProxy.h"

#include "GameMvc/ClassFactories.h"
#include "rt/core/Runtime.h"
#include "rt/core/Trace.h"

void ChatProxy::AddMessage(const ChatMessage& message) {
    const int32_t channel = message.channel;
    if (channel < FIRST || channel > LAST || channel == CHAT_ALL) {
        rt::trace("ChatProxy: a line for channel", channel, "is dropped; there is no such channel");
        return;
    }
    if (channel == CHAT_SYSTEM) windowOpen_ = false;
    else file(CHAT_ALL, message.msg);
    file(channel, message.msg);
}

void ChatProxy::file(int32_t channel, const std::string& line) {
    auto& held = lines_[static_cast<size_t>(channel)];
    held.push_back(line);
    while (held.size() > MessageCount) held.pop_front();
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
    return lines_[channel < FIRST || channel > LAST ? 0 : static_cast<size_t>(channel)];
}

GAME_PROXY(ChatProxy)
