#pragma once
// The session parameters the server sends once after login ("ARGS_INIT_R",
// read by R_ArgsInitCmd). The chat interval is this record's own (the chat
// proxy reads it at its first send check; 0 until the packet arrives: no
// wait between messages); awardCost_technology is kept and never written.
//
// The other values belong to feature owners that keep them: GameConst
// (the revive item id) and PacketConst (the two run-time ops) take theirs
// directly, VipProxy the VIP trial and the first-recharge award.
// EquipmentProxy reads its group here (openHoleItemsMoney()), and so does
// PreventPlugTool (preventPlug: the heartbeat's period and room types); the
// corps holder takes its group below, which waits here until it exists:
//   corps       -> CorpsInfoProxy.fortuneScale, contributeScale, activiteOpenInfo
//
// Everyone reads the one record; only R_ArgsInitCmd replaces it, with a
// record it has read in full. A later packet replaces every list (the
// first-recharge tiers only when it carries them).
#include <cstdint>
#include <utility>
#include <vector>

#include "rt/core/PassKey.h"

class R_ArgsInitCmd;

struct ArgsInitVo {
    // The parameters of this session (all zero and empty before the packet).
    static const ArgsInitVo& instance();
    // Replaces them.
    static void commit(ArgsInitVo next, rt::PassKey<R_ArgsInitCmd>);
    // Back to the values before the packet (tests).
    static void reset();

    int32_t chatInterval = 0;  // ms between two chat messages of the player
    int32_t awardCost_technology = 0;

    struct Equipment {
        std::vector<int32_t> openHoleItemsMoney;  // items to open a chip hole, by holes already open
        bool operator==(const Equipment&) const = default;
    } equipment;
    struct Corps {
        int32_t fortuneScale = 0;                                   // corps fortune per unit donated
        int32_t contributeScale = 0;                                // contribution per unit donated
        std::vector<std::pair<int32_t, int32_t>> activiteOpenInfo;  // (corps activity id, corps level it opens at)
        bool operator==(const Corps&) const = default;
    } corps;
    struct PreventPlug {
        int32_t delay = 0;                        // anti-bot heartbeat period, ms
        std::vector<int32_t> fbPreventPlugTypes;  // dungeon room types with the heartbeat
        bool operator==(const PreventPlug&) const = default;
    } preventPlug;

    bool operator==(const ArgsInitVo&) const = default;
};
