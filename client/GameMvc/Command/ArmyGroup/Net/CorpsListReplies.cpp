/*
 * Keeps ArmyGroupListProxy in step with the server's corps list and the player's applications. The
 * first handler fills the list and the applied names; the other two change them piece by piece and
 * need that list to exist. An entry's applied flag and groupNames describe the same fact, so the
 * handlers work on both together. The later changes end in a show note that rebuilds the page.
 */
#include "GameMvc/Command/ArmyGroup/Net/CorpsListReplies.h"

#include <algorithm>

#include "GameLogic/GameConst/EventConst/Corps.h"
#include "GameLogic/Network/PacketLists.h"
#include "GameLogic/Network/RecvPacket.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Proxy/ArmyGroup/ArmyGroupListProxy.h"

void R_CorpsListInitCmd::read(RecvPacket& packet) {
    // The count is a signed byte: at most 127 names, and a negative one reads none.
    const int8_t n = packet.readByte();
    std::vector<std::string> names;
    for (int8_t i = 0; i < n; ++i) names.push_back(packet.readStr());
    auto entries = readList(packet, ListCount::Short, entryLimit, "corps", [](RecvPacket& p) {
        auto entry = std::make_shared<ArmyGroupListItemVo>();
        entry->read(p);
        return entry;
    });
    // Flags are set from the full name list, before it is cut to the limit below, so an entry
    // whose name is cut off still shows as applied.
    for (auto& entry : entries)
        entry->operation = std::find(names.begin(), names.end(), entry->name) != names.end() ? 1 : 0;
    auto list = rt::find<ArmyGroupListProxy>();
    if (!list) return;
    if (names.size() > applicationLimit.unsignedValue()) names.resize(applicationLimit.unsignedValue());
    list->groupNames = std::move(names);
    list->setList(std::move(entries));
}

void R_CorpsMyApplicationListCmd::read(RecvPacket& packet) {
    const int8_t kind = packet.readByte();
    const std::string name = packet.readStr();
    auto list = rt::find<ArmyGroupListProxy>();
    // The list is null until the first full list has been stored.
    if (!list || !list->list()) return;
    auto& names = list->groupNames;
    switch (kind) {
    case 1:
        // A name already held is not added twice. When the names are full the new one is left out,
        // but the entry's flag is still set.
        if (names.size() < R_CorpsListInitCmd::applicationLimit.unsignedValue() &&
            std::find(names.begin(), names.end(), name) == names.end())
            names.push_back(name);
        list->setOperationByName(name, 1);
        break;
    case 2:
        if (auto at = std::find(names.begin(), names.end(), name); at != names.end()) {
            names.erase(at);
            list->setOperationByName(name, 0);
        }
        break;
    case 3: list->setAllOperations(0); break;
    default: break;
    }
    send(EventConst::ARMYGROUPLISTSHOWCMD_EVENT);
}

void R_CorpsListUpdateCmd::read(RecvPacket& packet) {
    auto list = rt::find<ArmyGroupListProxy>();
    // Checked once up front, but the body is read either way; without a list the entry is read and
    // dropped.
    const bool held = list && list->list();
    const int8_t kind = packet.readByte();
    switch (kind) {
    case 1: {
        auto entry = std::make_shared<ArmyGroupListItemVo>();
        entry->read(packet);
        if (held && list->list()->size() < R_CorpsListInitCmd::entryLimit.unsignedValue()) list->addItem(entry);
        break;
    }
    case 2: {
        const std::string name = packet.readStr();
        if (held) list->removeItemByName(name);
        break;
    }
    case 3: {
        ArmyGroupListItemVo entry;
        entry.read(packet);
        if (held) list->updateItem(entry);
        break;
    }
    default: break;
    }
    if (held) send(EventConst::ARMYGROUPLISTSHOWCMD_EVENT);
}

GAME_COMMAND(R_CorpsListInitCmd)
GAME_COMMAND(R_CorpsMyApplicationListCmd)
GAME_COMMAND(R_CorpsListUpdateCmd)
