#pragma once
// The world boss's replies and reports (bodies little-endian, UTF = uint16
// length and UTF-8 bytes; each read whole before anything changes, so a
// short body changes nothing):
//   "WORLD_BOSS_COPY_GAIN_BUFF_R" (op 704): int count; above 0 the free buff
//     shows ("SHOW_WORLD_BOSS_GAIN_BUFF").
//   "WORLD_BOSS_COPY_BUY_BUFF_R" (op 705): int purchases left, kept by the
//     buff panel (0 or less hides both buy buttons).
//   "ENTER_WORLDBOSS_FB_R" (op 707): int boss index from 0, int countdown,
//     int life left, int full life, int death time, int own damage; then the
//     death-time board and the ranking and life bar (a death time), the
//     countdown alone (a countdown), or the ranking and life bar.
//   "WORLD_BOSS_COPY_START_R" (op 708): bool running, int boss index from 0
//     only when running; the entry button follows, and the participation
//     board re-marks its blocks while it shows.
//   "WORLD_BOSS_COPY_Fight_R" (op 709): bool fight on; both times end; in a
//     shown world boss room the fight begins on screen.
//   "WORLD_BOSS_COPY_SINGLE_AWORD_R" (op 710): int money, int damage of the
//     fight, int own damage, int own rank (not shown), int death time; then
//     the death step (the automatic revive when its box is ticked and the
//     gold suffices, else the death-time board).
//   "WORLD_BOSS_COPY_RANK_R" (op 711): int full life, int n, n x (UTF name,
//     int rank, int damage); at most worldBoss.maxRankRows rows are kept.
//   "WORLD_BOSS_COPY_BOSS_HP_R" (op 713): int life left; a decrease floats
//     over the life bar.
#include <cstdint>

#include "GameMvc/Command/ReplyCommand.h"

class R_WorldBossCopyGainBuffCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};

class R_WorldBossCopyBuyBuffCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};

class R_EnterWorldBossFbCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};

class R_WorldBossCopyStartCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};

class R_WorldBossCopyFightCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};

class R_WorldBossCopySingleAwardCmd : public ReplyCommand {
public:
    static constexpr uint32_t TEXT_AWARD = 899;           // "{p0}" money, "{p1}" damage
    static constexpr uint32_t TEXT_REVIVED = 88664;       // the automatic revive was paid
    static constexpr uint32_t TEXT_REVIVE_SHORT = 88662;  // too little gold for it
    static constexpr int REVIVED_DELAY_MS = 800, SHORT_DELAY_MS = 500;

protected:
    void read(RecvPacket& packet) override;
};

class R_WorldBossCopyRankCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};

class R_WorldBossCurrentHpCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};

// The death-time board with the seconds left (ops 707 and 710).
void showWorldBossPunishBoard(int32_t seconds);
