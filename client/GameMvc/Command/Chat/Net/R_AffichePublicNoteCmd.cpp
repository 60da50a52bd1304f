/*
 * Decodes one announcement into two forms: a chat line with the plain text and its attachments,
 * and a banner note with the names coloured. The attachments are read first because they supply
 * the names and qualities for the colouring. The position byte then decides which form is
 * delivered, and a missing receiver just drops its form.
 */
#include "GameMvc/Command/Chat/Net/R_AffichePublicNoteCmd.h"

#include <memory>
#include <string>

#include "GameLogic/GameConst/EventConst/Social.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Command/Chat/Net/NoticeColours.h"
#include "GameMvc/Command/Chat/Net/R_ChatAddMessageCmd.h"
#include "GameMvc/Mediator/Chat/PublicNotificationMediator.h"
#include "GameMvc/Proxy/Chat/ChatLine.h"
#include "GameMvc/Proxy/Chat/ChatProxy.h"
#include "GameMvc/Proxy/Chat/PublicNotificationVO.h"
#include "GameMvc/Proxy/mapGate/MapGateProxy.h"
#include "VO/GeneralCore.h"
#include "VO/GeneralLook.h"
#include "VO/ItemVo.h"
#include "VO/mount/MountVo.h"
#include "VO/zippo/ZippoVO.h"

namespace {

// Each step takes the text the step before left, so the colours add up. An absent block passes the
// text on unchanged.
std::string colourNames(std::string text, const ChatMessage& m) {
    using notices::colourFirst;
    using notices::qualityColour;
    if (m.items)
        for (const auto& item : *m.items)
            if (item) text = colourFirst(std::move(text), "【", item->plainName(), "】", qualityColour(item->quality));
    if (m.generalvos)
        for (const auto& general : *m.generalvos)
            if (general)
                text = colourFirst(std::move(text), "『", coreOf(*general).name, "』",
                                   qualityColour(lookOf(*general).quality()));
    if (m.mountvo) text = colourFirst(std::move(text), "「", m.mountvo->name, "」", qualityColour(m.mountvo->quality));
    if (m.zippovo) text = colourFirst(std::move(text), "〖", m.zippovo->name, "〗", qualityColour(m.zippovo->quality));
    return text;
}

// Takes the channel on show: a player reading the world channel (1) gets no redraw, though the
// line is already stored.
bool redrawsAnnouncements(int32_t channel) {
    return channel == ChatProxy::CHAT_SYSTEM || channel == ChatProxy::CHAT_ALL || channel == ChatProxy::ANNOUNCEMENT;
}

}  // namespace

void R_AffichePublicNoteCmd::read(RecvPacket& packet) {
    auto gates = rt::find<MapGateProxy>();
    // A missing proxy counts as too low a gate. With maxNote 5 the packet is dropped; 6 is the
    // first value that goes on.
    if (!gates || gates->maxNote <= LEAST_GATE) return;

    auto note = std::make_shared<PublicNotificationVO>();
    note->type = packet.readByte();
    note->count = packet.readByte();
    note->position = packet.readByte();
    ChatMessage message(ChatProxy::ANNOUNCEMENT, 0, chatline::boundBody(packet.readStr()));
    // The blocks follow one another without a gap, so each reader must run, and in this order,
    // even where its result goes unused; otherwise the next one starts at the wrong byte.
    message.items = R_ChatAddMessageCmd::readItemVo(packet);
    message.generalvos = R_ChatAddMessageCmd::readGenearlInfo(packet);
    message.mountvo = R_ChatAddMessageCmd::readMountInfo(packet);
    message.zippovo = R_ChatAddMessageCmd::readZippoInfo(packet);
    // Works on a copy of the text, so message.msg stays plain for the chat. This has to come
    // before either move of the message below.
    note->content = colourNames(message.msg, message);

    if (note->position == PublicNotificationVO::CHAT_ONLY) {
        auto chat = rt::find<ChatProxy>();
        if (!chat) return;
        chat->AddMessage(std::move(message));
        if (redrawsAnnouncements(chat->currentChannel))
            send(EventConst::CHAT_CHANGE_MESSAGE, chat->GetMessage(chat->currentChannel));
        return;
    }
    if (note->position == PublicNotificationVO::BANNER_AND_CHAT) note->msg = std::move(message);
    if (auto banner = rt::find<PublicNotificationMediator>()) banner->addNote(note);
}

GAME_COMMAND(R_AffichePublicNoteCmd)
