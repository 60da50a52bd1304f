#pragma once
// "BATTLE_FIELD_END_BOARD_R" (op 29462): bool win, int award, int n, n rows
// of byte rank, int general template id, UTF name, int kills, int deaths,
// int points. Read whole (at most battlefield.maxResultRows rows are kept);
// then the roster's battle is over (gameStart false, isEnd true), the PvP
// dungeon end board takes win, award and the rows and opens. A row whose
// template the general catalogue lacks keeps its name on a bare record (no
// vocation icon).
#include "GameMvc/Command/ReplyCommand.h"
#include "rt/core/Limits.h"

class R_BattleFieldEndBoardCmd : public ReplyCommand {
public:
    static inline rt::Limit rowLimit{"battlefield.maxResultRows", 200};

protected:
    void read(RecvPacket& p) override;
};
