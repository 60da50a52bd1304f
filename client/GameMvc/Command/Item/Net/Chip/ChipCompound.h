#pragma once
// The chip merge exchange, op 1028 both ways.
#include "GameLogic/GameConst/packet_ops/Items.h"
#include "GameMvc/Command/ReplyCommand.h"
#include "GameMvc/Command/RequestCommand.h"

// "CHIP_COMPOUND_S": short action, then for 1 (a drop on a chip) int target
// number, int source number; 2 and 3 int chip number; 5 the two numbers
// the server named; 4 nothing. A drop onto an empty place sends no packet
// but "CHIP_MOVE" [source place, target place]; onto a chip of level 8 the
// alert of its coloured name and client text 2129; onto itself nothing.
class S_ChipCompoundCmd : public RequestCommand<PacketConst::CHIP_COMPOUND_S> {
public:
    static constexpr int32_t TOP_LEVEL = 8;
    static constexpr uint32_t TEXT_TOP_LEVEL = 2129;

protected:
    void run(const ChipCompoundRequest& body) override;
};

// "CHIP_COMPOUND_R": short action; 1 and 2 int number, grid, power, level:
// the bag's chip at that grid advances one catalogue row (by nextId) when
// the level differs, keeping its instance fields and chip lock, then takes
// the power, number and grid ("CHIP_INFO_CHANGE"); 3 int number, grid, flag
// locked ("CHIP_LOCK"); 4 short kind, int number, grid, power: the merge-all
// proposal (2131 / 2132), yes sends action 2; 5 short kind, int first,
// second, power: the merge confirmation (2134 / 2130), yes sends action 5.
class R_ChipCompoundCmd : public ReplyCommand {
public:
    static constexpr uint32_t TEXT_ALL_KIND1 = 2131, TEXT_ALL_OTHER = 2132;
    static constexpr uint32_t TEXT_MERGE_KIND1 = 2134, TEXT_MERGE_OTHER = 2130;

protected:
    void read(RecvPacket& packet) override;
};
