#pragma once
// The arena's requests (bodies little-endian):
//   "ARENA_FIGHT_S" with a ladder rank (op 435, int rank), after the
//     client's checks in this order: a running sweep refuses (client text
//     6021); a blocking cool-down refuses with the board's flicker and,
//     while clearing is offered, the clearing confirmation; challenges left,
//     or no price (below 0), send at once; otherwise the price is asked
//     ("SHOW_RECHARGE_ALERT", then client text 4857, no-reminder key 22)
//     and yes sends. The VIP challenges left play no part.
//   "ARENA_REWARD_CW_DRAW_S" (op 437, the win-streak reward): empty;
//   "ARENA_BATTLEREPORT_WATCH_S" with a report id (op 440, the replay): int
//     id; the fight screen plays the reply.
#include <cstddef>

#include "GameLogic/GameConst/packet_ops/Fight.h"
#include "GameLogic/GameConst/packet_ops/WorldBoss.h"
#include "GameMvc/Command/RequestCommand.h"

class S_ArenaFightCmd : public RequestCommand<PacketConst::ARENA_FIGHT_S> {
public:
    static constexpr uint32_t TEXT_SWEEPING = 6021, TEXT_GOLD_SHORT = 21001, TEXT_ASK_PRICE = 4857;
    static constexpr size_t PRICE_KEY_INDEX = 21;  // GameConst::ALERT_NOT_POINT_INDEX[21]: key 22

protected:
    void run(const int32_t& rank) override;
};

class S_ArenaRewardCwDrawCmd : public RequestCommand<PacketConst::ARENA_REWARD_CW_DRAW_S> {};

class S_ArenaBattleReportWatchCmd : public RequestCommand<PacketConst::ARENA_BATTLEREPORT_WATCH_S> {};
