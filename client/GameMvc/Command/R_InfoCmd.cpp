/*
 * Reads a text with its display flags, then shows it in each place whose bit is set. The three
 * tests are independent, so flags of 5 give a chat line and a floating message but no alert.
 * readInfo finishes the whole body before read stores or sends anything.
 */
#include "GameMvc/Command/R_InfoCmd.h"

#include "GameLogic/Event/AlertOptions.h"
#include "GameLogic/GameConst/EventConst/Hud.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/EventConst/Social.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Proxy/Chat/ChatProxy.h"
#include "xmlUtils/InfoXmlUtild.h"

R_InfoCmd::Info R_InfoCmd::readInfo(RecvPacket& packet) {
    Info info;
    switch (packet.readByte()) {
    case RESULT_CODE: info.text = InfoXmlUtild::getServerInfo(static_cast<uint32_t>(packet.readInt())); break;
    case TEXT: info.text = packet.readStr(); break;
    default: break;
    }
    info.flags = packet.readByte();
    // The check is needed because reading past the end throws, and a body that stops after the
    // flags is complete.
    if (packet.bytesAvailable() > 0) packet.readByte();  // sent by some servers; not used
    return info;
}

void R_InfoCmd::read(RecvPacket& packet) {
    const Info info = readInfo(packet);
    if (info.flags & CHAT) {
        if (auto chat = rt::find<ChatProxy>()) {
            chat->AddMessage({ChatProxy::CHAT_SYSTEM, 1, info.text});
            if (chat->currentChannel == ChatProxy::CHAT_SYSTEM)
                send(EventConst::CHAT_CHANGE_MESSAGE, chat->GetMessage(ChatProxy::CHAT_SYSTEM));
        }
    }
    if (info.flags & ALERT) {
        AlertOptions alert;
        alert.desc = info.text;
        alert.isMask = true;
        send(EventConst::SHOW_ALERT, std::move(alert));
    }
    if (info.flags & FLOATING) send(EventConst::SYSTEM_MESSAGE_ADD, info.text);
}

GAME_COMMAND(R_InfoCmd)
