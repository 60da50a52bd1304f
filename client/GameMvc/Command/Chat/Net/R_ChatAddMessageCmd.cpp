/*
 * Turns a chat packet into a stored line, works out whether it is the player's own, and refreshes
 * the chat views. For a whisper it also records the partner among the recent contacts. The static
 * block readers serve other packet commands as well; each takes the body at the start of its
 * block, so callers run them in the packet's order.
 */
#include "GameMvc/Command/Chat/Net/R_ChatAddMessageCmd.h"

#include "GameLogic/GameConst/EventConst/Social.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Proxy/Chat/ChatLine.h"
#include "GameMvc/Proxy/Chat/ChatProxy.h"
#include "GameMvc/Proxy/General/GeneralInfosProxy.h"
#include "GameMvc/Proxy/social/RecentContactsProxy.h"
#include "VO/GeneralCore.h"
#include "VO/GeneralTip.h"
#include "VO/GeneralVOPtr.h"
#include "VO/ItemVo.h"
#include "VO/mount/MountVo.h"
#include "VO/zippo/ZippoVO.h"
#include "xmlUtils/ItemXmlUtil.h"
#include "xmlUtils/ZippoUtild.h"

namespace {
constexpr int32_t EQUIPMENT_KIND = 2;
constexpr int32_t ANY_KIND = -1;
constexpr int32_t TEAM = 6;
}  // namespace

void R_ChatAddMessageCmd::read(RecvPacket& packet, int channel) {
    auto generals = rt::find<GeneralInfosProxy>();
    const std::string self = generals ? coreOf(*generals->selfGeneral()).name : std::string();
    ChatMessage message;
    message.channel = channel;
    message.isGm = packet.readBoolean();
    message.Name = packet.readStr();
    if (channel == TEAM) message.serverName = packet.readStr();
    std::optional<std::string> partner;
    message.isMy = !self.empty() && message.Name == self;  // before the own record is filled, no line is own
    // The name shown is that of the other party. If the player A whispers to B, the sender is A
    // and the name is replaced by B; if B whispers to A, the sender B stays. isMy is settled above
    // because it needs the sender's name before this replacement.
    if (channel == ChatProxy::CHAT_PRIVATE) {
        message.serverName = packet.readStr();
        const std::string other = packet.readStr();
        if (message.isMy) message.Name = other;
        partner = message.Name;
    }
    message.msg = packet.readStr();
    chatline::bound(message);
    // The partner was copied before the line was bounded, so it needs bounding of its own before
    // it enters the contacts.
    if (partner) partner = chatline::boundName(std::move(*partner));

    // Done ahead of the chat store's check, so a whisper partner is remembered even without that
    // store.
    if (auto recent = rt::find<RecentContactsProxy>(); recent && partner) recent->addName(*partner);
    auto chat = rt::find<ChatProxy>();
    if (!chat) return;
    chat->AddMessage(std::move(message));
    // The message has been moved into the store by now, so the channel parameter is used here
    // rather than the message's field.
    if (channel == chat->currentChannel || chat->currentChannel == ChatProxy::CHAT_ALL)
        send(EventConst::CHAT_CHANGE_MESSAGE, chat->GetMessage(chat->currentChannel));
    send(EventConst::MINI_CHAT_CHANGE_MESSAGE, chat->getMiniChatInfo());
}

// No value means the packet counted 0. A list can still come back empty, for instance when it
// counted 2 and neither id is known.
std::optional<std::vector<std::shared_ptr<ItemVo>>> R_ChatAddMessageCmd::readItemVo(RecvPacket& body) {
    const int n = body.readByte();
    if (n == 0) return std::nullopt;
    std::vector<std::shared_ptr<ItemVo>> items;
    for (int i = 0; i < n; ++i) {
        const int32_t kind = body.readByte();
        const int32_t configId = body.readInt();
        auto item = kind == EQUIPMENT_KIND ? ItemVo::readItem(body, EQUIPMENT_KIND, configId)
                                           : ItemXmlUtil::createItemById(configId, ANY_KIND);
        if (item) items.push_back(std::move(item));
    }
    return items;
}

std::optional<std::vector<std::shared_ptr<GeneralVO>>> R_ChatAddMessageCmd::readGenearlInfo(RecvPacket& body) {
    const int n = body.readByte();
    if (n == 0) return std::nullopt;
    std::vector<std::shared_ptr<GeneralVO>> generals;
    for (int i = 0; i < n; ++i)
        if (auto general = GeneralTip::read(body)) generals.push_back(std::move(general));
    return generals;
}

std::shared_ptr<MountVo> R_ChatAddMessageCmd::readMountInfo(RecvPacket& body) {
    if (!body.readBoolean()) return nullptr;
    auto mount = std::make_shared<MountVo>();
    mount->name = body.readStr();
    mount->id = body.readInt();
    mount->mAttack = body.readInt();
    mount->mDefense = body.readInt();
    mount->tAttack = body.readInt();
    mount->tDefense = body.readInt();
    mount->sAttack = body.readInt();
    mount->hp = body.readInt();
    mount->quality = body.readInt();
    // Quality 0 has no entry in the colour table, which starts at 1; raising it lets the mount's
    // name be coloured.
    if (mount->quality == 0) mount->quality = 1;
    return mount;
}

std::shared_ptr<ZippoVO> R_ChatAddMessageCmd::readZippoInfo(RecvPacket& body) {
    if (!body.readBoolean()) return nullptr;
    const int32_t id = body.readInt();
    ZippoStats stats;
    stats.mAttack = body.readInt();
    stats.mDefense = body.readInt();
    stats.tAttack = body.readInt();
    stats.tDefense = body.readInt();
    stats.sAttack = body.readInt();
    stats.hp = body.readInt();
    // Looked up only after the stats are read, so an unknown id still leaves the body at the end
    // of the block.
    auto zippo = ZippoUtild::getZippoByID(id);
    if (!zippo) return nullptr;
    // The stats go into a copy, because writing them into the configured zippo would change it for
    // its other users.
    auto copy = std::make_shared<ZippoVO>(*zippo);
    // Assigns just the ZippoStats part; what lies outside it, keeps its configured value.
    static_cast<ZippoStats&>(*copy) = stats;
    return copy;
}

GAME_COMMAND(R_ChatAddMessageCmd)
