/*
 * Feeds the server's list of names into the recent contacts, in packet order.
 */
#include "GameMvc/Command/Chat/Net/R_ChatrecentlyInitCmd.h"

#include <string>
#include <vector>

#include "GameMvc/ClassFactories.h"
#include "GameMvc/Proxy/social/RecentContactsProxy.h"

void R_ChatrecentlyInitCmd::read(RecvPacket& packet) {
    const int n = packet.readByte();  // signed: a count above 127 reads negative, no names
    // Collected before the store is looked up, so the names are read even when it is absent.
    std::vector<std::string> names;
    for (int i = 0; i < n; ++i) names.push_back(packet.readStr());
    auto recent = rt::find<RecentContactsProxy>();
    if (!recent) return;
    for (const auto& name : names) recent->addName(name);
}

GAME_COMMAND(R_ChatrecentlyInitCmd)
