#pragma once
// The mining game's replies. Each reads its whole body before it stores
// anything, so a short body changes nothing. Integers are 32-bit signed
// little-endian, the type a 16-bit short, a bool one byte; a count the
// proxy holds unsigned takes a negative value as 0.
//
// "GRENADE_UPDATE_PART_R" (op 388), a mining request's answer: int counts
// left, int last collected target, int powder experience, bool success,
// int reward tier, int reward amount, int next tier price, int n, n target
// types, n source types (each list keeps at most
// GrenadeProxy::mineSourceLimit). The first three are stored; success plays
// the board's effect; the built powder tab shows the powder's level again;
// the rest are stored; the built mining tab marks all four targets, every
// attention flicker stops and the tab redraws 2000 ms later (at once
// without success); then the grenade button's dot, checkLogo and the
// hall's dot.
//
// "GRENADE_OPERATE_R" (op 387): short type, then 1 (counts bought): int
// counts left, int purchases left, int next price (the count label and the
// buy button, then the two dots); 2 (sources refreshed): two ints not used,
// int n, n source types (laid out anew, flicker chosen); 3 (tier raised):
// int tier, int amount, int next price (tier button, reward label); 4: int
// purchases left (the buy button). Another type reads nothing further.
#include "GameMvc/Command/ReplyCommand.h"

class R_GrenadeGetMineCmd : public ReplyCommand {
public:
    static constexpr double REDRAW_MS = 2000;

protected:
    void read(RecvPacket& packet) override;
};

class R_GrenadeOperateCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};
