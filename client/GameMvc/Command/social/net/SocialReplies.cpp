/*
 * Turns the friend replies into changes of SocialProxy. Each reply first reads its body into
 * locals and only then asks store() for the proxy, so a packet that ends early throws before a
 * list changes. The list reply and the add reply share readEntry for the common part of a record,
 * and vocationOf gives each entry a vocation record.
 */
#include "GameMvc/Command/social/net/SocialReplies.h"

#include <array>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/social/SocialSearchMediator.h"
#include "GameMvc/Proxy/social/SocialProxy.h"
#include "VO/GeneralVO.h"
#include "VO/VocationVO.h"
#include "rt/core/Limits.h"
#include "rt/core/Trace.h"
#include "xmlUtils/VocationXmlUtild.h"

namespace {

rt::LimitNotice listsNotice;  // one line for a flood of long friend lists

std::shared_ptr<SocialProxy> store(const char* command) {
    auto proxy = rt::find<SocialProxy>();
    if (!proxy) rt::trace(command, ": no SocialProxy registered; the friend packet is dropped");
    return proxy;
}

// The vocation record of the id; without a row in the table a bare record
// that keeps the id (its name blank), so a removal can send it back.
VocationVOPtr vocationOf(int8_t id) {
    // The id goes through uint8_t first so that it is not sign-extended: a byte read as -56
    // becomes 200, not 4294967240.
    const auto key = uint32_t(uint8_t(id));
    if (auto vo = VocationXmlUtild::createVocationById(key)) return vo;
    auto bare = std::make_shared<VocationVO>();
    bare->id = key;
    return bare;
}

}  // namespace

// The fields are read in wire order, which must not change. Values that trail the record in the
// list reply are left for the caller to read.
GeneralVOPtr R_SocialInfoInitCmd::readEntry(RecvPacket& packet) {
    auto entry = std::make_shared<GeneralVO>();
    entry->name = packet.readStr();
    entry->socialType = packet.readByte();
    const int8_t vocation = packet.readByte();
    entry->isOnline = packet.readBoolean();
    // Going through uint16_t keeps levels above 32767 positive.
    entry->lv = uint32_t(uint16_t(packet.readShort()));
    entry->hisFriend = packet.readByte();
    entry->vocation = vocationOf(vocation);
    return entry;
}

// The count is signed, so zero or a negative value reads no records, and the lists are then simply
// emptied.
void R_SocialInfoInitCmd::read(RecvPacket& packet) {
    const int16_t n = packet.readShort();
    // What the store would keep of the list, and no more, is kept while
    // reading: the first social.maxEntries names of each of the three
    // lists, each name once (a name again replaces its entry, as the store
    // does); the other entries are read past.
    const size_t most = SocialProxy::entryLimit.unsignedValue();
    // A replaced entry is set to null instead of erased, because held stores positions in this
    // vector and erasing would shift them.
    std::vector<GeneralVOPtr> entries;
    std::map<std::pair<int32_t, std::string>, size_t> held;  // a kept name's place in entries
    std::array<size_t, 3> names{};
    bool full = false;
    for (int16_t i = 0; i < n; ++i) {
        // The whole record is read, trailing values included, before it can be skipped; otherwise
        // the next one would start at the wrong byte.
        GeneralVOPtr entry = readEntry(packet);
        packet.readInt();
        packet.readStr();
        packet.readInt();
        const int32_t type = entry->socialType;
        // This test also keeps the type within 0 to 2, the valid indexes of names.
        if (type < SocialProxy::FRIEND || type > SocialProxy::RECENT) continue;
        auto key = std::pair{type, entry->name};
        // For the names A, B, A in one list, entries ends as null, B, A and A's place moves from 0
        // to 2. The name count stays 2, so a repeated name is accepted even when its list is full.
        if (auto at = held.find(key); at != held.end()) {
            entries[at->second] = nullptr;
            at->second = entries.size();
        } else if (names[size_t(type)] < most) {
            ++names[size_t(type)];
            held.emplace(std::move(key), entries.size());
        } else {
            full = true;
            continue;
        }
        entries.push_back(std::move(entry));
    }
    if (full)
        listsNotice.passed(SocialProxy::entryLimit,
                           "R_SocialInfoInitCmd: a relation list holds more names; the rest are read and left out");
    else listsNotice.reset();
    auto proxy = store("R_SocialInfoInitCmd");
    if (!proxy) return;
    // The old lists are dropped only now, with the new ones fully read and a proxy found.
    proxy->reset();
    for (const auto& entry : entries)
        if (entry) proxy->addItem(entry);
}

void R_AddFriendCmd::read(RecvPacket& packet) {
    GeneralVOPtr entry = R_SocialInfoInitCmd::readEntry(packet);
    auto proxy = store("R_AddFriendCmd");
    if (!proxy) return;
    proxy->addItem(entry);
    // Adding to another list, such as the blacklist, leaves the dialog open.
    if (entry->socialType != SocialProxy::FRIEND) return;
    auto dialog = rt::find<SocialSearchMediator>();
    if (dialog && entry->name == dialog->saveName)
        rt::Facade::getInstance().send(EventConst::HIDE_UI, std::string(SocialSearchMediator::NAME));
}

void R_RemoveFriendCmd::read(RecvPacket& packet) {
    const std::string name = packet.readStr();
    const int8_t type = packet.readByte();
    auto proxy = store("R_RemoveFriendCmd");
    if (!proxy) return;
    // A name that is not in the list is ignored.
    if (GeneralVOPtr entry = proxy->getItem(name, type)) proxy->removeItem(entry);
}

void R_UpdataFriendOnlineCmd::read(RecvPacket& packet) {
    const std::string name = packet.readStr();
    packet.readByte();
    const int8_t vocation = packet.readByte();
    const bool online = packet.readBoolean();
    const uint32_t level = uint16_t(packet.readShort());
    auto proxy = store("R_UpdataFriendOnlineCmd");
    if (!proxy) return;
    for (int32_t type : {SocialProxy::FRIEND, SocialProxy::BLACK, SocialProxy::RECENT}) {
        GeneralVOPtr entry = proxy->getItem(name, type);
        if (!entry) continue;
        // The old flag must be taken before the entry is overwritten, since it decides below
        // whether the row moves.
        const bool wasOnline = entry->isOnline;
        entry->vocation = vocationOf(vocation);
        entry->isOnline = online;
        entry->lv = level;
        SocialList& list = *proxy->getList(type);
        // Entries of the recent list stay where they are even when the online flag changes.
        if (type == SocialProxy::RECENT || wasOnline == online) {
            list.itemUpdated(size_t(list.indexOf(entry)));
        } else {
            // Removing and adding again lets addItem choose the place that fits the new flag.
            proxy->removeItem(entry);
            proxy->addItem(entry);
        }
    }
}

GAME_COMMAND(R_SocialInfoInitCmd)
GAME_COMMAND(R_AddFriendCmd)
GAME_COMMAND(R_RemoveFriendCmd)
GAME_COMMAND(R_UpdataFriendOnlineCmd)
