#pragma once
// The automatic participation state the server sends and the join reply
// (bodies little-endian, read whole first: a short body changes nothing).
// Kind 1 registrations are the world boss's (FBWorldBossProxy: boss 1 and
// boss 2 of the day, each with its buff purchases and revives), kind 2 the
// free-for-all battle's (MessFightSearchProxy).
//
// - ENTER_FOR_DATA_INIT_R (op 1064, at login): int n registrations, each an
//   int kind (1: int boss, int buff purchases, int revives; 2: nothing
//   more); bool boss 1 over, bool boss 2 over, bool in the boss room; byte
//   free-for-all state. Both world boss registrations are made afresh (not
//   registered) and the listed ones filled in; the free-for-all one is on
//   exactly when a kind-2 registration is listed; the state is applied
//   always (MessFightSearchBoardMediator::applyState). A kind the client
//   does not know ends the reading: nothing changes. A participation board
//   already built keeps what it shows.
// - ENTER_FOR_DATA_JOIN_R (op 1065): bool joined, int kind; kind 1: int
//   boss, and only when joined int buff purchases, int revives (a boss
//   other than 1 or 2, or a reply before the first state, changes
//   nothing); kind 2: nothing more.
// - ENTER_FOR_DATA_UPDATE_R (op 1072): bool boss 1 over, bool boss 2 over.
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

class R_EnterForDataJoinCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};

class R_EnterForDataUpdateCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};

class R_OfflineHookingState : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};
