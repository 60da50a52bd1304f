#pragma once
// The result packets of the timed modes that end in dungeon rooms. Each
// reader reads the whole body first (a short body changes nothing), then
// fills the public fields of its board, rebuilding lists from empty, and
// opens it with "SHOW_UI". A board that is not registered is told once per
// packet and nothing opens.
//
// - RESOURCEWAR_END_R (op 742): bool win; three name entries, each a bool
//   present flag and, when present, two UTF texts; int corps award; int
//   honour award -> ResourceBattleEndMediator.
// - WORLD_BOSS_COPY_FINAL_AWARD_R (op 712): int n rows of (int rank, int
//   template id, UTF name, int damage, int award); bool win; UTF last
//   hitter only on a win; ints own damage, own rank, award, money, honour,
//   boss total life -> WorldBossResultBoardMediator, then
//   "SHOW_WORLD_BOSS_SELF_HURT" with the own damage. A row count above the
//   limit `worldBossResultRows` is refused (nothing changes). A template
//   the general catalogue lacks gives a bare player record with the name
//   (its vocation icon stays on its first frame).
// - ASSISSENT_GATE_END_BOARD_R (op 771): reads nothing; bytes in the body
//   are ignored -> AssassinTaskResultBoardMediator.
#include <vector>

#include "GameMvc/Command/ReplyCommand.h"
#include "GameMvc/Mediator/fight/ModeResultBoard.h"

// The names block of the mode results (ops 742 and 683): three entries, each
// a bool present flag and, when present, two UTF texts.
std::vector<ModeResultBoardMediator::NameEntry> readResultNames(RecvPacket& packet);

// The boss result record (op 712, and op 579 of the corps boss) read whole
// into the world-boss result board, which then opens; false (nothing
// changes) when the board is not registered. `reader` names the caller in
// the diagnostics.
bool showWorldBossResult(rt::Notifier& from, RecvPacket& packet, const char* reader);

class R_ResourceBattleEndCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};

class R_WorldBossCopyFinalAwardCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};

class R_AssissentGateEndBoardCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};
