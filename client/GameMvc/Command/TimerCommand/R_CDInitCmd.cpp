/*
 * Reads the server's cool-downs and hands each to the proxy that owns it. read() takes a whole
 * list, while readCd() handles a single entry with the same two steps.
 */
#include "GameMvc/Command/TimerCommand/R_CDInitCmd.h"

#include <vector>

#include "GameLogic/GameConst/EventConst/Unhandled.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Proxy/challenge/ChallengeProxy.h"
#include "GameMvc/Proxy/department/GrenadeProxy.h"

R_CDInitCmd::Entry R_CDInitCmd::readEntry(RecvPacket& packet) {
    Entry entry;
    entry.type = packet.readInt();
    entry.secondsLeft = packet.readInt();
    entry.inCd = packet.readBoolean();
    return entry;
}

void R_CDInitCmd::write(const Entry& entry) {
    std::shared_ptr<CoolDownState> owner;
    if (entry.type == CHALLENGE) owner = rt::find<ChallengeProxy>();
    else if (entry.type == GRENADE_MINE) owner = rt::find<GrenadeProxy>();
    // Both proxies are reached through CoolDownState, so another type needs only one more branch
    // above.
    if (owner) owner->set(entry.secondsLeft, entry.inCd);
}

int32_t R_CDInitCmd::readCd(RecvPacket& packet) {
    const Entry entry = readEntry(packet);
    write(entry);
    return entry.type;
}

void R_CDInitCmd::read(RecvPacket& packet) {
    const int32_t count = packet.readInt();
    std::vector<Entry> entries;
    // Every entry is read before the first is written, so an underflow leaves all owners
    // untouched. A count of 0 or less writes nothing, but the note below still goes out.
    for (int32_t i = 0; i < count; ++i) entries.push_back(readEntry(packet));
    for (const Entry& entry : entries) write(entry);
    send(EventConst::ACTIVITY_COUNT_CHANGE);
}

GAME_COMMAND(R_CDInitCmd)
