/*
 * Maps the chosen tab to a channel, makes that the store's current one and sends its lines for
 * redrawing.
 */
#include "GameMvc/Command/Chat/ChangeChatShowChannelCmd.h"

#include <array>

#include "GameMvc/ClassFactories.h"
#include "GameMvc/Proxy/Chat/ChatProxy.h"

int32_t ChangeChatShowChannelCmd::channelOfTab(int32_t tab) {
    // Indexed by tab: tab 2 gives channel 3, while 6 or -1 falls outside and comes back unchanged.
    static constexpr std::array<int32_t, 6> channels = {5, 1, 3, 4, 6, 7};
    return tab >= 0 && tab < int32_t(channels.size()) ? channels[size_t(tab)] : tab;
}

void ChangeChatShowChannelCmd::run(const int32_t& tab) {
    auto chat = rt::find<ChatProxy>();
    if (!chat) return;
    chat->currentChannel = channelOfTab(tab);
    chat->showChatIntervalTime = 0;
    send(EventConst::CHAT_CHANGE_MESSAGE, chat->GetMessage(chat->currentChannel));
}

GAME_COMMAND(ChangeChatShowChannelCmd)
