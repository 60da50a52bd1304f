/*
 * Takes the player's line through the pacing check, the word filter and the history, in that
 * order, and lets the channel pick the request. A line refused for pacing stops before the filter,
 * so it reaches neither the history nor the server.
 */
#include "GameMvc/Command/Chat/Net/S_ChatAddMessageCmd.h"

#include "GameLogic/Event/RequestBodies.h"
#include "GameLogic/GameConst/EventConst/Social.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Proxy/Chat/ChatProxy.h"
#include "GameMvc/Proxy/Chat/MessageHistoryProxy.h"
#include "GameMvc/Proxy/General/GeneralInfosProxy.h"
#include "GameMvc/Proxy/Requests.h"
#include "VO/GeneralCore.h"
#include "xmlUtils/KeywordsXmlUtild.h"

uint32_t S_ChatAddMessageCmd::opOf(int32_t channel) {
    switch (channel) {
    case 1: return PacketConst::CHAT_WORLD;
    case 2: return PacketConst::CHAT_ADD_SCENE_MESSAGE;
    case 3: return PacketConst::CHAT_PRIVATE;
    case 6: return PacketConst::CHAT_TEAM;
    case 7: return PacketConst::CHAT_CORPS;
    // 0 matches no case in run, so such a line is not sent.
    default: return 0;
    }
}

void S_ChatAddMessageCmd::run(const ChatSendVo& line) {
    auto chat = rt::find<ChatProxy>();
    if (!chat) return;
    auto check = chat->getUpTime();
    if (!check.mayGo) {
        chat->AddMessage({ChatProxy::TOO_FAST, 1, check.warning});
        if (chat->currentChannel == ChatProxy::CHAT_SYSTEM || chat->currentChannel == ChatProxy::CHAT_ALL)
            send(EventConst::CHAT_CHANGE_MESSAGE, chat->GetMessage(chat->currentChannel));
        return;
    }
    auto generals = rt::find<GeneralInfosProxy>();
    // Without the general store the sender counts as an ordinary player and the filter applies.
    const bool gm = generals && coreOf(*generals->selfGeneral()).isGM;
    const std::string text = gm ? line.msg : KeywordsXmlUtild::replaceKeywords(line.msg);
    // The history keeps the filtered text, and it does so before the channel is examined, even for
    // one without an op.
    if (auto history = rt::find<MessageHistoryProxy>()) history->addMessage(text);
    // The mount and zippo go in as presence flags only.
    ChatLine body{text, line.mountvo != nullptr, line.zippovo != nullptr};
    const char* from = "S_ChatAddMessageCmd";
    // The op is a template argument of sendRequest and must be known at compile time, so every op
    // needs its own case; a new channel has to be added both here and in opOf.
    switch (opOf(line.channel)) {
    case PacketConst::CHAT_WORLD: sendRequest<PacketConst::CHAT_WORLD>(body, from); break;
    case PacketConst::CHAT_ADD_SCENE_MESSAGE: sendRequest<PacketConst::CHAT_ADD_SCENE_MESSAGE>(body, from); break;
    case PacketConst::CHAT_TEAM: sendRequest<PacketConst::CHAT_TEAM>(body, from); break;
    case PacketConst::CHAT_CORPS: sendRequest<PacketConst::CHAT_CORPS>(body, from); break;
    case PacketConst::CHAT_PRIVATE:
        sendRequest<PacketConst::CHAT_PRIVATE>(ChatPrivateLine{line.sever, line.touserName, std::move(body)}, from);
        break;
    default: break;
    }
}

GAME_COMMAND(S_ChatAddMessageCmd)
