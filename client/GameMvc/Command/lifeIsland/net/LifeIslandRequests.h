#pragma once
// The island requests (no reply of their own: the server answers an entry
// with the room entry, a fight start with the fight, and reports the state
// by the island packets):
//   "DEADLY_ISLAND_ENTER_S" (op 722, int island id): the entry decision.
//     While a sweep runs, client text 6021 floats and nothing goes out.
//     When entering uses no entry it goes out at once; otherwise a free
//     entry goes out at once, a VIP entry with a price asks for the gold
//     (client text 21001) and then for a yes (client text 4807, no-reminder
//     key 14) before it goes out, and with no entry left it goes out all
//     the same (the server answers).
//   "DEADLY_ISLAND_BATTLE_START_S" (op 723, empty): sent by the island room
//     when the party reaches the monsters.
#include "GameLogic/GameConst/packet_ops/EventModes.h"
#include "GameMvc/Command/RequestCommand.h"

class S_LifeIslandEnterCmd : public RequestCommand<PacketConst::DEADLY_ISLAND_ENTER_S> {
public:
    static constexpr uint32_t TEXT_SWEEPING = 6021, TEXT_GOLD_SHORT = 21001, TEXT_ASK_PAID = 4807;
    static constexpr size_t NO_REMINDER_INDEX = 13;  // GameConst::ALERT_NOT_POINT_INDEX[13]: key 14

    // The gold the next entry asks for; 0 when it goes out without asking.
    static int32_t entryPrice();

protected:
    void run(const int32_t& id) override;
};

class S_LifeIslandBattleStartCmd : public RequestCommand<PacketConst::DEADLY_ISLAND_BATTLE_START_S> {};
