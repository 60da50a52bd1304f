#pragma once
// The bodies of the kill action's own notifications.
#include <cstdint>
#include <string>

class SendPacket;

// "KILL_ACTION_COPY_JOIN_S": join a hunt target, by going into its room
// (GO) or by the instant kill (INSTANT_KILL).
struct KillActionJoin {
    static constexpr int32_t GO = 0, INSTANT_KILL = 1;
    int32_t id = 0;
    int32_t type = GO;
};
// Its op: int type, int id (RequestBodies.cpp).
void write(SendPacket& p, const KillActionJoin& body);

// "SHOW_KILL_ACTION_BOSS_UPDATE_TIME": the clock time "hh:mm:ss" at which
// the room's boss comes back, today or tomorrow.
struct KillActionBossTime {
    bool isTomorrow = false;
    std::string time;
};
