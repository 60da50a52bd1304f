#pragma once
// The kill action's replies (bodies little-endian; int 32-bit, byte 8-bit,
// bool one byte, UTF = uint16 length and UTF-8 bytes; each body is read
// whole before anything changes, so a short body changes nothing):
//   "KILL_ACTION_COPY_LIST_R" (op 716): int kind.
//     Kind 0, the full list: int n, n x (int headID, UTF name, int level,
//       bool bossIsDie, UTF time, bool isOpen, int openID, UTF point, UTF
//       award, int id, int vipCost, bool vip [bool isPass only when vip]);
//       the list replaces the proxy's and opens the hunt board (or shows it
//       again). Entries past killAction.maxTargets are read and left out.
//     Kind 1, one boss: int index, bool bossIsDie, UTF time, into that entry;
//       dropped without a list.
//     Any other kind reads nothing more. A list shown on the stage is
//       refilled.
//   "KILL_ACTION_COPY_UPDATE_R" (op 727): int n, n x (int index, bool vip
//     [bool isPass only when vip]); an entry keeps isPass when vip is false;
//     positions outside the list are skipped; dropped without a list. A
//     board built once is refilled.
//   "KILL_ACTION_COPY_NEED_CASH_R" (op 565): int cost, int next cost; the
//     price dialog of the hunt board while it is on the stage.
//   "KILL_ACTION_COPY_JOIN_R" (op 715): bool, read only (a successful go is
//     followed by the room entry).
//   "KILL_ACTION_COPY_BOSS_REBIRTH_R" (op 714): bool show [bool tomorrow,
//     int hour, int minute, int second]: the respawn tip with "hh:mm:ss"
//     (each number kept to 0..99, two digits), or its hide.
//   "KILL_ACTION_COPY_MONSTERTEM_UPDATE_R" (op 726): int room id, byte
//     indexOrder, int group id, int group index, bool isFight: the group
//     replaces the first monster group of that room only (the figures of
//     the group it replaces leave the scene).
//   "KILL_ACTION_COPY_FINAL_AWARD_R" (op 718): bool; true plays the final
//     award animation and holds the commander while it plays.
//   "KILL_ACTION_COPY_FINAL_AWARD_GET_R" (op 719): bool; false closes the
//     animation and lets the commander walk.
#include <cstdint>
#include <string>

#include "GameMvc/Command/ReplyCommand.h"

namespace killaction {
// Client text 8008 with the gate's name, escaped and in orange; empty for
// a gate the gate table lacks.
std::string openDesc(int32_t gateId);
// The respawn clock text "hh:mm:ss".
std::string clockText(int32_t hour, int32_t minute, int32_t second);
}  // namespace killaction

class R_KillActionCopyListCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};

class R_KillActionUpdateCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};

class R_KillActionCopyNeedCashCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};

class R_KillActionCopyJoinCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};

class R_KillActionBossRebirthCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};

class R_KillActionMonsterUpdateCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};

class R_KillActionAwardCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};

class R_KillActionCopyFinalAwardGetCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};
