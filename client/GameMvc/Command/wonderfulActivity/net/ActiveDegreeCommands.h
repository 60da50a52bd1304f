#pragma once
// The activity degree on the wire:
//   "ACTIVE_DEGREE_INIT_R" (op 1033): int degree, int highest reached tier
//     id, short n, n tasks (int id, int max count, short current count),
//     short m, m shorts (claimed tier ids). Both task groups are rebuilt
//     from the task table (unknown ids are skipped), the tiers reloaded:
//     a tier up to the reached id is claimed when listed, else claimable;
//     the others unreached.
//   "ACTIVE_DEGREE_ADDED_R" (op 1040): int degree, int reached tier id, int
//     task id, int max count, short current count: every unreached tier up
//     to the reached id becomes claimable.
//   "ACTIVE_DEGREE_REWARD_S" (int tier id): op 1041 with that int.
//   "ACTIVE_DEGREE_REWARD_R" (op 1041): int tier id, int new state.
//   "CTIVE_DEGREE_MAX_AIMNUM_R" (op 1061): int n, n (int task id, int max
//     count): a listed task takes the new max count (its state stays), an
//     unlisted one is added with count 0.
// Ops 1033 and 1040 refresh the tab's degree and tiers when it is built and
// its task list when it shows, and run the badge check; op 1041 the degree
// and tiers and the badge check; op 1061 the task list only.
#include "GameLogic/GameConst/packet_ops/Activities.h"
#include "GameMvc/Command/ReplyCommand.h"
#include "GameMvc/Command/RequestCommand.h"

class R_ActiveDegreInitCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};

class R_ActiveDegreeAddedCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};

class S_ActiveDegreeRewardCmd : public RequestCommand<PacketConst::ACTIVE_DEGREE_REWARD_S> {};

class R_ActiveDegreeRewardCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};

class R_ActiveDegreeMaxAimnumCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};
