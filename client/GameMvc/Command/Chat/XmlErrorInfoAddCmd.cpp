/*
 * Stores the line in ChatProxy before sending the change event, so the messages handed to
 * listeners already include the new text.
 */
#include "GameMvc/Command/Chat/XmlErrorInfoAddCmd.h"

#include "GameMvc/ClassFactories.h"
#include "GameMvc/Proxy/Chat/ChatProxy.h"

void XmlErrorInfoAddCmd::run(const std::string& text) {
    auto chat = rt::find<ChatProxy>();
    if (!chat) return;
    chat->AddMessage({ChatProxy::CHAT_SYSTEM, 1, text});
    if (chat->currentChannel == ChatProxy::CHAT_SYSTEM)
        send(EventConst::CHAT_CHANGE_MESSAGE, chat->GetMessage(ChatProxy::CHAT_SYSTEM));
}

GAME_COMMAND(XmlErrorInfoAddCmd)
