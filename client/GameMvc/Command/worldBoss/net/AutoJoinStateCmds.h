#pragma once
// The auto-participation state the server sends (bodies little-endian,
// read whole first: a short body changes nothing). Only the free-for-all
// part acts here; the world boss's registrations and flags are read past.
//
// - ENTER_FOR_DATA_INIT_R (op 1064, at login): int n registrations, each an
//   int kind (1: the world boss, three ints; 2: the free-for-all, nothing
//   more); bool boss 1 over, bool boss 2 over, bool in the boss room; byte
//   free-for-all state. Auto participation in the free-for-all is on
//   exactly when a kind-2 registration is listed; the state is applied
//   always (MessFightSearchBoardMediator::applyState). A kind the client
//   does not know ends the reading: nothing changes.
// - OFFLINE_HOOKING_STATE_R (op 1074): bool in the boss room; byte
//   free-for-all state, applied and kept (MessFightSearchProxy::mState)
//   only when it differs from the state kept.
#include "GameMvc/Command/ReplyCommand.h"

class R_EnterForDataInitCmd : public ReplyCommand {
public:
    static constexpr int32_t KIND_WORLD_BOSS = 1, KIND_MESS_FIGHT = 2;

protected:
    void read(RecvPacket& packet) override;
};

class R_OfflineHookingState : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};
